#include "activity/activity_title.hpp"

namespace tarnwell {

std::string activityTitle(const WorkoutActivityState& state, bool available,
                          const CapturedOutputLocalization& localization) {
    if (!available) return localization.localized(captured::unavailable);
    if (state.workoutNameIsFallback.value_or(false)) return localization.localized(captured::workout);
    return state.workoutName;
}

}  // namespace tarnwell
