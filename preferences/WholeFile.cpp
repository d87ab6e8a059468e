#include "WholeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

Target ResolveTarget(const std::string& path) {
    std::string at = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return {at, std::nullopt, {}};
            return {{}, std::nullopt, ErrnoText(errno)};
        }
        if (S_ISREG(info.st_mode))
            return {at, info.st_mode & 07777, {}};
        if (!S_ISLNK(info.st_mode))
            return {{}, std::nullopt, "not a regular file"};
        if (!MayFollow(info))
            return {{}, std::nullopt, "a symbolic link another user made"};
        if (links == MostLinksFollowed)
            return {{}, std::nullopt, ErrnoText(ELOOP)};
        std::string to(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = readlink(at.c_str(), to.data(), to.size());
        if (length < 0)
            return {{}, std::nullopt, ErrnoText(errno)};
        if (static_cast<std::size_t>(length) >= to.size())
            return {{}, std::nullopt, ErrnoText(ENAMETOOLONG)};
        to.resize(static_cast<std::size_t>(length));
        at = to.front() == '/' ? to : FolderOf(at) + "/" + to;
    }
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
