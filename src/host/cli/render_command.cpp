#include "host/preview/activity_preview.hpp"
#include "host/cli/commands.hpp"
#include "host/html/date_label.hpp"
#include "host/phone/host_environment.hpp"
#include "host/preview/preview_page.hpp"
#include "host/phone/record_input.hpp"
#include "host/preview/render_options.hpp"
#include "host/preview/today_preview.hpp"
#include "host/phone/today_request.hpp"
#include "model/activity_codec.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace tarnwell::host {

namespace {

int writePage(const PreviewPage& page, const std::string& output, Streams streams) {
    const std::string html = previewPageHTML(page);
    if (output == "-") {
        streams.out << html;
        return exitSuccess;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << html;
    file.close();
    if (!file) {
        streams.err << output << ": cannot write\n";
        return exitNoResult;
    }
    return exitSuccess;
}

}  // namespace

int renderActivity(const HostOptions& options, const std::string& stateFile,
                   const std::optional<std::string>& attributesFile, bool stale, const std::string& presentation,
                   const std::string& output, Streams streams) {
    const std::optional<WorkoutActivityState> state = readRecord<WorkoutActivityState>(stateFile, streams);
    if (!state) return exitNoResult;
    const std::optional<NativeWorkoutActivityAttributes> attributes =
        attributesFile ? readRecord<NativeWorkoutActivityAttributes>(*attributesFile, streams)
                       : NativeWorkoutActivityAttributes::from(*state);
    if (!attributes) return exitNoResult;
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;
    PreviewPage page;
    page.title = "Live Activity";
    page.now = environment->now;
    page.nowLabel = dateLabel(environment->now, environment->calendar) + (stale ? ", with the state stale" : "");
    page.fonts = FontSource::embedded;
    PreviewItem item;
    item.label = stateFile == "-" ? std::string("standard input") : std::filesystem::path(stateFile).filename().string();
    item.frames = activityFrames({*attributes, *state, stale}, presentation, *environment,
                                 standaloneRenderOptions(*environment));
    page.sections.push_back({"Live Activity" + (presentation.empty() ? std::string() : ": " + presentation), "", {item}});
    return writePage(page, output, streams);
}

int renderToday(const HostOptions& options, const std::string& request, const std::string& family, bool preview,
                const std::string& output, Streams streams) {
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;
    const platform::WidgetFamily widgetFamily =
        family == "small" ? platform::WidgetFamily::systemSmall : platform::WidgetFamily::systemMedium;
    PreviewPage page;
    page.title = "Today widget: " + request;
    page.now = environment->now;
    page.nowLabel = dateLabel(environment->now, environment->calendar);
    page.fonts = FontSource::embedded;
    PreviewSection section;
    section.title = "Today widget: " + request + ", " + family;
    section.items = todayPreviewItems(todayEntries(request, preview, *environment), {widgetFamily}, *environment,
                                      standaloneRenderOptions(*environment));
    page.sections.push_back(std::move(section));
    return writePage(page, output, streams);
}

}  // namespace tarnwell::host
