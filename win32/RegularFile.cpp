/*
 * Reads a whole regular file into memory, up to a byte limit. OpenRegularFile hands back a bare
 * descriptor, or -1 with the reason in errno, which ReadRegularFile turns into a FileReadError. A
 * FileDescriptor owns the open file meanwhile and closes it when it goes out of scope.
 */
#include "RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FileText ReadRegularFile(const std::string& path, std::size_t limit) {
    const FileDescriptor file(OpenRegularFile(path));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {std::nullopt, FileReadError::Missing};
        return {std::nullopt, errno == EINVAL ? FileReadError::NotRegular : FileReadError::Unreadable};
    }
    struct stat info = {};
    // Turns an oversized file away before any of it is read; if fstat fails, the loop below still
    // keeps the limit.
    if (fstat(file.Get(), &info) == 0 && static_cast<std::uint64_t>(info.st_size) > limit)
        return {std::nullopt, FileReadError::TooLarge};
    // The size may change while the file is read: the limit holds for what is
    // read, not for what the size said.
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {std::nullopt, FileReadError::Unreadable};
        if (got == 0)
            break;
        // Checked before appending, so bytes never outgrows the limit: with a limit of 10, ten
        // bytes pass and an eleventh gives TooLarge.
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return {std::nullopt, FileReadError::TooLarge};
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return {std::move(bytes), FileReadError::None};
}

const char* Described(FileReadError error) {
    switch (error) {
    case FileReadError::None:
        break;
    case FileReadError::Missing:
        return "not there";
    case FileReadError::NotRegular:
        return "not a regular file";
    case FileReadError::TooLarge:
        return "too large";
    case FileReadError::Unreadable:
        return "cannot be read";
    }
    return "read";
}

int OpenRegularFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before its type can
    // be checked.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info = {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        // Set after close, which may change errno itself; ReadRegularFile reads EINVAL as
        // NotRegular.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Moving onto itself would otherwise close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        close(fd_);
}

int FileDescriptor::Release() {
    // The caller now has to close the descriptor; the -1 left behind keeps the destructor from
    // doing so.
    return std::exchange(fd_, -1);
}
