#pragma once

namespace tarnwell::ui {

// An sRGB colour; each component from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    // A colour from components written as whole numbers out of 255.
    static constexpr Colour rgb255(int red, int green, int blue, double opacity = 1) {
        return {red / 255.0, green / 255.0, blue / 255.0, opacity};
    }
    static constexpr Colour grey255(int level, double opacity = 1) { return rgb255(level, level, level, opacity); }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace tarnwell::ui
