#include "host/phone/replace_file.hpp"

#include <fstream>
#include <system_error>

namespace tarnwell::host {

bool replaceFile(const std::filesystem::path& path, std::string_view content, std::string& problem) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".writing";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << content;
        if (!stream.flush()) {
            problem = temporary.string() + ": cannot write";
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        problem = path.string() + ": cannot write: " + error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace tarnwell::host
