#include "platform/file_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tarnwell::platform {

namespace {

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens a regular file for reading; -1 when it cannot be opened or is anything else.
int openRegularFile(const char* path, struct stat& status) {
    // O_NONBLOCK keeps open() from waiting for a writer when a FIFO stands in for the file.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    struct stat status {};
    const FileDescriptor file{openRegularFile(path.c_str(), status)};
    if (file.fd < 0) return std::nullopt;

    // Read straight into the text, one byte beyond the size seen so the first read can meet the end,
    // and the slack beyond that.
    std::string content;
    std::size_t used = 0;
    constexpr std::size_t firstChunk = 64 << 20;
    const std::size_t first =
        status.st_size > 0 ? std::min(static_cast<std::size_t>(status.st_size) + 1, firstChunk) : 4096;
    content.reserve(first + wholeFileSlack);
    content.resize(first);
    for (;;) {
        if (used == content.size()) {
            content.reserve(content.size() * 2 + wholeFileSlack);
            content.resize(content.size() * 2);
        }
        const ssize_t count = ::read(file.fd, content.data() + used, content.size() - used);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        used += static_cast<std::size_t>(count);
    }
    content.resize(used);
    return content;
}

std::optional<std::string> readSmallFile(const std::string& path, std::size_t limit) {
    char buffer[64];
    if (limit >= sizeof buffer) return readWholeFile(path);
    // Three system calls: open, read, close. The file's kind is not asked first: a folder fails at
    // the read, and anything else that stands in for the file gives what one read without waiting
    // finds there, so a FIFO never makes the caller wait.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    // One byte more than the limit, so that a longer file shows itself in the same read. A regular
    // file gives less than asked only at its end.
    for (;;) {
        const ssize_t count = ::read(file.fd, buffer, limit + 1);
        if (count >= 0) {
            if (static_cast<std::size_t>(count) > limit) return std::nullopt;
            return std::string(buffer, static_cast<std::size_t>(count));
        }
        if (errno != EINTR) return std::nullopt;
    }
}

}  // namespace tarnwell::platform
