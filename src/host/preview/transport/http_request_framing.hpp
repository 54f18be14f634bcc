#pragma once

// Where one HTTP/1.1 request ends in the bytes a connection has received so far, found before any
// of it reaches the HTTP library: the library waits for a request line by line on a worker, reads a
// chunked body whole before it looks at its size, and answers requests whose length is ambiguous.
// The framing is strict: a head that a lenient parser could read in two ways is refused.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwell::host {

struct RequestHead {
    std::string method;
    std::string target;
    std::string version;
    // Field names in lower case, values without the whitespace around them, in order.
    std::vector<std::pair<std::string, std::string>> fields;

    std::size_t count(std::string_view name) const;
    // The first value of `name`, or none.
    std::optional<std::string_view> value(std::string_view name) const;
};

struct FramingLimits {
    // The request line and the header fields, with their line ends.
    std::size_t head = 16 * 1024;
    // The body as the handler reads it (after a chunked body is decoded).
    std::size_t body = 64 * 1024;
};

struct Framing {
    enum class Outcome { incomplete, complete, refused };
    Outcome outcome = Outcome::incomplete;
    // complete: the request's length from the first byte received, head and body.
    std::size_t length = 0;
    // refused: the status to answer with and why.
    int status = 0;
    std::string reason;
    // A head that asks for "100 Continue" before it sends a body that has not yet all come.
    bool awaitsContinue = false;
};

// Frames one request at a time: `frame` is called with every byte received since the request's
// first byte, again each time more come, and `next` once the request has been taken.
class RequestFramer {
public:
    explicit RequestFramer(FramingLimits limits = {}) : limits_(limits) {}

    Framing frame(std::string_view received);
    // The head, once `frame` has found it whole.
    const std::optional<RequestHead>& head() const { return head_; }
    void next() { *this = RequestFramer(limits_); }

private:
    enum class Body { none, length, chunked };

    Framing frameChunks(std::string_view received);

    FramingLimits limits_;
    // Where the search for the end of the head resumes.
    std::size_t scanned_ = 0;
    std::optional<RequestHead> head_;
    std::size_t headLength_ = 0;
    Body body_ = Body::none;
    std::size_t contentLength_ = 0;
    // Chunked: where the next chunk's size line begins, the bytes decoded before it, and whether the
    // last chunk has come and only the trailer fields remain.
    std::size_t chunkAt_ = 0;
    std::size_t decoded_ = 0;
    bool inTrailer_ = false;
};

}  // namespace tarnwell::host
