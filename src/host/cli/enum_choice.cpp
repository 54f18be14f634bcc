#include "host/cli/enum_choice.hpp"

#include "platform/widget_family.hpp"

namespace tarnwell::host {

CLI::Validator widgetFamilyChoice() {
    return enumChoice<platform::WidgetFamily>(
        {{"small", platform::WidgetFamily::systemSmall}, {"medium", platform::WidgetFamily::systemMedium}});
}

}  // namespace tarnwell::host
