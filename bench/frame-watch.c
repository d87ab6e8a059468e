/*
 * Starts a program on the current X display and watches its windows from the
 * outside, the way the X server sees them:
 *   - the moment its first frame shows a time: a window of the program whose
 *     title is a time ("7:05", "7:05 PM") and whose pixels hold the text
 *     colour;
 *   - how often its windows are repainted afterwards (each repaint reaches
 *     the server as damage to the window) and how often its title changes;
 *   - the processor time it takes while it idles, and its peak memory.
 *
 *   frame-watch [--text-colour RRGGBB] [--hold S] [--settle S] [--idle S]
 *               [--timeout S] -- PROGRAM [ARG...]
 *
 * --hold: seconds to keep the program running after its first frame before
 * its peak memory is read (default 1). --idle: seconds of idle measurement
 * after the hold and a further --settle seconds (default 0: none). --ping:
 * through the hold, ask the window of the first frame whether it answers
 * (_NET_WM_PING, which the window manager sends to find a program that hangs,
 * answered by the program's own event loop), one question at a time, 20 ms
 * apart; a question still open at the hold's end is waited for (up to
 * --timeout).
 * The program is then ended with SIGTERM (SIGKILL after 5 s).
 *
 * Prints one line of key=value pairs on standard output: first_frame_ms
 * (from the start of the program), peak_rss_kib, rss_kib (resident memory
 * at the end of the hold), and for the idle stretch
 * idle_seconds, cpu_seconds (scheduler counters of the live threads),
 * stat_cpu_seconds (the kernel's 10 ms accounting of the whole process),
 * repaints, title_changes, game_minutes (starts of a game minute in the
 * stretch: every five seconds of the local time of day), wrong_titles (titles
 * that were not the game time of the moment they were set, for a program
 * showing the 24-hour game time without adjustment), title_lag_max_ms (how
 * long after its game minute's start a title was set, at the latest),
 * switches (voluntary and involuntary context switches of all its threads)
 * and threads (the same per thread: name:count,...); with --ping, pings
 * (questions answered) and ping_max_ms (the longest wait for an answer).
 * Exit status 0 when a first frame was seen, 1 otherwise.
 */
#define _GNU_SOURCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MaxWindows = 256 };

typedef struct {
    xcb_window_t id;
    bool ours;
    xcb_damage_damage_t damage;
} Watched;

static xcb_connection_t* connection;
static xcb_window_t root;
static xcb_atom_t atomPid, atomName, atomUtf8;
static Watched windows[MaxWindows];
static int windowCount;
static pid_t child;
static uint32_t textColour = 0x4A2500;
static bool frameSeen;
static bool counting;
static long repaints, titleChanges, wrongTitles;
static double titleLagMax;
static xcb_window_t frameWindow;
static xcb_atom_t atomProtocols, atomPing;
static bool pinging, pingOpen;
static uint32_t pingSerial;
static double pingSentAt, nextPingAt, pingMax;
static long pingsAnswered;

static double Now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static void Fail(const char* what) {
    fprintf(stderr, "frame-watch: %s\n", what);
    if (child > 0)
        kill(child, SIGKILL);
    exit(2);
}

static xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    if (!reply)
        Fail("cannot intern an atom");
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

static Watched* Find(xcb_window_t id) {
    for (int i = 0; i < windowCount; ++i)
        if (windows[i].id == id)
            return &windows[i];
    return NULL;
}

static void Watch(xcb_window_t id) {
    if (Find(id) || windowCount == MaxWindows)
        return;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    windows[windowCount++] = (Watched){.id = id};
}

static bool OwnedByChild(xcb_window_t id) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atomPid, XCB_ATOM_CARDINAL, 0, 1), NULL);
    bool owned = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        owned = *(const uint32_t*)xcb_get_property_value(reply) == (uint32_t)child;
    free(reply);
    return owned;
}

/* The window's _NET_WM_NAME, cut to 63 bytes; empty when it has none. */
static void ReadTitle(xcb_window_t id, char title[64]) {
    memset(title, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atomName, atomUtf8, 0, 16), NULL);
    if (reply && reply->format == 8) {
        const int length = xcb_get_property_value_length(reply);
        memcpy(title, xcb_get_property_value(reply), length < 63 ? (size_t)length : 63);
    }
    free(reply);
}

/* Judges a title set now: is it the game time of this moment (24-hour form, no
 * adjustment), and how long has that game minute been under way. */
static void JudgeTitle(const char* title) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    localtime_r(&now.tv_sec, &local);
    const long cycleSeconds = (local.tm_hour % 2) * 3600L + local.tm_min * 60L + local.tm_sec;
    const long gameMinute = cycleSeconds / 5;
    char expected[16];
    snprintf(expected, sizeof expected, "%ld:%02ld", gameMinute / 60, gameMinute % 60);
    if (strcmp(title, expected) != 0)
        ++wrongTitles;
    const double lag = (double)(cycleSeconds % 5) * 1000 + (double)now.tv_nsec / 1e6;
    if (lag > titleLagMax)
        titleLagMax = lag;
}

