#include "host/bundle_location.hpp"
#include "host/commands.hpp"
#include "host/host_environment.hpp"
#include "platform/json_writer.hpp"
#include "text/captured_output_localization.hpp"

#include <ostream>

namespace tarnwell::host {

namespace {

// The language folder of the table a text came from, "main" for a table at the bundle's top level,
// "default" for the built-in English.
std::string sourceOf(const std::optional<std::filesystem::path>& table) {
    if (!table) return "default";
    const std::filesystem::path folder = table->parent_path();
    if (folder.extension() == ".lproj") return folder.stem().string();
    return "main";
}

}  // namespace

int strings(const HostOptions& options, const std::string& displayLocale, Streams streams) {
    const std::filesystem::path folder = options.bundle ? std::filesystem::path(*options.bundle) : defaultBundlePath();
    // The main bundle as the views open it: the phone's language only matters for a bundle that
    // lacks both the display language and English.
    const std::optional<platform::Bundle> bundle = platform::Bundle::open(folder, platform::Locale(phoneLocale(options)));
    if (!bundle) {
        streams.err << folder.string() << ": not a bundle folder\n";
        return exitNoResult;
    }
    const CapturedOutputLocalization localization(displayLocale, *bundle);

    platform::json::Writer writer;
    writer.beginArray();
    for (const CapturedOutput& text : allCapturedOutputs) {
        const CapturedOutputLocalization::ResolvedFormat resolved = localization.resolvedFormat(text);
        writer.beginObject().key("key").string(text.key).key("text").string(resolved.format);
        writer.key("source").string(sourceOf(resolved.table)).endObject();
    }
    writer.endArray();
    streams.out << writer.text() << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
