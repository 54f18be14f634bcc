/*
 * Binds the options for showing an activity to the fields of one ActivityArguments, which must
 * outlive parsing because the parser keeps references to them.
 */
#include "host/cli/activity_arguments.hpp"

#include "host/cli/enum_choice.hpp"

namespace tarnwell::host {

void addActivityArguments(CLI::App& command, ActivityArguments& arguments) {
    command.add_option("--state", arguments.stateFile, "the state file, or - for standard input")->required();
    command.add_option("--attributes", arguments.attributesFile, "the attributes file (default: from the state)");
    command.add_flag("--stale", arguments.stale, "the host considers the state out of date");
    // The transform rewrites the typed text before it is converted to the enum. Without the option
    // the field keeps its default, `all`.
    command.add_option("--presentation", arguments.presentation, "only this presentation")
        ->transform(rawValueChoice<ActivityPresentation>());
    command.add_option("--display-locale", arguments.displayLocale,
                       "shown in this display locale instead of the state's own; en-XA and en-XL are pseudo-languages");
}

}  // namespace tarnwell::host
