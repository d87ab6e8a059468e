#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Opens a file for reading only when it is a regular file. Anything else
// that a path can name (a FIFO, a device, a socket, a directory) is refused
// at once with -1: opening a FIFO for reading would wait for a writer that
// may never come. The open itself does not wait (O_NONBLOCK), and the type is
// checked on the descriptor, so a file swapped for a FIFO between a check and
// the open cannot get through. The descriptor is close-on-exec.
int OpenRegularFile(const std::string& path);

// Closes the descriptor at the end of its scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release();

private:
    int fd_;
};

// Why a file could not be read whole.
enum class FileReadError {
    None,
    Missing,    // nothing at the path (or a folder on the way is missing)
    NotRegular, // a FIFO, a device, a socket, a folder
    TooLarge,   // more bytes than the reader allows
    Unreadable, // no permission, or a read that failed
};

struct FileText {
    std::optional<std::string> Bytes; // the whole file; none on an error
    FileReadError Error = FileReadError::None;
};

// Every text file the clock reads goes through here: a regular file of at
// most limit bytes is read whole; anything else is refused at once, without
// waiting for a writer and without reading more than limit + 1 bytes, so a
// link to /dev/zero or a file of gigabytes costs nothing.
FileText ReadRegularFile(const std::string& path, std::size_t limit);

// What the error means to a user: "not a regular file" ...
const char* Described(FileReadError error);
