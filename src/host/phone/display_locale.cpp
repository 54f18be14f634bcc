#include "host/phone/display_locale.hpp"

namespace tarnwell::host {

HostResult<DisplayLocaleWorld> displayLocaleWorld(const std::string& identifier, platform::Environment environment) {
    const std::optional<PseudoLanguage> pseudo = pseudoLanguage(identifier);
    if (!pseudo) return DisplayLocaleWorld{std::move(environment), std::nullopt};
    HostResult<PseudoBundle> bundle = makePseudoBundle(environment.mainBundlePath, *pseudo);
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