/* Game minutes that start between two wall-clock readings. */
static long GameMinuteStarts(const struct timespec* from, const struct timespec* to) {
    struct tm local;
    localtime_r(&from->tv_sec, &local);
    const long offset = local.tm_gmtoff;
    return ((long)to->tv_sec + offset) / 5 - ((long)from->tv_sec + offset) / 5;
}

/* A title such as 7:05, 23:59 or 12:05 PM. */
static bool TitleIsTime(xcb_window_t id) {
    char title[64];
    ReadTitle(id, title);
    bool time = false;
    {
        const char* p = title;
        int hourDigits = 0;
        while (*p >= '0' && *p <= '9') {
            ++p;
            ++hourDigits;
        }
        time = hourDigits >= 1 && hourDigits <= 2 && p[0] == ':' && p[1] >= '0' && p[1] <= '5' &&
               p[2] >= '0' && p[2] <= '9' &&
               (p[3] == '\0' || strcmp(p + 3, " AM") == 0 || strcmp(p + 3, " PM") == 0);
    }
    return time;
}

static bool ShowsTextColour(xcb_window_t id) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), NULL);
    if (!geometry)
        return false;
    const uint16_t width = geometry->width, height = geometry->height;
    free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, width, height, ~0u), NULL);
    if (!image)
        return false; /* not viewable yet */
    bool found = false;
    if (image->depth == 24 || image->depth == 32) {
        const int count = xcb_get_image_data_length(image) / 4;
        const uint32_t* pixels = (const uint32_t*)xcb_get_image_data(image);
        for (int i = 0; i < count && !found; ++i)
            found = (pixels[i] & 0xFFFFFF) == textColour;
    }
    free(image);
    return found;
}

static void CheckFirstFrame(Watched* w) {
    if (!frameSeen && w->ours && TitleIsTime(w->id) && ShowsTextColour(w->id)) {
        frameSeen = true;
        frameWindow = w->id;
    }
}

/* Asks the window whether it answers, as a window manager does; the serial
 * stands in the time stamp's place, which the answer gives back. */
static void SendPing(void) {
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = frameWindow;
    event.type = atomProtocols;
    event.data.data32[0] = atomPing;
    event.data.data32[1] = ++pingSerial;
    event.data.data32[2] = frameWindow;
    xcb_send_event(connection, 0, frameWindow, XCB_EVENT_MASK_NO_EVENT, (const char*)&event);
    xcb_flush(connection);
    pingOpen = true;
    pingSentAt = Now();
}

/* The answer comes to the root window. */
static void PingAnswered(const xcb_client_message_event_t* event) {
    if (!pingOpen || event->type != atomProtocols || event->data.data32[0] != atomPing ||
        event->data.data32[1] != pingSerial)
        return;
    const double waited = Now() - pingSentAt;
    if (waited > pingMax)
        pingMax = waited;
    ++pingsAnswered;
    pingOpen = false;
    nextPingAt = Now() + 0.02;
}

static void Mapped(xcb_window_t id) {
    Watched* w = Find(id);
    if (!w || w->ours || !OwnedByChild(id))
        return;
    w->ours = true;
    w->damage = xcb_generate_id(connection);
    xcb_damage_create(connection, w->damage, id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    /* A frame drawn before the damage object existed is seen here. */
    CheckFirstFrame(w);
}

static void HandleEvent(xcb_generic_event_t* event, uint8_t damageEventBase) {
    const uint8_t type = event->response_type & 0x7F;
    if (type == damageEventBase + XCB_DAMAGE_NOTIFY) {
        const xcb_damage_notify_event_t* notify = (const xcb_damage_notify_event_t*)event;
        xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
        Watched* w = Find(notify->drawable);
        if (!w)
            return;
        if (counting)
            ++repaints;
        CheckFirstFrame(w);
        return;
    }
    switch (type) {
    case XCB_CREATE_NOTIFY: {
        const xcb_create_notify_event_t* create = (const xcb_create_notify_event_t*)event;
        if (create->parent == root)
            Watch(create->window);
        break;
    }
    case XCB_MAP_NOTIFY:
        Mapped(((const xcb_map_notify_event_t*)event)->window);
        break;
    case XCB_CLIENT_MESSAGE:
        PingAnswered((const xcb_client_message_event_t*)event);
        break;
    case XCB_PROPERTY_NOTIFY: {
        const xcb_property_notify_event_t* property = (const xcb_property_notify_event_t*)event;
        Watched* w = Find(property->window);
        if (w && w->ours && property->atom == atomName) {
            if (counting) {
                ++titleChanges;
                char title[64];
                ReadTitle(w->id, title);
                JudgeTitle(title);
            }
            CheckFirstFrame(w);
        }
        break;
    }
    default:
        break;
    }
}

/* Context switches of each live thread of the child, by thread id. */
#define MAX_THREADS 64
typedef struct {
    int tid;
    long switches;
    char name[32];
} ThreadSwitches;

static int ReadThreadSwitches(ThreadSwitches threads[MAX_THREADS]) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)child);
    DIR* tasks = opendir(path);
    if (!tasks)
        return 0;
    int count = 0;
    for (struct dirent* entry; (entry = readdir(tasks)) && count < MAX_THREADS;) {
        if (entry->d_name[0] == '.')
            continue;
        char statusPath[sizeof path + sizeof entry->d_name + 16];
        snprintf(statusPath, sizeof statusPath, "%s/%s/status", path, entry->d_name);
        FILE* file = fopen(statusPath, "r");
        if (!file)
            continue;
        ThreadSwitches* t = &threads[count];
        memset(t, 0, sizeof *t);
        t->tid = atoi(entry->d_name);
        char line[256];
        long value = 0;
        while (fgets(line, sizeof line, file)) {
            if (sscanf(line, "Name: %31s", t->name) == 1)
                continue;
            if (sscanf(line, "voluntary_ctxt_switches: %ld", &value) == 1 ||
                sscanf(line, "nonvoluntary_ctxt_switches: %ld", &value) == 1)
                t->switches += value;
        }
        fclose(file);
        ++count;
    }
    closedir(tasks);
    return count;
}

