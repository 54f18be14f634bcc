#pragma once

// The HTML of each element kind, before its modifiers wrap it: one function per kind, each in the
// file named after it (content_stack.cpp, content_button.cpp, ...). Containers say how they place
// their children; the renderer (html_renderer.cpp) adds them.

#include "host/html/html_box.hpp"
#include "host/html/html_render_options.hpp"
#include "host/html/text_style.hpp"
#include "platform/ui/element.hpp"

#include <vector>

namespace tarnwell::host {

// A box that holds the element's children, and how it places them.
struct ContainerBox {
    Box box;
    Placement children;
};

// Stacks, the size reader, spacers and the empty element (content_stack.cpp).
Box emptyBox();
ContainerBox vstackBox(const ui::VStack& stack);
ContainerBox hstackBox(const ui::HStack& stack);
ContainerBox zstackBox(const ui::ZStack& stack);
ContainerBox sizeReaderBox(const ui::SizeReader& reader);
// A spacer takes room along the axis of the stack it is in (`parent`).
Box spacerBox(const ui::Spacer& spacer, Arrangement parent);

Box textBox(const ui::Text& text, const TextEnvironment& environment);
// The timer as it reads at `now`, with its range for the page script to keep it current.
Box timerBox(const ui::TimerText& timer, const TextEnvironment& environment, platform::Date now);
// The bar as it stands at `now`, with its range for the page script, in the environment's tint.
Box progressBox(const ui::TimerProgress& progress, const TextEnvironment& environment, platform::Date now);
// A symbol in the environment's font, or a bundle image that the element's modifiers may make
// resizable and fill its frame.
Box imageBox(const ui::Image& image, const std::vector<ui::Modifier>& modifiers, const TextEnvironment& environment,
             const HTMLRenderOptions& options);
Box shapeBox(const ui::Shape& shape);
// A button that the page script asks the host to perform; a standalone page carries the answer.
ContainerBox buttonBox(const ui::Button& button, const TextEnvironment& environment, const HTMLRenderOptions& options);
ContainerBox linkBox(const ui::Link& link);

}  // namespace tarnwell::host
