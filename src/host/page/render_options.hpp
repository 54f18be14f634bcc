#pragma once

#include "host/html/html_renderer.hpp"
#include "platform/environment.hpp"

namespace tarnwell::host {

// For the served gallery: bundle images by address under `bundle/`; buttons ask the server.
HTMLRenderOptions servedRenderOptions(platform::Date now);

// For a page that stands alone: bundle images inside it as data URLs, and each button's answer
// performed while the page is made and written into it.
HTMLRenderOptions standaloneRenderOptions(const platform::Environment& environment);

}  // namespace tarnwell::host
