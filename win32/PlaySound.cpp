#include "PlaySound.h"

#include "Diagnostics.h"
#include "DosPath.h"
#include "RegularFile.h"

#include <canberra.h>
#include <dlfcn.h>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// libcanberra plays through the sound server with the first samples out within
// milliseconds and keeps a sound "playing" until it has drained, which is the
// rule for dropping a second sound. But it blocks for as long as the server
// does not answer (30 s when the server hangs), so one worker thread owns the
// context and the caller only hands over a request and reads a flag. A worker
// that stays stuck past what its sound may take is left to itself, with what
// it shares with the callers, and the next sound gets a new one: nothing the
// worker does can keep the clock from sounding its next alarm or from ending.

namespace {

using Clock = std::chrono::steady_clock;

// A sound is given up on once it has taken its allowance (PlaySound.h), so
// that a stream the server never finishes cannot drop every later sound.
std::mutex allowancesMutex;
SoundAllowances allowances;

SoundAllowances Allowances() {
    std::lock_guard<std::mutex> lock(allowancesMutex);
    return allowances;
}
constexpr std::chrono::milliseconds PollInterval{100};
// How long the end of the player (and of the program) waits for the worker
// to let go of the server.
constexpr std::chrono::milliseconds EndWait{1000};

// libcanberra and libsndfile, with the sound server's client library and
// the codecs they bring, are loaded by the first sound rather than before
// main: they are a sixth of what the program loads at start, and a clock may
// run for minutes before its first alarm. Loaded once, never unloaded.
struct SoundLibraries {
    decltype(&::ca_context_create) ca_context_create = nullptr;
    decltype(&::ca_context_destroy) ca_context_destroy = nullptr;
    decltype(&::ca_context_set_driver) ca_context_set_driver = nullptr;
    decltype(&::ca_context_open) ca_context_open = nullptr;
    decltype(&::ca_context_play_full) ca_context_play_full = nullptr;
    decltype(&::ca_context_playing) ca_context_playing = nullptr;
    decltype(&::ca_context_cancel) ca_context_cancel = nullptr;
    decltype(&::ca_proplist_create) ca_proplist_create = nullptr;
    decltype(&::ca_proplist_destroy) ca_proplist_destroy = nullptr;
    decltype(&::ca_proplist_sets) ca_proplist_sets = nullptr;
    decltype(&::ca_strerror) ca_strerror = nullptr;
    decltype(&::sf_open_fd) sf_open_fd = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_strerror) sf_strerror = nullptr;
    decltype(&::sf_readf_float) sf_readf_float = nullptr;
    decltype(&::sf_writef_short) sf_writef_short = nullptr;

    bool Load() {
        void* const canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        void* const sndfile = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
        if (canberra == nullptr || sndfile == nullptr) {
            Diagnose(DiagnosticArea::Sound, std::string("Cannot load the sound libraries: ") + dlerror());
            return false;
        }
        return Resolve(canberra, "ca_context_create", ca_context_create) &&
               Resolve(canberra, "ca_context_destroy", ca_context_destroy) &&
               Resolve(canberra, "ca_context_set_driver", ca_context_set_driver) &&
               Resolve(canberra, "ca_context_open", ca_context_open) &&
               Resolve(canberra, "ca_context_play_full", ca_context_play_full) &&
               Resolve(canberra, "ca_context_playing", ca_context_playing) &&
               Resolve(canberra, "ca_context_cancel", ca_context_cancel) &&
               Resolve(canberra, "ca_proplist_create", ca_proplist_create) &&
               Resolve(canberra, "ca_proplist_destroy", ca_proplist_destroy) &&
               Resolve(canberra, "ca_proplist_sets", ca_proplist_sets) &&
               Resolve(canberra, "ca_strerror", ca_strerror) && Resolve(sndfile, "sf_open_fd", sf_open_fd) &&
               Resolve(sndfile, "sf_close", sf_close) && Resolve(sndfile, "sf_strerror", sf_strerror) &&
               Resolve(sndfile, "sf_readf_float", sf_readf_float) &&
               Resolve(sndfile, "sf_writef_short", sf_writef_short);
    }

private:
    template <typename Function> static bool Resolve(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (function == nullptr)
            Diagnose(DiagnosticArea::Sound, std::string("Cannot find ") + name + " in the sound libraries");
        return function != nullptr;
    }
};

