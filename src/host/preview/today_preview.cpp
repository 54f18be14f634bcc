#include "host/preview/today_preview.hpp"

#include "host/html/date_label.hpp"
#include "host/html/device_frames.hpp"
#include "today/today_widget.hpp"

namespace tarnwell::host {

std::vector<PreviewItem> todayPreviewItems(const std::vector<TodayEntry>& entries,
                                           const std::vector<platform::WidgetFamily>& families,
                                           const platform::Environment& environment, const HTMLRenderOptions& options) {
    const TodayWidget widget;
    std::vector<PreviewItem> items;
    for (const TodayEntry& entry : entries) {
        PreviewItem item;
        item.label = "From " + dateLabel(entry.date, environment.calendar) + (entry.day ? "" : ", no planned day");
        for (const platform::WidgetFamily family : families) {
            item.frames.push_back(widgetFrame(family, widget.content(entry, family, environment), options));
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace tarnwell::host
