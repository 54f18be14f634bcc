#include "host/cli.hpp"

#include "host/commands.hpp"
#include "host/host_options.hpp"
#include "host/time_argument.hpp"
#include "model/workout_command.hpp"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace tarnwell::host {

namespace {

std::vector<std::string> actionNames() {
    std::vector<std::string> names;
    for (const WorkoutActivityAction action : platform::allCases<WorkoutActivityAction>()) {
        names.emplace_back(platform::rawValue(action));
    }
    return names;
}

const CLI::Validator timeArgument(
    [](std::string& text) -> std::string {
        return parseTimeArgument(text) ? std::string() : "not a time: seconds since 2001 or ISO 8601 with a zone";
    },
    "TIME");

}  // namespace

int run(int argc, const char* const* argv, Streams streams) {
    CLI::App app{"Calls the Tarnwell workout widget extension as the phone's widget host would.",
                 "tarnwell-widget"};
    app.require_subcommand(1);
    app.fallthrough();

    HostOptions options;
    app.add_option("--bundle", options.bundle, "the extension bundle folder");
    app.add_option("--containers", options.containers, "the folder of application-group containers");
    app.add_option("--now", options.now, "the current time: seconds since 2001-01-01T00:00:00Z, or ISO 8601")
        ->check(timeArgument);
    app.add_option("--time-zone", options.timeZone, "IANA time zone of the phone");
    app.add_option("--locale", options.locale, "the phone's locale");

    std::string kind;
    std::string file;
    CLI::App* validateCommand = app.add_subcommand("validate", "check that a JSON file decodes");
    validateCommand->add_option("kind", kind, "what the file holds")
        ->required()
        ->check(CLI::IsMember({"state", "attributes", "command"}));
    validateCommand->add_option("file", file, "the file, or - for standard input")->required();

    std::string stateFile;
    std::string action;
    CLI::App* commandCommand = app.add_subcommand("command", "the workout command a Live Activity button carries");
    commandCommand->add_option("--state", stateFile, "the state file, or - for standard input")->required();
    commandCommand->add_option("--action", action, "the button's action")
        ->required()
        ->check(CLI::IsMember(actionNames()));

    std::string displayLocale = "en";
    CLI::App* stringsCommand = app.add_subcommand("strings", "the Live Activity's texts in a display locale");
    stringsCommand->add_option("--display-locale", displayLocale, "the workout's display locale")
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error, streams.out, streams.err);
        return status == 0 ? exitSuccess : exitUsage;
    }

    if (validateCommand->parsed()) return validate(kind, file, streams);
    if (commandCommand->parsed()) return command(options, stateFile, action, streams);
    if (stringsCommand->parsed()) return strings(options, displayLocale, streams);
    return exitUsage;
}

}  // namespace tarnwell::host
