#include "model/commands.hpp"

#include "platform/base64.hpp"

#include <bit>
#include <charconv>
#include <cstdint>

namespace tarnwell {

namespace {

WorkoutActivityCommand commandFromState(const WorkoutActivityState& state, WorkoutActivityAction action,
                                        const platform::Identifier& exerciseID) {
    WorkoutActivityCommand c;
    c.ownerID = state.ownerID;
    c.editorID = state.editorID;
    c.scopeID = state.scopeID;
    c.revisionID = state.revisionID;
    c.draftFingerprint = state.draftFingerprint;
    c.action = action;
    c.exerciseID = exerciseID;
    return c;
}

bool restRunning(const WorkoutActivityState& state, platform::Date at) {
    return state.rest && state.rest->deadline.secondsSinceReferenceDate > at.secondsSinceReferenceDate;
}

}  // namespace

std::optional<WorkoutActivityCommand> command(const WorkoutActivityState& state, WorkoutActivityAction action,
                                              platform::Date at) {
    if (state.isCompleted || !at.isFinite()) return std::nullopt;
    if (action == WorkoutActivityAction::completeSet) {
        if (restRunning(state, at) || !state.nextSet || !state.nextSet->canComplete) return std::nullopt;
        WorkoutActivityCommand c = commandFromState(state, action, state.nextSet->exerciseID);
        c.setID = state.nextSet->setID;
        return c;
    }
    // A rest whose deadline has come counts as ended.
    if (!restRunning(state, at)) return std::nullopt;
    WorkoutActivityCommand c = commandFromState(state, action, state.rest->exerciseID);
    c.restDeadline = state.rest->deadline;
    return c;
}

std::string idempotencyKey(const WorkoutActivityCommand& c) {
    // The owner is Base64-encoded so that a ":" in it cannot shift the fields.
    std::string key = platform::base64Encoded(c.ownerID);
    for (const std::string& field : {c.editorID.uuidString(), c.scopeID.uuidString(), c.revisionID.uuidString(),
                                     c.draftFingerprint, std::string(platform::rawValue(c.action)),
                                     c.exerciseID.uuidString(), c.setID ? c.setID->uuidString() : std::string()}) {
        key += ':';
        key += field;
    }
    key += ':';
    if (c.restDeadline) {
        char hex[17];
        const auto bits = std::bit_cast<std::uint64_t>(c.restDeadline->secondsSinceReferenceDate);
        const auto result = std::to_chars(hex, hex + sizeof hex, bits, 16);
        key.append(hex, result.ptr);
    }
    return key;
}

}  // namespace tarnwell
