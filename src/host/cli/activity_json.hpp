#pragma once

#include "activity/workout_activity_widget.hpp"
#include "host/phone/activity_presentation.hpp"
#include "platform/environment.hpp"
#include "platform/json_writer.hpp"

namespace tarnwell::host {

// The presentations of the activity that `presentation` asks for, as one JSON object: "lockScreen"
// and "dynamicIsland" for all, else that one alone (the island's shared settings come with each
// island presentation).
void writeActivity(platform::json::Writer& writer, const TarnwellWorkoutActivityWidget& widget,
                   const ActivityContext& context, const platform::Environment& environment,
                   ActivityPresentation presentation);

}  // namespace tarnwell::host
