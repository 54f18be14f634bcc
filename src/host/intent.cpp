#include "activity/workout_activity_intent.hpp"
#include "host/commands.hpp"
#include "host/host_environment.hpp"
#include "host/input.hpp"
#include "platform/json_writer.hpp"

#include <ostream>

namespace tarnwell::host {

int intent(const HostOptions& options, const std::optional<std::string>& payload,
           const std::optional<std::string>& payloadFile, Streams streams) {
    if (payload.has_value() == payloadFile.has_value()) {
        streams.err << "intent: needs either --payload or --payload-file\n";
        return exitUsage;
    }
    // As the phone does: make the intent, set the payload the tapped button carries, perform it.
    TarnwellWorkoutActivityIntent tapped;
    if (payload) {
        tapped.payload = *payload;
    } else {
        std::optional<std::string> bytes = readInput(*payloadFile, streams);
        if (!bytes) return exitNoResult;
        tapped.payload = std::move(*bytes);
    }
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;

    const WorkoutActivityIntentError error = tapped.perform();
    platform::json::Writer writer;
    writer.beginObject().key("error").string(platform::rawValue(error));
    writer.key("message").string(errorDescription(error, *environment)).endObject();
    streams.out << writer.text() << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
