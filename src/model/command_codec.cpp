#include "model/command_codec.hpp"

namespace tarnwell {

template <>
WorkoutActivityCommand read<WorkoutActivityCommand>(platform::json::ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityCommand>(r);
}

void write(platform::json::Writer& w, const WorkoutActivityCommand& c) {
    platform::json::writeObject(w, c);
}

}  // namespace tarnwell
