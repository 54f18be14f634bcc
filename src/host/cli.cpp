/*
 * Turns one command line into one call of a command function. run() first declares the whole
 * grammar with CLI11, binding options to local variables, then parses, and only then looks at
 * which subcommand was parsed and passes the bound values on, with HostOptions where the command
 * takes them. Parse and validation failures end with exitUsage before a command function is
 * called. The validators at the top check text without converting it, so times and UUIDs reach the
 * commands as typed.
 */
#include "host/cli.hpp"

#include "host/commands.hpp"
#include "host/host_options.hpp"
#include "host/link_environment_argument.hpp"
#include "host/time_argument.hpp"
#include "model/workout_command.hpp"
#include "platform/identifier.hpp"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace tarnwell::host {

namespace {

// Takes the accepted --action words from the enum itself, so a new case that allCases lists is
// accepted here with no second list to keep in step.
std::vector<std::string> actionNames() {
    std::vector<std::string> names;
    for (const WorkoutActivityAction action : platform::allCases<WorkoutActivityAction>()) {
        names.emplace_back(platform::rawValue(action));
    }
    return names;
}

// CLI11 reads an empty return as valid and any other text as the error message. The parsed time is
// dropped: this settles only that the text can be read, and options.now still holds the text.
const CLI::Validator timeArgument(
    [](std::string& text) -> std::string {
        return parseTimeArgument(text) ? std::string() : "not a time: seconds since 2001 or ISO 8601 with a zone";
    },
    "TIME");

// Follows the same contract as timeArgument. It guards --editor and --scope, while --owner has no
// such check.
const CLI::Validator identifierArgument(
    [](std::string& text) -> std::string {
        return platform::Identifier::parse(text) ? std::string() : "not a UUID: 8-4-4-4-12 hexadecimal digits";
    },
    "UUID");

}  // namespace

