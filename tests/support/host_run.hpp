/*
 * Calls host::run inside the test's own process with string streams for input, output and errors,
 * so a test can compare the results as values.
 */
#pragma once

#include "host/cli/command_line.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace tarnwell::testing {

struct HostOutcome {
    int status;
    std::string out;
    std::string err;
};

// Runs `tarnwell-widget` in this process with the arguments and standard input given.
inline HostOutcome runHost(std::vector<std::string> arguments, const std::string& input = "") {
    // Arguments start at index 1, after the program name.
    arguments.insert(arguments.begin(), "tarnwell-widget");
    std::vector<const char*> argv;
    // These pointers borrow from `arguments`, which must stay unchanged until run returns.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = host::run(static_cast<int>(argv.size()), argv.data(), {in, out, err});
    return {status, out.str(), err.str()};
}

}  // namespace tarnwell::testing
