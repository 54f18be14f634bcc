#pragma once

#include "host/cli/host_command.hpp"

#include <span>

namespace tarnwell::host {

// Every command of `tarnwell-widget`, in the order its --help lists them.
std::span<const HostCommand> hostCommands();

CommandRun defineValidate(CLI::App& command);
CommandRun defineCommand(CLI::App& command);
CommandRun defineLink(CLI::App& command);
CommandRun defineActivity(CLI::App& command);
CommandRun defineToday(CLI::App& command);
CommandRun defineIntent(CLI::App& command);
CommandRun definePush(CLI::App& command);
CommandRun defineStrings(CLI::App& command);
CommandRun defineWidgets(CLI::App& command);
CommandRun definePreview(CLI::App& command);
CommandRun defineRender(CLI::App& command);
CommandRun defineFit(CLI::App& command);
CommandRun defineSchema(CLI::App& command);

}  // namespace tarnwell::host
