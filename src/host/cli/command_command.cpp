#include "host/cli/command_table.hpp"
#include "host/cli/enum_choice.hpp"
#include "host/io/record_input.hpp"
#include "host/phone/time_argument.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "model/commands.hpp"

#include <memory>
#include <ostream>

namespace tarnwell::host {

namespace {

struct CommandArguments {
    std::string stateFile;
    WorkoutActivityAction action = WorkoutActivityAction::completeSet;
};

// Why the state offers no command for the action at `now`.
std::string_view noCommandReason(const WorkoutActivityState& state, WorkoutActivityAction action, platform::Date now) {
    if (state.isCompleted) return "the workout is completed";
    const bool resting = state.rest && state.rest->deadline.secondsSinceReferenceDate > now.secondsSinceReferenceDate;
    if (action != WorkoutActivityAction::completeSet) return "no rest is running";
    if (resting) return "a rest is running";
    if (!state.nextSet) return "there is no next set";
    return "the next set cannot be completed";
}

int commandFor(const CommandArguments& arguments, const HostOptions& options, Streams streams) {
    const std::optional<platform::Date> now = options.now ? parseTimeArgument(*options.now) : currentDate();
    if (!now || !now->isFinite()) return reportError({"--now: not a finite time", exitUsage}, streams.err);
    const HostResult<WorkoutActivityState> state = readRecord<WorkoutActivityState>(arguments.stateFile, streams.in);
    if (!state) return reportError(state.error(), streams.err);
    const std::optional<WorkoutActivityCommand> made = tarnwell::command(*state, arguments.action, *now);
    const std::optional<std::string> payload = made ? encode(*made) : std::nullopt;
    const std::string_view action = platform::rawValue(arguments.action);
    if (!made) {
        streams.err << "command: no " << action << " command: " << noCommandReason(*state, arguments.action, *now)
                    << '\n';
    } else if (!payload) {
        streams.err << "command: the " << action << " command holds a value that JSON cannot write\n";
    }

    platform::json::Writer writer;
    writer.beginObject().key("command");
    payload ? writer.json(*payload) : writer.null();
    writer.key("payload");
    payload ? writer.string(*payload) : writer.null();
    writer.key("idempotencyKey");
    made&& payload ? writer.string(idempotencyKey(*made)) : writer.null();
    writer.endObject();
    streams.out << writer.text() << '\n';
    return exitSuccess;
}

}  // namespace

CommandRun defineCommand(CLI::App& command) {
    auto arguments = std::make_shared<CommandArguments>();
    command.add_option("--state", arguments->stateFile, "the state file, or - for standard input")->required();
    command.add_option("--action", arguments->action, "the button's action")
        ->required()
        ->transform(rawValueChoice<WorkoutActivityAction>());
    return
        [arguments](const HostOptions& options, Streams streams) { return commandFor(*arguments, options, streams); };
}

}  // namespace tarnwell::host
