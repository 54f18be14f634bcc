#pragma once

// What the platform does with a push message that reaches a running Live Activity.

#include "host/phone/push_message.hpp"
#include "model/activity_state.hpp"
#include "platform/date.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwell::host {

// The platform's record of one Live Activity between messages.
struct PushedActivity {
    WorkoutActivityState state;
    // The timestamp of the last message applied (Unix seconds); none before the first.
    std::optional<std::int64_t> lastTimestamp = {};
    // From this moment the activity is drawn stale.
    std::optional<platform::Date> staleDate = {};
    // Set by `end`: from this moment the ended activity has left the lock screen.
    std::optional<platform::Date> dismissalDate = {};
    // The alert of the last message applied, when it had one.
    std::optional<PushAlert> alert = {};
};

enum class PushOutcome {
    applied,
    // The timestamp is not later than the last one applied.
    droppedAsOlder,
    droppedAsRepeated,
    // The activity has ended; only `start` begins it again.
    droppedAsEnded,
};

// "applied", "dropped: older than the last message applied", ...
std::string_view description(PushOutcome outcome);

struct PushApplication {
    PushedActivity activity;
    PushOutcome outcome = PushOutcome::applied;
};

// How long the platform keeps an ended activity whose message gave no dismissal date.
inline constexpr double endedActivityLifetime = 4 * 60 * 60;

// The activity after the message arrives at `now`: a message applies only when its timestamp is
// later than the last one applied. It replaces the state and the stale date (none when it gives
// none); `end` sets the dismissal moment (its date, or four hours from `now`, and no later than
// `now` when its date has passed).
PushApplication applyPushMessage(const PushedActivity& current, const PushMessage& message, platform::Date now);

bool hasEnded(const PushedActivity& activity);
bool isStale(const PushedActivity& activity, platform::Date now);
// Ended, and its dismissal moment has come.
bool isDismissed(const PushedActivity& activity, platform::Date now);

}  // namespace tarnwell::host
