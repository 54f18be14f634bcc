#include "model/activity_codec.hpp"
#include "support/files.hpp"
#include "support/member_changes.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwell {
namespace {

WorkoutActivityState example() {
    return decode<WorkoutActivityState>(
               testing::readFile(testing::sourcePath("examples/states/rest-between-sets.json")))
        .value();
}

template <class T>
void expectEqualAndHashAlike(const T& a, const T& b) {
    EXPECT_TRUE(a == b);
    EXPECT_EQ(std::hash<T>{}(a), std::hash<T>{}(b));
}

TEST(ActivityEquality, TextsCompareByCanonicalEquivalence) {
    WorkoutActivityState precomposed = example();
    precomposed.workoutName = "Caf\xC3\xA9";
    precomposed.nextSet->exerciseName =
        "Dr\xC3\xBC"
        "cken";
    WorkoutActivityState decomposed = example();
    decomposed.workoutName = "Cafe\xCC\x81";
    decomposed.nextSet->exerciseName =
        "Dru\xCC\x88"
        "cken";
    expectEqualAndHashAlike(precomposed, decomposed);

    decomposed.nextSet->exerciseName = "Drucken";
    EXPECT_FALSE(precomposed == decomposed);
}

TEST(ActivityEquality, DoublesCompareByIEEE) {
    WorkoutActivityValues zero{0.0, std::nullopt, std::nullopt, std::nullopt};
    WorkoutActivityValues negativeZero{-0.0, std::nullopt, std::nullopt, std::nullopt};
    expectEqualAndHashAlike(zero, negativeZero);

    WorkoutActivityState withNaN = example();
    withNaN.durationOverride = std::nan("");
    EXPECT_FALSE(withNaN == withNaN);
    WorkoutActivityRest rest = *example().rest;
    rest.deadline = platform::Date{std::nan("")};
    EXPECT_FALSE(rest == rest);
}

TEST(ActivityEquality, AbsentDiffersFromEveryPresentValue) {
    WorkoutActivityState absent = example();
    absent.workoutNameIsFallback.reset();
    WorkoutActivityState isFalse = example();
    isFalse.workoutNameIsFallback = false;
    EXPECT_FALSE(absent == isFalse);

    WorkoutActivityValues noWeight;
    WorkoutActivityValues zeroWeight{0.0, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_FALSE(noWeight == zeroWeight);
}

platform::Identifier identifier(const char* text) {
    return *platform::Identifier::parse(text);
}

constexpr const char* otherIdentifier = "00000000-0000-4000-8000-000000000001";

using testing::expectEveryMemberTakesPart;

TEST(ActivityEquality, EveryMemberOfTheStateTakesPartInEqualityAndHash) {
    using S = WorkoutActivityState;
    expectEveryMemberTakesPart<S>(
        example(), {
                       {"ownerID", [](S& s) { s.ownerID = "owner-5c2f"; }},
                       {"editorID", [](S& s) { s.editorID = identifier(otherIdentifier); }},
                       {"scopeID", [](S& s) { s.scopeID = identifier(otherIdentifier); }},
                       {"revisionID", [](S& s) { s.revisionID = identifier(otherIdentifier); }},
                       {"draftFingerprint", [](S& s) { s.draftFingerprint = "rev-18"; }},
                       {"workoutName", [](S& s) { s.workoutName = "Upper body B"; }},
                       {"startedAt", [](S& s) { s.startedAt = platform::Date{760000001}; }},
                       {"durationOverride", [](S& s) { s.durationOverride = 600.0; }},
                       {"isLbs", [](S& s) { s.isLbs = true; }},
                       {"nextSet", [](S& s) { s.nextSet->ordinal = 3; }},
                       {"rest", [](S& s) { s.rest->totalSeconds = 91; }},
                       {"isCompleted", [](S& s) { s.isCompleted = true; }},
                       {"displayLocaleIdentifier", [](S& s) { s.displayLocaleIdentifier = "de_DE"; }},
                       {"workoutNameIsFallback", [](S& s) { s.workoutNameIsFallback = false; }},
                       {"linkEnvironment", [](S& s) { s.linkEnvironment = TarnwellLinkEnvironment::preview; }},
                       {"setsDone", [](S& s) { s.setsDone = 6; }},
                       {"setsTotal", [](S& s) { s.setsTotal.reset(); }},
                   });
}

TEST(ActivityEquality, EveryMemberOfASetTakesPartInEqualityAndHash) {
    using T = WorkoutActivitySet;
    expectEveryMemberTakesPart<T>(
        *example().nextSet,
        {
            {"exerciseID", [](T& s) { s.exerciseID = identifier(otherIdentifier); }},
            {"setID", [](T& s) { s.setID = identifier(otherIdentifier); }},
            {"exerciseName", [](T& s) { s.exerciseName = "Incline press"; }},
            {"ordinal", [](T& s) { s.ordinal = 3; }},
            {"totalSets", [](T& s) { s.totalSets = 5; }},
            {"kind", [](T& s) { s.kind = WorkoutActivitySet::Kind::bodyweight; }},
            {"entered", [](T& s) { s.entered.reps = 8; }},
            {"previous", [](T& s) { s.previous.weight = 61.0; }},
            {"displayLine", [](T& s) { s.displayLine = "61 kg x 8"; }},
            {"displaySource", [](T& s) { s.displaySource = WorkoutActivitySet::DisplaySource::entered; }},
            {"canComplete", [](T& s) { s.canComplete = false; }},
            {"exerciseNameIsFallback", [](T& s) { s.exerciseNameIsFallback = true; }},
            {"superset",
             [](T& s) {
                 s.superset = WorkoutActivitySuperset{"A", 1, 3, std::nullopt};
             }},
            {"target", [](T& s) { s.target.reset(); }},
        });
}

TEST(ActivityEquality, EveryMemberOfARestTakesPartInEqualityAndHash) {
    using R = WorkoutActivityRest;
    expectEveryMemberTakesPart<R>(*example().rest,
                                  {
                                      {"exerciseID", [](R& r) { r.exerciseID = identifier(otherIdentifier); }},
                                      {"exerciseName", [](R& r) { r.exerciseName = "Incline press"; }},
                                      {"deadline", [](R& r) { r.deadline = platform::Date{760001291.5}; }},
                                      {"totalSeconds", [](R& r) { r.totalSeconds = 91; }},
                                      {"nextSet", [](R& r) { r.nextSet = example().nextSet; }},
                                      {"exerciseNameIsFallback", [](R& r) { r.exerciseNameIsFallback = false; }},
                                  });
}

TEST(ActivityEquality, EveryMemberOfASupersetAndOfValuesTakesPartInEqualityAndHash) {
    using P = WorkoutActivitySuperset;
    expectEveryMemberTakesPart<P>(WorkoutActivitySuperset{"A", 1, 3, "Rows"},
                                  {
                                      {"letter", [](P& s) { s.letter = "B"; }},
                                      {"round", [](P& s) { s.round = 2; }},
                                      {"rounds", [](P& s) { s.rounds = 4; }},
                                      {"then", [](P& s) { s.then.reset(); }},
                                  });
    using V = WorkoutActivityValues;
    expectEveryMemberTakesPart<V>(WorkoutActivityValues{60.0, 8, 30.0, 1.5},
                                  {
                                      {"weight", [](V& v) { v.weight = 62.5; }},
                                      {"reps", [](V& v) { v.reps = 9; }},
                                      {"timeSeconds", [](V& v) { v.timeSeconds = 31.0; }},
                                      {"distance", [](V& v) { v.distance.reset(); }},
                                  });
}

}  // namespace
}  // namespace tarnwell
