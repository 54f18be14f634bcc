#include "host/html/modifiers/boxes.hpp"

namespace tarnwell::host {

Box backgroundBox(const Box& inner, const std::string& behind) {
    Box box = wrapper(inner, "background-host", "");
    if (!behind.empty()) box.inner = "<div" + attribute("class", "g background") + ">" + behind + "</div>" + box.inner;
    return box;
}

}  // namespace tarnwell::host
