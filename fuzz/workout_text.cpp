// The Live Activity's texts over any numbers: every double (NaN, infinities and subnormals
// included), every 64-bit integer, any display locale identifier, all kinds of sets.

#include "fuzz_check.hpp"
#include "text/captured_output_localization.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace tarnwell;

namespace {

// The shipped tables, straight from the source tree.
const platform::Bundle& bundle() {
    static const std::optional<platform::Bundle> opened =
        platform::Bundle::open(TARNWELL_SOURCE_DIR "/src/text/resources");
    fuzz::require(opened.has_value(), "the tables of the source tree are there");
    return *opened;
}

double anyDouble(FuzzedDataProvider& input) {
    return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
}

template <class T, class Make>
std::optional<T> maybe(FuzzedDataProvider& input, Make make) {
    if (!input.ConsumeBool()) return std::nullopt;
    return make(input);
}

WorkoutActivityValues anyValues(FuzzedDataProvider& input) {
    WorkoutActivityValues values;
    values.weight = maybe<double>(input, anyDouble);
    values.reps = maybe<std::int64_t>(input, [](auto& in) { return in.template ConsumeIntegral<std::int64_t>(); });
    values.timeSeconds = maybe<double>(input, anyDouble);
    values.distance = maybe<double>(input, anyDouble);
    return values;
}

WorkoutActivitySet anySet(FuzzedDataProvider& input) {
    WorkoutActivitySet set;
    set.kind = static_cast<WorkoutActivitySet::Kind>(input.ConsumeIntegralInRange(0, 2));
    set.displaySource = static_cast<WorkoutActivitySet::DisplaySource>(input.ConsumeIntegralInRange(0, 3));
    set.entered = anyValues(input);
    set.previous = anyValues(input);
    set.target = maybe<WorkoutActivityValues>(input, anyValues);
    return set;
}

// The words around the two numbers of a counter, in each language of the bundle.
struct CounterForm {
    std::string_view before;
    std::string_view between;
};
constexpr CounterForm setForms[] = {{"Set ", " of "}, {"Satz ", " von "}, {"Serie ", " de "}, {"S\u00E9rie ", " sur "}};
constexpr CounterForm roundForms[] = {{"Round ", " of "}, {"Runde ", " von "}, {"Ronda ", " de "}, {"Tour ", " sur "}};

template <std::size_t n>
bool oneOf(const std::string& text, const CounterForm (&forms)[n], std::int64_t first, std::int64_t second) {
    for (const CounterForm& form : forms) {
        if (text ==
            std::string(form.before) + std::to_string(first) + std::string(form.between) + std::to_string(second)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string identifier = input.ConsumeRandomLengthString(80);
    const CapturedOutputLocalization text(identifier, bundle());

    const double elapsed = anyDouble(input);
    const std::string duration = text.durationText(elapsed);
    if (!(elapsed < 0x1p63)) fuzz::require(duration == "0:00", "a time out of range is 0:00");

    const auto seconds = input.ConsumeIntegral<std::int64_t>();
    fuzz::require(clockText(seconds).find(':') != std::string::npos, "a clock text has minutes and seconds");

    const int decimals = input.ConsumeIntegral<int>();
    fuzz::require(text.numberText(decimals, anyDouble(input)).size() < 41, "a number text stays under 41 bytes");

    // Whatever the numbers, the counter is one of the four languages' forms with both in it as
    // they are, and the round is the letter, the round's number and a round counter.
    const auto ordinal = input.ConsumeIntegral<std::int64_t>();
    const auto totalSets = input.ConsumeIntegral<std::int64_t>();
    fuzz::require(oneOf(text.setCounterText(ordinal, totalSets), setForms, ordinal, totalSets),
                  "a set counter reads Set N of M in one of the languages");
    const std::string letter = input.ConsumeRandomLengthString(8);
    const auto round = input.ConsumeIntegral<std::int64_t>();
    const auto rounds = input.ConsumeIntegral<std::int64_t>();
    const std::string roundText = text.roundText(letter, round, rounds);
    const std::string lead = letter + std::to_string(round) + " \u00B7 ";
    fuzz::require(roundText.starts_with(lead) && oneOf(roundText.substr(lead.size()), roundForms, round, rounds),
                  "a round reads A2 · Round 2 of 3 in one of the languages");

    const bool isLbs = input.ConsumeBool();
    const WorkoutActivitySet set = anySet(input);
    fuzz::require(text.setLineText(set, isLbs).size() <= 120, "a set line has at most 120 bytes");
    const std::optional<std::string> target = text.nextTargetText(set, isLbs);
    fuzz::require(!target || target->size() <= 120, "a target has at most 120 bytes");
    return 0;
}
