#pragma once

#include "host/io/streams.hpp"

namespace tarnwell::host {

// Runs `tarnwell-widget` with the command line `argv`; returns the exit status. No exception
// leaves it: every failure ends in a message on the error stream.
int run(int argc, const char* const* argv, Streams streams);

}  // namespace tarnwell::host
