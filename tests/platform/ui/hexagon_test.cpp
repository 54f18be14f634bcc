#include "platform/ui/hexagon.hpp"

#include <gtest/gtest.h>

namespace tarnwell::ui {
namespace {

TEST(Hexagon, CornersFollowTheRectangle) {
    using Corners = std::array<Point, 6>;
    EXPECT_EQ(hexagonOutline({0, 0, 12, 11}), (Corners{{{3, 0}, {9, 0}, {12, 5.5}, {9, 11}, {3, 11}, {0, 5.5}}}));
    EXPECT_EQ(hexagonOutline({0, 0, 11, 10}),
              (Corners{{{2.75, 0}, {8.25, 0}, {11, 5}, {8.25, 10}, {2.75, 10}, {0, 5}}}));
    EXPECT_EQ(hexagonOutline({10, 20, 4, 2}), (Corners{{{11, 20}, {13, 20}, {14, 21}, {13, 22}, {11, 22}, {10, 21}}}));
}

}  // namespace
}  // namespace tarnwell::ui
