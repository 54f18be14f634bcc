#include "host/phone/display_locale.hpp"

#include <map>
#include <mutex>
#include <utility>

namespace tarnwell::host {

namespace {

// Made once per bundle and pseudo-language and kept for the life of the process: the platform keeps
// every table it reads by its path, so a bundle made anew at every request of the preview would
// fill it, and copy the bundle's images each time.
HostResult<PseudoBundle> pseudoBundle(const std::filesystem::path& bundle, PseudoLanguage language) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, PseudoLanguage>, PseudoBundle> made;
    const std::lock_guard lock(mutex);
    const std::pair key{bundle.lexically_normal().string(), language};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    HostResult<PseudoBundle> fresh = makePseudoBundle(bundle, language);
    if (fresh) made.emplace(key, *fresh);
    return fresh;
}

}  // namespace

HostResult<DisplayLocaleWorld> displayLocaleWorld(const std::string& identifier, platform::Environment environment) {
    const std::optional<PseudoLanguage> pseudo = pseudoLanguage(identifier);
    if (!pseudo) return DisplayLocaleWorld{std::move(environment), std::nullopt};
    HostResult<PseudoBundle> bundle = pseudoBundle(environment.mainBundlePath, *pseudo);
    if (!bundle) return bundle.error();
    environment.mainBundlePath = bundle->path();
    return DisplayLocaleWorld{std::move(environment), std::move(*bundle)};
}

HostResult<DisplayLocaleWorld> inDisplayLocale(const std::optional<std::string>& identifier, ActivityContext& context,
                                               platform::Environment environment) {
    if (!identifier) return DisplayLocaleWorld{std::move(environment), std::nullopt};
    context.state.displayLocaleIdentifier = *identifier;
    return displayLocaleWorld(*identifier, std::move(environment));
}

}  // namespace tarnwell::host
