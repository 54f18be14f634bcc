#include "host/cli/enum_choice.hpp"

#include "contracts/document_schema.hpp"
#include "platform/widget_family.hpp"

namespace tarnwell::host {

CLI::Validator widgetFamilyChoice() {
    return enumChoice<platform::WidgetFamily>(
        {{"small", platform::WidgetFamily::systemSmall}, {"medium", platform::WidgetFamily::systemMedium}});
}

CLI::Validator contractDocumentChoice() {
    std::vector<std::pair<std::string_view, contracts::ContractDocument>> names;
    for (const std::string_view name : contracts::contractDocumentNames) {
        if (const auto document = contracts::contractDocumentNamed(name)) names.emplace_back(name, *document);
    }
    return enumChoice(names);
}

}  // namespace tarnwell::host
