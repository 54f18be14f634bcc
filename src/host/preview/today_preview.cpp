#include "host/preview/today_preview.hpp"

#include "host/html/date_label.hpp"
#include "host/html/device_frames.hpp"
#include "today/today_widget.hpp"

namespace tarnwell::host {

std::vector<PreviewItem> todayPreviewItems(TodayRequest request, bool preview,
                                           const std::vector<platform::WidgetFamily>& families,
                                           const platform::Environment& environment, HTMLRenderOptions options) {
    const TodayWidget widget;
    options.redacted = request == TodayRequest::placeholder;
    std::vector<PreviewItem> items;
    for (const TodayEntry& entry : todayEntries(request, preview, environment)) {
        PreviewItem item;
        item.entryDate = entry.date;
        item.label = "From " + dateLabel(entry.date, environment.calendar) + (entry.day ? "" : ", no planned day");
        item.shortLabel = shortDateLabel(entry.date, environment.calendar) + (entry.day ? "" : " (no day)");
        for (const platform::WidgetFamily family : families) {
            item.frames.push_back(widgetFrame(family, widget.content(entry, family, environment), options));
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace tarnwell::host
