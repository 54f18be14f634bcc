#include "host/cli/commands.hpp"
#include "host/cli/link_environment_argument.hpp"
#include "links/workout_activity_address.hpp"
#include "links/workout_url.hpp"
#include "platform/json_writer.hpp"

#include <ostream>

namespace tarnwell::host {

int linkBuild(const std::string& owner, const std::string& editor, const std::string& scope,
              const std::string& environmentName, Streams streams) {
    const std::optional<platform::Identifier> editorID = platform::Identifier::parse(editor);
    const std::optional<platform::Identifier> scopeID = platform::Identifier::parse(scope);
    const std::optional<TarnwellLinkEnvironment> environment = parseLinkEnvironmentArgument(environmentName);
    if (!editorID || !scopeID || !environment) {
        streams.err << "link build: needs UUIDs for editor and scope and a link environment\n";
        return exitUsage;
    }
    const std::optional<platform::URL> url = workoutURL(owner, *editorID, *scopeID, *environment);
    if (!url) return exitNoResult;
    streams.out << url->absoluteString << '\n';
    return exitSuccess;
}

int linkParse(const std::string& url, const std::string& environmentName, Streams streams) {
    const std::optional<TarnwellLinkEnvironment> environment = parseLinkEnvironmentArgument(environmentName);
    if (!environment) {
        streams.err << "link parse: needs a link environment\n";
        return exitUsage;
    }
    const std::optional<WorkoutActivityAddress> address =
        WorkoutActivityAddress::fromURL(platform::URL{url}, *environment);
    if (!address) return exitNoResult;
    platform::json::Writer writer;
    writer.beginObject()
        .key("ownerID")
        .string(address->ownerID)
        .key("editorID")
        .string(address->editorID.uuidString())
        .key("scopeID")
        .string(address->scopeID.uuidString())
        .endObject();
    streams.out << writer.text() << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
