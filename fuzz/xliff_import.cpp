// A translator's XLIFF file, as `strings import` reads it and turns it into tables.

#include "fuzz_check.hpp"
#include "platform/strings_table.hpp"
#include "text/strings_document.hpp"
#include "text/strings_exchange.hpp"
#include "text/xliff.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

using namespace tarnwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::variant<Translation, XliffError> read = readXliff(text);
    if (!std::holds_alternative<Translation>(read)) return 0;
    const Translation& translation = std::get<Translation>(read);

    if (!textXMLCannotCarry(translation)) {
        const std::variant<Translation, XliffError> again = readXliff(xliffText(translation));
        fuzz::require(std::holds_alternative<Translation>(again) && std::get<Translation>(again) == translation,
                      "a translation written out reads back the same");
    }

    const auto tables = tablesFrom(translation, {});
    if (!std::holds_alternative<std::vector<NamedStringsTable>>(tables)) return 0;
    for (const NamedStringsTable& table : std::get<std::vector<NamedStringsTable>>(tables)) {
        const std::string written = stringsDocumentText(table.document);
        const std::optional<platform::StringsTable> entries = platform::parseStringsTable(written);
        fuzz::require(entries.has_value(), "an imported table is a table");
        for (const StringsDocument::Entry& entry : table.document.entries) {
            const auto found = entries->find(entry.key);
            fuzz::require(found != entries->end() && found->second == entry.value, "an imported table holds its texts");
        }
    }
    return 0;
}