/* Processor time of the whole process (every thread, the ended ones too), in seconds. */
static double ProcessorSeconds(void) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)child);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[1024];
    const bool read = fgets(line, sizeof line, file) != NULL;
    fclose(file);
    if (!read)
        return -1;
    const char* p = strrchr(line, ')'); /* the command name may hold spaces */
    if (!p)
        return -1;
    unsigned long long utime = 0, stime = 0;
    /* After ")": state, then fields 4..13, then utime (14) and stime (15). */
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return -1;
    return (double)(utime + stime) / (double)sysconf(_SC_CLK_TCK);
}

/* The same, summed from the scheduler's nanosecond counters of the live threads. */
static double SchedulerSeconds(void) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)child);
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    for (struct dirent* entry; (entry = readdir(tasks));) {
        if (entry->d_name[0] == '.')
            continue;
        char statPath[sizeof path + sizeof entry->d_name + 16];
        snprintf(statPath, sizeof statPath, "%s/%s/schedstat", path, entry->d_name);
        FILE* file = fopen(statPath, "r");
        if (!file)
            continue;
        unsigned long long ns = 0;
        if (fscanf(file, "%llu", &ns) == 1)
            total += (double)ns / 1e9;
        fclose(file);
    }
    closedir(tasks);
    return total;
}

/* A figure of the child's /proc status in KiB: "VmHWM" (its peak resident
 * memory) or "VmRSS" (what it holds now). */
static long StatusKib(const char* field) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)child);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    char format[32];
    snprintf(format, sizeof format, "%s: %%ld kB", field);
    long kib = -1;
    while (fgets(line, sizeof line, file))
        if (sscanf(line, format, &kib) == 1)
            break;
    fclose(file);
    return kib;
}

static bool ChildRunning(void) {
    int status;
    return waitpid(child, &status, WNOHANG) == 0;
}

/* Handles X events until the deadline, or until the first frame when untilFrame. */
static void Pump(double deadline, bool untilFrame, uint8_t damageEventBase) {
    const int fd = xcb_get_file_descriptor(connection);
    while (!(untilFrame && frameSeen)) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(connection))) {
            HandleEvent(event, damageEventBase);
            free(event);
            if (untilFrame && frameSeen)
                return;
        }
        if (pinging && !pingOpen && Now() >= nextPingAt)
            SendPing();
        xcb_flush(connection);
        if (xcb_connection_has_error(connection))
            Fail("lost the X connection");
        const double left = deadline - Now();
        if (left <= 0)
            return;
        if (untilFrame && !ChildRunning())
            return;
        struct pollfd pfd = {.fd = fd, .events = POLLIN};
        const double step = pinging ? 0.01 : 0.1;
        poll(&pfd, 1, left > step ? (int)(step * 1000) : (int)(left * 1000) + 1);
    }
}

