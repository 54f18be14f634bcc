#include "activity/display_localization.hpp"

#include "platform/bundle/bundle.hpp"
#include "platform/text/locale.hpp"

namespace tarnwell {

CapturedOutputLocalization displayLocalization(const WorkoutActivityState& state,
                                               const platform::Environment& environment) {
    // The phone's locale decides only the main bundle's own lookup, when the bundle lacks both the
    // display language and English.
    return CapturedOutputLocalization(
        state.displayLocaleIdentifier.value_or("en"),
        platform::Bundle::main(environment.mainBundlePath, platform::Locale(environment.localeIdentifier)));
}

}  // namespace tarnwell