// Null when the libraries could not be loaded: every sound is then silent.
const SoundLibraries* LoadedSoundLibraries() {
    static const SoundLibraries* const loaded = []() -> const SoundLibraries* {
        auto* libraries = new SoundLibraries;
        if (libraries->Load())
            return libraries;
        delete libraries;
        return nullptr;
    }();
    return loaded;
}

// Only once LoadedSoundLibraries() said they are there.
const SoundLibraries& Api() {
    return *LoadedSoundLibraries();
}

// An alarm needs a few seconds of sound. A file far longer (a whole piece of
// music, or a wave file whose header claims gigabytes) plays its first
// minute: that is still the sound the user chose, it leaves the player free
// long before the next alarm can come (the hourly bell is five real minutes
// apart), and only that minute is ever decoded. The byte limit keeps a file
// of many channels at a high rate within what libcanberra reads (64 MiB).
constexpr double LongestSoundSeconds = 60;
constexpr sf_count_t LargestDecodedBytes = 32 * 1024 * 1024;

struct Request {
    std::string path;
    // The Wine prefix a DOS path goes through, copied when the sound was
    // asked for: the window thread may choose another one meanwhile.
    std::string winePrefix;
    bool alertWhenUnplayable = true;
};

struct ContextDeleter {
    void operator()(ca_context* context) const { Api().ca_context_destroy(context); }
};
using ContextPtr = std::unique_ptr<ca_context, ContextDeleter>;

struct ProplistDeleter {
    void operator()(ca_proplist* proplist) const { Api().ca_proplist_destroy(proplist); }
};
using ProplistPtr = std::unique_ptr<ca_proplist, ProplistDeleter>;

