#include "model/activity_codec.hpp"

namespace tarnwell {

using platform::json::ObjectReader;
using platform::json::Writer;

template <>
WorkoutActivityValues read<WorkoutActivityValues>(ObjectReader& r) {
    WorkoutActivityValues v;
    v.weight = r.optionalNumber("weight");
    v.reps = r.optionalInteger("reps");
    v.timeSeconds = r.optionalNumber("timeSeconds");
    v.distance = r.optionalNumber("distance");
    return v;
}

template <>
WorkoutActivitySuperset read<WorkoutActivitySuperset>(ObjectReader& r) {
    WorkoutActivitySuperset s;
    s.letter = r.text("letter");
    s.round = r.integer("round");
    s.rounds = r.integer("rounds");
    s.then = r.optionalText("then");
    return s;
}

template <>
WorkoutActivitySet read<WorkoutActivitySet>(ObjectReader& r) {
    WorkoutActivitySet s;
    s.exerciseID = r.identifier("exerciseID");
    s.setID = r.identifier("setID");
    s.exerciseName = r.text("exerciseName");
    s.ordinal = r.integer("ordinal");
    s.totalSets = r.integer("totalSets");
    s.kind = r.rawValue<WorkoutActivitySet::Kind>("kind");
    s.entered = r.object<WorkoutActivityValues>("entered", read<WorkoutActivityValues>);
    s.previous = r.object<WorkoutActivityValues>("previous", read<WorkoutActivityValues>);
    s.displayLine = r.text("displayLine");
    s.displaySource = r.rawValue<WorkoutActivitySet::DisplaySource>("displaySource");
    s.canComplete = r.boolean("canComplete");
    s.exerciseNameIsFallback = r.optionalBoolean("exerciseNameIsFallback");
    s.superset = r.optionalObject<WorkoutActivitySuperset>("superset", read<WorkoutActivitySuperset>);
    s.target = r.optionalObject<WorkoutActivityValues>("target", read<WorkoutActivityValues>);
    return s;
}

template <>
WorkoutActivityRest read<WorkoutActivityRest>(ObjectReader& r) {
    WorkoutActivityRest rest;
    rest.exerciseID = r.identifier("exerciseID");
    rest.exerciseName = r.text("exerciseName");
    rest.deadline = r.date("deadline");
    rest.totalSeconds = r.integer("totalSeconds");
    rest.nextSet = r.optionalObject<WorkoutActivitySet>("nextSet", read<WorkoutActivitySet>);
    rest.exerciseNameIsFallback = r.optionalBoolean("exerciseNameIsFallback");
    return rest;
}

template <>
WorkoutActivityState read<WorkoutActivityState>(ObjectReader& r) {
    WorkoutActivityState s;
    s.ownerID = r.text("ownerID");
    s.editorID = r.identifier("editorID");
    s.scopeID = r.identifier("scopeID");
    s.revisionID = r.identifier("revisionID");
    s.draftFingerprint = r.text("draftFingerprint");
    s.workoutName = r.text("workoutName");
    s.startedAt = r.date("startedAt");
    s.durationOverride = r.optionalNumber("durationOverride");
    s.isLbs = r.boolean("isLbs");
    s.nextSet = r.optionalObject<WorkoutActivitySet>("nextSet", read<WorkoutActivitySet>);
    s.rest = r.optionalObject<WorkoutActivityRest>("rest", read<WorkoutActivityRest>);
    s.isCompleted = r.boolean("isCompleted");
    s.displayLocaleIdentifier = r.optionalText("displayLocaleIdentifier");
    s.workoutNameIsFallback = r.optionalBoolean("workoutNameIsFallback");
    s.linkEnvironment = r.optionalRawValue<TarnwellLinkEnvironment>("linkEnvironment");
    s.setsDone = r.optionalInteger("setsDone");
    s.setsTotal = r.optionalInteger("setsTotal");
    return s;
}

template <>
NativeWorkoutActivityAttributes read<NativeWorkoutActivityAttributes>(ObjectReader& r) {
    NativeWorkoutActivityAttributes a;
    a.ownerID = r.text("ownerID");
    a.editorID = r.identifier("editorID");
    a.scopeID = r.identifier("scopeID");
    a.linkEnvironment = r.optionalRawValue<TarnwellLinkEnvironment>("linkEnvironment");
    return a;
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
    w.key("exerciseID").string(s.exerciseID.uuidString());
    w.key("setID").string(s.setID.uuidString());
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
    w.key("exerciseID").string(r.exerciseID.uuidString());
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
    w.key("editorID").string(s.editorID.uuidString());
    w.key("scopeID").string(s.scopeID.uuidString());
    w.key("revisionID").string(s.revisionID.uuidString());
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
    w.key("editorID").string(a.editorID.uuidString());
    w.key("scopeID").string(a.scopeID.uuidString());
    member(w, "linkEnvironment", a.linkEnvironment);
    w.endObject();
}

}  // namespace tarnwell
