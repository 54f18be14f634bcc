/*
 * Finds, reads, lists and writes files for the tests. Paths given to sourcePath and filesIn count
 * from TARNWELL_SOURCE_DIR, so the working folder of a test run does not matter, while readFile
 * and writeFile take the path as it is.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::testing {

inline std::filesystem::path sourcePath(const std::string& relative) {
    return std::filesystem::path(TARNWELL_SOURCE_DIR) / relative;
}

// A file that cannot be opened reads as an empty string, with no exception.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The files of a source folder with the given extension, sorted by name.
inline std::vector<std::filesystem::path> filesIn(const std::string& relativeFolder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath(relativeFolder))) {
        // The extension includes its dot, as in ".json"; subfolders are not searched.
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

// Writes `content` to `path`, making the folders on the way.
inline void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    // Opening truncates, so earlier content is replaced.
    std::ofstream stream(path, std::ios::binary);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace tarnwell::testing