struct SndfileDeleter {
    void operator()(SNDFILE* file) const { Api().sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileDeleter>;

// Errors that mean the connection to the server is gone (or never came
// back): only these make a new one. libcanberra reports a broken connection
// as a bad state or as an I/O error of the protocol.
bool IsConnectionLost(int error) {
    switch (error) {
    case CA_ERROR_STATE:
    case CA_ERROR_DISCONNECTED:
    case CA_ERROR_DESTROYED:
    case CA_ERROR_IO:
    case CA_ERROR_NOTAVAILABLE:
        return true;
    default:
        return false;
    }
}

// A decoded sound held in an anonymous in-memory file: libcanberra reads it
// by its /proc path, and nothing is ever left on disk. The memory goes with
// the last descriptor: ours when the sound could not start, libcanberra's
// when the sound ends.
struct DecodedSound {
    FileDescriptor file;
    std::string path;
    Clock::duration length;
};

// Full scale is 1.0; what lies beyond it clips (a float file may hold
// anything, NaN included).
short ToPcm16(float sample) {
    if (std::isnan(sample))
        return 0;
    return static_cast<short>(std::lrint(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
}

// Every sound is decoded to 16-bit PCM before libcanberra sees it. Of the
// wave files libcanberra reads only 8- and 16-bit PCM and refuses those with
// a padded odd-sized chunk, while Windows plays 24- and 32-bit, float, ADPCM
// and mu-law as well; and every file libcanberra refuses leaves one of its
// descriptors open for good. libsndfile decodes all of them. Only a regular
// file is opened: a FIFO would keep the worker waiting for a writer.
std::optional<DecodedSound> DecodeToPcm16(const std::string& path) {
    const FileDescriptor source(OpenRegularFile(path));
    if (!source.IsOpen()) {
        Diagnose(DiagnosticArea::Sound, "Cannot play " + path + ": not a regular file that can be opened");
        return std::nullopt;
    }
    SF_INFO inInfo{};
    SndfilePtr in(Api().sf_open_fd(source.Get(), SFM_READ, &inInfo, SF_FALSE));
    if (!in || inInfo.channels <= 0 || inInfo.samplerate <= 0) {
        if (Diagnosing(DiagnosticArea::Sound))
            Diagnose(DiagnosticArea::Sound,
                     "Cannot play " + path + ": not a sound file libsndfile reads (" +
                         (in ? "no channels or no sample rate" : Api().sf_strerror(nullptr)) + ")");
        return std::nullopt;
    }
    const sf_count_t longest = std::min(static_cast<sf_count_t>(LongestSoundSeconds * inInfo.samplerate),
                                        LargestDecodedBytes / (2 * static_cast<sf_count_t>(inInfo.channels)));
    if (longest <= 0)
        return std::nullopt;

    FileDescriptor file(memfd_create("talvoran-sound", MFD_CLOEXEC));
    if (!file.IsOpen())
        return std::nullopt;
    SF_INFO outInfo{};
    outInfo.samplerate = inInfo.samplerate;
    outInfo.channels = inInfo.channels;
    outInfo.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfilePtr out(Api().sf_open_fd(file.Get(), SFM_WRITE, &outInfo, SF_FALSE));
    if (!out)
        return std::nullopt;

    // Read as float, which libsndfile scales to full scale = 1.0 for every
    // encoding; its own reading of float files as short leaves them unscaled
    // (silent).
    constexpr sf_count_t FramesPerBlock = 4096;
    std::vector<float> samples(static_cast<size_t>(FramesPerBlock * inInfo.channels));
    std::vector<short> block(samples.size());
    sf_count_t written = 0;
    while (written < longest) {
        const sf_count_t frames =
            Api().sf_readf_float(in.get(), samples.data(), std::min(FramesPerBlock, longest - written));
        if (frames <= 0)
            break;
        const auto count = static_cast<size_t>(frames * inInfo.channels);
        for (size_t i = 0; i < count; ++i)
            block[i] = ToPcm16(samples[i]);
        if (Api().sf_writef_short(out.get(), block.data(), frames) != frames)
            return std::nullopt;
        written += frames;
    }
    // Closing writes the final chunk sizes into the header.
    out.reset();
    if (written == 0) {
        Diagnose(DiagnosticArea::Sound, "Cannot play " + path + ": it holds no sound");
        return std::nullopt;
    }

    const std::string decodedPath = "/proc/self/fd/" + std::to_string(file.Get());
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(written) / inInfo.samplerate));
    return DecodedSound{std::move(file), decodedPath, length};
}

// What one worker shares with the callers. It lives as long as either side
// holds it, so a worker that was left behind still has it when it returns.
struct Session {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> pending;
    bool stopping = false;
    bool cancelling = false; // the sound under way is to end now
    bool ended = false;      // the worker has let go of the server and of every file
    std::uint32_t finishedId = 0;

    // From an accepted request until its sound has ended; busyUntil is when
    // the callers stop waiting for that.
    std::atomic<bool> busy{false};
    std::atomic<Clock::rep> busyUntil{0};

    void SetBusyUntil(Clock::time_point until) { busyUntil.store(until.time_since_epoch().count()); }
    bool Busy(Clock::time_point now) const {
        return busy.load() && now.time_since_epoch().count() < busyUntil.load();
    }
    bool Stuck(Clock::time_point now) const {
        return busy.load() && now.time_since_epoch().count() >= busyUntil.load();
    }
};

// The worker thread: owns the libcanberra context.
class Worker {
public:
    explicit Worker(std::shared_ptr<Session> shared) : session(std::move(shared)) {}

    void Run() {
        // Loads the sound libraries, here rather than by the caller, so that
        // neither a call nor the program's start waits for them.
        LoadedSoundLibraries();
        for (;;) {
            Request request;
            {
                std::unique_lock<std::mutex> lock(session->mutex);
                session->wake.wait(lock,
                                   [this] { return session->stopping || session->pending.has_value(); });
                if (session->stopping)
                    break;
                request = std::move(*session->pending);
                session->pending.reset();
                // A stop asked for while nothing played ends nothing later.
                session->cancelling = false;
            }
            try {
                if (std::optional<Playing> playing = Start(request)) {
                    session->SetBusyUntil(playing->giveUpAt + Allowances().stuck);
                    WaitForEnd(*playing);
                }
            } catch (const std::exception&) {
                // A sound that cannot be started is silent, like any other
                // sound failure; the player goes on with the next request.
            }
            std::lock_guard<std::mutex> lock(session->mutex);
            if (!session->pending)
                session->busy.store(false);
        }
        context.reset();
        std::lock_guard<std::mutex> lock(session->mutex);
        session->ended = true;
        session->wake.notify_all();
    }

private:
    struct Playing {
        std::uint32_t id;
        Clock::time_point giveUpAt;
    };

    // Runs on libpulse's own thread. Calling into libcanberra from here
    // deadlocks against the worker, so it only records the end.
    static void Finished(ca_context*, std::uint32_t id, int, void* userdata) {
        auto* shared = static_cast<Session*>(userdata);
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->finishedId = id;
        }
        shared->wake.notify_all();
    }

    bool Connect() {
        if (context)
            return true;
        ca_context* raw = nullptr;
        if (Api().ca_context_create(&raw) != CA_SUCCESS)
            return false;
        ContextPtr made(raw);
        // The desktop's sound server only; libcanberra would otherwise fall
        // back to taking the sound card for itself.
        if (Api().ca_context_set_driver(made.get(), "pulse") != CA_SUCCESS ||
            Api().ca_context_open(made.get()) != CA_SUCCESS)
            return false;
        context = std::move(made);
        return true;
    }

    // Plays what the property list names. A server that went away (or came
    // back) leaves the context dead: it is made anew once. Every attempt has
    // an id of its own, so that no report of an earlier one can end a later
    // sound.
    int PlayProps(ca_proplist* props, std::uint32_t& id) {
        int result = CA_ERROR_STATE;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!Connect())
                return CA_ERROR_STATE;
            id = ++lastId;
            result = Api().ca_context_play_full(context.get(), id, props, &Worker::Finished, session.get());
            if (!IsConnectionLost(result))
                return result;
            context.reset();
        }
        return result;
    }

    int PlayFile(const std::string& path, std::uint32_t& id) {
        ca_proplist* raw = nullptr;
        if (Api().ca_proplist_create(&raw) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ProplistPtr props(raw);
        // No event.id here: with one, the theme's sound would play instead of
        // the file. No caching: the same path may hold another sound later.
        Api().ca_proplist_sets(props.get(), CA_PROP_MEDIA_FILENAME, path.c_str());
        Api().ca_proplist_sets(props.get(), CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        return PlayProps(props.get(), id);
    }

    int PlayAlert(std::uint32_t& id) {
        ca_proplist* raw = nullptr;
        if (Api().ca_proplist_create(&raw) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ProplistPtr props(raw);
        Api().ca_proplist_sets(props.get(), CA_PROP_EVENT_ID, "bell");
        return PlayProps(props.get(), id);
    }

    std::optional<Playing> Start(const Request& request) {
        if (LoadedSoundLibraries() == nullptr)
            return std::nullopt;
        std::uint32_t id = 0;
        // libcanberra opens the decoded copy for itself; ours is closed when
        // this returns.
        if (const std::optional<DecodedSound> decoded =
                DecodeToPcm16(MapDosPath(request.path, request.winePrefix))) {
            const int result = PlayFile(decoded->path, id);
            if (result == CA_SUCCESS)
                return Playing{id, Clock::now() + decoded->length + Allowances().drain};
            if (Diagnosing(DiagnosticArea::Sound))
                Diagnose(DiagnosticArea::Sound, "Cannot play " + request.path + ": the sound server said \"" +
                                                    Api().ca_strerror(result) + "\"");
        }
        if (request.alertWhenUnplayable) {
            const int result = PlayAlert(id);
            if (result == CA_SUCCESS)
                return Playing{id, Clock::now() + Allowances().alert + Allowances().drain};
            if (Diagnosing(DiagnosticArea::Sound))
                Diagnose(DiagnosticArea::Sound,
                         std::string("Cannot play the desktop's alert either: ") + Api().ca_strerror(result));
        }
        return std::nullopt;
    }

    void WaitForEnd(const Playing& playing) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(session->mutex);
                session->wake.wait_for(lock, PollInterval, [&] {
                    return session->stopping || session->cancelling || session->pending.has_value() ||
                           session->finishedId == playing.id;
                });
                if (session->finishedId == playing.id)
                    return;
                if (session->stopping || session->cancelling || session->pending.has_value())
                    break;
            }
            // The end is also watched here, in case its report never comes.
            int stillPlaying = 0;
            if (Api().ca_context_playing(context.get(), playing.id, &stillPlaying) != CA_SUCCESS ||
                !stillPlaying)
                return;
            if (Clock::now() >= playing.giveUpAt)
                break;
        }
        Api().ca_context_cancel(context.get(), playing.id);
    }

    std::shared_ptr<Session> session;
    ContextPtr context;
    std::uint32_t lastId = 0;
};

