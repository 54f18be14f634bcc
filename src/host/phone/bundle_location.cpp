#include "host/phone/bundle_location.hpp"

#include <system_error>

namespace tarnwell::host {

std::filesystem::path defaultBundlePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = (program.parent_path() / TARNWELL_BUNDLE_FROM_PROGRAM).lexically_normal();
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
    return TARNWELL_BUILT_BUNDLE;
}

}  // namespace tarnwell::host
