#include "today/today_widget.hpp"

#include "platform/bundle/localized_string.hpp"
#include "platform/ui/elements.hpp"
#include "today/today_widget_card.hpp"

namespace tarnwell {

namespace {

const ui::Colour& widgetBackground() {
    static const ui::Colour grey = ui::Colour::grey255(34);
    return grey;
}

}  // namespace

ui::Element TodayWidgetEntryView::body(const platform::Environment& environment) const {
    return TodayWidgetCard{entry.day.copied(), family == platform::WidgetFamily::systemSmall, todayPhoto}.body(
        environment);
}

std::string TodayWidget::displayName(const platform::Environment& environment) const {
    return platform::localizedString(environment, "Today's workout");
}

std::string TodayWidget::description(const platform::Environment& environment) const {
    return platform::localizedString(environment, "The workout your plan has for today.");
}

std::vector<platform::WidgetFamily> TodayWidget::supportedFamilies() const {
    return {platform::WidgetFamily::systemSmall, platform::WidgetFamily::systemMedium};
}

ui::Element TodayWidget::content(const TodayEntry& entry, platform::WidgetFamily family,
                                 const platform::Environment& environment) const {
    ui::Element view = TodayWidgetEntryView{entry, family}.body(environment) |
                       ui::containerBackground(widgetBackground(), ui::Alignment::center);
    if (entry.openURL) view |= ui::widgetURL(entry.openURL->absoluteString);
    return view;
}

}  // namespace tarnwell
