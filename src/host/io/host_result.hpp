#pragma once

#include "host/io/streams.hpp"
#include "platform/result.hpp"

#include <ostream>
#include <string>

namespace tarnwell::host {

// Why a host call has no result: the message, already naming the file or option it concerns, and
// the exit status it ends the command with.
struct HostError {
    std::string message;
    int status = exitNoResult;
};

// A value, or why there is none. Host helpers return it; the command prints the error once.
template <class T>
using HostResult = platform::Result<T, HostError>;

// Prints the error once on `err`; gives its exit status.
inline int reportError(const HostError& error, std::ostream& err) {
    err << error.message << '\n';
    return error.status;
}

}  // namespace tarnwell::host
