#include "model/activity_codec.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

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

TEST(ActivityEquality, EveryFieldTakesPart) {
    const WorkoutActivityState base = example();
    std::vector<WorkoutActivityState> variants(8, base);
    variants[0].ownerID = "owner-5c2f";
    variants[1].nextSet->target->reps = 9;
    variants[2].rest->totalSeconds = 91;
    variants[3].isLbs = true;
    variants[4].nextSet->superset = WorkoutActivitySuperset{"A", 1, 3, std::nullopt};
    variants[5].setsTotal.reset();
    variants[6].linkEnvironment = TarnwellLinkEnvironment::preview;
    variants[7].rest->nextSet = base.nextSet;
    std::unordered_set<WorkoutActivityState> distinct{base};
    for (const WorkoutActivityState& variant : variants) {
        EXPECT_FALSE(variant == base);
        distinct.insert(variant);
    }
    EXPECT_EQ(distinct.size(), variants.size() + 1);
    distinct.insert(example());
    EXPECT_EQ(distinct.size(), variants.size() + 1);
}

}  // namespace
}  // namespace tarnwell
