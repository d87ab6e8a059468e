#pragma once

// Small helpers for the registry, DOS path and settings tests: a temporary
// directory, an environment variable set for one test, whole-file I/O, a
// FIFO that must not hold a reader up, the memory a call takes, and a child
// process.

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "talvoran-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary directory");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string operator/(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

// Sets (or, with no value, removes) an environment variable until the end of
// the scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* variable, std::optional<std::string> value) : name(variable) {
        if (const char* old = std::getenv(name))
            previous = old;
        Set(value);
    }
    ~ScopedEnv() { Set(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::optional<std::string> previous;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes a FIFO at path. A FIFO opened for reading keeps the opener waiting
// until something opens it for writing.
inline void MakeFifo(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + path.string());
}

// Runs call on a thread of its own. True when it returned within a few
// seconds, which a call that does not wait on the FIFO does by far. When it
// waits, the FIFO is opened for writing and closed again until it gives up
// (a reader then sees an empty file), so that the test ends either way.
template <typename Call> bool ReturnsWithoutWaitingOn(const std::filesystem::path& fifo, Call call) {
    using namespace std::chrono_literals;
    std::future<void> done = std::async(std::launch::async, call);
    const bool returned = done.wait_for(5s) == std::future_status::ready;
    while (done.wait_for(10ms) != std::future_status::ready) {
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            close(writer);
    }
    done.get();
    return returned;
}

// A figure of /proc/self/status in bytes ("VmHWM", "VmRSS").
inline long StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1)) * 1024;
    }
    return -1;
}

// How far the process's resident memory rose above where it stood while
// call ran: its peak (reset first through clear_refs) less the memory held
// before. Nothing when the kernel cannot reset the peak.
template <typename Call> std::optional<long> PeakMemoryGrowth(Call call) {
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5" << std::flush;
        if (!reset)
            return std::nullopt;
    }
    const long before = StatusBytes("VmRSS");
    call();
    const long peak = StatusBytes("VmHWM");
    if (before < 0 || peak < 0)
        return std::nullopt;
    return peak - before;
}

// Runs body in a child process and returns its exit status (0: all well).
inline int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace testsupport
