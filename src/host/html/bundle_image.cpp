#include "host/html/bundle_image.hpp"

#include <algorithm>
#include <system_error>

namespace tarnwell::host {

std::optional<std::filesystem::path> bundleImageFile(const platform::Environment& environment, std::string_view name) {
    const bool plain =
        !name.empty() && name.size() <= 128 && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                   c == '.';
        });
    if (!plain) return std::nullopt;
    const std::filesystem::path file = environment.mainBundlePath / (std::string(name) + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

}  // namespace tarnwell::host
