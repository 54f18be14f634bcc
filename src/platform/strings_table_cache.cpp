#include "platform/strings_table_cache.hpp"

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>

namespace tarnwell::platform {

namespace {

std::shared_ptr<const StringsTable> loadStringsTable(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return nullptr;
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return nullptr;
    std::optional<StringsTable> table = parseStringsTable(text);
    if (!table) return nullptr;
    return std::make_shared<const StringsTable>(std::move(*table));
}

struct Cache {
    std::mutex mutex;
    // Keyed by absolute path; a missing or damaged table is remembered as null.
    std::unordered_map<std::string, std::shared_ptr<const StringsTable>> tables;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

std::shared_ptr<const StringsTable> cachedStringsTable(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    const std::string key = (error ? file : absolute).lexically_normal().string();

    Cache& shared = cache();
    {
        const std::lock_guard lock(shared.mutex);
        if (const auto found = shared.tables.find(key); found != shared.tables.end()) return found->second;
    }
    // Read outside the lock; when two threads race, the first table stored is the one everyone shares.
    std::shared_ptr<const StringsTable> loaded = loadStringsTable(key);
    const std::lock_guard lock(shared.mutex);
    return shared.tables.try_emplace(key, std::move(loaded)).first->second;
}

}  // namespace tarnwell::platform