void ShutdownAtExit();

class SoundPlayer {
public:
    BOOL Play(Request request, bool noStop) {
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> lock(mutex_);
        if (session_ && session_->Stuck(now))
            Leave();
        if (noStop && session_ && session_->Busy(now))
            return FALSE;
        if (!session_)
            StartWorker();
        {
            std::lock_guard<std::mutex> sessionLock(session_->mutex);
            session_->pending = std::move(request);
            session_->SetBusyUntil(now + Allowances().start);
            session_->busy.store(true);
        }
        session_->wake.notify_all();
        return TRUE;
    }

    void Stop() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!session_)
            return;
        {
            std::lock_guard<std::mutex> sessionLock(session_->mutex);
            session_->pending.reset();
            session_->cancelling = true;
        }
        session_->wake.notify_all();
    }

    void Prepare() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!session_)
            StartWorker();
    }

    bool Busy() {
        std::lock_guard<std::mutex> lock(mutex_);
        return session_ && session_->Busy(Clock::now());
    }

    // Asks the worker to end and waits for it at most `wait`; one that does
    // not end by then is left to end by itself.
    void Shutdown(std::chrono::milliseconds wait) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!session_)
            return;
        const std::shared_ptr<Session> session = session_;
        {
            std::unique_lock<std::mutex> sessionLock(session->mutex);
            session->stopping = true;
            session->wake.notify_all();
            session->wake.wait_for(sessionLock, wait, [&] { return session->ended; });
        }
        Leave();
    }

