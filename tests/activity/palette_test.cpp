/*
 * Pins the exact channel values of the activity's colours and the corner points of its hexagon, so
 * that other tests can use palette calls as expected values.
 */
#include "activity/palette.hpp"
#include "activity/activity_hexagon.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(Palette, FixedColours) {
    EXPECT_EQ(palette::nearBlack(), ui::Colour::rgb255(0x1D, 0x1D, 0x1D));
    EXPECT_EQ(palette::nearWhite(), ui::Colour::rgb255(0xFA, 0xFA, 0xFA));
    EXPECT_EQ(palette::white62(), (ui::Colour{1, 1, 1, 0.62}));
    EXPECT_EQ(palette::white78(), (ui::Colour{1, 1, 1, 0.78}));
    EXPECT_EQ(palette::white9(), (ui::Colour{1, 1, 1, 0.09}));
    EXPECT_EQ(palette::black(), (ui::Colour{0, 0, 0, 1}));
    EXPECT_EQ(palette::green(), ui::Colour::rgb255(0x7C, 0xD1, 0x1B));
    // Made once: every call hands out the same value.
    EXPECT_EQ(&palette::green(), &palette::green());
}

TEST(ActivityHexagon, IsTheSharedOutlineFilledAsAShape) {
    using Corners = std::array<ui::Point, 6>;
    // Corners are compared in order, starting at (3, 0). In a box 12 wide and 11 high the flat
    // edges run from x = 3 to x = 9, and the side points sit at half the height, 11 / 2 = 5.5.
    EXPECT_EQ(ActivityHexagon{}.path({0, 0, 12, 11}),
              (Corners{{{3, 0}, {9, 0}, {12, 5.5}, {9, 11}, {3, 11}, {0, 5.5}}}));
    const ui::Element filled = ActivityHexagon{}.filled(palette::green());
    const auto& shape = std::get<ui::Shape>(filled.content);
    EXPECT_EQ(shape.kind, ui::Shape::Kind::hexagon);
    EXPECT_EQ(shape.fill, palette::green());
}

}  // namespace
}  // namespace tarnwell
