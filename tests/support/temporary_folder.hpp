#pragma once

#include "support/files.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tarnwell::testing {

// A new empty folder in the system's temporary folder, removed with its content when the value goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwell-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` to the relative path, making folders as needed; returns the full path.
    std::filesystem::path write(const std::string& relative, std::string_view content) const {
        const std::filesystem::path file = path_ / relative;
        writeFile(file, content);
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tarnwell::testing
