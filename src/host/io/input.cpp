#include "host/io/input.hpp"

#include "platform/file_read.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <system_error>

namespace tarnwell::host {

namespace {

// Why `file` could not be read; asked only after the read failed.
std::string unreadableReason(const std::string& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return "no such file";
    if (error) return error.message();
    if (status.type() == std::filesystem::file_type::directory) return "is a directory";
    if (status.type() != std::filesystem::file_type::regular) return "not a regular file";
    return "cannot read";
}

}  // namespace

HostResult<std::string> readInput(const std::string& file, std::istream& standardInput) {
    if (file == "-") {
        // In blocks straight into the text: a character at a time costs more than reading a batch.
        std::string content;
        constexpr std::size_t block = 64 << 10;
        std::size_t used = 0;
        while (standardInput) {
            content.resize(used + block);
            standardInput.read(content.data() + used, static_cast<std::streamsize>(block));
            used += static_cast<std::size_t>(standardInput.gcount());
        }
        content.resize(used);
        if (standardInput.bad()) return HostError{"standard input: cannot read"};
        return content;
    }
    std::optional<std::string> content = platform::readWholeFile(file);
    if (!content) return HostError{file + ": " + unreadableReason(file)};
    return std::move(*content);
}

}  // namespace tarnwell::host
