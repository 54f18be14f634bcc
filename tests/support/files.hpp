#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarnwell::testing {

inline std::filesystem::path sourcePath(const std::string& relative) {
    return std::filesystem::path(TARNWELL_SOURCE_DIR) / relative;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The files of a source folder with the given extension, sorted by name.
inline std::vector<std::filesystem::path> filesIn(const std::string& relativeFolder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath(relativeFolder))) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace tarnwell::testing
