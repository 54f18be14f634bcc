#pragma once

#include <iosfwd>

namespace tarnwell::host {

// Where a host command reads standard input and writes its output and its errors.
struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit statuses of the host.
inline constexpr int exitSuccess = 0;
inline constexpr int exitNoResult = 1;  // an input does not decode, or the result is none
inline constexpr int exitUsage = 2;     // a malformed command line

}  // namespace tarnwell::host
