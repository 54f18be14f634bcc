#include "host/cli/commands.hpp"
#include "host/phone/host_environment.hpp"
#include "host/preview/preview_server.hpp"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <thread>

namespace tarnwell::host {

namespace {

// The example states of the source tree, sorted by name.
std::vector<std::string> exampleStates() {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(TARNWELL_EXAMPLE_STATES, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".json") files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int preview(const HostOptions& options, int port, const std::vector<std::string>& stateFiles, Streams streams) {
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;

    // SIGINT and SIGTERM go to one waiting thread, which stops the server; the server's own threads
    // inherit the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    PreviewServer server({*environment, options.now.has_value(), stateFiles.empty() ? exampleStates() : stateFiles});
    if (const std::optional<std::string>& problem = server.unavailable()) {
        streams.err << "preview: " << *problem << '\n';
        return exitNoResult;
    }
    const std::optional<int> bound = server.bind(port);
    if (!bound) {
        streams.err << "preview: cannot listen on " << previewHost << " port " << port << '\n';
        return exitNoResult;
    }
    streams.out << "Preview at http://" << previewHost << ':' << *bound << "/ (Ctrl-C stops it)" << std::endl;

    std::atomic<bool> finished = false;
    std::thread waiter([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        // A signal may come before the server has started to listen; stop again until it has ended.
        while (!finished) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const bool served = server.run();
    finished = true;
    // When the server ended by itself the waiter still waits for its signal.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    if (!served) {
        streams.err << "preview: the server stopped with an error\n";
        return exitNoResult;
    }
    return exitSuccess;
}

}  // namespace tarnwell::host
