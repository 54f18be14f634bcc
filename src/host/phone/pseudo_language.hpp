#pragma once

// Pseudo-languages, as localisation tools have them: the English tables made strange or long, to
// see on every presentation which texts are hard-coded, shrunk or cut before any translation
// exists. Made by the host when asked, never shipped; the views find them where they find English.

#include "host/io/host_result.hpp"
#include "host/io/temporary_folder.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::host {

enum class PseudoLanguage {
    // "en-XA": every letter accented, about 40 % longer, bracketed: "[Ŕéšţ îñ þŕöĝŕéšš one two]".
    accented,
    // "en-XL": every text twice as long.
    doubled,
};

// The pseudo-language a display locale names ("en-XA", "en_XL"), or none.
std::optional<PseudoLanguage> pseudoLanguage(std::string_view localeIdentifier);

// An English text in the pseudo-language; its placeholders ("%lld", "%2$@", "%%") kept as they are.
std::string pseudoText(std::string_view english, PseudoLanguage language);

// A copy of the bundle whose English tables are in the pseudo-language, removed when the value goes.
struct PseudoBundle {
    std::shared_ptr<const TemporaryFolder> folder;
    const std::filesystem::path& path() const { return folder->path(); }
};

// Writes that copy of the bundle at `bundle`; an error when it has no English tables or the copy
// cannot be written.
HostResult<PseudoBundle> makePseudoBundle(const std::filesystem::path& bundle, PseudoLanguage language);

}  // namespace tarnwell::host
