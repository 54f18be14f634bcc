// Load on a running preview over the loopback interface: CONNECTIONS kept-alive connections, each
// sending its next request as soon as the last is answered, for SECONDS. Prints one JSON object:
// the requests answered, those answered with another status than 200 or not at all (a connection
// that the server closes without saying so in its answer), and the
// latencies' median, 99th percentile and maximum in milliseconds.
//
//   preview_load PORT CONNECTIONS SECONDS [get PATH | post PATH BODY]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    int socket = -1;
    std::string received;
    Clock::time_point sentAt;
};

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        if (socket >= 0) ::close(socket);
        return -1;
    }
    return socket;
}

bool sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

// The length of the first whole answer in `received`, or 0 while it is not whole.
std::size_t answerLength(const std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return 0;
    const std::size_t field = received.find("Content-Length: ");
    const std::size_t body = field < headEnd ? std::strtoul(received.c_str() + field + 16, nullptr, 10) : 0;
    return received.size() >= headEnd + 4 + body ? headEnd + 4 + body : 0;
}

double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: preview_load PORT CONNECTIONS SECONDS [get PATH | post PATH BODY]\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int count = std::clamp(std::atoi(argv[2]), 1, 512);
    const double seconds = std::clamp(std::atof(argv[3]), 0.1, 60.0);
    const std::string method = argc > 4 ? argv[4] : "post";
    const std::string path = argc > 5 ? argv[5] : "/intent";
    const std::string body = argc > 6 ? argv[6] : "{}";
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    const std::string request = method == "get"
                                    ? "GET " + path + " HTTP/1.1\r\n" + host + "\r\n"
                                    : "POST " + path + " HTTP/1.1\r\n" + host +
                                          "Content-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                                          "\r\n\r\n" + body;

    std::vector<Connection> connections(static_cast<std::size_t>(count));
    for (Connection& connection : connections) {
        connection.socket = connectTo(port);
        if (connection.socket < 0) {
            std::fprintf(stderr, "preview_load: cannot connect to 127.0.0.1:%d\n", port);
            return 1;
        }
    }

    // The first tenth of the time warms the server up and is not counted.
    const Clock::time_point start = Clock::now();
    const Clock::time_point counted =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds / 10));
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<double> latencies;
    long failures = 0;
    for (Connection& connection : connections) {
        connection.sentAt = Clock::now();
        if (!sendAll(connection.socket, request)) ++failures;
    }
    std::vector<pollfd> watched(connections.size());
    char buffer[65536];
    while (Clock::now() < end) {
        for (std::size_t i = 0; i < connections.size(); ++i) watched[i] = {connections[i].socket, POLLIN, 0};
        if (::poll(watched.data(), watched.size(), 100) < 0) break;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            if (connection.socket < 0 || (watched[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            const ssize_t got = ::recv(connection.socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                // Closed by the server without saying so: counted as a failure, and replaced.
                ++failures;
                ::close(connection.socket);
                connection = Connection{connectTo(port), {}, Clock::now()};
                if (connection.socket >= 0 && !sendAll(connection.socket, request)) ++failures;
                continue;
            }
            connection.received.append(buffer, static_cast<std::size_t>(got));
            const std::size_t length = answerLength(connection.received);
            if (length == 0) continue;
            const Clock::time_point now = Clock::now();
            if (connection.sentAt >= counted) {
                latencies.push_back(std::chrono::duration<double, std::milli>(now - connection.sentAt).count());
                if (!connection.received.starts_with("HTTP/1.1 200 ")) ++failures;
            }
            // The server ends a connection after many requests, and says so: the client opens another.
            const bool closing =
                connection.received.substr(0, length).find("\r\nConnection: close\r\n") != std::string::npos;
            connection.received.erase(0, length);
            if (closing) {
                ::close(connection.socket);
                connection.socket = connectTo(port);
            }
            connection.sentAt = Clock::now();
            if (connection.socket < 0 || !sendAll(connection.socket, request)) ++failures;
        }
    }
    for (Connection& connection : connections) {
        if (connection.socket >= 0) ::close(connection.socket);
    }

    const double countedSeconds = std::chrono::duration<double>(end - counted).count();
    const std::size_t answered = latencies.size();
    const double median = percentile(latencies, 0.5);
    const double p99 = percentile(latencies, 0.99);
    const double worst = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
    std::printf(
        "{\"connections\": %d, \"answered\": %zu, \"failures\": %ld, \"per_second\": %.0f, "
        "\"median_ms\": %.3f, \"p99_ms\": %.3f, \"max_ms\": %.3f}\n",
        count, answered, failures, answered / countedSeconds, median, p99, worst);
    return 0;
}
