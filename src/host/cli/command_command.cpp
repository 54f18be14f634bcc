#include "host/cli/commands.hpp"
#include "host/phone/input.hpp"
#include "host/phone/time_argument.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "model/commands.hpp"

#include <ostream>

namespace tarnwell::host {

int command(const HostOptions& options, const std::string& stateFile, const std::string& actionText,
            Streams streams) {
    const std::optional<WorkoutActivityAction> action = platform::fromRawValue<WorkoutActivityAction>(actionText);
    const std::optional<platform::Date> now = options.now ? parseTimeArgument(*options.now) : currentDate();
    if (!action || !now) {
        streams.err << "command: needs an action and a finite time\n";
        return exitUsage;
    }
    const std::optional<std::string> json = readInput(stateFile, streams);
    if (!json) return exitNoResult;
    auto state = decode<WorkoutActivityState>(*json);
    if (!state) {
        streams.err << stateFile << ": " << state.error().description() << '\n';
        return exitNoResult;
    }
    const std::optional<WorkoutActivityCommand> made = tarnwell::command(state.value(), *action, *now);
    const std::optional<std::string> payload = made ? encode(*made) : std::nullopt;

    platform::json::Writer writer;
    writer.beginObject().key("command");
    payload ? writer.json(*payload) : writer.null();
    writer.key("payload");
    payload ? writer.string(*payload) : writer.null();
    writer.key("idempotencyKey");
    made && payload ? writer.string(idempotencyKey(*made)) : writer.null();
    writer.endObject();
    streams.out << writer.text() << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
