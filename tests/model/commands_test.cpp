/*
 * Turns a decoded state, an action and a moment into an optional command, then checks its members,
 * its JSON and its idempotency key. The moment is compared with the rest deadline in the state:
 * before it the rest actions apply, from it onwards completing the set does. A table of changed
 * states then covers the cases where neither or only one kind applies. The expected texts depend
 * on the values in the example file, so editing that file means editing them too.
 */
#include "model/commands.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnwell {
namespace {

using Action = WorkoutActivityAction;

WorkoutActivityState example() {
    return decode<WorkoutActivityState>(
               testing::readFile(testing::sourcePath("examples/states/rest-between-sets.json")))
        .value();
}

// The example's rest ends at 760001290.5, so these moments lie 40.5 seconds before it, 9.5 seconds
// after it and exactly on it.
constexpr platform::Date duringRest{760001250};
constexpr platform::Date afterRest{760001300};
constexpr platform::Date atDeadline{760001290.5};

TEST(Commands, SkipRestDuringTheWorkedExample) {
    const auto skip = command(example(), Action::skipRest, duringRest);
    ASSERT_TRUE(skip);
    // A rest command has no setID, and the key is left out of the JSON rather than written as
    // null.
    EXPECT_EQ(
        encode(*skip),
        R"({"action":"skipRest","draftFingerprint":"rev-17","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
        R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"owner-5c2e","restDeadline":760001290.5,)"
        R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110"})");
    // The fields are joined by colons: the owner in base64, editor, scope and revision
    // identifiers, fingerprint, action, exercise, set and deadline. The absent set leaves an empty
    // field, hence the double colon. The deadline is written as the bits of its double in hex, so
    // 760001290.5 becomes 41c6a65985400000.
    EXPECT_EQ(idempotencyKey(*skip),
              "b3duZXItNWMyZQ==:9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B:1F6E2D3C-4B5A-4968-8776-655443322110:"
              "5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C:rev-17:skipRest:0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B::"
              "41c6a65985400000");
    EXPECT_FALSE(command(example(), Action::completeSet, duringRest));
}

TEST(Commands, CompleteSetAfterTheWorkedExamplesRest) {
    const WorkoutActivityState state = example();
    const auto complete = command(state, Action::completeSet, afterRest);
    ASSERT_TRUE(complete);
    // The exercise and set come from the state's next set, whereas the rest actions take their
    // exercise from the rest.
    EXPECT_EQ(complete->exerciseID, state.nextSet->exerciseID);
    EXPECT_EQ(complete->setID, state.nextSet->setID);
    EXPECT_FALSE(complete->restDeadline);
    EXPECT_EQ(
        encode(*complete),
        R"({"action":"completeSet","draftFingerprint":"rev-17","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
        R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"owner-5c2e",)"
        R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110",)"
        R"("setID":"7A6B5C4D-3E2F-4A1B-8C9D-0E1F2A3B4C5D"})");
    // With no deadline the last field is empty, but its colon stays, so the number of separators
    // does not depend on the action.
    EXPECT_TRUE(idempotencyKey(*complete).ends_with(":7A6B5C4D-3E2F-4A1B-8C9D-0E1F2A3B4C5D:"));
    for (const Action rest : {Action::skipRest, Action::addRest, Action::subtractRest}) {
        EXPECT_FALSE(command(state, rest, afterRest));
    }
}

TEST(Commands, WhichActionsApply) {
    // Non-finite moments need a check of their own: by comparison alone, minus infinity would lie
    // before the deadline and allow the rest actions, and plus infinity would lie after it and
    // allow completing the set.
    const double nan = std::nan("");
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*change)(WorkoutActivityState&);
        double at;
        // Whether completeSet applies, and whether the three rest actions do; those three are
        // expected to agree in each case.
        bool complete, rest;
    };
    // The deadline itself counts as rest over. A completed workout allows nothing, whatever the
    // time. Without a next set the rest can still be skipped or adjusted, but there is nothing to
    // complete, even once the rest has ended.
    const Case cases[] = {
        {"rest running", [](WorkoutActivityState&) {}, duringRest.secondsSinceReferenceDate, false, true},
        {"deadline reached", [](WorkoutActivityState&) {}, atDeadline.secondsSinceReferenceDate, true, false},
        {"rest over", [](WorkoutActivityState&) {}, afterRest.secondsSinceReferenceDate, true, false},
        {"completed", [](WorkoutActivityState& s) { s.isCompleted = true; }, duringRest.secondsSinceReferenceDate,
         false, false},
        {"completed after rest", [](WorkoutActivityState& s) { s.isCompleted = true; },
         afterRest.secondsSinceReferenceDate, false, false},
        {"no rest", [](WorkoutActivityState& s) { s.rest.reset(); }, duringRest.secondsSinceReferenceDate, true, false},
        {"cannot complete", [](WorkoutActivityState& s) { s.nextSet->canComplete = false; },
         afterRest.secondsSinceReferenceDate, false, false},
        {"no next set", [](WorkoutActivityState& s) { s.nextSet.reset(); }, duringRest.secondsSinceReferenceDate, false,
         true},
        {"NaN time", [](WorkoutActivityState&) {}, nan, false, false},
        {"infinite time", [](WorkoutActivityState&) {}, infinity, false, false},
        {"minus infinite time", [](WorkoutActivityState&) {}, -infinity, false, false},
    };
    for (const Case& c : cases) {
        WorkoutActivityState state = example();
        c.change(state);
        const platform::Date at{c.at};
        EXPECT_EQ(command(state, Action::completeSet, at).has_value(), c.complete) << c.name;
        for (const Action rest : {Action::skipRest, Action::addRest, Action::subtractRest}) {
            const auto made = command(state, rest, at);
            // Asserted, since the lines after it dereference the command; the cases that expect
            // none then leave through the continue.
            ASSERT_EQ(made.has_value(), c.rest) << c.name;
            if (!made) continue;
            EXPECT_EQ(made->action, rest);
            // addRest and subtractRest also carry the old deadline, so the command says which rest
            // it was made for and not what the new end would be.
            EXPECT_EQ(made->restDeadline, state.rest->deadline) << "the deadline is carried, never moved";
            EXPECT_EQ(made->exerciseID, state.rest->exerciseID);
            EXPECT_FALSE(made->setID);
        }
    }
}

TEST(Commands, IdempotencyKeyFields) {
    WorkoutActivityState state = example();
    // Both texts contain the separator. The owner is encoded, so "a:b" becomes YTpi, while the
    // fingerprint goes into the key as it is and adds a colon of its own.
    state.ownerID = "a:b";
    state.draftFingerprint = "x:y";
    const auto add = command(state, Action::addRest, duringRest);
    ASSERT_TRUE(add);
    EXPECT_EQ(idempotencyKey(*add),
              "YTpi:9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B:1F6E2D3C-4B5A-4968-8776-655443322110:"
              "5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C:x:y:addRest:0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B::"
              "41c6a65985400000");

    WorkoutActivityCommand zeroDeadline = *add;
    zeroDeadline.restDeadline = platform::Date{0};
    // The hex digits are not padded: all-zero bits give a single 0, after the empty set field.
    EXPECT_TRUE(idempotencyKey(zeroDeadline).ends_with("::0"));
    // Negative zero has only the sign bit set. It equals zero as a double but gives a different
    // key, because the key uses the bits.
    zeroDeadline.restDeadline = platform::Date{-0.0};
    EXPECT_TRUE(idempotencyKey(zeroDeadline).ends_with("::8000000000000000"));
}

}  // namespace
}  // namespace tarnwell
