#include "host/io/write_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace tarnwell::host {

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name beside `file` that no other writer of this process or another uses at the same time.
std::filesystem::path partName(const std::filesystem::path& file, unsigned attempt) {
    static std::atomic<unsigned> counter = 0;
    return file.parent_path() / ("." + file.filename().string() + ".part-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++) + "-" + std::to_string(attempt));
}

// Through a file that must keep its kind: the bytes go where it sends them.
bool writeThrough(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes);
    return ::close(descriptor) == 0 && written;
}

}  // namespace

bool writeFile(const std::filesystem::path& asked, std::string_view bytes) {
    if (asked.filename().empty()) return false;
    // A link keeps leading where it led: the file it names, there or not yet, is the one replaced.
    std::error_code missing;
    std::filesystem::path file = asked;
    for (int hops = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(file, missing)); ++hops) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error || hops == 8) return false;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    if (file.filename().empty()) return false;
    const std::filesystem::file_status status = std::filesystem::status(file, missing);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        return writeThrough(file, bytes);
    }
    for (unsigned attempt = 0; attempt < 8; ++attempt) {
        const std::filesystem::path part = partName(file, attempt);
        // Created new, with the permissions the umask gives any new file.
        const int descriptor = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
        const bool closed = ::close(descriptor) == 0;
        if (written && closed && std::rename(part.c_str(), file.c_str()) == 0) return true;
        ::unlink(part.c_str());
        return false;
    }
    return false;
}

}  // namespace tarnwell::host
