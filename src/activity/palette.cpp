#include "activity/palette.hpp"

namespace tarnwell::palette {

namespace {

struct Palette {
    ui::Colour nearBlack = ui::Colour::grey255(29);
    ui::Colour nearWhite = ui::Colour::grey255(250);
    ui::Colour white62 = ui::Colour::grey255(255, 0.62);
    ui::Colour white78 = ui::Colour::grey255(255, 0.78);
    ui::Colour white9 = ui::Colour::grey255(255, 0.09);
    ui::Colour black = ui::Colour::grey255(0);
    ui::Colour green = ui::Colour::rgb255(124, 209, 27);
};

const Palette& colours() {
    static const Palette palette;
    return palette;
}

}  // namespace

const ui::Colour& nearBlack() {
    return colours().nearBlack;
}
const ui::Colour& nearWhite() {
    return colours().nearWhite;
}
const ui::Colour& white62() {
    return colours().white62;
}
const ui::Colour& white78() {
    return colours().white78;
}
const ui::Colour& white9() {
    return colours().white9;
}
const ui::Colour& black() {
    return colours().black;
}
const ui::Colour& green() {
    return colours().green;
}

}  // namespace tarnwell::palette
