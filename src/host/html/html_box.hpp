#pragma once

// The renderer's box model: one HTML element under construction, how its parent places it (along
// a row, down a column, or in the layers of one grid cell), and the one-cell grids that modifiers
// wrap around it from the inside out.

#include "platform/date.hpp"
#include "platform/ui/element.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::host {

// Whether a box takes all the room offered along each axis, as spacers, shapes and size readers do.
struct Greed {
    bool horizontal = false;
    bool vertical = false;
};

// How a parent lays out a child: along a row, down a column, or in layers of one grid cell.
enum class Arrangement { row, column, layers };

struct Placement {
    Arrangement arrangement = Arrangement::layers;
    // In layers: where a child that does not fill the cell goes.
    ui::Alignment alignment = ui::Alignment::center;
};

struct Box {
    std::string tag = "div";
    std::string classes;
    std::string style;
    // Escaped, each with a leading space.
    std::string attributes;
    std::string inner;
    Greed greed;
    // A width of its own, which a row must not squeeze.
    bool fixedWidth = false;
    // The most a box that fills the room takes, where a frame's maximum bounds it.
    std::optional<double> widthCap;
    // Holds a text that may wrap, shrink or be cut to fit: a row squeezes such boxes first, as the
    // platform offers the room to its least flexible children first.
    bool truncates = false;
};

// ` name="value"`, the value escaped, for `Box::attributes`.
std::string attribute(std::string_view name, std::string_view value);

// A date as seconds since 2001; nothing at all for a date that is not finite.
std::string dateAttribute(std::string_view name, platform::Date date);

// The box as HTML, with the style that places it in its parent written before its own, which wins.
std::string serialize(const Box& box, Placement placement);

// A box of one grid cell around `inner`, which it places by `alignment` unless it fills the cell.
Box wrapper(const Box& inner, std::string classes, std::string style, ui::Alignment alignment = ui::Alignment::center);

}  // namespace tarnwell::host
