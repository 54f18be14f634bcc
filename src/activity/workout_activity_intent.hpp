#pragma once

#include "activity/workout_activity_intent_error.hpp"
#include "model/workout_command.hpp"
#include "platform/environment.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwell {

// The action behind every button of the workout Live Activity. It carries one workout command as
// JSON text for the application, which owns the workout and carries the command out; the extension
// only checks the command and sends the user to the application.
struct TarnwellWorkoutActivityIntent {
    // The name by which the host and the buttons know the intent.
    static constexpr std::string_view typeName = "TarnwellWorkoutActivityIntent";
    // The longest payload that is read at all, in UTF-8 bytes.
    static constexpr std::size_t maximumPayloadBytes = 8192;

    // The command's compact JSON with its keys sorted, so equal commands give identical payloads.
    std::string payload;

    // An empty payload: the host makes the intent so, then sets the payload that the tapped button carries.
    TarnwellWorkoutActivityIntent() = default;
    // The intent a button carries for `command`; its payload is empty when the command cannot be
    // written as JSON (a deadline that is not finite).
    explicit TarnwellWorkoutActivityIntent(const WorkoutActivityCommand& command);

    // "Update workout" in the phone's locale; made at the first call and kept for the process's life.
    static const std::string& title(const platform::Environment& environment);
    // The payload's title, "Captured workout command", in the phone's locale.
    static std::string payloadTitle(const platform::Environment& environment);

    // Checks the payload and ends in an error, whatever it holds: `unavailable` for a valid command,
    // `invalidCommand` for anything else. The phone performs intents asynchronously and raises the
    // final error on its main actor; this one reads, changes and shares nothing, so the host calls it
    // on whatever thread it likes and gets the error back at once.
    [[nodiscard]] WorkoutActivityIntentError perform() const;
};

}  // namespace tarnwell
