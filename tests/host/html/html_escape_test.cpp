#include "host/html/html_escape.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tarnwell::host {
namespace {

TEST(HTMLEscape, MarkupControlsAndBrokenUTF8) {
    const std::pair<std::string, std::string> cases[] = {
        {"Bench & <b>press</b>", "Bench &amp; &lt;b&gt;press&lt;/b&gt;"},
        {R"(say "hi" it's)", "say &quot;hi&quot; it&#39;s"},
        {"Übung · 60 kg × 8", "Übung · 60 kg × 8"},
        {"tab\tline\nend", "tab\tline\nend"},
        {std::string("nul\0bell\x07", 9),
         "nul\xEF\xBF\xBD"
         "bell\xEF\xBF\xBD"},
        {"bad \xC3( byte \xFF", "bad \xEF\xBF\xBD( byte \xEF\xBF\xBD"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(escapeHTML(text), escaped) << text;
}

}  // namespace
}  // namespace tarnwell::host
