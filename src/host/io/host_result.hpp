#pragma once

#include "host/io/streams.hpp"

#include <ostream>
#include <string>
#include <utility>
#include <variant>

namespace tarnwell::host {

// Why a host call has no result: the message, already naming the file or option it concerns, and
// the exit status it ends the command with.
struct HostError {
    std::string message;
    int status = exitNoResult;
};

// A value, or why there is none. Host helpers return it; the command prints the error once.
template <class T>
class [[nodiscard]] HostResult {
public:
    HostResult(T value) : content_(std::move(value)) {}
    HostResult(HostError error) : content_(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const T& value() const { return std::get<T>(content_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const HostError& error() const { return std::get<HostError>(content_); }

private:
    std::variant<T, HostError> content_;
};

// Prints the error once on `err`; gives its exit status.
inline int reportError(const HostError& error, std::ostream& err) {
    err << error.message << '\n';
    return error.status;
}

}  // namespace tarnwell::host
