#include "links/workout_activity_address.hpp"

#include "links/workout_url_form.hpp"
#include "platform/percent_encoding.hpp"
#include "platform/url_components.hpp"

#include <string_view>
#include <vector>

namespace tarnwell {

namespace {

struct QueryItems {
    std::optional<std::string> owner;
    std::optional<std::string> editor;
    std::optional<std::string> scope;

    std::optional<std::string>* slotNamed(std::string_view name) {
        if (name == workout_url_form::ownerItem) return &owner;
        if (name == workout_url_form::editorItem) return &editor;
        if (name == workout_url_form::scopeItem) return &scope;
        return nullptr;
    }
};

// The pieces between the "&"s, empty ones included.
std::vector<std::string_view> piecesOf(std::string_view query) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = query.find('&'); end != std::string_view::npos; end = query.find('&', start)) {
        pieces.push_back(query.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(query.substr(start));
    return pieces;
}

// Exactly the three items, each once, each "name=value" with its value percent-decoded.
std::optional<QueryItems> queryItems(std::string_view query) {
    const std::vector<std::string_view> pieces = piecesOf(query);
    if (pieces.size() != 3) return std::nullopt;
    QueryItems items;
    for (const std::string_view piece : pieces) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::optional<std::string>* slot = items.slotNamed(piece.substr(0, equals));
        if (slot == nullptr || slot->has_value()) return std::nullopt;
        *slot = platform::percentDecoded(piece.substr(equals + 1));
        if (!slot->has_value()) return std::nullopt;
    }
    return items;
}

// Only the canonical upper-case text of an identifier names it.
std::optional<platform::Identifier> canonicalIdentifier(std::string_view text) {
    const std::optional<platform::Identifier> identifier = platform::Identifier::parse(text);
    if (!identifier || identifier->uuidString() != text) return std::nullopt;
    return identifier;
}

}  // namespace

std::optional<WorkoutActivityAddress> WorkoutActivityAddress::fromURL(const platform::URL& url,
                                                                      TarnwellLinkEnvironment environment) {
    using namespace workout_url_form;
    if (url.absoluteString.size() > maxURLBytes) return std::nullopt;
    const std::optional<platform::URLComponents> components = platform::URLComponents::parse(url.absoluteString);
    if (!components || components->scheme != platform::rawValue(environment) || components->host != host ||
        components->userInfo || components->port || !components->path.empty() || components->fragment ||
        !components->query) {
        return std::nullopt;
    }
    const std::optional<QueryItems> items = queryItems(*components->query);
    if (!items || !isLinkableOwner(*items->owner)) return std::nullopt;
    const std::optional<platform::Identifier> editorID = canonicalIdentifier(*items->editor);
    const std::optional<platform::Identifier> scopeID = canonicalIdentifier(*items->scope);
    if (!editorID || !scopeID) return std::nullopt;
    return WorkoutActivityAddress{*items->owner, *editorID, *scopeID};
}

}  // namespace tarnwell
