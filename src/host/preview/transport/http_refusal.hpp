#pragma once

#include <string>

namespace tarnwell::host {

// Why the server answers a request itself, before any route sees it.
struct Refusal {
    int status = 400;
    std::string reason;
};

// A short plain-text answer that closes the connection.
std::string refusalAnswer(const Refusal& refusal);

}  // namespace tarnwell::host
