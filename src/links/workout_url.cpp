#include "links/workout_url.hpp"

#include "links/workout_url_form.hpp"
#include "model/derivations.hpp"
#include "platform/percent_encoding.hpp"

#include <string>
#include <utility>

namespace tarnwell {

std::optional<platform::URL> workoutURL(std::string_view ownerID, const platform::Identifier& editorID,
                                        const platform::Identifier& scopeID, TarnwellLinkEnvironment environment) {
    using namespace workout_url_form;
    if (!isLinkableOwner(ownerID)) return std::nullopt;
    const platform::Identifier::UUIDText editor = editorID.uuidText();
    const platform::Identifier::UUIDText scope = scopeID.uuidText();
    const std::pair<std::string_view, std::string_view> items[] = {
        {ownerItem, ownerID},
        {editorItem, editor.view()},
        {scopeItem, scope.view()},
    };
    const std::string_view scheme = platform::rawValue(environment);
    std::string text;
    // Room for the values as they are; only an owner with bytes to escape grows it.
    std::size_t room = scheme.size() + 3 + host.size();
    for (const auto& [name, value] : items) room += 2 + name.size() + value.size();
    text.reserve(room);
    text.append(scheme).append("://").append(host);
    char separator = '?';
    for (const auto& [name, value] : items) {
        text.append(1, separator).append(name).append(1, '=').append(platform::percentEncoded(value));
        separator = '&';
    }
    return platform::URL{std::move(text)};
}

std::optional<platform::URL> workoutURL(const WorkoutActivityState& state) {
    return workoutURL(state.ownerID, state.editorID, state.scopeID, resolvedLinkEnvironment(state));
}

std::optional<platform::URL> workoutURL(const NativeWorkoutActivityAttributes& attributes) {
    return workoutURL(attributes.ownerID, attributes.editorID, attributes.scopeID, resolvedLinkEnvironment(attributes));
}

}  // namespace tarnwell
