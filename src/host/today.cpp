#include "host/commands.hpp"
#include "host/demo_container.hpp"
#include "host/extension_runtime.hpp"
#include "host/host_environment.hpp"
#include "host/today_request.hpp"
#include "platform/ui/element_json.hpp"
#include "today/today_widget.hpp"
#include "today/today_snapshot_codec.hpp"

#include <ostream>

namespace tarnwell::host {

namespace {

void writeEntry(platform::json::Writer& writer, const TodayEntry& entry, const ui::Element& view) {
    writer.beginObject();
    writer.key("date").number(entry.date.unixSeconds());
    writer.key("day");
    entry.day ? write(writer, *entry.day) : void(writer.null());
    writer.key("openURL");
    entry.openURL ? writer.string(entry.openURL->absoluteString) : writer.null();
    writer.key("view");
    ui::write(writer, view);
    writer.endObject();
}

}  // namespace

int today(const HostOptions& options, const std::string& request, const std::string& family, bool preview,
          Streams streams) {
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;
    const platform::WidgetFamily widgetFamily =
        family == "small" ? platform::WidgetFamily::systemSmall : platform::WidgetFamily::systemMedium;
    return serveWith<TodayWidget>([&](const TodayWidget& widget) {
        const std::vector<TodayEntry> entries = todayEntries(request, preview, *environment);
        // Each entry's view is built, written and dropped in turn, and the text goes out in chunks:
        // a long plan's timeline is never held whole.
        platform::json::Writer writer(streams.out);
        writer.beginObject().key("entries").beginArray();
        for (const TodayEntry& entry : entries) {
            writeEntry(writer, entry, widget.content(entry, widgetFamily, *environment));
        }
        // Placeholders and snapshots carry no policy of their own; the widget never reloads by itself.
        writer.endArray().key("policy").string("never").endObject();
        if (writer.failed()) {
            // The last chunk is not sent; only a timeline longer than one chunk has begun to go out.
            streams.err << "today: an entry holds a date that JSON cannot write\n";
            return exitNoResult;
        }
        writer.flush();
        streams.out << '\n';
        return exitSuccess;
    });
}

int todayDemoContainer(const HostOptions& options, const std::string& folder, Streams streams) {
    HostOptions withFolder = options;
    withFolder.containers = folder;
    const std::optional<platform::Environment> environment = makeEnvironment(withFolder, streams);
    if (!environment) return exitUsage;
    std::string error;
    if (!writeDemoContainer(folder, *environment, error)) {
        streams.err << error << '\n';
        return exitNoResult;
    }
    streams.out << folder << '\n';
    return exitSuccess;
}

}  // namespace tarnwell::host
