#include "host/page/preview_page.hpp"

#include "host/html/html_escape.hpp"
#include "host/page/preview_assets.hpp"
#include "platform/json_writer.hpp"

namespace tarnwell::host {

namespace {

std::string option(std::string_view value, std::string_view label, const std::optional<std::string>& chosen) {
    return "<option value=\"" + escapeHTML(value) + "\"" + (chosen.value_or("") == value ? " selected" : "") + ">" +
           escapeHTML(label) + "</option>";
}

std::string textField(std::string_view label, std::string_view name, const std::optional<std::string>& value,
                      std::string_view placeholder, std::string_view list = {}) {
    return "<label>" + escapeHTML(label) + " <input type=\"text\" name=\"" + std::string(name) + "\" value=\"" +
           escapeHTML(value.value_or("")) + "\" placeholder=\"" + escapeHTML(placeholder) + "\"" +
           (list.empty() ? "" : " list=\"" + std::string(list) + "\"") + "></label>";
}

// The controls as one form whose fields are the address's query parameters: showing it makes the
// address that reproduces the view.
std::string controlForm(const GalleryControls& control) {
    const std::optional<std::string> family =
        control.family
            ? std::optional<std::string>(control.family == platform::WidgetFamily::systemSmall ? "small" : "medium")
            : std::nullopt;
    return "<form class=\"control\" method=\"get\" action=\"\">" +
           textField("Now", "now", control.now, "2025-01-31T07:27:30Z or seconds since 2001") +
           "<label><input type=\"checkbox\" name=\"stale\" value=\"1\"" + (control.stale ? " checked" : "") +
           "> Stale</label>" +
           textField("Display language", "displayLocale", control.displayLocale, "the state's own", "languages") +
           textField("Phone language", "locale", control.locale, "the host's", "languages") +
           "<datalist id=\"languages\">" + option("en", "English", {}) + option("de", "German", {}) +
           option("es", "Spanish", {}) + option("fr", "French", {}) +
           option("en-XA", "Pseudo-language: accented, 40 % longer", {}) +
           option("en-XL", "Pseudo-language: twice as long", {}) + "</datalist>" +
           "<label>Accent <select name=\"accent\">" + option("", "the container's", control.accent) +
           option("green", "green", control.accent) + option("pink", "pink", control.accent) +
           option("gold", "gold", control.accent) + option("blue", "blue", control.accent) +
           option("none", "none (no accent file)", control.accent) + "</select></label>" +
           "<label>Attributes <select name=\"attributes\">" +
           option("own", "the state's own", std::string(control.foreignAttributes ? "foreign" : "own")) +
           option("foreign", "another activity's", std::string(control.foreignAttributes ? "foreign" : "own")) +
           "</select></label>" + "<label>Today rendering <select name=\"mode\">" +
           option("full", "full colour", std::string(control.accentedWidgets ? "accented" : "full")) +
           option("accented", "accented (tinted home screen)",
                  std::string(control.accentedWidgets ? "accented" : "full")) +
           "</select></label>" + "<label>Today family <select name=\"family\">" + option("", "both", family) +
           option("small", "small", family) + option("medium", "medium", family) + "</select></label>" +
           "<input type=\"hidden\" name=\"state\" value=\"" + escapeHTML(control.state.value_or("")) + "\">" +
           "<input type=\"hidden\" name=\"presentation\" value=\"" + escapeHTML(control.presentation.value_or("")) +
           "\">" + "<button type=\"submit\">Show</button><a href=\"?\">Reset</a></form>";
}

std::string scrubAttributes(const PreviewItem::Scrub& scrub) {
    const auto number = [](double value) { return escapeHTML(platform::json::numberText(value)); };
    return " data-scrub-from=\"" + number(scrub.from) + "\" data-scrub-to=\"" + number(scrub.to) + "\"" +
           (scrub.restEnd ? " data-rest-end=\"" + number(*scrub.restEnd) + "\"" : std::string());
}

std::string picturesHTML(const std::vector<PictureLink>& pictures) {
    if (pictures.empty()) return "";
    std::string html = "<div class=\"pictures\">Download PNG:";
    for (const PictureLink& picture : pictures) {
        html += " <a href=\"" + escapeHTML(picture.address) + "\" download=\"" + escapeHTML(picture.fileName) + "\">" +
                escapeHTML(picture.label) + "</a>";
    }
    return html + "</div>";
}

std::string editorHTML(const PreviewEditor& editor) {
    std::string html = "<details class=\"editor\" data-document=\"" + escapeHTML(editor.document) + "\"><summary>" +
                       escapeHTML(editor.summary) +
                       "</summary><textarea spellcheck=\"false\" rows=\"18\" aria-label=\"" +
                       escapeHTML(editor.summary) + "\">" + escapeHTML(editor.text) +
                       "</textarea><div class=\"verdict\" role=\"status\"></div>";
    if (editor.saveLabel) {
        html += "<button type=\"button\" class=\"save\">" + escapeHTML(*editor.saveLabel) + "</button>";
    }
    return html + "</details>";
}

std::string pushBannerHTML(const PreviewPush& push) {
    if (!push.bannerTitle && !push.bannerBody) return "";
    std::string html = "<div class=\"push-banner\" role=\"alert\"><div>";
    if (push.bannerTitle) html += "<strong>" + escapeHTML(*push.bannerTitle) + "</strong>";
    if (push.bannerBody) html += "<span>" + escapeHTML(*push.bannerBody) + "</span>";
    return html + "</div></div>";
}

std::string pushHTML(const PreviewPush& push) {
    std::string html = "<div class=\"push\"><div>Push address: <code class=\"push-address\">" +
                       escapeHTML(push.address) +
                       "</code></div><code class=\"push-curl\">curl --data-binary @message.json " +
                       escapeHTML(push.address) + "</code>";
    if (push.status) html += "<div class=\"push-status\">" + escapeHTML(*push.status) + "</div>";
    if (!push.log.empty()) {
        html += "<ol class=\"push-log\" aria-label=\"Messages received\">";
        for (const std::string& line : push.log) html += "<li>" + escapeHTML(line) + "</li>";
        html += "</ol>";
    }
    return html + "</div>";
}

std::string itemHTML(const PreviewItem& item) {
    std::string html = "<div class=\"item\"";
    if (!item.anchor.empty()) html += " id=\"" + escapeHTML(item.anchor) + "\"";
    if (!item.shortLabel.empty()) html += " data-short-label=\"" + escapeHTML(item.shortLabel) + "\"";
    if (item.scrub) html += scrubAttributes(*item.scrub);
    if (item.now && item.now->isFinite()) {
        html += " data-now=\"" + escapeHTML(platform::json::numberText(item.now->secondsSinceReferenceDate)) + "\"";
    }
    html += "><div class=\"label\">" + escapeHTML(item.label) + "</div>";
    if (item.error) html += "<div class=\"error\">" + escapeHTML(*item.error) + "</div>";
    if (item.push) html += pushBannerHTML(*item.push);
    for (const std::string& frame : item.frames) html += frame;
    html += picturesHTML(item.pictures);
    if (item.push) html += pushHTML(*item.push);
    for (const PreviewEditor& editor : item.editors) html += editorHTML(editor);
    return html + "<div class=\"answer\" role=\"status\" aria-live=\"polite\" hidden></div></div>";
}

// The fonts, and the stylesheet inside the page or linked from the server.
std::string stylesHTML(const PreviewPage& page) {
    // Served, the page holds no style element of its own: its policy allows stylesheets by origin only.
    if (page.assets == AssetSource::served) {
        return "<link rel=\"stylesheet\" href=\"" + std::string(previewFontsPath) +
               "\"><link rel=\"stylesheet\" href=\"" + std::string(previewStylesheetPath) + "\">";
    }
    return "<style>" + fontFaceCSS(page.fonts) + "\n" + std::string(previewStylesheet()) + "</style>";
}

std::string scriptHTML(const PreviewPage& page) {
    if (page.assets == AssetSource::served) {
        return "<script type=\"module\" src=\"" + std::string(previewScriptPath) + "\"></script>";
    }
    return "<script>\n" + std::string(previewScript()) + "</script>";
}

}  // namespace

std::string previewPageHTML(const PreviewPage& page) {
    const std::string now =
        page.now.isFinite() ? platform::json::numberText(page.now.secondsSinceReferenceDate) : std::string();
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\" data-now=\"" + escapeHTML(now) +
                       "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
                       "<link rel=\"icon\" href=\"data:,\">"
                       "<title>" +
                       escapeHTML(page.title) + "</title>" + stylesHTML(page) + "</head><body><h1>" +
                       escapeHTML(page.title) + "</h1><p class=\"subtitle\">Shown for " + escapeHTML(page.nowLabel) +
                       "; timers run on from there.</p>";
    if (page.control) html += controlForm(*page.control);
    for (const PreviewSection& section : page.sections) {
        html += "<section" + (section.anchor.empty() ? std::string() : " id=\"" + escapeHTML(section.anchor) + "\"") +
                "><h2>" + escapeHTML(section.title) + "</h2>";
        if (!section.note.empty()) html += "<p class=\"note\">" + escapeHTML(section.note) + "</p>";
        html += picturesHTML(section.pictures);
        if (section.editor) html += editorHTML(*section.editor);
        html += "<div class=\"items\">" + previewItemsHTML(section.items) + "</div></section>";
    }
    return html + scriptHTML(page) + "</body></html>\n";
}

std::string previewItemsHTML(const std::vector<PreviewItem>& items) {
    std::string html;
    for (const PreviewItem& item : items) html += itemHTML(item);
    return html;
}

}  // namespace tarnwell::host
