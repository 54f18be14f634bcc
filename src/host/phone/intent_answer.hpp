#pragma once

#include "activity/workout_activity_intent_error.hpp"
#include "platform/environment.hpp"

#include <string>

namespace tarnwell::host {

// How the extension answers a tapped button: the error its intent ends in and the message the
// phone shows for it.
struct IntentAnswer {
    WorkoutActivityIntentError error = WorkoutActivityIntentError::invalidCommand;
    std::string message;
};

// As the phone does: makes the intent, sets the payload the tapped button carries, performs it.
IntentAnswer performIntent(std::string payload, const platform::Environment& environment);

// `{"error": "unavailable" or "invalidCommand", "message": "..."}`
std::string intentAnswerJSON(const IntentAnswer& answer);

}  // namespace tarnwell::host
