#pragma once

#include <string_view>

namespace tarnwell::host {

// The CSS that the rendered view descriptions (html_renderer.hpp) and the preview page rely on.
std::string_view previewStylesheet();

}  // namespace tarnwell::host
