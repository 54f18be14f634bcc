// Any payload a button could be made to carry: the intent answers "unavailable" exactly for a
// command of at most 8,192 bytes, and its message is never empty.

#include "activity/workout_activity_intent.hpp"
#include "fuzz_check.hpp"
#include "model/command_codec.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TarnwellWorkoutActivityIntent intent;
    intent.payload.assign(reinterpret_cast<const char*>(data), size);
    const WorkoutActivityIntentError error = intent.perform();

    const bool isCommand = !intent.payload.empty() &&
                           intent.payload.size() <= TarnwellWorkoutActivityIntent::maximumPayloadBytes &&
                           decode<WorkoutActivityCommand>(intent.payload).ok();
    fuzz::require(
        error == (isCommand ? WorkoutActivityIntentError::unavailable : WorkoutActivityIntentError::invalidCommand),
        "a payload is unavailable exactly when it is a command short enough to read");

    platform::Environment environment;
    environment.mainBundlePath = TARNWELL_SOURCE_DIR "/src/text/resources";
    fuzz::require(!errorDescription(error, environment).empty(), "every answer has a message");
    return 0;
}
