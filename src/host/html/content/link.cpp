#include "host/html/content/boxes.hpp"

namespace tarnwell::host {

ContainerBox linkBox(const ui::Link& link) {
    // No href: the page shows where a link leads rather than following any URL it holds.
    ContainerBox label{{}, {Arrangement::layers}};
    label.box.tag = "a";
    label.box.classes = "g link";
    label.box.attributes = attribute("role", "link") + attribute("tabindex", "0") + attribute("data-url", link.url) +
                           attribute("title", link.url);
    return label;
}

}  // namespace tarnwell::host
