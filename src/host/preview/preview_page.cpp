#include "host/preview/preview_page.hpp"

#include "host/html/html_escape.hpp"
#include "host/preview/preview_assets.hpp"
#include "platform/json_writer.hpp"

namespace tarnwell::host {

namespace {

std::string controlForm(const PreviewControl& control) {
    return "<form class=\"control\" method=\"get\" action=\"\">"
           "<label>Now <input type=\"text\" name=\"now\" value=\"" +
           escapeHTML(control.now) +
           "\" placeholder=\"2025-01-31T07:27:30Z or seconds since 2001\"></label>"
           "<label><input type=\"checkbox\" name=\"stale\" value=\"1\"" +
           (control.stale ? " checked" : "") +
           "> Stale</label><button type=\"submit\">Show</button><a href=\"?\">Reset</a></form>";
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

std::string itemHTML(const PreviewItem& item) {
    std::string html = "<div class=\"item\"><div class=\"label\">" + escapeHTML(item.label) + "</div>";
    if (item.error) html += "<div class=\"error\">" + escapeHTML(*item.error) + "</div>";
    for (const std::string& frame : item.frames) html += frame;
    html += picturesHTML(item.pictures);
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
    if (page.assets == AssetSource::served) return "<script src=\"" + std::string(previewScriptPath) + "\"></script>";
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
        html += "<section><h2>" + escapeHTML(section.title) + "</h2>";
        if (!section.note.empty()) html += "<p class=\"note\">" + escapeHTML(section.note) + "</p>";
        html += picturesHTML(section.pictures);
        html += "<div class=\"items\">";
        for (const PreviewItem& item : section.items) html += itemHTML(item);
        html += "</div></section>";
    }
    return html + scriptHTML(page) + "</body></html>\n";
}

}  // namespace tarnwell::host
