#pragma once

// Cuts a picture down to the smallest box that holds every pixel that is not fully transparent, so
// that a screenshot taken in a window larger than its content keeps only the content.

#include "platform/result.hpp"

#include <string>
#include <string_view>

namespace tarnwell::host {

struct PNGCrop {
    // The cropped picture, as PNG bytes, and its size in pixels.
    std::string png;
    unsigned width = 0;
    unsigned height = 0;
    // The box touches the edge of the original picture: its content may go on past it.
    bool touchesEdge = false;
};

// The cropped picture, or why there is none: a PNG that cannot be read, or one with no pixel that
// is not fully transparent.
platform::Result<PNGCrop, std::string> cropToOpaquePixels(std::string_view png);

}  // namespace tarnwell::host
