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

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    // O_NONBLOCK keeps open() from waiting for a writer when a FIFO stands in for the file.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    // Read straight into the text, one byte beyond the size seen so the first read can meet the end.
    std::string content;
    std::size_t used = 0;
    constexpr std::size_t firstChunk = 64 << 20;
    content.resize(status.st_size > 0 ? std::min(static_cast<std::size_t>(status.st_size) + 1, firstChunk) : 4096);
    for (;;) {
        if (used == content.size()) content.resize(content.size() * 2);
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

}  // namespace tarnwell::platform
