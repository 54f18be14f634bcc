#include "host/cli/command_line.hpp"

#include "host/cli/argument_spelling.hpp"
#include "host/cli/command_table.hpp"
#include "host/cli/global_options.hpp"
#include "host/page/untabled_language.hpp"
#include "host/phone/activity_context_input.hpp"
#include "host/phone/display_locale.hpp"
#include "host/phone/host_environment.hpp"

#include <CLI/CLI.hpp>

#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwell::host {

namespace {

// The command the arguments name, the first that is neither an option nor a global option's value.
std::optional<std::string> typedCommand(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") return std::nullopt;
        if (!argument.starts_with("-")) return argument;
        // Steps over the option's value, so that in `--now 0 today` the command found is "today"
        // and not "0".
        if (isGlobalOptionWithValue(argument)) ++i;
    }
    return std::nullopt;
}

// Gives no message when no command was typed or the name is known; those cases are left to the
// parser.
std::optional<std::string> unknownCommandMessage(const std::vector<std::string>& arguments) {
    const std::optional<std::string> typed = typedCommand(arguments);
    if (!typed) return std::nullopt;
    std::vector<std::string_view> names;
    for (const HostCommand& command : hostCommands()) {
        if (command.name == *typed) return std::nullopt;
        names.push_back(command.name);
    }
    return "tarnwell-widget: unknown command \"" + *typed + "\"; the nearest is \"" +
           std::string(nearestName(*typed, names)) + "\"";
}

// What the command's row says it needs, made from the global options and the command's arguments:
// the activity read first, then the environment, then the activity's display locale.
HostResult<CommandInputs> commandInputs(const HostCommand& command, const CommandDefinition& definition,
                                        const HostOptions& options, Streams streams) {
    CommandInputs inputs{options, std::nullopt, std::nullopt};
    if (command.needs == CommandNeeds::nothing) return inputs;
    const ActivityArguments* shown = command.needs == CommandNeeds::activity && definition.activityArguments
                                         ? definition.activityArguments()
                                         : nullptr;
    if (shown) {
        HostResult<ActivityContext> context =
            readActivityContext(shown->stateFile, shown->attributesFile, shown->stale, streams.in);
        if (!context) return context.error();
        inputs.activity = std::move(*context);
    }
    HostResult<platform::Environment> environment = makeEnvironment(options, streams.err);
    if (!environment) return environment.error();
    if (!shown) {
        inputs.world = DisplayLocaleWorld{std::move(*environment), std::nullopt};
        return inputs;
    }
    HostResult<DisplayLocaleWorld> world =
        inDisplayLocale(shown->displayLocale, *inputs.activity, std::move(*environment));
    if (!world) return world.error();
    if (const std::optional<std::string>& shownIn = inputs.activity->state.displayLocaleIdentifier) {
        if (const std::optional<std::string> note = untabledLanguage(*shownIn, world->environment.mainBundlePath)) {
            streams.err << command.name << ": " << *note << '\n';
        }
    }
    inputs.world = std::move(*world);
    return inputs;
}

// How much of the command line a parse defines. A start defines the typed command alone: the
// parser takes it as the one command a line may have, and the other commands' names change nothing a
// parse that succeeds makes. A parse that fails or asks for help is made again with the others
// named, as its messages and --help list them; one whose parser chooses a command other than the
// one typed, with every command defined. Naming the others was a twentieth of a start.
enum class Definitions { typedCommand, othersNamed, everyCommand };

int parseAndRun(const std::vector<std::string>& arguments, Streams streams, Definitions definitions) {
    if (const std::optional<std::string> unknown = unknownCommandMessage(arguments)) {
        streams.err << *unknown << '\n';
        return exitUsage;
    }
    const std::optional<std::string> typed =
        definitions == Definitions::everyCommand ? std::nullopt : typedCommand(arguments);
    if (!typed && definitions == Definitions::typedCommand) definitions = Definitions::othersNamed;
    CLI::App app{"Calls the Tarnwell workout widget extension as the phone's widget host would.", "tarnwell-widget"};
    app.require_subcommand(1);
    app.fallthrough();
    HostOptions options;
    addGlobalOptions(app, options, everyGlobalOption);

    struct Defined {
        const HostCommand& command;
        CLI::App* subcommand;
        std::optional<CommandDefinition> definition;
    };
    std::vector<Defined> defined;
    for (const HostCommand& command : hostCommands()) {
        const bool isTyped = typed && *typed == command.name;
        if (definitions == Definitions::typedCommand && !isTyped) continue;
        CLI::App* subcommand = app.add_subcommand(std::string(command.name), std::string(command.help));
        if (typed && !isTyped) {
            defined.push_back({command, subcommand, std::nullopt});
            continue;
        }
        addGlobalOptions(*subcommand, options, command.honouredOptions);
        defined.push_back({command, subcommand, command.define(*subcommand)});
    }

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        if (definitions == Definitions::typedCommand) return parseAndRun(arguments, streams, Definitions::othersNamed);
        const int status = app.exit(error, streams.out, streams.err);
        return status == 0 ? exitSuccess : exitUsage;
    }
    for (const Defined& chosen : defined) {
        if (!chosen.subcommand->parsed()) continue;
        // Should the parser choose a command other than the one typed, it is parsed again with all.
        if (!chosen.definition) return parseAndRun(arguments, streams, Definitions::everyCommand);
        HostResult<CommandInputs> inputs = commandInputs(chosen.command, *chosen.definition, options, streams);
        if (!inputs) return reportError(inputs.error(), streams.err);
        return chosen.definition->run(*inputs, streams);
    }
    if (definitions == Definitions::typedCommand) return parseAndRun(arguments, streams, Definitions::othersNamed);
    return exitUsage;
}

}  // namespace

int run(int argc, const char* const* argv, Streams streams) {
    int status = exitUsage;
    try {
        status = parseAndRun(spelledArguments(argc, argv), streams, Definitions::typedCommand);
    } catch (const std::exception& error) {
        streams.err << "tarnwell-widget: " << error.what() << '\n';
        return exitNoResult;
    }
    streams.out.flush();
    if (!streams.out) {
        streams.err << "standard output: cannot write\n";
        return exitNoResult;
    }
    return status;
}

}  // namespace tarnwell::host
