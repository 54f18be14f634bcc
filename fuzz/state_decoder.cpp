// The content state as the application publishes it, and what the Live Activity derives from it:
// its commands at moments around the rest, its progress and its link.

#include "fuzz_check.hpp"
#include "idempotency_key_check.hpp"
#include "links/workout_activity_address.hpp"
#include "links/workout_url.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "model/commands.hpp"
#include "model/derivations.hpp"
#include "record_round_trip.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

using namespace tarnwell;

namespace {

void requireSoundCommand(const WorkoutActivityState& state, WorkoutActivityAction action, platform::Date at) {
    const std::optional<WorkoutActivityCommand> made = command(state, action, at);
    if (!made) return;
    fuzz::require(made->action == action && !state.isCompleted, "a command is made only for an open workout");
    fuzz::require(made->setID.has_value() == (action == WorkoutActivityAction::completeSet),
                  "only a set completion names a set");
    fuzz::require(made->restDeadline.has_value() != (action == WorkoutActivityAction::completeSet),
                  "only a rest action names a deadline");
    const std::optional<std::string> payload = encode(*made);
    fuzz::require(payload && fuzz::requireRoundTrip<WorkoutActivityCommand>(*payload),
                  "the payload of a command made from a state decodes");
    fuzz::requireKeyFields(*made);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const std::optional<WorkoutActivityState> state = fuzz::requireRoundTrip<WorkoutActivityState>(json);
    if (!state) return 0;

    const double start = state->startedAt.secondsSinceReferenceDate;
    const double deadline = state->rest ? state->rest->deadline.secondsSinceReferenceDate : start;
    const double justBefore = std::nextafter(deadline, -std::numeric_limits<double>::infinity());
    const double moments[] = {start, deadline, justBefore, deadline + 15, std::numeric_limits<double>::quiet_NaN()};
    for (const double at : moments) {
        for (const WorkoutActivityAction action : platform::allCases<WorkoutActivityAction>()) {
            requireSoundCommand(*state, action, platform::Date{at});
        }
        fuzz::require(!std::isnan(elapsed(*state, platform::Date{at})), "the elapsed time is a number");
    }
    (void)setProgress(*state, state->rest);
    (void)completed(*state, deadline - start);

    if (const std::optional<platform::URL> url = workoutURL(*state)) {
        const auto address = WorkoutActivityAddress::fromURL(*url, resolvedLinkEnvironment(*state));
        fuzz::require(address == WorkoutActivityAddress{state->ownerID, state->editorID, state->scopeID},
                      "the state's link names its workout");
    }
    return 0;
}
