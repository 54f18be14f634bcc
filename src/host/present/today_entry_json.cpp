#include "host/present/today_entry_json.hpp"

#include "platform/ui/element_json.hpp"
#include "today/today_snapshot_codec.hpp"

namespace tarnwell::host {

void writeTodayEntry(platform::json::Writer& writer, const TodayEntry& entry, const ui::Element& view) {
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

}  // namespace tarnwell::host
