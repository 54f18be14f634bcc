#pragma once

// The places a phone shows the extension's presentations, at its sizes in points: the small and
// medium home-screen widgets, the Live Activity on the lock screen, and the expanded, compact and
// minimal Dynamic Island. Each frame draws the rendered view as the phone would place it, with the
// widget settings of the view's root (background, tap address) applied by the frame.

#include "host/html/html_renderer.hpp"
#include "platform/ui/element.hpp"
#include "platform/widget_family.hpp"

#include <optional>
#include <string>

namespace tarnwell::host {

struct FrameSize {
    // 0: the content's own width.
    double width = 0;
    // None: the content's own height, up to `maximumHeight`.
    std::optional<double> height;
    std::optional<double> maximumHeight;
};

FrameSize widgetSize(platform::WidgetFamily family);
FrameSize lockScreenSize();
FrameSize expandedIslandSize();

// What the root of a presentation asks of the frame around it.
struct PresentationSettings {
    std::optional<ui::Colour> containerBackground;
    std::optional<ui::Colour> activityBackgroundTint;
    std::optional<std::string> widgetURL;
};

PresentationSettings presentationSettings(const ui::Element& root);

std::string widgetFrame(platform::WidgetFamily family, const ui::Element& view, const HTMLRenderOptions& options);

std::string lockScreenFrame(const ui::Element& view, const HTMLRenderOptions& options);

// What the Dynamic Island's presentations share: the tap address and the tint of the island's
// thin outline.
struct IslandSettings {
    std::optional<std::string> widgetURL;
    std::optional<ui::Colour> keylineTint;
};

std::string expandedIslandFrame(const ui::Element& leading, const ui::Element& trailing, const ui::Element& bottom,
                                const IslandSettings& settings, const HTMLRenderOptions& options);
std::string compactIslandFrame(const ui::Element& leading, const ui::Element& trailing, const IslandSettings& settings,
                               const HTMLRenderOptions& options);
std::string minimalIslandFrame(const ui::Element& minimal, const IslandSettings& settings,
                               const HTMLRenderOptions& options);

}  // namespace tarnwell::host
