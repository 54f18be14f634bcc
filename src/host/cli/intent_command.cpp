#include "host/cli/commands.hpp"
#include "host/phone/host_environment.hpp"
#include "host/phone/input.hpp"
#include "host/phone/intent_answer.hpp"

#include <ostream>

namespace tarnwell::host {

int intent(const HostOptions& options, const std::optional<std::string>& payload,
           const std::optional<std::string>& payloadFile, Streams streams) {
    if (payload.has_value() == payloadFile.has_value()) {
        streams.err << "intent: needs either --payload or --payload-file\n";
        return exitUsage;
    }
    std::optional<std::string> tapped = payload;
    if (payloadFile) {
        tapped = readInput(*payloadFile, streams);
        if (!tapped) return exitNoResult;
    }
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;
    streams.out << intentAnswerJSON(performIntent(std::move(*tapped), *environment)) << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
