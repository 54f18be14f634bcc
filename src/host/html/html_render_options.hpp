#pragma once

#include "platform/date.hpp"
#include "platform/ui/element.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::host {

// How the phone renders a widget: in its own colours, or tinted, as on a tinted home screen, where
// the elements of the accent group take the tint and everything else turns monochrome.
enum class WidgetRenderingMode { fullColor, accented };

struct HTMLRenderOptions {
    // The moment the page shows: timers and progress bars start from it, and the page script
    // advances them from there.
    platform::Date now;
    WidgetRenderingMode renderingMode = WidgetRenderingMode::fullColor;
    // The widget host draws a placeholder entry redacted: its texts and images as grey shapes.
    bool redacted = false;
    // The address of a bundle image by name ("TodayPhoto"), for `<img src>`; none draws no image.
    std::function<std::string(std::string_view name)> imageAddress;
    // The host's answer to a button's intent, for a page that cannot ask the host (a standalone
    // file); none, or no answer, and the page script posts the payload to the host.
    std::function<std::optional<std::string>(const ui::Button& button)> intentMessage;
};

}  // namespace tarnwell::host