private:
    void StartWorker() {
        static const bool atExit = std::atexit(ShutdownAtExit) == 0;
        static_cast<void>(atExit);
        auto session = std::make_shared<Session>();
        worker_ = std::thread([session] { Worker(session).Run(); });
        session_ = std::move(session);
    }

    // Lets the worker go: it ends as soon as it gets back from whatever holds
    // it, and the next sound starts a new one.
    void Leave() {
        bool ended = false;
        {
            std::lock_guard<std::mutex> sessionLock(session_->mutex);
            session_->stopping = true;
            ended = session_->ended;
        }
        session_->wake.notify_all();
        if (ended)
            worker_.join();
        else
            worker_.detach();
        session_.reset();
    }

    std::mutex mutex_;
    std::shared_ptr<Session> session_;
    std::thread worker_;
};

// Never destroyed: a worker that was left behind may still be running while
// the program ends.
SoundPlayer& Player() {
    static SoundPlayer* const player = new SoundPlayer;
    return *player;
}

void ShutdownAtExit() {
    Player().Shutdown(EndWait);
}

} // namespace

BOOL PlaySoundA(LPCSTR pszSound, HMODULE, DWORD fdwSound) {
    constexpr DWORD Supported = SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_FILENAME;
    if (pszSound == nullptr || (fdwSound & ~Supported) != 0 || (fdwSound & SND_ASYNC) == 0 ||
        (fdwSound & SND_FILENAME) == 0)
        return FALSE;
    try {
        Request request;
        request.path = pszSound;
        request.winePrefix = WinePrefix();
        request.alertWhenUnplayable = (fdwSound & SND_NODEFAULT) == 0;
        return Player().Play(std::move(request), (fdwSound & SND_NOSTOP) != 0);
    } catch (const std::exception&) {
        return FALSE;
    }
}

void StopSound() {
    Player().Stop();
}

void PrepareSound() {
    try {
        Player().Prepare();
    } catch (const std::exception&) {
        // The first sound tries again.
    }
}

void SetSoundAllowances(const SoundAllowances& given) {
    std::lock_guard<std::mutex> lock(allowancesMutex);
    allowances = given;
}

bool SoundIsPlaying() {
    return Player().Busy();
}

void ShutdownSound() {
    Player().Shutdown(EndWait);
}
