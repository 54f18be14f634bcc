#include "host/cli/activity_arguments.hpp"
#include "host/cli/command_table.hpp"
#include "host/phone/activity_context_input.hpp"
#include "host/phone/display_locale.hpp"
#include "host/phone/host_environment.hpp"
#include "host/present/activity_json.hpp"
#include "host/present/present.hpp"

#include <memory>
#include <ostream>

namespace tarnwell::host {

namespace {

int activity(const ActivityArguments& arguments, const HostOptions& options, Streams streams) {
    HostResult<ActivityContext> context =
        readActivityContext(arguments.stateFile, arguments.attributesFile, arguments.stale, streams.in);
    if (!context) return reportError(context.error(), streams.err);
    HostResult<platform::Environment> made = makeEnvironment(options);
    if (!made) return reportError(made.error(), streams.err);
    const HostResult<DisplayLocaleWorld> world = inDisplayLocale(arguments.displayLocale, *context, std::move(*made));
    if (!world) return reportError(world.error(), streams.err);
    const platform::Environment& environment = world->environment;

    const std::optional<ActivityViews> views =
        presented(ActivityRequest{std::move(*context), {arguments.presentation}}, environment).activity;
    if (!views) return reportError({"activity: the extension offers no Live Activity"}, streams.err);
    platform::json::Writer writer;
    writeActivity(writer, *views);
    if (writer.failed()) return reportError({"activity: the state holds a date that JSON cannot write"}, streams.err);
    streams.out << writer.text() << '\n';
    return exitSuccess;
}

}  // namespace

CommandRun defineActivity(CLI::App& command) {
    auto arguments = std::make_shared<ActivityArguments>();
    addActivityArguments(command, *arguments);
    return [arguments](const HostOptions& options, Streams streams) { return activity(*arguments, options, streams); };
}

}  // namespace tarnwell::host
