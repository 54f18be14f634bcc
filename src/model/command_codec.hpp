#pragma once

// The JSON form of a workout command: the payload of the intent behind each Live Activity button.

#include "model/record_codec.hpp"
#include "model/workout_command.hpp"
#include "platform/json_reader.hpp"
#include "platform/json_writer.hpp"

namespace tarnwell {

template <>
WorkoutActivityCommand read<WorkoutActivityCommand>(platform::json::ObjectReader& reader);

// Writes the command compact with its keys in ascending order, as the intent carries it.
void write(platform::json::Writer& writer, const WorkoutActivityCommand& command);

}  // namespace tarnwell
