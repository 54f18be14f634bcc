#pragma once

// The JSON form of the Live Activity records, shared with the application.

#include "model/activity_attributes.hpp"
#include "model/activity_rest.hpp"
#include "model/activity_set.hpp"
#include "model/activity_state.hpp"
#include "model/activity_superset.hpp"
#include "model/activity_values.hpp"
#include "model/record_codec.hpp"
#include "platform/json_reader.hpp"
#include "platform/json_writer.hpp"

namespace tarnwell {

template <>
WorkoutActivityValues read<WorkoutActivityValues>(platform::json::ObjectReader& reader);
template <>
WorkoutActivitySuperset read<WorkoutActivitySuperset>(platform::json::ObjectReader& reader);
template <>
WorkoutActivitySet read<WorkoutActivitySet>(platform::json::ObjectReader& reader);
template <>
WorkoutActivityRest read<WorkoutActivityRest>(platform::json::ObjectReader& reader);
template <>
WorkoutActivityState read<WorkoutActivityState>(platform::json::ObjectReader& reader);
template <>
NativeWorkoutActivityAttributes read<NativeWorkoutActivityAttributes>(platform::json::ObjectReader& reader);

// Writes the record as one JSON object; absent optionals are left out.
void write(platform::json::Writer& writer, const WorkoutActivityValues& values);
void write(platform::json::Writer& writer, const WorkoutActivitySuperset& superset);
void write(platform::json::Writer& writer, const WorkoutActivitySet& set);
void write(platform::json::Writer& writer, const WorkoutActivityRest& rest);
void write(platform::json::Writer& writer, const WorkoutActivityState& state);
void write(platform::json::Writer& writer, const NativeWorkoutActivityAttributes& attributes);

}  // namespace tarnwell
