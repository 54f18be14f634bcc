#pragma once

#include "host/phone/streams.hpp"

namespace tarnwell::host {

// Runs `tarnwell-widget` with its command line; returns the exit status.
int run(int argc, const char* const* argv, Streams streams);

}  // namespace tarnwell::host
