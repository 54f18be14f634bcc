#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarnwell::host {

// An answer of the server: its status, its content and its type.
struct PreviewResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    // Further header fields, such as Content-Disposition.
    std::vector<std::pair<std::string, std::string>> headers = {};
};

// A plain-text answer, such as a refusal that says why.
inline PreviewResponse plainTextResponse(int status, std::string text) {
    return {status, "text/plain; charset=utf-8", std::move(text)};
}

// A JSON answer.
inline PreviewResponse jsonResponse(std::string json) {
    return {200, "application/json", std::move(json)};
}

// A request's query parameters, decoded; a name may come more than once.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace tarnwell::host
