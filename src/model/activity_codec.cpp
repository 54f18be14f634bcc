#include "model/activity_codec.hpp"

namespace tarnwell {

using platform::json::ObjectReader;
using platform::json::Writer;

template <>
WorkoutActivityValues read<WorkoutActivityValues>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityValues>(r);
}

template <>
WorkoutActivitySuperset read<WorkoutActivitySuperset>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivitySuperset>(r);
}

template <>
WorkoutActivitySet read<WorkoutActivitySet>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivitySet>(r);
}

template <>
WorkoutActivityRest read<WorkoutActivityRest>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityRest>(r);
}

template <>
WorkoutActivityState read<WorkoutActivityState>(ObjectReader& r) {
    return platform::json::readObject<WorkoutActivityState>(r);
}

template <>
NativeWorkoutActivityAttributes read<NativeWorkoutActivityAttributes>(ObjectReader& r) {
    return platform::json::readObject<NativeWorkoutActivityAttributes>(r);
}

namespace {

// Optional members are written only when present.
void member(Writer& w, std::string_view key, const std::optional<double>& value) {
    if (value) w.key(key).number(*value);
}
void member(Writer& w, std::string_view key, const std::optional<std::int64_t>& value) {
    if (value) w.key(key).integer(*value);
}
void member(Writer& w, std::string_view key, const std::optional<bool>& value) {
    if (value) w.key(key).boolean(*value);
}
void member(Writer& w, std::string_view key, const std::optional<std::string>& value) {
    if (value) w.key(key).string(*value);
}
template <class Record>
void member(Writer& w, std::string_view key, const std::optional<Record>& value) {
    if (value) write(w.key(key), *value);
}

void member(Writer& w, std::string_view key, const std::optional<TarnwellLinkEnvironment>& value) {
    if (value) w.key(key).string(platform::rawValue(*value));
}

}  // namespace

void write(Writer& w, const WorkoutActivityValues& v) {
    w.beginObject();
    member(w, "weight", v.weight);
    member(w, "reps", v.reps);
    member(w, "timeSeconds", v.timeSeconds);
    member(w, "distance", v.distance);
    w.endObject();
}

void write(Writer& w, const WorkoutActivitySuperset& s) {
    w.beginObject();
    w.key("letter").string(s.letter);
    w.key("round").integer(s.round);
    w.key("rounds").integer(s.rounds);
    member(w, "then", s.then);
    w.endObject();
}

void write(Writer& w, const WorkoutActivitySet& s) {
    w.beginObject();
    w.key("exerciseID").string(s.exerciseID.uuidText().view());
    w.key("setID").string(s.setID.uuidText().view());
    w.key("exerciseName").string(s.exerciseName);
    w.key("ordinal").integer(s.ordinal);
    w.key("totalSets").integer(s.totalSets);
    w.key("kind").string(platform::rawValue(s.kind));
    write(w.key("entered"), s.entered);
    write(w.key("previous"), s.previous);
    w.key("displayLine").string(s.displayLine);
    w.key("displaySource").string(platform::rawValue(s.displaySource));
    w.key("canComplete").boolean(s.canComplete);
    member(w, "exerciseNameIsFallback", s.exerciseNameIsFallback);
    member(w, "superset", s.superset);
    member(w, "target", s.target);
    w.endObject();
}

void write(Writer& w, const WorkoutActivityRest& r) {
    w.beginObject();
    w.key("exerciseID").string(r.exerciseID.uuidText().view());
    w.key("exerciseName").string(r.exerciseName);
    w.key("deadline").number(r.deadline.secondsSinceReferenceDate);
    w.key("totalSeconds").integer(r.totalSeconds);
    member(w, "nextSet", r.nextSet);
    member(w, "exerciseNameIsFallback", r.exerciseNameIsFallback);
    w.endObject();
}

void write(Writer& w, const WorkoutActivityState& s) {
    w.beginObject();
    w.key("ownerID").string(s.ownerID);
    w.key("editorID").string(s.editorID.uuidText().view());
    w.key("scopeID").string(s.scopeID.uuidText().view());
    w.key("revisionID").string(s.revisionID.uuidText().view());
    w.key("draftFingerprint").string(s.draftFingerprint);
    w.key("workoutName").string(s.workoutName);
    w.key("startedAt").number(s.startedAt.secondsSinceReferenceDate);
    member(w, "durationOverride", s.durationOverride);
    w.key("isLbs").boolean(s.isLbs);
    member(w, "nextSet", s.nextSet);
    member(w, "rest", s.rest);
    w.key("isCompleted").boolean(s.isCompleted);
    member(w, "displayLocaleIdentifier", s.displayLocaleIdentifier);
    member(w, "workoutNameIsFallback", s.workoutNameIsFallback);
    member(w, "linkEnvironment", s.linkEnvironment);
    member(w, "setsDone", s.setsDone);
    member(w, "setsTotal", s.setsTotal);
    w.endObject();
}

void write(Writer& w, const NativeWorkoutActivityAttributes& a) {
    w.beginObject();
    w.key("ownerID").string(a.ownerID);
    w.key("editorID").string(a.editorID.uuidText().view());
    w.key("scopeID").string(a.scopeID.uuidText().view());
    member(w, "linkEnvironment", a.linkEnvironment);
    w.endObject();
}

}  // namespace tarnwell