static void EndChild(void) {
    if (!ChildRunning())
        return;
    kill(child, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (!ChildRunning())
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

int main(int argc, char** argv) {
    double hold = 1, settle = 0, idle = 0, timeout = 30;
    bool ping = false;
    int first = 1;
    for (; first < argc; ++first) {
        const char* option = argv[first];
        if (strcmp(option, "--") == 0) {
            ++first;
            break;
        }
        if (strcmp(option, "--ping") == 0) {
            ping = true;
            continue;
        }
        if (first + 1 >= argc)
            Fail("an option lacks its value");
        const char* value = argv[++first];
        if (strcmp(option, "--text-colour") == 0)
            textColour = (uint32_t)strtoul(value, NULL, 16);
        else if (strcmp(option, "--hold") == 0)
            hold = atof(value);
        else if (strcmp(option, "--settle") == 0)
            settle = atof(value);
        else if (strcmp(option, "--idle") == 0)
            idle = atof(value);
        else if (strcmp(option, "--timeout") == 0)
            timeout = atof(value);
        else
            Fail("unknown option");
    }
    if (first >= argc)
        Fail("usage: frame-watch [--text-colour RRGGBB] [--hold S] [--settle S] [--idle S] [--ping] -- "
             "PROGRAM [ARG...]");

    int screenNumber = 0;
    connection = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the X display");
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present)
        Fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), NULL));
    const uint8_t damageEventBase = damageExtension->first_event;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;
    atomPid = Atom("_NET_WM_PID");
    atomName = Atom("_NET_WM_NAME");
    atomUtf8 = Atom("UTF8_STRING");
    atomProtocols = Atom("WM_PROTOCOLS");
    atomPing = Atom("_NET_WM_PING");
    /* A window answers a ping to the root window, for those who hear its
     * structure's changes. */
    const uint32_t rootMask =
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | (ping ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : 0);
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), NULL)); /* in force now */

    const double start = Now();
    child = fork();
    if (child < 0)
        Fail("cannot fork");
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[first], argv + first);
        _exit(127);
    }

    Pump(start + timeout, true, damageEventBase);
    const double firstFrame = Now();
    if (!frameSeen) {
        fprintf(stderr, "frame-watch: no frame with a time within %.0f s\n", timeout);
        EndChild();
        return 1;
    }

    pinging = ping;
    Pump(firstFrame + hold, false, damageEventBase);
    /* A program that hangs past the hold is waited for, to tell how long. */
    while (pinging && pingOpen && Now() < firstFrame + timeout && ChildRunning())
        Pump(Now() + 0.1, false, damageEventBase);
    if (pinging && pingOpen)
        pingMax = Now() - pingSentAt;
    pinging = false;
    Pump(Now() + settle, false, damageEventBase);
    double idleSeconds = 0, cpu = 0, ticks = 0;
    long gameMinutes = 0, switches = 0;
    char threadList[1024] = "";
    if (idle > 0) {
        counting = true;
        ThreadSwitches before[MAX_THREADS], after[MAX_THREADS];
        const int threadsBefore = ReadThreadSwitches(before);
        const double cpuBefore = SchedulerSeconds(), ticksBefore = ProcessorSeconds();
        struct timespec wallBefore, wallAfter;
        clock_gettime(CLOCK_REALTIME, &wallBefore);
        const double idleStart = Now();
        Pump(idleStart + idle, false, damageEventBase);
        idleSeconds = Now() - idleStart;
        clock_gettime(CLOCK_REALTIME, &wallAfter);
        cpu = SchedulerSeconds() - cpuBefore;
        ticks = ProcessorSeconds() - ticksBefore;
        const int threadsAfter = ReadThreadSwitches(after);
        counting = false;
        gameMinutes = GameMinuteStarts(&wallBefore, &wallAfter);
        /* A thread that ended in the stretch is not counted; one that began
         * in it counts whole. */
        for (int i = 0; i < threadsAfter; ++i) {
            long earlier = 0;
            for (int j = 0; j < threadsBefore; ++j)
                if (before[j].tid == after[i].tid)
                    earlier = before[j].switches;
            const long made = after[i].switches - earlier;
            switches += made;
            const size_t used = strlen(threadList);
            snprintf(threadList + used, sizeof threadList - used, "%s%s:%ld", used ? "," : "", after[i].name,
                     made);
        }
    }
    const long peak = StatusKib("VmHWM");
    const long resident = StatusKib("VmRSS");
    EndChild();

    printf(
        "first_frame_ms=%.1f peak_rss_kib=%ld rss_kib=%ld idle_seconds=%.1f cpu_seconds=%.4f "
        "stat_cpu_seconds=%.2f "
        "repaints=%ld title_changes=%ld game_minutes=%ld wrong_titles=%ld title_lag_max_ms=%.1f switches=%ld "
        "threads=%s",
        (firstFrame - start) * 1000, peak, resident, idleSeconds, cpu, ticks, repaints, titleChanges,
        gameMinutes, wrongTitles, titleLagMax, switches, threadList[0] ? threadList : "none");
    if (ping)
        printf(" pings=%ld ping_max_ms=%.1f", pingsAnswered, pingMax * 1000);
    printf("\n");
    xcb_disconnect(connection);
    return 0;
}
