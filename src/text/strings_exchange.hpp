#pragma once

// A translator's round over the bundle's strings tables: export one language as XLIFF with the
// English beside it, import the translated file back as that language's tables.

#include "text/strings_document.hpp"
#include "text/xliff.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

// The tables a translator works on, in this order, in each "<language>.lproj" folder.
inline constexpr std::array<std::string_view, 2> translatedTables{"CapturedOutputs.strings", "Localizable.strings"};

inline constexpr std::string_view sourceLanguage = "en";

struct NamedStringsTable {
    std::string file;
    StringsDocument document;
};

// Why a translation's placeholders do not take the English text's arguments: a different number of
// placeholders, a placeholder whose argument the English does not have or takes as another kind
// ("%@" where it has "%lld"), or an unknown "%" sequence. None when they agree; a placeholder may
// name its argument's position ("%2$@") to change the word order.
std::optional<std::string> placeholderMismatch(std::string_view english, std::string_view translation);

// True for a language code that can name a folder: letters, digits, "-" and "_", starting with a
// letter, at most 35 characters.
bool isLanguageCode(std::string_view code);

// Every key of each English table, in its order, with the English text, the language's current text
// (none where the language lacks the key or has the empty text) and the English comment.
Translation translationFor(std::string_view language, const std::vector<NamedStringsTable>& english,
                           const std::vector<NamedStringsTable>& current);

// The key at fault (empty for the document as a whole) and why the import is refused.
using ImportRefusal = XliffError;

// The translated language's tables, in the translation's order of files and keys with its comments;
// untranslated keys left out. Refused, naming the key, when a table is not one of the translated
// tables, a key is not in the English table, a translation's placeholders differ from the English
// text's, or a comment holds "*/".
platform::Result<std::vector<NamedStringsTable>, ImportRefusal> tablesFrom(
    const Translation& translation, const std::vector<NamedStringsTable>& english);

}  // namespace tarnwell
