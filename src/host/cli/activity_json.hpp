#pragma once

#include "activity/workout_activity_widget.hpp"
#include "platform/environment.hpp"
#include "platform/json_writer.hpp"

#include <string>

namespace tarnwell::host {

// The presentations of the activity that `presentation` asks for, as one JSON object: "lockScreen"
// and "dynamicIsland" when it is empty, else "lock-screen", "expanded", "compact-leading",
// "compact-trailing" or "minimal" alone (the island's shared settings come with each of the latter).
void writeActivity(platform::json::Writer& writer, const TarnwellWorkoutActivityWidget& widget,
                   const ActivityContext& context, const platform::Environment& environment,
                   const std::string& presentation);

}  // namespace tarnwell::host
