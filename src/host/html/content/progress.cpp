#include "host/html/content/boxes.hpp"

#include "host/html/css_values.hpp"
#include "host/html/timer_values.hpp"

namespace tarnwell::host {

Box progressBox(const ui::TimerProgress& progress, const TextEnvironment& environment, platform::Date now) {
    Box box;
    box.classes = "progress";
    const std::string percent = cssNumber(progressFractionAt(progress, now) * 100);
    box.attributes = attribute("role", "progressbar") + attribute("aria-valuemin", "0") +
                     attribute("aria-valuemax", "100") + attribute("aria-valuenow", percent) + " data-progress" +
                     dateAttribute("data-start", progress.start) + dateAttribute("data-end", progress.end) +
                     attribute("data-counts-down", progress.countsDown ? "true" : "false");
    const std::string tint = environment.tint ? cssColour(*environment.tint) : "var(--default-tint)";
    box.inner = "<div" + attribute("class", "progress-fill") +
                attribute("style", "width:" + percent + "%;background:" + tint + ";") + "></div>";
    box.greed.horizontal = true;
    return box;
}

}  // namespace tarnwell::host
