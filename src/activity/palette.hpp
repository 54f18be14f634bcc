#pragma once

// The fixed colours of the Live Activity. Each is made once per process, on first use. The colour
// that follows the user's choice is accentColour (shell/shared_container.hpp); these never do.

#include "platform/ui/colour.hpp"

namespace tarnwell::palette {

// 1D1D1D: the lock screen's background.
const ui::Colour& nearBlack();
// FAFAFA: main texts and the system's own action.
const ui::Colour& nearWhite();
// White at opacity 0.62: secondary texts.
const ui::Colour& white62();
// White at opacity 0.78.
const ui::Colour& white78();
// White at opacity 0.09: the track of the sets bar.
const ui::Colour& white9();
const ui::Colour& black();
// 7CD11B, the green accent: the workout hexagons, whatever the accent.
const ui::Colour& green();

}  // namespace tarnwell::palette
