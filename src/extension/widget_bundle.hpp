#pragma once

#include "activity/workout_activity_widget.hpp"
#include "today/today_widget.hpp"

#include <variant>
#include <vector>

namespace tarnwell {

using ExtensionWidget = std::variant<TodayWidget, TarnwellWorkoutActivityWidget>;

// The widgets the extension offers the host: the Today widget first, then the workout Live
// Activity. Always both, made afresh whenever the body is asked for.
struct TarnwellWorkoutActivityWidgetBundle {
    std::vector<ExtensionWidget> body() const { return {TodayWidget{}, TarnwellWorkoutActivityWidget{}}; }
};

}  // namespace tarnwell
