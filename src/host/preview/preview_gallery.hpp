#pragma once

#include "host/html/html_renderer.hpp"
#include "host/preview/activity_preview.hpp"
#include "host/preview/preview_page.hpp"
#include "platform/environment.hpp"

#include <string>
#include <vector>

namespace tarnwell::host {

// What one request of the gallery asks for besides the environment.
struct GalleryRequest {
    // Live Activity state files, read afresh.
    std::vector<std::string> stateFiles;
    ActivityShown shown;
    // The moment the states are shown at, when it is not the environment's.
    std::optional<platform::Date> statesMoment;
    // How the Today widget is rendered.
    WidgetRenderingMode widgetRendering = WidgetRenderingMode::fullColor;
    // Each state's row carries its file's text for the served gallery's editor.
    bool editable = false;
    // The Today widget's families, in order.
    std::vector<platform::WidgetFamily> families{platform::WidgetFamily::systemSmall,
                                                 platform::WidgetFamily::systemMedium};
};

// Every presentation the gallery shows: the Today widget's timeline from the container in both
// families, and the Live Activity of each state file.
std::vector<PreviewSection> gallerySections(const platform::Environment& environment, const GalleryRequest& request,
                                            const HTMLRenderOptions& options);

}  // namespace tarnwell::host
