#include "platform/bundle.hpp"

#include "platform/strings_table_cache.hpp"

#include <system_error>
#include <vector>

namespace tarnwell::platform {

namespace {

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path languageFolder(const std::filesystem::path& bundle, const std::string& language) {
    return bundle / (language + ".lproj");
}

// A language folder is named by a single path component.
bool isFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::optional<std::string> chosenLocalization(const std::filesystem::path& bundle, const Locale* preferred) {
    std::vector<std::string> candidates;
    if (preferred != nullptr) {
        candidates.push_back(preferred->identifier());
        if (preferred->languageCode()) candidates.push_back(*preferred->languageCode());
    }
    candidates.emplace_back("en");
    for (const std::string& candidate : candidates) {
        if (isFolderName(candidate) && isFolder(languageFolder(bundle, candidate))) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bundle> Bundle::open(const std::filesystem::path& folder) { return open(folder, nullptr); }

std::optional<Bundle> Bundle::open(const std::filesystem::path& folder, const Locale& preferred) {
    return open(folder, &preferred);
}

Bundle Bundle::main(const std::filesystem::path& folder) {
    if (std::optional<Bundle> bundle = open(folder)) return std::move(*bundle);
    return Bundle(folder, std::nullopt);
}

std::optional<Bundle> Bundle::open(const std::filesystem::path& folder, const Locale* preferred) {
    if (!isFolder(folder)) return std::nullopt;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::filesystem::path path = (error ? folder : absolute).lexically_normal();
    std::optional<std::string> localization = chosenLocalization(path, preferred);
    return Bundle(std::move(path), std::move(localization));
}

std::optional<Bundle::FoundString> Bundle::lookUp(std::string_view key, std::string_view table) const {
    const std::string file = std::string(table.empty() ? "Localizable" : table) + ".strings";
    std::vector<std::filesystem::path> candidates{path_ / file};
    if (localization_) candidates.push_back(languageFolder(path_, *localization_) / file);
    for (const std::filesystem::path& candidate : candidates) {
        const std::shared_ptr<const StringsTable> strings = cachedStringsTable(candidate);
        if (!strings) continue;
        const auto found = strings->find(key);
        if (found == strings->end()) return std::nullopt;
        return FoundString{found->second, candidate};
    }
    return std::nullopt;
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view table) const {
    if (std::optional<FoundString> found = lookUp(key, table)) return std::move(found->value);
    return std::string(value.empty() ? key : value);
}

}  // namespace tarnwell::platform
