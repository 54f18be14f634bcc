#pragma once

#include "platform/locale.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::platform {

// A folder of resources opened as a bundle: strings tables ("<table>.strings") at its top level
// and in one folder per language ("de.lproj"). A language folder may itself be opened as a bundle.
//
// A lookup in a table uses the first of these files that holds a valid table: the bundle's own
// "<table>.strings", then the one in the folder of the bundle's localization. Parsed tables are
// shared by the whole process (see strings_table_cache.hpp).
class Bundle {
public:
    // The folder as a bundle, localized for English, the development language, when it has "en.lproj";
    // none when the folder is missing or is not a folder.
    static std::optional<Bundle> open(const std::filesystem::path& folder);
    // The same, localized for the language folder that best matches `preferred` ("de_CH.lproj", then
    // "de.lproj"), else for English.
    static std::optional<Bundle> open(const std::filesystem::path& folder, const Locale& preferred);
    // The extension's own bundle, which a phone always has: the folder opened as a bundle, or, when
    // it cannot be, a bundle in which every lookup finds nothing.
    static Bundle main(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return path_; }
    // The language folder that the bundle's lookups search ("de" for "de.lproj"); none without one.
    const std::optional<std::string>& localization() const { return localization_; }

    struct FoundString {
        std::string value;
        // The table file that holds it.
        std::filesystem::path table;
    };

    // The text of `key` in `table` ("Localizable" when empty); none when the table lacks the key.
    std::optional<FoundString> lookUp(std::string_view key, std::string_view table) const;

    // The text of `key` in `table`, or else `value`, or else (when `value` is empty) the key itself.
    std::string localizedString(std::string_view key, std::string_view value, std::string_view table) const;

private:
    Bundle(std::filesystem::path path, std::optional<std::string> localization)
        : path_(std::move(path)), localization_(std::move(localization)) {}

    static std::optional<Bundle> open(const std::filesystem::path& folder, const Locale* preferred);

    std::filesystem::path path_;
    std::optional<std::string> localization_;
};

}  // namespace tarnwell::platform
