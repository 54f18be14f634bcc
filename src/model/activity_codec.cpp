#include "model/activity_codec.hpp"

namespace tarnwell {

using platform::json::ObjectReader;
using platform::json::Writer;

template <>
WorkoutActivityValues read<WorkoutActivityValues>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityValues>(r);
}

template <>
WorkoutActivitySuperset read<WorkoutActivitySuperset>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivitySuperset>(r);
}

template <>
WorkoutActivitySet read<WorkoutActivitySet>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivitySet>(r);
}

template <>
WorkoutActivityRest read<WorkoutActivityRest>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityRest>(r);
}

template <>
WorkoutActivityState read<WorkoutActivityState>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityState>(r);
}

template <>
NativeWorkoutActivityAttributes read<NativeWorkoutActivityAttributes>(ObjectReader& r) {
    return platform::json::readObject<NativeWorkoutActivityAttributes>(r);
}

void write(Writer& w, const WorkoutActivityValues& values) {
    platform::json::writeObject(w, values);
}

void write(Writer& w, const WorkoutActivitySuperset& superset) {
    platform::json::writeObject(w, superset);
}

void write(Writer& w, const WorkoutActivitySet& set) {
    platform::json::writeObject(w, set);
}

void write(Writer& w, const WorkoutActivityRest& rest) {
    platform::json::writeObject(w, rest);
}

void write(Writer& w, const WorkoutActivityState& state) {
    platform::json::writeObject(w, state);
}

void write(Writer& w, const NativeWorkoutActivityAttributes& attributes) {
    platform::json::writeObject(w, attributes);
}

}  // namespace tarnwell
