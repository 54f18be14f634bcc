// A command as an intent's payload carries it, and the key that recognises it when delivered twice.

#include "idempotency_key_check.hpp"
#include "model/command_codec.hpp"
#include "record_round_trip.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const auto command = fuzz::requireRoundTrip<WorkoutActivityCommand>(json);
    if (!command) return 0;
    fuzz::requireKeyFields(*command);
    return 0;
}
