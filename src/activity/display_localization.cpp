#include "activity/display_localization.hpp"

#include "platform/bundle.hpp"

namespace tarnwell {

CapturedOutputLocalization displayLocalization(const WorkoutActivityState& state,
                                               const platform::Environment& environment) {
    return CapturedOutputLocalization(state.displayLocaleIdentifier.value_or("en"),
                                      platform::Bundle::main(environment.mainBundlePath));
}

}  // namespace tarnwell
