#pragma once

// The preview page's script and stylesheet, written in assets/preview.js with its modules in
// assets/modules/ and in assets/preview.css, and built into the program (embed_asset.cmake). The script keeps timer
// texts and progress bars current from their date ranges, shrinks texts down to their minimum scale factor to fit,
// shows where links lead, and asks the host to perform a tapped button's intent, showing the message it answers. The
// stylesheet is what the rendered view descriptions (html_renderer.hpp) and the page rely on.

#include <optional>
#include <string_view>

namespace tarnwell::host {

// The script as one classic script, its modules joined (join_script.cmake), for a page that stands
// alone.
std::string_view previewScript();
// A file of the script as it is, by its path under assets/ ("preview.js", "modules/clock.js"), for
// the served page, which loads it as modules; none for any other path.
std::optional<std::string_view> previewScriptFile(std::string_view path);
std::string_view previewStylesheet();
// What a picture's page (picture_page.hpp) adds to the stylesheet.
std::string_view pictureStylesheet();

// The paths under which the preview server answers them.
inline constexpr std::string_view previewScriptPath = "/preview.js";
inline constexpr std::string_view previewStylesheetPath = "/preview.css";
// The served fonts' @font-face rules.
inline constexpr std::string_view previewFontsPath = "/fonts.css";

struct PreviewAsset {
    std::string_view contentType;
    std::string_view bytes;
};

// A file of the script or the stylesheet by its path ("preview.js", "modules/clock.js",
// "preview.css"); none for any other path.
std::optional<PreviewAsset> previewAsset(std::string_view file);

}  // namespace tarnwell::host
