#include "platform/text/locale.hpp"

#include "platform/recent_answers.hpp"
#include "platform/text/locale_data.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace tarnwell::platform {

namespace {

// Calls an ICU function that fills a C string buffer, growing the buffer when ICU asks for more.
template <class Fill>
std::optional<std::string> icuText(Fill fill) {
    std::string buffer(ULOC_FULLNAME_CAPACITY, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length = fill(buffer.data(), static_cast<std::int32_t>(buffer.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
            buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
            continue;
        }
        if (U_FAILURE(status) || length < 0) return std::nullopt;
        buffer.resize(static_cast<std::size_t>(length));
        return buffer;
    }
    return std::nullopt;
}

std::string canonicalIdentifier(std::string_view identifier) {
    // A C string cannot carry a NUL; such an identifier names nothing, like the empty one.
    if (identifier.find('\0') != std::string_view::npos) return {};
    const std::string requested(identifier);
    return icuText([&](char* buffer, std::int32_t capacity, UErrorCode* status) {
               return uloc_canonicalize(requested.c_str(), buffer, capacity, status);
           })
        .value_or(std::string());
}

std::optional<std::string> languageOf(const std::string& identifier) {
    std::optional<std::string> language = icuText([&](char* buffer, std::int32_t capacity, UErrorCode* status) {
        return uloc_getLanguage(identifier.c_str(), buffer, capacity, status);
    });
    if (!language || language->empty()) return std::nullopt;
    return language;
}

std::string readDecimalSeparator(const std::string& identifier) {
    const std::optional<std::string> dataName = localeDataName(identifier);
    if (!dataName) return ".";
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(dataName->c_str()), status);
    if (U_FAILURE(status)) return ".";
    std::string separator;
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    return separator.empty() ? "." : separator;
}

}  // namespace

// ICU's locale data is costly to load and never changes while the process runs, so each identifier
// is resolved once. Identifiers come from the states the application publishes; past a few hundred
// the rest are resolved every time rather than held without bound.
Locale::Locale(std::string_view identifier) {
    constexpr std::size_t remembered = 256;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const Resolved>, TextHash, std::equal_to<>> resolved;
    // A view makes the same few locales again and again.
    struct Recent {
        std::string identifier;
        std::shared_ptr<const Resolved> resolved;
    };
    thread_local RecentAnswers<Recent, 4> recent;
    if (const Recent* found = recent.find([&](const Recent& entry) { return entry.identifier == identifier; })) {
        resolved_ = found->resolved;
        return;
    }
    {
        const std::lock_guard lock(mutex);
        if (const auto found = resolved.find(identifier); found != resolved.end()) {
            resolved_ = found->second;
            recent.keep({std::string(identifier), resolved_});
            return;
        }
    }
    auto made = std::make_shared<Resolved>();
    made->identifier = canonicalIdentifier(identifier);
    made->languageCode = languageOf(made->identifier);
    made->decimalSeparator = readDecimalSeparator(made->identifier);
    resolved_ = made;
    const std::lock_guard lock(mutex);
    if (resolved.size() < remembered) resolved.try_emplace(std::string(identifier), resolved_);
}

}  // namespace tarnwell::platform
