#pragma once

#include "platform/environment.hpp"
#include "platform/raw_value.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwell {

// How the workout command intent ends in the extension: always in one of these.
enum class WorkoutActivityIntentError {
    // The payload holds a valid command, which only the application can carry out.
    unavailable,
    // The payload is empty, too long or not a command.
    invalidCommand,
};

// The message the host shows for the error: its English text looked up in the default table of the
// main bundle, in the phone's locale, and that English text when no table has it.
std::string errorDescription(WorkoutActivityIntentError error, const platform::Environment& environment);

}  // namespace tarnwell

template <>
struct tarnwell::platform::RawValueTable<tarnwell::WorkoutActivityIntentError> {
    using E = tarnwell::WorkoutActivityIntentError;
    static constexpr std::array<std::pair<E, std::string_view>, 2> entries{{
        {E::unavailable, "unavailable"},
        {E::invalidCommand, "invalidCommand"},
    }};
};
