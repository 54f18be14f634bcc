#pragma once

#include "host/html/html_renderer.hpp"
#include "host/preview/preview_page.hpp"
#include "platform/environment.hpp"

#include <string>
#include <vector>

namespace tarnwell::host {

// What one request of the gallery asks for besides the environment.
struct GalleryRequest {
    // Live Activity state files, read afresh.
    std::vector<std::string> stateFiles;
    // The widget host considers the published states out of date.
    bool stale = false;
};

// Every presentation the gallery shows: the Today widget's timeline from the container in both
// families, and the Live Activity of each state file.
std::vector<PreviewSection> gallerySections(const platform::Environment& environment, const GalleryRequest& request,
                                            const HTMLRenderOptions& options);

}  // namespace tarnwell::host
