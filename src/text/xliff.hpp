#pragma once

// XLIFF 1.2, the exchange format of translation tools: one <file> per strings table, one
// <trans-unit> per key with its English <source>, its <target> in the translated language and the
// translator's <note>. Format placeholders ("%lld", "%@", "%2$lld") are marked as <ph> elements
// whose content is the placeholder as written, so that tools keep them whole.

#include "platform/result.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

struct Translation {
    struct Unit {
        std::string key;
        std::string source;
        // None while untranslated.
        std::optional<std::string> target;
        std::optional<std::string> note;

        friend bool operator==(const Unit&, const Unit&) = default;
    };
    struct File {
        // The table's file name, as "CapturedOutputs.strings".
        std::string original;
        // The comment that heads the table.
        std::optional<std::string> header;
        std::vector<Unit> units;

        friend bool operator==(const File&, const File&) = default;
    };

    std::string sourceLanguage;
    std::string targetLanguage;
    std::vector<File> files;

    friend bool operator==(const Translation&, const Translation&) = default;
};

// The XLIFF 1.2 document, indented, UTF-8.
std::string xliffText(const Translation& translation);

struct XliffError;

// The first text that XML 1.0 cannot carry (a control character other than tab, line feed and
// carriage return), with its key; none when every text can be written.
std::optional<XliffError> textXMLCannotCarry(const Translation& translation);

// Why an XLIFF document could not be read: the reason, and the key of the unit when one is at fault.
struct XliffError {
    std::string key;
    std::string reason;

    std::string description() const { return key.empty() ? reason : key + ": " + reason; }
};

// Reads an XLIFF 1.2 document. Texts keep their white space; a <ph>, <mrk> or <g> inside a source
// or target stands for its content. A document with a DTD is refused, and nothing is fetched.
platform::Result<Translation, XliffError> readXliff(std::string_view document);

}  // namespace tarnwell
