#include "platform/ui/element_json.hpp"
#include "platform/json/writer.hpp"
#include "platform/ui/elements.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

namespace tarnwell::ui {
namespace {

TEST(ElementJSON, WritesKindsFieldsModifiersAndChildrenInOrder) {
    const Element tree =
        vstack(HorizontalAlignment::leading, 10,
               {text("Bench press") | font(Font::named("DINCondensed-Bold", 26)) | lineLimit(1) | padding(Edge::top, 5),
                timerText(platform::Date{100}, platform::Date{190.5}, {.countsDown = true}) |
                    accessibilityLabel("Rest remaining"),
                spacer()}) |
        padding(Edge::all, 16);
    EXPECT_EQ(toJSON(tree),
              R"({"kind":"vstack","alignment":"leading","spacing":10,)"
              R"("modifiers":[{"kind":"padding","edges":["top","leading","bottom","trailing"],"length":16}],)"
              R"("children":[{"kind":"text","text":"Bench press","modifiers":[)"
              R"({"kind":"font","family":"DINCondensed-Bold","size":26,"weight":"regular","design":"default"},)"
              R"({"kind":"lineLimit","lines":1},{"kind":"padding","edges":["top"],"length":5}]},)"
              R"({"kind":"timer","start":100,"end":190.5,"countsDown":true,"showsHours":true,)"
              R"("accessibilityLabel":"Rest remaining"},{"kind":"spacer"}]})");
}

TEST(ElementJSON, ControlsShapesAndColours) {
    const Element tick = button("TarnwellWorkoutActivityIntent", R"({"action":"completeSet"})",
                                symbolImage("checkmark") |
                                    background(filledShape(Shape::Kind::roundedRectangle, Colour::rgb255(255, 0, 51),
                                                           13, Shape::CornerStyle::continuous))) |
                         plainButtonStyle();
    EXPECT_EQ(
        toJSON(tick),
        R"({"kind":"button","intent":"TarnwellWorkoutActivityIntent","payload":"{\"action\":\"completeSet\"}",)"
        R"("modifiers":[{"kind":"buttonStyle","style":"plain"}],"children":[{"kind":"image","systemName":"checkmark",)"
        R"("modifiers":[{"kind":"background","content":{"kind":"shape","shape":"roundedRectangle",)"
        R"("fill":{"red":1,"green":0,"blue":0.2,"opacity":1},"cornerRadius":13,"cornerStyle":"continuous"}}]}]})");
    EXPECT_EQ(
        toJSON(link("tarnwell://workout?owner=a", bundleImage("TodayPhoto"))),
        R"({"kind":"link","url":"tarnwell://workout?owner=a","children":[{"kind":"image","name":"TodayPhoto"}]})");
    EXPECT_EQ(toJSON(filledShape(Shape::Kind::hexagon, Colour::grey255(0))),
              R"({"kind":"shape","shape":"hexagon","fill":{"red":0,"green":0,"blue":0,"opacity":1}})");
}

TEST(ElementJSON, UnboundedLengthsAreSpelledOut) {
    const Element wide = empty() | flexibleFrame({.maxWidth = infinity, .minHeight = 30});
    EXPECT_EQ(toJSON(wide), R"({"kind":"empty","modifiers":[{"kind":"flexibleFrame","maxWidth":"infinity",)"
                            R"("minHeight":30,"alignment":"center"}]})");
    EXPECT_EQ(toJSON(empty() | relativeFrame(std::nan(""), 1)),
              R"({"kind":"empty","modifiers":[{"kind":"relativeFrame","widthFraction":null,"heightFraction":1,)"
              R"("alignment":"center"}]})");
}

// Colours come back again and again in one call, more kinds of them than are kept written out, and
// some that differ only in the sign of a zero: each is written as itself every time.
TEST(ElementJSON, ColoursAreWrittenTheSameEveryTime) {
    const struct {
        Colour colour;
        std::string_view fill;
    } cases[] = {
        {Colour::rgb255(29, 29, 29, 0.92),
         R"({"red":0.11372549019607843,"green":0.11372549019607843,"blue":0.11372549019607843,"opacity":0.92})"},
        {{0, 0, 0, 1}, R"({"red":0,"green":0,"blue":0,"opacity":1})"},
        {{-0.0, 0, 0, 1}, R"({"red":-0.0,"green":0,"blue":0,"opacity":1})"},
        {{0, 0, -0.0, 1}, R"({"red":0,"green":0,"blue":-0.0,"opacity":1})"},
        {{infinity, std::nan(""), -infinity, 0.5}, R"({"red":"infinity","green":null,"blue":null,"opacity":0.5})"},
        {{1e300, -2.5, 1 / 3.0, 0.001}, R"({"red":1e+300,"green":-2.5,"blue":0.3333333333333333,"opacity":0.001})"},
        {{-1.7976931348623157e308, -2.2250738585072014e-308, -5e-324, -0.30000000000000004},
         R"({"red":-1.7976931348623157e+308,"green":-2.2250738585072014e-308,"blue":-5e-324,)"
         R"("opacity":-0.30000000000000004})"},
        {Colour::rgb255(124, 209, 27), R"({"red":0.48627450980392156,"green":0.8196078431372549,)"
                                       R"("blue":0.10588235294117647,"opacity":1})"},
        {Colour::grey255(255, 0.62), R"({"red":1,"green":1,"blue":1,"opacity":0.62})"},
        {Colour::grey255(255, 0.78), R"({"red":1,"green":1,"blue":1,"opacity":0.78})"},
        {Colour::grey255(250), R"({"red":0.9803921568627451,"green":0.9803921568627451,)"
                               R"("blue":0.9803921568627451,"opacity":1})"},
    };
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // Forwards, then backwards, then every other one first.
            const std::size_t at = round == 0 ? i : round == 1 ? std::size(cases) - 1 - i : (2 * i) % std::size(cases);
            const auto& [colour, fill] = cases[at];
            EXPECT_EQ(toJSON(filledShape(Shape::Kind::rectangle, colour)),
                      R"({"kind":"shape","shape":"rectangle","fill":)" + std::string(fill) + "}")
                << "case " << at << ", round " << round;
        }
    }
    // More colours than are kept, twice over: each comes back written as the writer writes its
    // numbers, whether it was kept or had to be written again.
    for (int round = 0; round < 2; ++round) {
        for (int level = 0; level < 40; ++level) {
            const std::string part = platform::json::numberText(level / 255.0);
            EXPECT_EQ(toJSON(filledShape(Shape::Kind::rectangle, Colour::grey255(level))),
                      R"({"kind":"shape","shape":"rectangle","fill":{"red":)" + part + R"(,"green":)" + part +
                          R"(,"blue":)" + part + R"(,"opacity":1}})")
                << "level " << level << ", round " << round;
        }
    }
}

// Buttons come back with the same payloads, more of them than are kept written out: each payload is
// written as the writer writes that text, every time, from a thread's first button on.
TEST(ElementJSON, PayloadsAreWrittenTheSameEveryTime) {
    const std::string payloads[] = {
        "",
        R"({"action":"skipRest","ownerID":"owner-5c2e","restDeadline":760001290.5})",
        R"({"action":"addRest","ownerID":"owner-5c2e","restDeadline":760001290.5})",
        std::string("quote \" backslash \\ tab \t nul ") + '\0' + " end",
        "caf\xC3\xA9 \xFF\xFE broken \xE2\x82",
        std::string(5000, 'x') + "\"",
        "{}",
    };
    std::thread([&] {
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < std::size(payloads); ++i) {
                const std::size_t at = round == 1 ? std::size(payloads) - 1 - i : (3 * i) % std::size(payloads);
                platform::json::Writer expected;
                expected.string(payloads[at]);
                EXPECT_EQ(toJSON(button("Intent", payloads[at], text("a"))),
                          R"({"kind":"button","intent":"Intent","payload":)" + std::string(expected.text()) +
                              R"(,"children":[{"kind":"text","text":"a"}]})")
                    << "payload " << at << ", round " << round;
            }
        }
    }).join();
}

}  // namespace
}  // namespace tarnwell::ui
