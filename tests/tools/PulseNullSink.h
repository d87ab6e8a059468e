#pragma once

// Test helpers for capturing sound: a private PulseAudio server with a null
// sink (run through pulse-null-sink.sh beside this file), a recorder on the
// sink's monitor, and the measures a test needs to tell what arrived.
//
// The server and the recorder are child processes; both are stopped by their
// destructors, and the server also by a watcher when the test process dies.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pulsetest {

constexpr int SampleRate = 44100;

inline std::string ToolsDir() {
    // TALVORAN_TEST_DATA is tests/data; the tools sit beside it.
    return std::string(TALVORAN_TEST_DATA) + "/../tools";
}

// The process environment with some variables replaced, for a child.
class ChildEnvironment {
public:
    explicit ChildEnvironment(const std::map<std::string, std::string>& overrides) {
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (overrides.count(name) == 0)
                entries_.push_back(text);
        }
        for (const auto& [name, value] : overrides)
            entries_.push_back(name + "=" + value);
        for (std::string& entry : entries_)
            pointers_.push_back(entry.data());
        pointers_.push_back(nullptr);
    }
    char** Get() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

inline pid_t Spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                   int stdoutFd = -1) {
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    ChildEnvironment childEnv(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), childEnv.Get());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

inline int WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a command to its end; its output goes to a file, which is returned.
inline std::string RunCommand(const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env, const std::string& outputFile) {
    const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot write " + outputFile);
    pid_t pid = -1;
    try {
        pid = Spawn(args, env, fd);
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
    if (WaitForExit(pid) != 0)
        throw std::runtime_error(args[0] + " " + args[1] + " failed");
    std::ifstream in(outputFile);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A PulseAudio server of the test's own, with the null sink "capture".
class PrivatePulseServer {
public:
    explicit PrivatePulseServer(std::string dir) : dir_(std::move(dir)) {}
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;
    ~PrivatePulseServer() {
        try {
            Stop();
        } catch (...) {
        }
    }

    void Start() {
        RunCommand({"bash", Script(), "start", dir_, std::to_string(getpid())}, {}, dir_ + ".start.out");
        running_ = true;
    }

    void Stop() {
        if (!running_)
            return;
        running_ = false;
        RunCommand({"bash", Script(), "stop", dir_}, {}, dir_ + ".stop.out");
    }

    pid_t Pid() const {
        std::ifstream in(dir_ + "/pulseaudio.pid");
        pid_t pid = -1;
        in >> pid;
        return pid;
    }

    // What a client needs to reach this server. Before the server is started
    // a client finds nobody there, and starts no server of its own.
    std::map<std::string, std::string> ClientEnvironment() const {
        mkdir(dir_.c_str(), 0700);
        std::ofstream(dir_ + "/client.conf") << "autospawn = no\n";
        return {{"PULSE_SERVER", "unix:" + dir_ + "/native"},
                {"PULSE_CLIENTCONFIG", dir_ + "/client.conf"},
                {"PULSE_COOKIE", dir_ + "/cookie"}};
    }

    const std::string& Dir() const { return dir_; }

private:
    static std::string Script() { return ToolsDir() + "/pulse-null-sink.sh"; }

    std::string dir_;
    bool running_ = false;
};

// Records the monitor of the server's sink: mono, 16-bit, 44.1 kHz, into a
// file that grows in real time once the recorder has settled.
class SinkRecorder {
public:
    SinkRecorder(const PrivatePulseServer& server, std::string file)
        : file_(std::move(file)), env_(server.ClientEnvironment()) {}
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;
    ~SinkRecorder() { Stop(); }

    void Start() {
        const int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            throw std::runtime_error("cannot write " + file_);
        try {
            pid_ = Spawn({"parec", "--device=capture.monitor", "--raw", "--format=s16le",
                          "--rate=" + std::to_string(SampleRate), "--channels=1", "--latency-msec=20"},
                         env_, fd);
        } catch (...) {
            close(fd);
            throw;
        }
        close(fd);
        // An idle null sink renders about 2 s ahead; after that what arrives
        // arrives as it is played.
        WaitForRecorded(Position() + SampleRate * 5 / 2, std::chrono::seconds(10));
    }

    void Stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGINT);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // Samples recorded so far.
    size_t Position() const {
        struct stat info = {};
        if (stat(file_.c_str(), &info) != 0)
            return 0;
        return static_cast<size_t>(info.st_size) / 2;
    }

    // Waits until `position` samples have been recorded; false on timeout.
    bool WaitForRecorded(size_t position, std::chrono::milliseconds timeout) const {
        const auto giveUp = std::chrono::steady_clock::now() + timeout;
        while (Position() < position) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // Waits for `seconds` more of recording, so that what was played has
    // reached the file.
    bool RecordMore(double seconds) const {
        return WaitForRecorded(Position() + static_cast<size_t>(seconds * SampleRate),
                               std::chrono::milliseconds(static_cast<int>(seconds * 1000) + 5000));
    }

    std::vector<std::int16_t> Samples(size_t from = 0) const {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * 2));
        std::vector<std::int16_t> samples;
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            samples.push_back(sample);
        return samples;
    }

private:
    std::string file_;
    std::map<std::string, std::string> env_;
    pid_t pid_ = -1;
};

// Where sound is in a recording: from the first to the last sample whose
// magnitude reaches `threshold`.
struct Span {
    size_t first = 0;
    size_t last = 0;
    double Seconds() const { return static_cast<double>(last - first + 1) / SampleRate; }
};

inline std::optional<Span> FindSound(const std::vector<std::int16_t>& samples, int threshold = 1000) {
    std::optional<Span> span;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) >= threshold) {
            if (!span)
                span = Span{i, i};
            span->last = i;
        }
    }
    return span;
}

// Sum of squares, in full-scale units.
inline double Energy(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t sample : samples)
        sum += (sample / 32768.0) * (sample / 32768.0);
    return sum;
}

// The part of the energy that lies at `frequency` (Goertzel), in the same
// units as Energy(): a pure tone at that frequency gives about all of it.
inline double ToneEnergy(const std::vector<std::int16_t>& samples, double frequency) {
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / SampleRate);
    double previous = 0, beforePrevious = 0;
    for (std::int16_t sample : samples) {
        const double current = sample / 32768.0 + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2 * power / static_cast<double>(samples.size());
}

} // namespace pulsetest
