// Each record's equality, hash and codec name its fields one by one, so a field added to a record
// is silently left out of them unless someone goes through them again. The field count of each
// record is worked out from the type and compared with the count those operations were last
// checked against: a new field fails here until they have been revisited and the number raised.
#include "model/activity_attributes.hpp"
#include "model/activity_rest.hpp"
#include "model/activity_set.hpp"
#include "model/activity_state.hpp"
#include "model/activity_superset.hpp"
#include "model/activity_values.hpp"
#include "model/workout_command.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <utility>

namespace tarnwell {
namespace {

// Converts to any member's type, so that braces full of it initialise an aggregate exactly when
// there are no more of them than the aggregate has fields.
struct AnyField {
    // Only ever named in unevaluated braces; defined so that no compiler asks for its definition.
    template <class T>
    operator T() const {
        return T{};
    }
};

template <class Record, std::size_t... I>
constexpr bool bracesFit(std::index_sequence<I...>) {
    return requires {
        Record{(void(I), AnyField{})...};
    };
}

template <class Record, std::size_t count = 0>
constexpr std::size_t fieldCount() {
    if constexpr (bracesFit<Record>(std::make_index_sequence<count + 1>{})) {
        return fieldCount<Record, count + 1>();
    } else {
        return count;
    }
}

struct Checked {
    std::string_view record;
    std::size_t fields;   // the count the type has now
    std::size_t covered;  // the count its operations were last checked against
    std::string_view operations;
};

TEST(RecordFields, EveryFieldIsInTheRecordsEqualityHashAndCodec) {
    const Checked records[] = {
        {"WorkoutActivityValues", fieldCount<WorkoutActivityValues>(), 4,
         "== (defaulted), std::hash in model/activity_equality.cpp; read and write in model/activity_codec.cpp"},
        {"WorkoutActivitySuperset", fieldCount<WorkoutActivitySuperset>(), 4,
         "==, std::hash in model/activity_equality.cpp; read and write in model/activity_codec.cpp"},
        {"WorkoutActivitySet", fieldCount<WorkoutActivitySet>(), 14,
         "==, std::hash in model/activity_equality.cpp; read and write in model/activity_codec.cpp"},
        {"WorkoutActivityRest", fieldCount<WorkoutActivityRest>(), 6,
         "==, std::hash in model/activity_equality.cpp; read and write in model/activity_codec.cpp"},
        {"WorkoutActivityState", fieldCount<WorkoutActivityState>(), 17,
         "==, std::hash in model/activity_equality.cpp; read and write in model/activity_codec.cpp"},
        {"NativeWorkoutActivityAttributes", fieldCount<NativeWorkoutActivityAttributes>(), 4,
         "from(state) in model/activity_attributes.hpp; read and write in model/activity_codec.cpp"},
        {"WorkoutActivityCommand", fieldCount<WorkoutActivityCommand>(), 9,
         "==, std::hash in model/workout_command.cpp; read and write in model/command_codec.cpp; the "
         "idempotency key in model/workout_command.cpp"},
    };
    for (const Checked& c : records) {
        EXPECT_EQ(c.fields, c.covered) << c.record << " has " << c.fields << " fields, its operations cover "
                                       << c.covered << ": go through " << c.operations << ", then set the count here";
    }
}

// The counting itself, on records whose answer is known.
struct Three {
    int a = 0;
    std::optional<double> b;
    std::string c;
};
struct WithNested {
    Three nested;
    std::optional<Three> maybe;
};
static_assert(fieldCount<Three>() == 3);
static_assert(fieldCount<WithNested>() == 2);

}  // namespace
}  // namespace tarnwell
