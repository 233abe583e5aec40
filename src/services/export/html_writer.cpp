/*
 * Assembles the HTML export as one string, with the style sheet and the toggle script written into
 * the page itself. It groups the takes by scene, reserves room, then appends the head, the page
 * header with its totals, a card for each scene and the footer. Later pieces close tags that
 * earlier ones opened, so their order is fixed.
 */
#include "export_texts.h"
#include "export_writers.h"
#include "html_scene_card.h"
#include "html_style_sheet.h"
#include "writer_support.h"

namespace moravel::writers {

std::string esc(std::string_view text)
{
    std::string out;
    // An eighth on top leaves room for entities: 80 bytes of text reserve 90. It is an estimate,
    // and the string still grows if the escapes need more.
    out.reserve(text.size() + text.size() / 8);
    appendHtmlEscaped(out, text);
    return out;
}

std::string buildStandaloneHtml(const TakeList &takes, std::string_view productionName, Language language,
                                const DateTime &exportedAt)
{
    const ExportTexts &texts = ExportTexts::of(language);
    const std::vector<SceneGroup> scenes = groupByScene(takes);
    const std::string &css = htmlStyleSheet();
    // The style sheet is fetched first because its size goes into the sum. The production name
    // counts twice, for the title and the heading; the last value adds room for escapes in the
    // notes.
    std::string out = reservedDocument(
        takes, scenes.size(),
        {1024 + css.size() + 2 * productionName.size(), kHtmlSceneOverhead, kHtmlRowOverhead, true});

    out.append("<!DOCTYPE html>\n"
               "<html lang=\"en\">\n"
               "<head>\n"
               "<meta charset=\"UTF-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
               "<title>Moravel \u2014 ");
    appendHtmlEscaped(out, productionName);
    // The button flips the class that the body.light rule matches, then picks its label from the
    // new state, so the flip must come first.
    out.append("</title>\n"
               "<style>\n")
        .append(css)
        .append("</style>\n"
                "</head>\n"
                "<body>\n"
                "<button class=\"theme-toggle\" onclick=\"document.body.classList.toggle('light'); "
                "this.textContent = document.body.classList.contains('light') ? '\u263E Dark' : '\u2600 "
                "Light';\">"
                "\u2600 Light</button>\n"
                "<div class=\"container\">\n"
                "  <div class=\"header\">\n"
                "    <h1>Moravel \u2014 ");
    appendHtmlEscaped(out, productionName);
    out.append("</h1>\n"
               "    <div class=\"subtitle\">");
    // Label and time are joined first, so that one escaping pass covers both.
    std::string stamp(texts.exportedOn);
    exportedAt.appendMinutes(stamp);
    appendHtmlEscaped(out, stamp);

    int64_t good = 0;
    for (const Take *take : takes)
        good += take->isGood;
    out.append("</div>\n"
               "    <div class=\"summary\">\n"
               "      <span class=\"pill total\">");
    appendHtmlEscaped(out, texts.totalTakes);
    out.push_back(' ');
    appendNumber(out, static_cast<int64_t>(takes.size()));
    out.append("</span>\n"
               "      <span class=\"pill good-count\">");
    appendHtmlEscaped(out, texts.goodTakes);
    out.push_back(' ');
    appendNumber(out, good);
    out.append("</span>\n"
               "    </div>\n"
               "  </div>\n");

    for (const SceneGroup &group : scenes)
        appendHtmlSceneCard(out, group, texts);

    out.append("\n"
               "  <div class=\"footer\">Moravel Desktop</div>\n"
               "</div>\n"
               "</body>\n"
               "</html>\n");
    return out;
}

} // namespace moravel::writers
