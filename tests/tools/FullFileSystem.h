#pragma once

// A small file system of the test's own, to be filled up: a 64 KiB tmpfs on a
// fresh folder, unmounted and removed at the end of its scope. A test places
// the files that must survive, calls Fill(), lets the clock write, and may
// MakeRoom() again.
//
// Mounting needs root. Without it the test process first enters a user and
// mount namespace of its own (what `unshare -rm` does), which a system may
// allow and which only a single-threaded process can enter; when neither
// works, Why() says so, for GTEST_SKIP.

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class FullFileSystem {
public:
    FullFileSystem() {
        char folder[] = "/tmp/talvoran-full-XXXXXX";
        if (!mkdtemp(folder)) {
            why_ = std::string("no folder to mount on: ") + std::strerror(errno);
            return;
        }
        folder_ = folder;
        if (geteuid() != 0 && !EnterOwnNamespaces()) {
            why_ =
                "mounting a small file system needs root, or user namespaces in a single-threaded process (" +
                why_ + ")";
            return;
        }
        if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
            why_ = std::string("could not mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FullFileSystem() {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
        if (!folder_.empty())
            rmdir(folder_.c_str());
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool Ready() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    // Takes the last byte: page by page, then byte by byte.
    void Fill() {
        const int filler = open(PathOf(FillerName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (filler < 0)
            return;
        const std::vector<char> page(4096, '\0');
        while (write(filler, page.data(), page.size()) > 0) {
        }
        while (write(filler, page.data(), 1) > 0) {
        }
        close(filler);
    }
    void MakeRoom() { unlink(PathOf(FillerName).c_str()); }

    // The folder's names besides the filler, to show that no temporary file
    // was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder_.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != ".." && name != FillerName)
                    names.push_back(name);
            }
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static constexpr const char* FillerName = "filler";

    // The user stays who they are inside (their ids map to themselves), with
    // the right to mount in the new namespace. Once per process.
    bool EnterOwnNamespaces() {
        static int entered = -1;
        static std::string why;
        if (entered < 0) {
            const uid_t uid = geteuid();
            const gid_t gid = getegid();
            entered =
                unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
                WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
                WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
            if (!entered)
                why = std::string("unshare: ") + std::strerror(errno);
        }
        why_ = why;
        return entered == 1;
    }
    static bool WriteProcFile(const char* path, const std::string& text) {
        const int file = open(path, O_WRONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(file);
        return written;
    }

    std::string folder_;
    std::string why_;
    bool mounted_ = false;
};
