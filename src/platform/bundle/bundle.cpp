#include "platform/bundle/bundle.hpp"

#include "platform/recent_answers.hpp"
#include "platform/text/strings_table_cache.hpp"

#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace tarnwell::platform {

namespace {

// Maps by text that are searched by a string_view without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace

struct Bundle::State {
    std::filesystem::path path;
    std::optional<std::string> localization;

    // What lookups have needed so far, filled on first use.
    mutable std::mutex mutex;
    // By table name ("Localizable"): the first candidate file that holds a valid table.
    mutable TextMap<CachedStringsTable> tables;
    mutable TextMap<std::optional<PropertyListValue>> info;
    mutable TextMap<std::optional<Bundle>> languageBundles;
};

namespace {

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path languageFolder(const std::filesystem::path& bundle, std::string_view language) {
    return bundle / (std::string(language) + ".lproj");
}

// A language folder is named by a single path component.
bool isFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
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

// The bundles opened so far. A folder that is not there is not remembered: it may appear later.
struct OpenedBundles {
    std::mutex mutex;
    // By folder and preferred locale, for the first few hundred of them: phone locales come from
    // outside, and past these each opening looks again at which language folders are there.
    static constexpr std::size_t rememberedOpenings = 256;
    std::unordered_map<std::string, std::shared_ptr<const Bundle::State>> states;
    // By folder and the language folder chosen, so that every locale that chooses the same one
    // shares its state and tables; bounded by the folders on disk.
    std::unordered_map<std::string, std::shared_ptr<const Bundle::State>> byLocalization;
};

OpenedBundles& openedBundles() {
    static OpenedBundles instance;
    return instance;
}

std::string openingKey(const std::filesystem::path& folder, const Locale* preferred) {
    std::string key;
    const std::string_view locale = preferred != nullptr ? std::string_view(preferred->identifier()) : "";
    if (folder.is_absolute()) {
        key.reserve(folder.native().size() + 1 + locale.size());
        key = folder.native();
    } else {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        key = (error ? folder : absolute).native();
    }
    // Paths hold no NUL, so the locale's part cannot run into the folder's.
    key += '\0';
    key += locale;
    return key;
}

}  // namespace

std::optional<Bundle> Bundle::open(const std::filesystem::path& folder) {
    return open(folder, nullptr);
}

std::optional<Bundle> Bundle::open(const std::filesystem::path& folder, const Locale& preferred) {
    return open(folder, &preferred);
}

Bundle Bundle::main(const std::filesystem::path& folder) {
    if (std::optional<Bundle> bundle = open(folder)) return std::move(*bundle);
    auto state = std::make_shared<State>();
    state->path = folder;
    return Bundle(std::move(state));
}

Bundle Bundle::main(const std::filesystem::path& folder, const Locale& phone) {
    if (std::optional<Bundle> bundle = open(folder, phone)) return std::move(*bundle);
    return main(folder);
}

std::optional<Bundle> Bundle::open(const std::filesystem::path& folder, const Locale* preferred) {
    // The views open the same bundle for the same locale again and again: the openings that this
    // thread found remembered are asked first, without the key, the lock and the search. A relative
    // folder is not kept: what it names changes with the working folder.
    struct Recent {
        std::string folder;
        std::string locale;
        std::shared_ptr<const State> state;
    };
    thread_local platform::RecentAnswers<Recent, 4> recent;
    const std::string_view locale = preferred != nullptr ? std::string_view(preferred->identifier()) : "";
    const bool keepsRecent = folder.is_absolute();
    if (keepsRecent) {
        if (const Recent* found = recent.find(
                [&](const Recent& entry) { return entry.folder == folder.native() && entry.locale == locale; })) {
            return Bundle(found->state);
        }
    }
    const std::string key = openingKey(folder, preferred);
    OpenedBundles& opened = openedBundles();
    {
        const std::lock_guard lock(opened.mutex);
        if (const auto found = opened.states.find(key); found != opened.states.end()) {
            if (keepsRecent) recent.keep({folder.native(), std::string(locale), found->second});
            return Bundle(found->second);
        }
    }
    if (!isFolder(folder)) return std::nullopt;
    auto state = std::make_shared<State>();
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    state->path = (error ? folder : absolute).lexically_normal();
    state->localization = chosenLocalization(state->path, preferred);
    // A NUL cannot occur in a path, and marks a bundle without a language folder apart.
    std::string resolution = state->path.native() + '\0' + (state->localization ? "/" + *state->localization : "");
    const std::lock_guard lock(opened.mutex);
    std::shared_ptr<const State> shared =
        opened.byLocalization.try_emplace(std::move(resolution), std::move(state)).first->second;
    if (opened.states.size() < OpenedBundles::rememberedOpenings) opened.states.try_emplace(key, shared);
    return Bundle(std::move(shared));
}

const std::filesystem::path& Bundle::path() const {
    return state_->path;
}

const std::optional<std::string>& Bundle::localization() const {
    return state_->localization;
}

std::optional<Bundle> Bundle::languageBundle(std::string_view language) const {
    // As in `open`, for the same bundle. The bundle's state is held, so that its address is never
    // another bundle's.
    struct Recent {
        std::shared_ptr<const State> state;
        std::string language;
        std::optional<Bundle> bundle;
    };
    thread_local platform::RecentAnswers<Recent, 4> recent;
    if (const Recent* found =
            recent.find([&](const Recent& entry) { return entry.state == state_ && entry.language == language; })) {
        return found->bundle;
    }
    {
        const std::lock_guard lock(state_->mutex);
        if (const auto found = state_->languageBundles.find(language); found != state_->languageBundles.end()) {
            recent.keep({state_, std::string(language), found->second});
            return found->second;
        }
    }
    std::optional<Bundle> opened;
    if (isFolderName(language)) opened = open(languageFolder(state_->path, language));
    // A missing language folder is remembered too: the bundle itself is there and does not change.
    const std::lock_guard lock(state_->mutex);
    return state_->languageBundles.try_emplace(std::string(language), std::move(opened)).first->second;
}

std::optional<Bundle::FoundString> Bundle::lookUp(std::string_view key, std::string_view table) const {
    const std::string_view name = table.empty() ? "Localizable" : table;
    CachedStringsTable strings;
    {
        const std::lock_guard lock(state_->mutex);
        if (const auto found = state_->tables.find(name); found != state_->tables.end()) strings = found->second;
    }
    if (strings.file.empty()) {
        const std::string file = std::string(name) + ".strings";
        std::vector<std::filesystem::path> candidates{state_->path / file};
        if (state_->localization) candidates.push_back(languageFolder(state_->path, *state_->localization) / file);
        for (const std::filesystem::path& candidate : candidates) {
            strings = cachedStringsTable(candidate);
            if (strings.strings != nullptr) break;
        }
        const std::lock_guard lock(state_->mutex);
        state_->tables.try_emplace(std::string(name), strings);
    }
    if (strings.strings == nullptr) return std::nullopt;
    const auto found = strings.strings->find(key);
    if (found == strings.strings->end()) return std::nullopt;
    return FoundString{found->second, strings.file};
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view table) const {
    if (std::optional<FoundString> found = lookUp(key, table)) return std::string(found->value);
    return std::string(value.empty() ? key : value);
}

std::optional<PropertyListValue> Bundle::infoValue(std::string_view key) const {
    {
        const std::lock_guard lock(state_->mutex);
        if (const auto found = state_->info.find(key); found != state_->info.end()) return found->second;
    }
    std::optional<PropertyListValue> value = propertyListValue(state_->path / "Info.plist", key);
    const std::lock_guard lock(state_->mutex);
    return state_->info.try_emplace(std::string(key), std::move(value)).first->second;
}

}  // namespace tarnwell::platform
