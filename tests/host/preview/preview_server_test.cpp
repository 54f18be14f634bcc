#include "host/preview/preview_server.hpp"
#include "support/extension_folders.hpp"
#include "support/files.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace tarnwell::host {
namespace {

// Connects to `address` at `port`; the socket, or none with errno set.
std::optional<int> connectTo(const char* address, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return std::nullopt;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address, &peer.sin_addr);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        const int error = errno;
        ::close(socket);
        errno = error;
        return std::nullopt;
    }
    return socket;
}

// One HTTP/1.1 exchange over a fresh connection to 127.0.0.1; the whole response.
std::string httpExchange(int port, const std::string& request) {
    const std::optional<int> socket = connectTo("127.0.0.1", port);
    if (!socket) return "";
    ::send(*socket, request.data(), request.size(), 0);
    std::string response;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(*socket, buffer, sizeof buffer, 0)) > 0;) response.append(buffer, got);
    ::close(*socket);
    return response;
}

std::string get(int port, const std::string& target) {
    return httpExchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// The local address of the socket listening on `port`, as /proc/net/tcp writes it ("0100007F").
std::string listeningAddress(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, "%04X", port);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // State 0A is LISTEN.
        if (state == "0A" && local.size() > 5 && local.substr(local.size() - 4) == wanted) return local.substr(0, 8);
    }
    return "";
}

class PreviewServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Environment environment = folders.environment;
        environment.now = platform::Date{760001250};
        server.emplace(PreviewSource{environment, true, {}});
        const std::optional<int> bound = server->bind(0);
        ASSERT_TRUE(bound);
        port = *bound;
        serving = std::thread([this] {
            server->run();
            finished = true;
        });
    }
    void TearDown() override {
        // The server may not have started to listen yet; stop it until it has ended.
        while (serving.joinable() && !finished) {
            server->stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (serving.joinable()) serving.join();
    }

    testing::ExtensionFolders folders;
    std::optional<PreviewServer> server;
    std::thread serving;
    std::atomic<bool> finished = false;
    int port = 0;
};

TEST_F(PreviewServerTest, ListensOnTheLoopbackAddressOnly) {
    EXPECT_EQ(listeningAddress(port), "0100007F");
    // Another address of the loopback range reaches a server bound to every interface, not this one.
    errno = 0;
    EXPECT_FALSE(connectTo("127.0.0.2", port));
    EXPECT_EQ(errno, ECONNREFUSED);
    EXPECT_NE(get(port, "/").find("HTTP/1.1 200"), std::string::npos);
    // A second preview cannot share the port.
    PreviewServer second({folders.environment, true, {}});
    EXPECT_FALSE(second.bind(port));
}

