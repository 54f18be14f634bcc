#include "host/phone/push_apply.hpp"

namespace tarnwell::host {

namespace {

platform::Date fromUnixSeconds(std::int64_t seconds) {
    return platform::Date::fromUnixSeconds(static_cast<double>(seconds));
}

}  // namespace

std::string_view description(PushOutcome outcome) {
    switch (outcome) {
    case PushOutcome::applied:
        return "applied";
    case PushOutcome::droppedAsOlder:
        return "dropped: older than the last message applied";
    case PushOutcome::droppedAsRepeated:
        return "dropped: the same timestamp as the last message applied";
    case PushOutcome::droppedAsEnded:
        return "dropped: the activity has ended";
    }
    return "dropped";
}

PushApplication applyPushMessage(const PushedActivity& current, const PushMessage& message, platform::Date now) {
    if (current.lastTimestamp) {
        if (message.timestamp < *current.lastTimestamp) return {current, PushOutcome::droppedAsOlder};
        if (message.timestamp == *current.lastTimestamp) return {current, PushOutcome::droppedAsRepeated};
    }
    if (hasEnded(current) && message.event != PushEvent::start) return {current, PushOutcome::droppedAsEnded};

    PushedActivity next;
    next.state = message.contentState;
    next.lastTimestamp = message.timestamp;
    if (message.staleDate) next.staleDate = fromUnixSeconds(*message.staleDate);
    if (message.event == PushEvent::end) {
        const platform::Date dismissal = message.dismissalDate
                                             ? fromUnixSeconds(*message.dismissalDate)
                                             : platform::Date{now.secondsSinceReferenceDate + endedActivityLifetime};
        next.dismissalDate = dismissal.secondsSinceReferenceDate <= now.secondsSinceReferenceDate ? now : dismissal;
    }
    next.alert = message.alert;
    return {std::move(next), PushOutcome::applied};
}

bool hasEnded(const PushedActivity& activity) {
    return activity.dismissalDate.has_value();
}

bool isStale(const PushedActivity& activity, platform::Date now) {
    return activity.staleDate && now.secondsSinceReferenceDate >= activity.staleDate->secondsSinceReferenceDate;
}

bool isDismissed(const PushedActivity& activity, platform::Date now) {
    return activity.dismissalDate && now.secondsSinceReferenceDate >= activity.dismissalDate->secondsSinceReferenceDate;
}

}  // namespace tarnwell::host
