#include "today/today_snapshot_codec.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarnwell {
namespace {

using Day = TodayWidgetSnapshot::Day;
using platform::DecodeError;
using platform::DecodeReason;

// A file with one day whose members are those of the worked example, with `change` applied to
// the text of the day object.
std::string fileWithDay(std::string_view extraDayMembers = "", std::string_view extraTopMembers = "") {
    return std::string(R"({"days":[{"date":1767571200,"kind":"workout","eyebrow":"WEEK 2 OF 8","title":"Upper body",)"
                       R"("detail":"Est. 30 to 40 min · 3 exercises","shortDetail":"30 to 40 min","colour":16686387,)"
                       R"("photo":"chalk","weekDone":1,"weekTotal":3)") +
           std::string(extraDayMembers) + "}]" + std::string(extraTopMembers) + "}";
}

// What a whole parse of the document decodes: the record or the first failure.
platform::DecodeResult<TodayWidgetSnapshot> decodedWhole(std::string_view json) {
    return platform::json::decodeDocument<TodayWidgetSnapshot>(platform::json::DocumentText{json},
                                                               read<TodayWidgetSnapshot>);
}

// The file decoded as the widget reads it, from a text with room after it, where the days are
// decoded one at a time; it must give what a whole parse gives, to the failure's last detail.
platform::DecodeResult<TodayWidgetSnapshot> decoded(std::string_view json) {
    std::string text(json);
    text.reserve(text.size() + 64);
    auto streamed = decode<TodayWidgetSnapshot>(platform::json::DocumentText{text, text.capacity() - text.size()});
    const auto whole = decodedWhole(json);
    EXPECT_EQ(streamed.ok(), whole.ok()) << json;
    if (streamed && whole) {
        EXPECT_EQ(streamed.value(), whole.value()) << json;
    } else if (!streamed && !whole) {
        EXPECT_EQ(streamed.error().description(), whole.error().description()) << json;
        EXPECT_EQ(streamed.error().known, whole.error().known) << json;
    }
    return streamed;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(TodaySnapshotCodec, DecodesTheWorkedExample) {
    const auto snapshot = decoded(fileWithDay());
    ASSERT_TRUE(snapshot) << snapshot.error().description();
    ASSERT_EQ(snapshot.value().days.size(), 1u);
    EXPECT_FALSE(snapshot.value().openURL);
    const Day& day = snapshot.value().days[0];
    EXPECT_EQ(day.date, platform::Date::fromUnixSeconds(1767571200));
    EXPECT_EQ(day.kind, Day::Kind::workout);
    EXPECT_EQ(day.eyebrow, "WEEK 2 OF 8");
    EXPECT_EQ(day.colour, 0xFE9D33u);
    EXPECT_EQ(day.photo, Day::Photo::chalk);
    EXPECT_EQ(day.weekDone, 1);
    EXPECT_EQ(day.weekTotal, 3);
}

TEST(TodaySnapshotCodec, WhatDecodesAndWhatFailsTheWholeFile) {
    struct Case {
        std::string json;
        std::optional<DecodeError> error;
    };
    const std::string example = fileWithDay();
    const Case cases[] = {
        {R"({"days":[]})", std::nullopt},
        {R"({"days":[],"openURL":"tarnwell://today"})", std::nullopt},
        {R"({"days":[],"openURL":null})", std::nullopt},
        {fileWithDay(R"(,"newKey":{"x":1})"), std::nullopt},
        {replaced(example, R"("colour":16686387)", R"("colour":null)"), std::nullopt},
        {replaced(example, R"("colour":16686387)", R"("colour":4294967295)"), std::nullopt},
        {replaced(example, R"("date":1767571200)", R"("date":1767571200.75)"), std::nullopt},
        {R"({"openURL":"tarnwell://today"})", DecodeError{"days", DecodeReason::missing}},
        {R"({"days":{}})", DecodeError{"days", DecodeReason::expectedArray}},
        {R"({"days":[],"openURL":""})", DecodeError{"openURL", DecodeReason::notURL}},
        {R"({"days":[],"openURL":"two words"})", DecodeError{"openURL", DecodeReason::notURL}},
        {R"({"days":[],"openURL":7})", DecodeError{"openURL", DecodeReason::expectedString}},
        {replaced(example, R"("kind":"workout")", R"("kind":"Workout")"),
         DecodeError{"days[0].kind", DecodeReason::unknownValue}},
        {replaced(example, R"(,"weekTotal":3)", ""), DecodeError{"days[0].weekTotal", DecodeReason::missing}},
        {replaced(example, R"("weekDone":1)", R"("weekDone":1.5)"),
         DecodeError{"days[0].weekDone", DecodeReason::notWholeNumber}},
        {replaced(example, R"("date":1767571200)", R"("date":"2026-01-05")"),
         DecodeError{"days[0].date", DecodeReason::expectedNumber}},
        {replaced(example, R"("colour":16686387)", R"("colour":-1)"),
         DecodeError{"days[0].colour", DecodeReason::outOfRange}},
        {replaced(example, R"("colour":16686387)", R"("colour":4294967296)"),
         DecodeError{"days[0].colour", DecodeReason::outOfRange}},
        {replaced(example, R"("colour":16686387)", R"("colour":0.5)"),
         DecodeError{"days[0].colour", DecodeReason::notWholeNumber}},
        {replaced(example, R"("photo":"chalk")", R"("photo":"gym")"),
         DecodeError{"days[0].photo", DecodeReason::unknownValue}},
        {replaced(example, R"("title":"Upper body")", R"("title":null)"),
         DecodeError{"days[0].title", DecodeReason::null}},
        {R"([])", DecodeError{"", DecodeReason::expectedObject}},
        // Numbers beyond what a double or a 64-bit integer holds, and texts that are not UTF-8.
        {replaced(example, R"("date":1767571200)", R"("date":1e400)"), DecodeError{"", DecodeReason::notJSON}},
        {replaced(example, R"("weekDone":1)", R"("weekDone":99999999999999999999)"),
         DecodeError{"days[0].weekDone", DecodeReason::notWholeNumber}},
        {replaced(example, R"("weekDone":1)", R"("weekDone":18446744073709551615)"),
         DecodeError{"days[0].weekDone", DecodeReason::notWholeNumber}},
        {replaced(example, R"("weekTotal":3)", R"("weekTotal":-1e19)"),
         DecodeError{"days[0].weekTotal", DecodeReason::notWholeNumber}},
        {replaced(example, R"("colour":16686387)", R"("colour":1e10)"),
         DecodeError{"days[0].colour", DecodeReason::outOfRange}},
        {replaced(example, R"("colour":16686387)", R"("colour":18446744073709551615)"),
         DecodeError{"days[0].colour", DecodeReason::notWholeNumber}},
        {replaced(example, R"("colour":16686387)", R"("colour":1e400)"), DecodeError{"", DecodeReason::notJSON}},
        {replaced(example, R"("title":"Upper body")", "\"title\":\"Upper \xC3\""),
         DecodeError{"", DecodeReason::notJSON}},
    };
    for (const Case& c : cases) {
        const auto snapshot = decoded(c.json);
        if (!c.error) {
            EXPECT_TRUE(snapshot) << c.json << ": " << snapshot.error().description();
        } else {
            ASSERT_FALSE(snapshot) << c.json;
            EXPECT_EQ(snapshot.error(), *c.error) << snapshot.error().description();
        }
    }
}

// Whole numbers beyond 64 bits, as JavaScript writes 1e20 and up.
TEST(TodaySnapshotCodec, WholeNumbersBeyondSixtyFourBitsReadAsDatesFailCountsAndAreIgnoredElsewhere) {
    for (const std::string_view number :
         {"100000000000000000000", "18446744073709551616", "-100000000000000000000", "-9223372036854775809"}) {
        const std::string big(number);
        const auto dated = decoded(replaced(fileWithDay(), R"("date":1767571200)", R"("date":)" + big));
        ASSERT_TRUE(dated) << number << ": " << dated.error().description();
        EXPECT_EQ(dated.value().days[0].date, platform::Date::fromUnixSeconds(std::strtod(big.c_str(), nullptr)));

        const auto unknown =
            decoded(fileWithDay(R"(,"streak":)" + big, R"(,"generatedAt":)" + big + R"(,"extra":[)" + big + "]"));
        EXPECT_TRUE(unknown) << number << ": " << unknown.error().description();

        const std::pair<std::string_view, std::string_view> integers[] = {{R"("weekDone":1)", "days[0].weekDone"},
                                                                          {R"("weekTotal":3)", "days[0].weekTotal"},
                                                                          {R"("colour":16686387)", "days[0].colour"}};
        for (const auto& [from, path] : integers) {
            const std::string member(from.substr(0, from.find(':') + 1));
            const auto snapshot = decoded(replaced(fileWithDay(), from, member + big));
            ASSERT_FALSE(snapshot) << from << " " << number;
            EXPECT_EQ(snapshot.error().path, path) << snapshot.error().description();
            EXPECT_NE(snapshot.error().reason, DecodeReason::notJSON) << snapshot.error().description();
        }
    }
}

TEST(TodaySnapshotCodec, OneBadDayDiscardsEveryDay) {
    const std::string good = fileWithDay();
    std::string twoDays = good;
    // Appended piece by piece: `"," + text` meets GCC 12's false -Wrestrict (bug 105329).
    std::string secondDay = ",";
    secondDay += good.substr(good.find("{\"date\""), good.find("}]") - good.find("{\"date\"") + 1);
    twoDays.insert(twoDays.find("]}"), secondDay);
    ASSERT_TRUE(decoded(twoDays));
    const std::string secondBad =
        replaced(twoDays, R"("photo":"chalk","weekDone":1,"weekTotal":3}])", R"("photo":"chalk","weekDone":1}])");
    const auto snapshot = decoded(secondBad);
    ASSERT_FALSE(snapshot);
    EXPECT_EQ(snapshot.error().path, "days[1].weekTotal");
}

// Documents whose days decode one at a time, yet whose outcome rests on the rest of the text: its
// grammar, its numbers, its depth, its repeated keys. `decoded` checks each against a whole parse.
TEST(TodaySnapshotCodec, DaysDecodedOneAtATimeGiveWhatTheWholeDocumentGives) {
    const std::string day = R"({"date":1767571200,"kind":"workout","eyebrow":"W","title":"T","detail":"D",)"
                            R"("shortDetail":"S","photo":"chalk","weekDone":1,"weekTotal":3})";
    const std::string badDay = replaced(day, R"("weekTotal":3)", R"("weekTotal":"3")");
    const std::string deep1010 = std::string(1010, '[') + std::string(1010, ']');
    const std::string deep1030 = std::string(1030, '[') + std::string(1030, ']');
    struct Case {
        std::string json;
        // The outcome, where it is worth stating: "" for a decoded file.
        std::optional<std::string> outcome = std::nullopt;
    };
    const Case cases[] = {
        {R"({"openURL":"tarnwell://today","days":[)" + day + "]}", ""},
        {"{\n  \"days\" : [\n    " + day + " ,\n " + day + "\n  ]\n}\n", ""},
        {R"({"d\u0061ys":[)" + day + "]}", ""},
        {R"({"x":"]}\"{[","days":[)" + replaced(day, R"("title":"T")", R"("title":"a \"[{\" \\")") + "]}", ""},
        {R"({"days":[)" + day + R"(],"days":{}})", ""},
        {R"({"days":{},"days":[)" + day + "]}", "days: wrong type: expected an array"},
        {R"({"days":[)" + day + R"(],"days":[)" + badDay + "]}", ""},
        {R"({"days":[)" + badDay + R"(],"days":[)" + day + "]}", "days[0].weekTotal: wrong type: expected a number"},
        {R"({"days":[]})" + std::string(" x"), "line 1, column 13: unreadable: not a JSON document"},
        {R"({"days":[]}})"},
        {R"({"days":[]}{})"},
        {R"({"days":null})"},
        {R"({"days":[null]})", "days[0]: null"},
        {R"({"days":[1,{}]})"},
        {R"({"days":[[]]})"},
        {R"({"days":[)" + day + "," + badDay + R"(],"openURL":""})",
         "days[1].weekTotal: wrong type: expected a number"},
        {R"({"openURL":"","days":[)" + badDay + "]}"},
        {R"({"days":[)" + day + R"(],"openURL":""})"},
        {R"({"days":[)" + badDay + R"(],"extra":tru})"},
        {R"({"days":[)" + badDay + R"(],"extra":1e400})"},
        {R"({"days":[)" + badDay + R"(],"extra":123456789012345678901234567890})"},
        {R"({"days":[)" + badDay + R"(],"extra":"\x"})"},
        {R"({"days":[)" + badDay + ",\"\xff\"]}"},
        {R"({"days":[)" + replaced(day, R"("weekDone":1)", R"("weekDone":-9223372036854775808.0)") +
         R"(],"extra":-9223372036854775809})"},
        {R"({"days":[)" + replaced(day, R"("weekDone":1)", R"("weekDone":-9223372036854775808.0)") + "]}", ""},
        {R"({"days":[)" + replaced(day, R"("kind":"workout")", R"("kind":"workout","kind":"nope")") + "]}", ""},
        {R"({"extra":)" + deep1010 + R"(,"days":[]})"},
        {R"({"days":[)" + replaced(day, "}", R"(,"extra":)" + deep1010 + "}") + "]}"},
        {R"({"extra":)" + deep1030 + R"(,"days":[]})"},
        {R"({"days":[)" + badDay + R"(],"extra":)" + deep1030 + "}"},
        {"[]"},
        {R"("days")"},
        {""},
        {"   "},
        {R"({"days":[)"},
    };
    // Around the depth limit of the whole document, for a value inside a day.
    for (std::size_t depth = 1018; depth <= 1024; ++depth) {
        const std::string nested = std::string(depth, '[') + std::string(depth, ']');
        EXPECT_EQ(decoded(R"({"days":[)" + replaced(day, "}", R"(,"extra":)" + nested + "}") + "]}").ok(),
                  depth <= 1021);
    }
    for (const Case& c : cases) {
        const auto snapshot = decoded(c.json);
        if (!c.outcome) continue;
        EXPECT_EQ(snapshot ? "" : snapshot.error().description(), *c.outcome) << c.json;
    }
}

// Whether the days of the document are decoded one at a time, rather than left to the whole parse.
// Either path gives the same record or failure, so only this (and the process's memory) shows a
// day-by-day reader that loses its place in the text and hands every document back.
bool decodedDayByDay(std::string_view json) {
    const auto ignore = [](void*, platform::json::ObjectReader&) {};
    const platform::json::StreamedArrayVisits visits{nullptr, [](void*, std::size_t) {}, ignore, ignore};
    return platform::json::readDocumentStreamingArray(platform::json::DocumentText{json}, "days", visits).has_value();
}

TEST(TodaySnapshotCodec, DaysAreDecodedOneAtATimeWhereverTheTextAllowsIt) {
    const std::string day = R"({"date":1767571200,"kind":"workout","eyebrow":"W","title":"T","detail":"D",)"
                            R"("shortDetail":"S","photo":"chalk","weekDone":1,"weekTotal":3})";
    const std::string badDay = replaced(day, R"("weekTotal":3)", R"("weekTotal":"3")");
    const std::string nested = R"({"a":[[{"b":[]}],{}],"c":[[],[[]]]})";
    const std::string dayByDay[] = {
        fileWithDay(),
        fileWithDay("", R"(,"openURL":"tarnwell://today")"),
        R"({"days":[]})",
        R"({"openURL":"tarnwell://today","days":[)" + day + "," + day + "]}",
        "{\n  \"days\" : [\n    " + day + " ,\n " + day + "\n  ]\n}\n",
        // Escapes, brackets and quotes inside texts, in keys and in values, before and inside the days.
        R"({"x":"]}\"{[","days":[)" + replaced(day, R"("title":"T")", R"("title":"a \"[{\" \\")") + "]}",
        R"({"d\u0061ys":[)" + replaced(day, R"("eyebrow":"W")", R"("eyebrow":"\\\"\/\b\f\n\r\t\u00e9\ud83d\ude00")") +
            "]}",
        R"({"days":[)" + replaced(day, R"("detail":"D")", R"("detail":"\\")") + "," + day + "]}",
        R"({"days":[)" + replaced(day, R"("detail":"D")", R"("det\"ail":"}]","detail":"D")") + "]}",
        // Values nested inside a day and beside the days.
        R"({"days":[)" + replaced(day, "}", R"(,"extra":)" + nested + "}") + "," + day + R"(],"more":)" + nested + "}",
        R"({"before":)" + nested + R"(,"days":[)" + day + "]}",
        // Decoded one at a time, and failing so.
        R"({"days":[)" + day + "," + badDay + "]}",
        R"({"days":[null]})",
        R"({"days":[)" + day + R"(],"openURL":""})",
    };
    for (const std::string& json : dayByDay) {
        EXPECT_TRUE(decodedDayByDay(json)) << json;
        (void)decoded(json);
    }
    const std::string wholeParse[] = {
        R"({"days":[]} x)",
        R"({"days":[)",
        R"({"days":[)" + badDay + R"(],"extra":1e400})",
        R"({"days":[)" + badDay + R"(],"extra":123456789012345678901234567890})",
        R"({"days":[)" + badDay + ",\"\xff\"]}",
        R"({"extra":)" + std::string(1030, '[') + std::string(1030, ']') + R"(,"days":[]})",
    };
    for (const std::string& json : wholeParse) {
        EXPECT_FALSE(decodedDayByDay(json)) << json;
        (void)decoded(json);
    }
}

TEST(TodaySnapshotCodec, ColourZeroIsBlackNotAbsent) {
    const auto black = decoded(replaced(fileWithDay(), R"("colour":16686387)", R"("colour":0)"));
    EXPECT_EQ(black.value().days[0].colour, 0u);
    const auto none = decoded(replaced(fileWithDay(), R"("colour":16686387,)", ""));
    EXPECT_FALSE(none.value().days[0].colour);
}

TEST(TodaySnapshotCodec, EncodesTheSameKeysAndReadsBackEqual) {
    const std::string file = fileWithDay("", R"(,"openURL":"tarnwell://workout?owner=a")");
    const auto snapshot = decoded(file);
    ASSERT_TRUE(snapshot);
    const std::optional<std::string> encoded = encode(snapshot.value());
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded, file);
    EXPECT_EQ(decoded(*encoded).value(), snapshot.value());

    TodayWidgetSnapshot noColour = snapshot.value();
    noColour.days[0].colour.reset();
    noColour.openURL.reset();
    EXPECT_EQ(encode(noColour)->find("colour"), std::string::npos);
    EXPECT_EQ(encode(noColour)->find("openURL"), std::string::npos);
}

}  // namespace
}  // namespace tarnwell