TEST_F(PreviewServerTest, ServesTheGalleryTheBundleAndTheIntent) {
    folders.writeShared("TodayWidget.json", R"({"days":[{"date":1737936000,"kind":"workout","eyebrow":"WEEK 1",)"
                                            R"("title":"Push <day>","detail":"d","shortDetail":"s","photo":"chalk",)"
                                            R"("weekDone":0,"weekTotal":3}]})");
    folders.folder.write("bundle/TodayPhoto.png", "png bytes");
    const std::string page = get(port, "/?now=2025-01-27T09:00:00Z&stale=1");
    EXPECT_NE(page.find("Content-Type: text/html"), std::string::npos);
    EXPECT_NE(page.find("Push &lt;day&gt;"), std::string::npos) << page.substr(0, 400);
    EXPECT_NE(page.find(R"(name="stale" value="1" checked)"), std::string::npos);

    // The file is read afresh at each request.
    folders.writeShared("TodayWidget.json", R"({"days":[]})");
    EXPECT_EQ(get(port, "/?now=2025-01-27T09:00:00Z").find("Push &lt;day&gt;"), std::string::npos);

    EXPECT_NE(get(port, "/bundle/TodayPhoto.png").find("\r\n\r\npng bytes"), std::string::npos);
    EXPECT_NE(get(port, "/bundle/..%2FInfo.plist").find("HTTP/1.1 404"), std::string::npos);
    EXPECT_NE(get(port, "/bundle/Info.plist").find("HTTP/1.1 404"), std::string::npos);
    EXPECT_NE(get(port, "/?now=tomorrow").find("HTTP/1.1 400"), std::string::npos);

    const std::string answer = httpExchange(port,
                                        "POST /intent HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                        "Content-Type: text/plain\r\nContent-Length: 9\r\n\r\nnot json!");
    EXPECT_NE(answer.find(R"({"error":"invalidCommand","message":"This workout control is no longer available.)"),
              std::string::npos)
        << answer;
}

TEST_F(PreviewServerTest, ThePageLoadsItsScriptAndStylesheetFromTheServer) {
    const std::string page = get(port, "/");
    EXPECT_NE(page.find(R"(<script src="/preview.js"></script>)"), std::string::npos);
    EXPECT_NE(page.find(R"(<link rel="stylesheet" href="/preview.css">)"), std::string::npos);
    // No script of its own, so that a policy allowing scripts by origin only lets the page work.
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_FALSE(std::regex_search(page, std::regex(R"(<[^>]*\son[a-z]+=)"))) << "an inline event handler";

    const struct {
        std::string path, contentType, source;
    } assets[] = {
        {"/preview.js", "Content-Type: text/javascript; charset=utf-8", "src/host/preview/assets/preview.js"},
        {"/preview.css", "Content-Type: text/css; charset=utf-8", "src/host/preview/assets/preview.css"},
    };
    for (const auto& asset : assets) {
        const std::string response = get(port, asset.path);
        EXPECT_NE(response.find("HTTP/1.1 200"), std::string::npos) << asset.path;
        EXPECT_NE(response.find(asset.contentType), std::string::npos) << asset.path;
        const std::size_t body = response.find("\r\n\r\n");
        ASSERT_NE(body, std::string::npos) << asset.path;
        EXPECT_EQ(response.substr(body + 4), testing::readFile(testing::sourcePath(asset.source))) << asset.path;
    }
    for (const std::string path : {"/preview.txt", "/preview.js.map", "/fonts/preview.js"}) {
        EXPECT_NE(get(port, path).find("HTTP/1.1 404"), std::string::npos) << path;
    }
}

TEST(PreviewGallery, RefusesANowThatIsNotATime) {
    const testing::ExtensionFolders folders;
    const PreviewResponse refused = galleryResponse({folders.environment, true, {}}, "yesterday", false);
    EXPECT_EQ(refused.status, 400);
    const PreviewResponse shown = galleryResponse({folders.environment, true, {}}, "760001250", false);
    EXPECT_EQ(shown.status, 200);
    EXPECT_NE(shown.body.find(R"(data-now="760001250")"), std::string::npos);
}

TEST(PreviewGallery, EachStateFileIsARowOrItsError) {
    const testing::ExtensionFolders folders;
    const std::string good = testing::sourcePath("examples/states/rest-between-sets.json").string();
    const std::string broken = folders.folder.write("broken.json", R"({"ownerID": 5})").string();
    const PreviewResponse shown = galleryResponse({folders.environment, true, {good, broken}}, "760001250", false);
    ASSERT_EQ(shown.status, 200);
    EXPECT_NE(shown.body.find(">rest-between-sets.json</div>"), std::string::npos);
    EXPECT_NE(shown.body.find(R"(data-presentation="lock-screen")"), std::string::npos);
    EXPECT_NE(shown.body.find("broken.json: ownerID: "), std::string::npos);
    // The page asks the server to perform a tapped button's intent.
    EXPECT_EQ(shown.body.find("data-message="), std::string::npos);
}

TEST(PreviewServer, RefusesPortsOutOfRange) {
    const testing::ExtensionFolders folders;
    PreviewServer server({folders.environment, true, {}});
    EXPECT_FALSE(server.bind(-1));
    EXPECT_FALSE(server.bind(65536));
}

}  // namespace
}  // namespace tarnwell::host
