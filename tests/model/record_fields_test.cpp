// A record's reading, writing, equality, hashing and schema all walk its member list, so a field
// added to a record but not to its list is silently left out of all of them; the few operations
// still written by hand name the fields one by one. The field count of each record is worked out
// from the type and compared with the length of its member list, and with the count the hand-written
// operations were last checked against.
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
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

template <class Record>
constexpr std::size_t listedCount() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(platform::json::ObjectMembers<Record>::members)>>;
}

struct Listed {
    std::string_view record;
    std::size_t fields;
    std::size_t listed;
};

TEST(RecordFields, EveryFieldIsInTheRecordsMemberList) {
    const Listed records[] = {
        {"WorkoutActivityValues", fieldCount<WorkoutActivityValues>(), listedCount<WorkoutActivityValues>()},
        {"WorkoutActivitySuperset", fieldCount<WorkoutActivitySuperset>(), listedCount<WorkoutActivitySuperset>()},
        {"WorkoutActivitySet", fieldCount<WorkoutActivitySet>(), listedCount<WorkoutActivitySet>()},
        {"WorkoutActivityRest", fieldCount<WorkoutActivityRest>(), listedCount<WorkoutActivityRest>()},
        {"WorkoutActivityState", fieldCount<WorkoutActivityState>(), listedCount<WorkoutActivityState>()},
        {"NativeWorkoutActivityAttributes", fieldCount<NativeWorkoutActivityAttributes>(),
         listedCount<NativeWorkoutActivityAttributes>()},
        {"WorkoutActivityCommand", fieldCount<WorkoutActivityCommand>(), listedCount<WorkoutActivityCommand>()},
    };
    for (const Listed& r : records) {
        EXPECT_EQ(r.fields, r.listed) << r.record << " has " << r.fields << " fields, its member list " << r.listed
                                      << ": list the new field in its ObjectMembers";
    }
}

struct Checked {
    std::string_view record;
    std::size_t fields;   // the count the type has now
    std::size_t covered;  // the count its operations were last checked against
    std::string_view operations;
};

TEST(RecordFields, EveryFieldIsInTheOperationsWrittenByHand) {
    const Checked records[] = {
        {"NativeWorkoutActivityAttributes", fieldCount<NativeWorkoutActivityAttributes>(), 4,
         "from(state) in model/activity_attributes.hpp"},
        {"WorkoutActivityCommand", fieldCount<WorkoutActivityCommand>(), 9,
         "the idempotency key in model/commands.cpp"},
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
