#pragma once

#include "host/io/streams.hpp"

#include <string>
#include <string_view>

namespace tarnwell::host {

// Writes `text` to FILE whole or not at all (write_file.hpp), or to standard output for "-"; the exit status, with
// "FILE: cannot write" on the error stream when the file cannot be written.
int writeOutput(const std::string& file, std::string_view text, Streams streams);

}  // namespace tarnwell::host
