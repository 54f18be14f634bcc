// The Live Activity's attributes as the application hands them over, and the link they carry.

#include "fuzz_check.hpp"
#include "links/workout_activity_address.hpp"
#include "links/workout_url.hpp"
#include "model/activity_codec.hpp"
#include "model/derivations.hpp"
#include "record_round_trip.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const auto attributes = fuzz::requireRoundTrip<NativeWorkoutActivityAttributes>(json);
    if (!attributes) return 0;
    if (const std::optional<platform::URL> url = workoutURL(*attributes)) {
        const auto address = WorkoutActivityAddress::fromURL(*url, resolvedLinkEnvironment(*attributes));
        fuzz::require(address == WorkoutActivityAddress{attributes->ownerID, attributes->editorID, attributes->scopeID},
                      "the attributes' link names their workout");
    }
    return 0;
}
