#pragma once

// A ".strings" table as a translator sees it: its entries in order, each with its comment, and the
// comment that heads the file. Writing it back gives the layout the project's tables use.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

struct StringsDocument {
    struct Entry {
        // The translator's comment, without its delimiters; lines after the first unindented.
        std::optional<std::string> comment;
        std::string key;
        std::string value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::optional<std::string> header;
    std::vector<Entry> entries;

    friend bool operator==(const StringsDocument&, const StringsDocument&) = default;
};

// Reads a table. An entry's comment is the last comment before it; before the first entry, any
// earlier comments make the header (joined by blank lines). None when the text is not a table.
std::optional<StringsDocument> parseStringsDocument(std::string_view text);

// The table's text: the header, then each entry as its comment on its own line and
// `"key" = "value";`, entries and header apart by one blank line; comment lines after the first are
// indented by three spaces.
std::string stringsDocumentText(const StringsDocument& document);

}  // namespace tarnwell
