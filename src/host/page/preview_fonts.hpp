#pragma once

// The open fonts that stand in for the phone's on the preview page: Inter for the system font and
// Roboto Condensed Bold for "DINCondensed-Bold", from Debian's fonts-inter-variable and
// fonts-roboto-unhinted. Without them the page falls back to the browser's own fonts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::host {

enum class FontSource {
    // `url(fonts/NAME)`, for the preview server to answer.
    served,
    // The font files inside the CSS as Base64, for a page that stands alone.
    embedded,
};

// The `@font-face` rules of the two families the stylesheet names.
std::string fontFaceCSS(FontSource source);

// The bytes of a served font by its name in `fonts/` ("system.ttf", "condensed.ttf"); none for
// any other name or a font that is not installed.
std::optional<std::string> servedFont(std::string_view name);

// Where the stand-in fonts are installed; what `fontFaceCSS` writes depends on whether they are.
std::vector<std::string_view> standInFontFiles();

}  // namespace tarnwell::host
