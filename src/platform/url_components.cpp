#include "platform/url_components.hpp"

#include <uriparser/Uri.h>

namespace tarnwell::platform {

namespace {

std::optional<std::string> textOf(const UriTextRangeA& range) {
    if (range.first == nullptr) return std::nullopt;
    return std::string(range.first, range.afterLast);
}

// uriparser hands the path over as segments; an absolute path, and a path after an authority
// unless it is empty, start with a "/" before the first one.
std::string pathOf(const UriUriA& uri) {
    const bool afterAuthority = uri.hostText.first != nullptr && uri.pathHead != nullptr;
    std::string path = uri.absolutePath == URI_TRUE || afterAuthority ? "/" : "";
    for (const UriPathSegmentA* segment = uri.pathHead; segment != nullptr; segment = segment->next) {
        if (segment != uri.pathHead) path += '/';
        path.append(segment->text.first, segment->text.afterLast);
    }
    return path;
}

std::optional<std::string> hostOf(const UriUriA& uri) {
    std::optional<std::string> host = textOf(uri.hostText);
    const bool literal = uri.hostData.ip6 != nullptr || uri.hostData.ipFuture.first != nullptr;
    if (host && literal) return "[" + *host + "]";
    return host;
}

}  // namespace

std::optional<URLComponents> URLComponents::parse(std::string_view text) {
    static constexpr char empty[] = "";
    const char* first = text.empty() ? empty : text.data();
    UriUriA uri;
    if (uriParseSingleUriExA(&uri, first, first + text.size(), nullptr) != URI_SUCCESS) return std::nullopt;
    URLComponents components{
        .scheme = textOf(uri.scheme),
        .userInfo = textOf(uri.userInfo),
        .host = hostOf(uri),
        .port = textOf(uri.portText),
        .path = pathOf(uri),
        .query = textOf(uri.query),
        .fragment = textOf(uri.fragment),
    };
    uriFreeUriMembersA(&uri);
    return components;
}

}  // namespace tarnwell::platform
