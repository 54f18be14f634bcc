// Record equality compares texts by canonical equivalence and doubles by IEEE comparison;
// each hash agrees with its equality.
#include "model/activity_rest.hpp"
#include "model/activity_set.hpp"
#include "model/activity_state.hpp"
#include "model/activity_superset.hpp"
#include "model/activity_values.hpp"
#include "platform/hasher.hpp"
#include "platform/unicode_text.hpp"

namespace tarnwell {

using platform::canonicallyEqual;

bool operator==(const WorkoutActivitySuperset& a, const WorkoutActivitySuperset& b) {
    return canonicallyEqual(a.letter, b.letter) && a.round == b.round && a.rounds == b.rounds &&
           canonicallyEqual(a.then, b.then);
}

bool operator==(const WorkoutActivitySet& a, const WorkoutActivitySet& b) {
    return a.exerciseID == b.exerciseID && a.setID == b.setID && canonicallyEqual(a.exerciseName, b.exerciseName) &&
           a.ordinal == b.ordinal && a.totalSets == b.totalSets && a.kind == b.kind && a.entered == b.entered &&
           a.previous == b.previous && canonicallyEqual(a.displayLine, b.displayLine) &&
           a.displaySource == b.displaySource && a.canComplete == b.canComplete &&
           a.exerciseNameIsFallback == b.exerciseNameIsFallback && a.superset == b.superset && a.target == b.target;
}

bool operator==(const WorkoutActivityRest& a, const WorkoutActivityRest& b) {
    return a.exerciseID == b.exerciseID && canonicallyEqual(a.exerciseName, b.exerciseName) &&
           a.deadline == b.deadline && a.totalSeconds == b.totalSeconds && a.nextSet == b.nextSet &&
           a.exerciseNameIsFallback == b.exerciseNameIsFallback;
}

bool operator==(const WorkoutActivityState& a, const WorkoutActivityState& b) {
    return canonicallyEqual(a.ownerID, b.ownerID) && a.editorID == b.editorID && a.scopeID == b.scopeID &&
           a.revisionID == b.revisionID && canonicallyEqual(a.draftFingerprint, b.draftFingerprint) &&
           canonicallyEqual(a.workoutName, b.workoutName) && a.startedAt == b.startedAt &&
           a.durationOverride == b.durationOverride && a.isLbs == b.isLbs && a.nextSet == b.nextSet &&
           a.rest == b.rest && a.isCompleted == b.isCompleted &&
           canonicallyEqual(a.displayLocaleIdentifier, b.displayLocaleIdentifier) &&
           a.workoutNameIsFallback == b.workoutNameIsFallback && a.linkEnvironment == b.linkEnvironment &&
           a.setsDone == b.setsDone && a.setsTotal == b.setsTotal;
}

}  // namespace tarnwell

using tarnwell::platform::Hasher;

std::size_t std::hash<tarnwell::WorkoutActivityValues>::operator()(
    const tarnwell::WorkoutActivityValues& v) const noexcept {
    return Hasher().add(v.weight).add(v.reps).add(v.timeSeconds).add(v.distance).value();
}

std::size_t std::hash<tarnwell::WorkoutActivitySuperset>::operator()(
    const tarnwell::WorkoutActivitySuperset& s) const noexcept {
    return Hasher().add(s.letter).add(s.round).add(s.rounds).add(s.then).value();
}

std::size_t std::hash<tarnwell::WorkoutActivitySet>::operator()(const tarnwell::WorkoutActivitySet& s) const noexcept {
    return Hasher()
        .add(s.exerciseID)
        .add(s.setID)
        .add(s.exerciseName)
        .add(s.ordinal)
        .add(s.totalSets)
        .add(s.kind)
        .add(s.entered)
        .add(s.previous)
        .add(s.displayLine)
        .add(s.displaySource)
        .add(s.canComplete)
        .add(s.exerciseNameIsFallback)
        .add(s.superset)
        .add(s.target)
        .value();
}

std::size_t std::hash<tarnwell::WorkoutActivityRest>::operator()(
    const tarnwell::WorkoutActivityRest& r) const noexcept {
    return Hasher()
        .add(r.exerciseID)
        .add(r.exerciseName)
        .add(r.deadline)
        .add(r.totalSeconds)
        .add(r.nextSet)
        .add(r.exerciseNameIsFallback)
        .value();
}

std::size_t std::hash<tarnwell::WorkoutActivityState>::operator()(
    const tarnwell::WorkoutActivityState& s) const noexcept {
    return Hasher()
        .add(s.ownerID)
        .add(s.editorID)
        .add(s.scopeID)
        .add(s.revisionID)
        .add(s.draftFingerprint)
        .add(s.workoutName)
        .add(s.startedAt)
        .add(s.durationOverride)
        .add(s.isLbs)
        .add(s.nextSet)
        .add(s.rest)
        .add(s.isCompleted)
        .add(s.displayLocaleIdentifier)
        .add(s.workoutNameIsFallback)
        .add(s.linkEnvironment)
        .add(s.setsDone)
        .add(s.setsTotal)
        .value();
}
