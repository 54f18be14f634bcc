#pragma once

// The JSON form of "TodayWidget.json". Dates are seconds since the Unix epoch in this file.

#include "model/record_codec.hpp"
#include "platform/json_reader.hpp"
#include "platform/json_writer.hpp"
#include "today/today_snapshot.hpp"

namespace tarnwell {

template <>
TodayWidgetSnapshot::Day read<TodayWidgetSnapshot::Day>(platform::json::ObjectReader& reader);
template <>
TodayWidgetSnapshot read<TodayWidgetSnapshot>(platform::json::ObjectReader& reader);

void write(platform::json::Writer& writer, const TodayWidgetSnapshot::Day& day);
void write(platform::json::Writer& writer, const TodayWidgetSnapshot& snapshot);

}  // namespace tarnwell