int run(int argc, const char* const* argv, Streams streams) {
    CLI::App app{"Calls the Tarnwell workout widget extension as the phone's widget host would.",
                 "tarnwell-widget"};
    app.require_subcommand(1);
    // Has to come before the add_subcommand calls, since a subcommand copies this setting when it
    // is created. It lets an option the subcommand does not know go up to the parent, so `today
    // snapshot --locale en` works as well as `--locale en today snapshot`.
    app.fallthrough();

    // CLI11 keeps references to this and the other bound variables and writes them during parse(),
    // so they must stay in scope until the dispatch at the end.
    HostOptions options;
    app.add_option("--bundle", options.bundle, "the extension bundle folder");
    app.add_option("--containers", options.containers, "the folder of application-group containers");
    app.add_option("--now", options.now, "the current time: seconds since 2001-01-01T00:00:00Z, or ISO 8601")
        ->check(timeArgument);
    app.add_option("--time-zone", options.timeZone, "IANA time zone of the phone");
    app.add_option("--locale", options.locale, "the phone's locale");

    std::string kind;
    std::vector<std::string> files;
    std::string jsonLines;
    CLI::App* validateCommand = app.add_subcommand("validate", "check that JSON files decode");
    validateCommand->add_option("kind", kind, "what the files hold")
        ->required()
        ->check(CLI::IsMember({"state", "attributes", "command", "snapshot"}));
    // Neither the files nor --jsonl can be marked required, because either one alone will do.
    // excludes() refuses both together; the check after parse() refuses neither.
    CLI::Option* validateFilesOption =
        validateCommand->add_option("file", files, "the files, or - for standard input");
    CLI::Option* jsonLinesOption =
        validateCommand->add_option("--jsonl", jsonLines, "a file (- for standard input) of one document per line")
            ->excludes(validateFilesOption);

    std::string stateFile;
    std::string action;
    CLI::App* commandCommand = app.add_subcommand("command", "the workout command a Live Activity button carries");
    commandCommand->add_option("--state", stateFile, "the state file, or - for standard input")->required();
    commandCommand->add_option("--action", action, "the button's action")
        ->required()
        ->check(CLI::IsMember(actionNames()));

    std::string owner;
    std::string editor;
    std::string scope;
    // Building a link falls back to this value, whereas parsing one has no default and insists on
    // --environment.
    std::string buildEnvironment = "sandbox";
    std::string url;
    std::string parseEnvironment;
    CLI::App* linkCommand = app.add_subcommand("link", "workout deep links");
    linkCommand->require_subcommand(1);
    CLI::App* linkBuildCommand = linkCommand->add_subcommand("build", "the workout URL of an owner, editor and scope");
    linkBuildCommand->add_option("--owner", owner, "the owner")->required();
    linkBuildCommand->add_option("--editor", editor, "the editor")->required()->check(identifierArgument);
    linkBuildCommand->add_option("--scope", scope, "the scope")->required()->check(identifierArgument);
    // capture_default_str copies the variable's present text into the help, so the variable must
    // hold its default before this call.
    linkBuildCommand->add_option("--environment", buildEnvironment, "the build the link opens")
        ->capture_default_str()
        ->check(CLI::IsMember(linkEnvironmentArgumentNames()));
    CLI::App* linkParseCommand = linkCommand->add_subcommand("parse", "the workout that a workout URL names");
    linkParseCommand->add_option("url", url, "the URL")->required();
    linkParseCommand->add_option("--environment", parseEnvironment, "the build the URL is meant for")
        ->required()
        ->check(CLI::IsMember(linkEnvironmentArgumentNames()));
    std::string displayLocale = "en";
    CLI::App* stringsCommand = app.add_subcommand("strings", "the Live Activity's texts in a display locale");
    stringsCommand->add_option("--display-locale", displayLocale, "the workout's display locale")
        ->capture_default_str();

    std::optional<std::string> payload;
    std::optional<std::string> payloadFile;
    CLI::App* intentCommand = app.add_subcommand("intent", "perform the intent behind a Live Activity button");
    // Exactly one of this subcommand's own options must be given, so both none and two are
    // refused. Global options belong to the parent and do not count.
    intentCommand->require_option(1);
    intentCommand->add_option("--payload", payload, "the workout command the button carries, as JSON");
    intentCommand->add_option("--payload-file", payloadFile, "the same from a file, byte for byte, or - for stdin");

    // These four are bound by both `activity` and `render activity`. The values cannot mix,
    // because one run accepts only one top-level subcommand.
    std::string activityState;
    std::optional<std::string> activityAttributes;
    bool stale = false;
    std::string presentation;
    CLI::App* activityCommand = app.add_subcommand("activity", "the Live Activity's presentations of a state");
    activityCommand->add_option("--state", activityState, "the state file, or - for standard input")->required();
    activityCommand->add_option("--attributes", activityAttributes, "the attributes file (default: from the state)");
    activityCommand->add_flag("--stale", stale, "the host considers the state out of date");
    activityCommand->add_option("--presentation", presentation, "only this presentation")
        ->check(CLI::IsMember({"lock-screen", "expanded", "compact-leading", "compact-trailing", "minimal"}));

    std::string todayRequest;
    std::string family = "medium";
    bool preview = false;
    std::string demoFolder;
    CLI::App* todayCommand = app.add_subcommand("today", "the Today widget's placeholder, snapshot or timeline");
    todayCommand->add_option("request", todayRequest, "what the widget host asks for")
        ->required()
        ->check(CLI::IsMember({"placeholder", "snapshot", "timeline", "demo-container"}));
    // Optional to the parser because only demo-container uses it. The dispatch checks that case
    // and answers an empty folder with exitUsage.
    todayCommand->add_option("folder", demoFolder, "for demo-container: the containers folder to write");
    todayCommand->add_option("--family", family, "the widget's size")
        ->capture_default_str()
        ->check(CLI::IsMember({"small", "medium"}));
    todayCommand->add_flag("--preview", preview, "the host wants a preview for its widget gallery");

    CLI::App* widgetsCommand = app.add_subcommand("widgets", "the widgets and intents the extension offers");

    int port = 8421;
    std::vector<std::string> stateFiles;
    std::vector<std::string> positionalStates;
    CLI::App* previewCommand = app.add_subcommand("preview", "serve the gallery of every presentation on 127.0.0.1");
    previewCommand->add_option("--port", port, "the port; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    previewCommand->add_option("--state", stateFiles, "a Live Activity state file; repeat for more");
    previewCommand->add_option("states", positionalStates, "more state files (default: the examples)");

    std::string format = "html";
    std::string output = "-";
    CLI::App* renderCommand = app.add_subcommand("render", "one standalone HTML page of what a command shows");
    renderCommand->require_subcommand(1);
    CLI::App* renderActivityCommand = renderCommand->add_subcommand("activity", "the Live Activity's presentations");
    renderActivityCommand->add_option("--state", activityState, "the state file, or - for standard input")->required();
    renderActivityCommand->add_option("--attributes", activityAttributes, "the attributes file (default: from the state)");
    renderActivityCommand->add_flag("--stale", stale, "the host considers the state out of date");
    renderActivityCommand->add_option("--presentation", presentation, "only this presentation")
        ->check(CLI::IsMember({"lock-screen", "expanded", "compact-leading", "compact-trailing", "minimal"}));
    CLI::App* renderTodayCommand = renderCommand->add_subcommand("today", "the Today widget's entries");
    // Accepts the requests of `today` except demo-container, which writes a folder.
    renderTodayCommand->add_option("request", todayRequest, "what the widget host asks for")
        ->required()
        ->check(CLI::IsMember({"placeholder", "snapshot", "timeline"}));
    renderTodayCommand->add_option("--family", family, "the widget's size")
        ->capture_default_str()
        ->check(CLI::IsMember({"small", "medium"}));
    renderTodayCommand->add_flag("--preview", preview, "the host wants a preview for its widget gallery");
    // Both render subcommands fill the same `format` and `output`, so the loop keeps their options
    // identical; without --output the page goes to standard output.
    for (CLI::App* rendered : {renderActivityCommand, renderTodayCommand}) {
        rendered->add_option("--format", format, "the page's format")->capture_default_str()->check(CLI::IsMember({"html"}));
        rendered->add_option("--output", output, "the file to write, or - for standard output")->capture_default_str();
    }

    try {
        app.parse(argc, argv);
        // Thrown inside the try so that it is reported like the parser's own errors. count() asks
        // whether --jsonl was given at all. Past this point an empty `files` means that --jsonl
        // was used, which the dispatch below relies on.
        if (validateCommand->parsed() && files.empty() && jsonLinesOption->count() == 0) {
            throw CLI::RequiredError("file or --jsonl");
        }
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError: app.exit prints the help and returns 0.
        // The other CLI11 codes are folded into exitUsage, so callers never see the library's own
        // numbers.
        const int status = app.exit(error, streams.out, streams.err);
        return status == 0 ? exitSuccess : exitUsage;
    }

    if (validateCommand->parsed()) {
        return files.empty() ? validateLines(kind, jsonLines, streams) : validateFiles(kind, files, streams);
    }
    if (commandCommand->parsed()) return command(options, stateFile, action, streams);
    // The nested subcommand is tested, because linkCommand itself counts as parsed for build and
    // parse alike.
    if (linkBuildCommand->parsed()) return linkBuild(owner, editor, scope, buildEnvironment, streams);
    if (linkParseCommand->parsed()) return linkParse(url, parseEnvironment, streams);
    if (stringsCommand->parsed()) return strings(options, displayLocale, streams);
    if (widgetsCommand->parsed()) return widgets(options, streams);
    if (intentCommand->parsed()) return intent(options, payload, payloadFile, streams);
    if (activityCommand->parsed()) {
        return activity(options, activityState, activityAttributes, stale, presentation, streams);
    }
    if (previewCommand->parsed()) {
        // Files given with --state come first, then the positional ones, whatever their order on
        // the command line: `preview c.json --state a.json` gives a.json, c.json.
        stateFiles.insert(stateFiles.end(), positionalStates.begin(), positionalStates.end());
        // The host:: is needed because the local flag `preview` hides the function of that name.
        return host::preview(options, port, stateFiles, streams);
    }
    if (renderActivityCommand->parsed()) {
        return renderActivity(options, activityState, activityAttributes, stale, presentation, output, streams);
    }
    if (renderTodayCommand->parsed()) return renderToday(options, todayRequest, family, preview, output, streams);
    if (todayCommand->parsed()) {
        // Only demo-container goes past this line, and only it needs the folder. --family and
        // --preview are accepted with it but not passed on.
        if (todayRequest != "demo-container") return today(options, todayRequest, family, preview, streams);
        if (demoFolder.empty()) {
            streams.err << "today demo-container: needs the folder to write\n";
            return exitUsage;
        }
        return todayDemoContainer(options, demoFolder, streams);
    }
    // One subcommand is required, so a branch above has normally returned by now; this gives the
    // function a result if none matched.
    return exitUsage;
}

}  // namespace tarnwell::host
