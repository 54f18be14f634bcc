#include "host/pictures/chromium_screenshot.hpp"

#include "platform/file_read.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace tarnwell::host {

namespace {

// Without the locale: these names and addresses are ASCII whatever the environment says.
bool asciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Chromium runs the page's script and loads its fonts in virtual time, and takes the screenshot
// only when this much of it has passed with nothing left to load: without it the picture is
// taken before the fonts are in and the texts have been fitted.
constexpr const char* virtualTimeBudget = "--virtual-time-budget=5000";

constexpr std::size_t logTailLength = 600;

// A file's address, with every byte of its path other than "/" and the unreserved characters
// percent-encoded, so that no folder name can change what the address means.
std::string fileURL(const std::filesystem::path& file) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (asciiAlphanumeric(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += digits[byte >> 4];
            url += digits[byte & 0x0F];
        }
    }
    return url;
}

// What Chromium is asked to hand back: "--screenshot=FILE" or "--dump-dom".
std::vector<std::string> chromiumArguments(const ScreenshotRequest& request, const std::string& output) {
    return {
        request.chromium.string(),
        "--headless",
        "--no-sandbox",
        "--disable-gpu",
        "--hide-scrollbars",
        "--default-background-color=00000000",
        "--force-device-scale-factor=" + std::to_string(request.scale),
        "--window-size=" + std::to_string(request.width) + "," + std::to_string(request.height),
        "--user-data-dir=" + (request.folder / "profile").string(),
        // The page is a local file that loads nothing; Chromium need not reach the network either.
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        virtualTimeBudget,
        output,
        fileURL(request.page),
    };
}

// The last lines of Chromium's log, on one line, for a message that says why it failed.
std::string logTail(const std::filesystem::path& log) {
    std::string text = platform::readWholeFile(log).value_or("");
    if (text.size() > logTailLength) text = "..." + text.substr(text.size() - logTailLength);
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.empty() ? std::string() : " (its log ends: " + text + ")";
}

class SpawnSettings {
public:
    SpawnSettings() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// Runs Chromium in a process group of its own, so that its helpers can be killed with it; no
// signal blocked or ignored here (the preview blocks SIGINT and SIGTERM in its threads) reaches it.
// Its standard output goes to `output`, or with its standard error to the log when none.
int spawnChromium(pid_t& pid, const std::vector<std::string>& arguments, const std::filesystem::path& log,
                  const std::optional<std::filesystem::path>& output) {
    SpawnSettings settings;
    posix_spawn_file_actions_addopen(&settings.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&settings.actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output) {
        posix_spawn_file_actions_addopen(&settings.actions, STDOUT_FILENO, output->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else {
        posix_spawn_file_actions_adddup2(&settings.actions, STDERR_FILENO, STDOUT_FILENO);
    }
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGCHLD, SIGUSR1, SIGUSR2}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigmask(&settings.attributes, &none);
    posix_spawnattr_setsigdefault(&settings.attributes, &defaults);
    posix_spawnattr_setpgroup(&settings.attributes, 0);
    posix_spawnattr_setflags(&settings.attributes,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return posix_spawn(&pid, arguments.front().c_str(), &settings.actions, &settings.attributes, argv.data(), environ);
}

// Waits for the process to end, up to the deadline; its wait status, or none when it ran past it.
// Its process group is killed either way, before it is reaped, so that no helper outlives it and
// the group's number cannot have gone to another process yet.
std::optional<int> awaitChromium(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    bool ended = false;
    while (!ended) {
        siginfo_t info{};
        const int waited = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (waited == 0 && info.si_pid == pid) {
            ended = true;
        } else if (waited != 0 && errno != EINTR) {
            break;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    kill(-pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!ended) return std::nullopt;
    return status;
}

std::string durationText(std::chrono::milliseconds duration) {
    return duration.count() % 1000 == 0 ? std::to_string(duration.count() / 1000) + " s"
                                        : std::to_string(duration.count()) + " ms";
}

}  // namespace

std::filesystem::path chromiumProgram() {
    const char* setting = std::getenv("TARNWELL_CHROMIUM");
    return setting != nullptr && *setting != '\0' ? std::filesystem::path(setting)
                                                  : std::filesystem::path("/usr/bin/chromium");
}

namespace {

// Runs Chromium over the request's page; its wait ended well, or why not.
std::optional<HostError> runChromium(const ScreenshotRequest& request, const std::string& output,
                                     const std::optional<std::filesystem::path>& standardOutput) {
    const std::filesystem::path log = request.folder / "chromium.log";
    const std::string program = request.chromium.string();
    pid_t pid = 0;
    const int spawned = spawnChromium(pid, chromiumArguments(request, output), log, standardOutput);
    if (spawned != 0) {
        return HostError{"cannot run Chromium " + program + ": " + std::strerror(spawned) +
                         " (install chromium, or name it in TARNWELL_CHROMIUM)"};
    }
    const std::optional<int> status = awaitChromium(pid, std::chrono::steady_clock::now() + request.timeout);
    if (!status) {
        return HostError{"Chromium " + program + " did not finish within " + durationText(request.timeout) +
                         " and was stopped" + logTail(log)};
    }
    if (WIFSIGNALED(*status)) {
        return HostError{"Chromium " + program + " was ended by signal " + std::to_string(WTERMSIG(*status)) +
                         logTail(log)};
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        return HostError{"Chromium " + program + " failed with status " + std::to_string(WEXITSTATUS(*status)) +
                         logTail(log)};
    }
    return std::nullopt;
}

}  // namespace

HostResult<std::string> takeScreenshot(const ScreenshotRequest& request) {
    const std::filesystem::path shot = request.folder / "shot.png";
    if (std::optional<HostError> failed = runChromium(request, "--screenshot=" + shot.string(), std::nullopt)) {
        return std::move(*failed);
    }
    std::optional<std::string> picture = platform::readWholeFile(shot);
    if (!picture || picture->empty()) {
        return HostError{"Chromium " + request.chromium.string() + " wrote no screenshot" +
                         logTail(request.folder / "chromium.log")};
    }
    return std::move(*picture);
}

HostResult<std::string> takeDocument(const ScreenshotRequest& request) {
    const std::filesystem::path dumped = request.folder / "document.html";
    if (std::optional<HostError> failed = runChromium(request, "--dump-dom", dumped)) return std::move(*failed);
    std::optional<std::string> document = platform::readWholeFile(dumped);
    if (!document || document->empty()) {
        return HostError{"Chromium " + request.chromium.string() + " gave no document" +
                         logTail(request.folder / "chromium.log")};
    }
    return std::move(*document);
}

}  // namespace tarnwell::host
