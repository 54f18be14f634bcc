#pragma once

#include "fuzz_check.hpp"
#include "model/commands.hpp"

#include <algorithm>
#include <string>

namespace tarnwell::fuzz {

// The key's nine fields are joined by eight ":" of its own; only the fingerprint may add more.
inline void requireKeyFields(const WorkoutActivityCommand& command) {
    const std::string key = idempotencyKey(command);
    const std::string& fingerprint = command.draftFingerprint;
    const auto own = std::count(key.begin(), key.end(), ':') - std::count(fingerprint.begin(), fingerprint.end(), ':');
    require(own == 8, "an idempotency key has eight separators of its own");
}

}  // namespace tarnwell::fuzz
