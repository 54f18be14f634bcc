// A command as an intent's payload carries it, and the key that recognises it when delivered twice.

#include "fuzz_check.hpp"
#include "model/command_codec.hpp"
#include "model/commands.hpp"
#include "record_round_trip.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const auto command = fuzz::requireRoundTrip<WorkoutActivityCommand>(json);
    if (!command) return 0;
    const std::string key = idempotencyKey(*command);
    const auto& fingerprint = command->draftFingerprint;
    fuzz::require(std::count(key.begin(), key.end(), ':') == 8 + std::count(fingerprint.begin(), fingerprint.end(), ':'),
                  "an idempotency key has eight separators of its own");
    return 0;
}
