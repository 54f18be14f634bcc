#pragma once

#include <cstdio>
#include <cstdlib>

namespace tarnwell::fuzz {

// Stops the run when a property does not hold, so that libFuzzer keeps the input as a finding.
inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}

}  // namespace tarnwell::fuzz
