#include "host/cli/activity_arguments.hpp"

#include "host/cli/enum_choice.hpp"

namespace tarnwell::host {

void addActivityArguments(CLI::App& command, ActivityArguments& arguments) {
    command.add_option("--state", arguments.stateFile, "the state file, or - for standard input")->required();
    command.add_option("--attributes", arguments.attributesFile, "the attributes file (default: from the state)");
    command.add_flag("--stale", arguments.stale, "the host considers the state out of date");
    command.add_option("--presentation", arguments.presentation, "only this presentation")
        ->transform(rawValueChoice<ActivityPresentation>());
}

}  // namespace tarnwell::host
