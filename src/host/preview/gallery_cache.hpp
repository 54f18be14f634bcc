#pragma once

// Gallery pages kept while the files they were made from are unchanged. A file counts as changed
// when its size, modification or status-change time, or identity differs, or it appeared or went;
// a page made from a file changed in the last two seconds is not kept, since a rewrite within the
// file system's clock tick could leave all of those as they were.

#include "host/preview/transport/preview_transport.hpp"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t statusChanged = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::filesystem::path& file);

class GalleryCache {
public:
    // The page kept for `key` when its files still have `stamps`.
    std::optional<PreviewResponse> find(const std::string& key, const std::vector<FileStamp>& stamps);
    // Keeps `page`, made after `stamps` were taken, unless one of them is too recent to trust.
    void keep(const std::string& key, std::vector<FileStamp> stamps, const PreviewResponse& page);

private:
    struct Entry {
        std::string key;
        std::vector<FileStamp> stamps;
        PreviewResponse page;
    };
    static constexpr std::size_t capacity = 8;

    std::mutex mutex_;
    // The most recently kept last.
    std::vector<Entry> entries_;
};

}  // namespace tarnwell::host
