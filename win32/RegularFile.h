#pragma once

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
