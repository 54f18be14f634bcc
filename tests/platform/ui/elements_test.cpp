#include "platform/ui/elements.hpp"

#include <gtest/gtest.h>

namespace tarnwell::ui {
namespace {

TEST(Elements, ModifiersApplyInOrderAndOrderMatters) {
    const Element paddedThenFramed = text("x") | padding(Edge::top, 5) | frame(10, 10);
    const Element framedThenPadded = text("x") | frame(10, 10) | padding(Edge::top, 5);
    EXPECT_FALSE(paddedThenFramed == framedThenPadded);
    ASSERT_EQ(paddedThenFramed.modifiers.size(), 2u);
    EXPECT_EQ(std::get<Padding>(paddedThenFramed.modifiers[0]), (Padding{Edge::top, 5}));
    EXPECT_EQ(std::get<Frame>(paddedThenFramed.modifiers[1]), (Frame{10, 10, Alignment::center}));
}

// A named element that is given a modifier keeps what it is, unless it is given up or modified in
// place; a label given in place is kept with the modifiers before and after it.
TEST(Elements, ANamedElementKeepsWhatItIsUnlessGivenUpOrModifiedInPlace) {
    const Element named = text("x") | lineLimit(1);
    const Element framed = named | frame(10, 10) | accessibilityLabel("framed") | accessibilityCombined();
    EXPECT_EQ(named, text("x") | lineLimit(1));
    EXPECT_EQ(framed.modifiers.size(), 2u);
    EXPECT_EQ(framed.accessibilityLabel, "framed");
    EXPECT_TRUE(framed.accessibilityCombined);

    Element changing = text("y");
    changing |= padding(Edge::all, 2);
    changing |= accessibilityLabel("y");
    changing |= frame(4, 4);
    EXPECT_EQ(changing, text("y") | padding(Edge::all, 2) | accessibilityLabel("y") | frame(4, 4));

    Element given = text("z") | lineLimit(2);
    const Element taken = std::move(given) | frame(1, 1);
    EXPECT_EQ(taken, text("z") | lineLimit(2) | frame(1, 1));
}

TEST(Elements, TreesCompareByValue) {
    auto tree = [](std::string label) {
        return vstack(HorizontalAlignment::leading, 10,
                      {text("a") | font(Font::system(13, Font::Weight::semibold)),
                       button("Intent", "{}", symbolImage("checkmark")) | accessibilityLabel(std::move(label))});
    };
    EXPECT_EQ(tree("Complete set"), tree("Complete set"));
    EXPECT_FALSE(tree("Complete set") == tree("Skip"));
    EXPECT_FALSE((text("a") | background(filledShape(Shape::Kind::capsule, Colour::grey255(1)))) ==
                 (text("a") | background(filledShape(Shape::Kind::capsule, Colour::grey255(2)))));
}

TEST(Elements, AccessibilityIsAPropertyOfTheElementNotAModifier) {
    const Element element = hstack(VerticalAlignment::center, std::nullopt, {}) | accessibilityLabel("Rest timer") |
                            accessibilityCombined();
    EXPECT_EQ(element.accessibilityLabel, "Rest timer");
    EXPECT_TRUE(element.accessibilityCombined);
    EXPECT_TRUE(element.modifiers.empty());
}

TEST(Elements, EdgesCombine) {
    EXPECT_TRUE(contains(Edge::horizontal, Edge::leading));
    EXPECT_TRUE(contains(Edge::all, Edge::vertical));
    EXPECT_FALSE(contains(Edge::top | Edge::leading, Edge::bottom));
}

}  // namespace
}  // namespace tarnwell::ui
