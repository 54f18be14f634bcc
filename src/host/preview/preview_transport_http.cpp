#include "host/preview/http_connection_loop.hpp"
#include "host/preview/preview_transport.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tarnwell::host {

namespace {

// The page runs its own script and stylesheet and nothing else; the frames it draws carry their
// layout in style attributes, and images and fonts may come inline as data addresses.
constexpr const char* pagePolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; style-src-attr 'unsafe-inline'; "
    "img-src 'self' data:; font-src 'self' data:; connect-src 'self'; base-uri 'none'; form-action 'self'; "
    "frame-ancestors 'none'";

void respond(httplib::Response& response, const PreviewResponse& content) {
    response.status = content.status;
    response.set_header("Cache-Control", "no-store");
    if (content.contentType.starts_with("text/html")) response.set_header("Content-Security-Policy", pagePolicy);
    for (const auto& [name, value] : content.headers) response.set_header(name, value);
    response.set_content(content.body, content.contentType.c_str());
}

// One whole request, already read by the connection loop, and the answer the library writes to it.
class BufferedExchange final : public httplib::Stream {
public:
    explicit BufferedExchange(std::string_view request) : unread_(request) {}

    using httplib::Stream::write;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* destination, size_t size) override {
        const std::size_t count = std::min(size, unread_.size());
        std::memcpy(destination, unread_.data(), count);
        unread_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* source, size_t size) override {
        written.append(source, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string written;

private:
    std::string_view unread_;
};

// The library's parsing, routing and writing, on requests that the connection loop hands it whole.
class RoutedServer final : public httplib::Server {
public:
    RoutedServer(const PreviewRoutes& routes, const ConnectionLimits& limits) {
        set_default_headers({{"X-Content-Type-Options", "nosniff"}});
        // Only for the Keep-Alive field of the answers: the connection loop keeps these limits.
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.idle).count());
        set_keep_alive_max_count(limits.requestsPerConnection);
        set_payload_max_length(limits.framing.body);

        Get("/", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.gallery(QueryParameters(request.params.begin(), request.params.end())));
        });
        Get(R"(/bundle/([^/]+)\.png)", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.bundleImage(request.matches[1].str()));
        });
        Get(R"(/fonts/([a-z]+\.ttf))", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.font(request.matches[1].str()));
        });
        Get(R"(/(preview\.(?:js|css)|fonts\.css|modules/[a-z_]+\.js))",
            [&routes](const httplib::Request& request, httplib::Response& response) {
                respond(response, routes.asset(request.matches[1].str()));
            });
        Get("/picture.png", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.picture(QueryParameters(request.params.begin(), request.params.end())));
        });
        Post("/intent", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.intent(request.body));
        });
        Post("/render", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response,
                    routes.render(QueryParameters(request.params.begin(), request.params.end()), request.body));
        });
        Post("/save", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.save(QueryParameters(request.params.begin(), request.params.end()), request.body));
        });
        Post(R"(/push/([^/]+))", [&routes](const httplib::Request& request, httplib::Response& response) {
            respond(response, routes.push(request.matches[1].str(), request.body));
        });
    }

    WireAnswer answer(const std::string& request, bool last) {
        BufferedExchange exchange(request);
        bool closed = false;
        const bool answered = process_request(exchange, last, closed, [](httplib::Request& parsed) {
            // Whole files only: an answer to many overlapping ranges would be many times the file.
            parsed.ranges.clear();
            // The connection loop has already asked for the body and read it.
            parsed.headers.erase("Expect");
        });
        return {std::move(exchange.written), !answered || closed || last};
    }
};

// Refuses a request for another host name, which a page on a name that resolves to this machine
// would send (DNS rebinding), a POST that another site's page makes, and a push message whose
// stated length is beyond what the push route takes.
std::optional<Refusal> screenRequest(const RequestHead& head, const std::string& authority, std::size_t pushBodyLimit) {
    if (head.count("host") != 1) return Refusal{400, "a request needs one Host field"};
    if (*head.value("host") != authority) return Refusal{421, "this server answers for " + authority + " only"};
    const std::size_t origins = head.count("origin");
    if (head.method == "POST" && origins > 0 && (origins > 1 || *head.value("origin") != "http://" + authority)) {
        return Refusal{403, "a request from another site"};
    }
    if (head.method == "POST" && head.target.starts_with("/push/")) {
        const std::optional<std::string_view> length = head.value("content-length");
        std::size_t bytes = 0;
        if (length && (std::from_chars(length->data(), length->data() + length->size(), bytes).ec != std::errc() ||
                       bytes > pushBodyLimit)) {
            return Refusal{413, "a push message takes at most " + std::to_string(pushBodyLimit) + " bytes here"};
        }
    }
    return std::nullopt;
}

class HTTPTransport final : public PreviewTransport {
public:
    explicit HTTPTransport(const PreviewRoutes& routes)
        : routes_(routes, limits_),
          loop_(
              limits_,
              [this, &routes](const RequestHead& head) {
                  return screenRequest(head, authority_, routes.pushBodyLimit);
              },
              [this](const std::string& request, bool last) { return routes_.answer(request, last); }) {}

    ~HTTPTransport() override {
        if (listener_ >= 0) ::close(listener_);
    }

    std::optional<int> bind(const char* host, int port) override {
        if (port < 0 || port > 65535 || listener_ >= 0) return std::nullopt;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::inet_pton(AF_INET, host, &address.sin_addr) != 1) return std::nullopt;
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0) return std::nullopt;
        // Address reuse lets a stopped preview start again at once; no port sharing, so a second
        // preview on a port in use fails instead of taking half its requests.
        int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, SOMAXCONN) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener);
            return std::nullopt;
        }
        listener_ = listener;
        const int bound = ntohs(address.sin_port);
        authority_ = std::string(host) + ":" + std::to_string(bound);
        return bound;
    }

    bool run() override { return loop_.run(listener_); }

    void stop() override { loop_.stop(); }

private:
    const ConnectionLimits limits_;
    RoutedServer routes_;
    ConnectionLoop loop_;
    int listener_ = -1;
    std::string authority_;
};

}  // namespace

}  // namespace tarnwell::host

extern "C" __attribute__((visibility("default"))) tarnwell::host::PreviewTransport* tarnwellMakePreviewTransport(
    const tarnwell::host::PreviewRoutes* routes) {
    if (routes == nullptr) return nullptr;
    try {
        return new tarnwell::host::HTTPTransport(*routes);
    } catch (...) {
        return nullptr;
    }
}
