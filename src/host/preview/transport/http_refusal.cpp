#include "host/preview/transport/http_refusal.hpp"

#include <string_view>

namespace tarnwell::host {

namespace {

std::string_view reasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 421:
        return "Misdirected Request";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Error";
    }
}

}  // namespace

std::string refusalAnswer(const Refusal& refusal) {
    const std::string text = refusal.reason + "\n";
    return "HTTP/1.1 " + std::to_string(refusal.status) + " " + std::string(reasonPhrase(refusal.status)) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(text.size()) +
           "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n" +
           (refusal.status == 503 ? "Retry-After: 1\r\n" : "") + "\r\n" + text;
}

}  // namespace tarnwell::host
