#include "model/workout_command.hpp"

#include "platform/hasher.hpp"
#include "platform/unicode_text.hpp"

namespace tarnwell {

bool operator==(const WorkoutActivityCommand& a, const WorkoutActivityCommand& b) {
    return platform::canonicallyEqual(a.ownerID, b.ownerID) && a.editorID == b.editorID && a.scopeID == b.scopeID &&
           a.revisionID == b.revisionID && platform::canonicallyEqual(a.draftFingerprint, b.draftFingerprint) &&
           a.action == b.action && a.exerciseID == b.exerciseID && a.setID == b.setID &&
           a.restDeadline == b.restDeadline;
}

}  // namespace tarnwell

std::size_t std::hash<tarnwell::WorkoutActivityCommand>::operator()(
    const tarnwell::WorkoutActivityCommand& c) const noexcept {
    return tarnwell::platform::Hasher()
        .add(c.ownerID)
        .add(c.editorID)
        .add(c.scopeID)
        .add(c.revisionID)
        .add(c.draftFingerprint)
        .add(c.action)
        .add(c.exerciseID)
        .add(c.setID)
        .add(c.restDeadline)
        .value();
}
