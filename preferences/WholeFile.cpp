#include "WholeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// As many links as the kernel follows in one path.
constexpr int MostLinksFollowed = 40;

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder and those above it that are missing; 0 or the errno.
int MakeFolders(const std::string& folder) {
    if (mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    const std::string above = FolderOf(folder);
    if (above == folder)
        return ENOENT;
    if (const int error = MakeFolders(above))
        return error;
    return mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

// The player's own links lead where the player wants the file; root's are
// the system's. A link of anyone else's is theirs to point anywhere.
bool MayFollow(const struct stat& link) {
    return link.st_uid == geteuid() || link.st_uid == 0;
}

// Where the bytes go: the path with the links that may be followed followed,
// and the permissions of the file there; or why nothing may be written.
struct Target {
    std::string Path;
    std::optional<mode_t> Mode; // none: there is no file yet
    std::string Refusal;
};

Target Refused(std::string why) {
    return {{}, std::nullopt, std::move(why)};
}

// The names between a path's slashes, put before those still to walk.
void PutInFront(std::deque<std::string>& names, const std::string& path) {
    std::vector<std::string> found;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            found.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    names.insert(names.begin(), found.begin(), found.end());
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Walks the path name by name as the kernel does, with no link left in what
// is walked so far, and follows a link, in the folders on the way as at the
// end, only when it may.
Target ResolveTarget(const std::string& path) {
    std::deque<std::string> names;
    PutInFront(names, path);
    std::string at = path.front() == '/' ? "/" : ".";
    int links = 0;
    while (!names.empty()) {
        const std::string next = Joined(at, names.front());
        names.pop_front();
        struct stat info = {};
        if (lstat(next.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return Refused(ErrnoText(errno));
            // A new file, in folders made as it is written.
            std::string target = next;
            for (const std::string& name : names)
                target = Joined(target, name);
            return {target, std::nullopt, {}};
        }
        if (S_ISLNK(info.st_mode)) {
            if (!MayFollow(info))
                return Refused("a symbolic link another user made");
            if (++links > MostLinksFollowed)
                return Refused(ErrnoText(ELOOP));
            std::string to(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
            const ssize_t length = readlink(next.c_str(), to.data(), to.size());
            if (length <= 0)
                return Refused(ErrnoText(length < 0 ? errno : ENOENT));
            if (static_cast<std::size_t>(length) >= to.size())
                return Refused(ErrnoText(ENAMETOOLONG));
            to.resize(static_cast<std::size_t>(length));
            PutInFront(names, to);
            if (to.front() == '/')
                at = "/";
            continue;
        }
        if (!names.empty()) {
            if (!S_ISDIR(info.st_mode))
                return Refused(ErrnoText(ENOTDIR));
            at = next;
            continue;
        }
        if (!S_ISREG(info.st_mode))
            return Refused("not a regular file");
        return {next, info.st_mode & 07777, {}};
    }
    return Refused("not a regular file");
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside the target, its name not taken by any other writer.
int CreateTemporaryBeside(const std::string& target, mode_t mode, std::string& temporaryPath) {
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = target + ".new-" + std::to_string(getpid()) + "-" + std::to_string(made++);
        const int descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return ErrnoText(ENOENT);
    const Target target = ResolveTarget(path);
    if (!target.Refusal.empty())
        return target.Refusal;
    if (!target.Mode)
        if (const int error = MakeFolders(FolderOf(target.Path)))
            return ErrnoText(error);

    // A file kept from others' eyes is never more open while it is written.
    std::string temporaryPath;
    const int descriptor =
        CreateTemporaryBeside(target.Path, target.Mode ? (*target.Mode & 0666) : 0666, temporaryPath);
    if (descriptor < 0)
        return ErrnoText(errno);
    if (target.Mode)
        fchmod(descriptor, *target.Mode);
    bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    int error = written ? 0 : errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporaryPath.c_str(), target.Path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temporaryPath.c_str());
        return ErrnoText(error);
    }
    // The rename itself reaches the disk with the folder's entry; a folder
    // that cannot be synced still holds the whole new file.
    if (const int folder = open(FolderOf(target.Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}
