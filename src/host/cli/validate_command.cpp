#include "host/cli/commands.hpp"
#include "host/phone/input.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "today/today_snapshot_codec.hpp"

#include <ostream>

namespace tarnwell::host {

namespace {

template <class Record>
std::optional<platform::DecodeError> decodeError(const std::string& json) {
    auto result = decode<Record>(json);
    if (result) return std::nullopt;
    return result.error();
}

}  // namespace

int validate(const std::string& kind, const std::string& file, Streams streams) {
    const std::optional<std::string> json = readInput(file, streams);
    if (!json) return exitNoResult;
    std::optional<platform::DecodeError> error;
    if (kind == "state") {
        error = decodeError<WorkoutActivityState>(*json);
    } else if (kind == "attributes") {
        error = decodeError<NativeWorkoutActivityAttributes>(*json);
    } else if (kind == "snapshot") {
        error = decodeError<TodayWidgetSnapshot>(*json);
    } else {
        error = decodeError<WorkoutActivityCommand>(*json);
    }
    if (error) {
        streams.err << error->description() << '\n';
        return exitNoResult;
    }
    streams.out << "ok\n";
    return exitSuccess;
}

}  // namespace tarnwell::host
