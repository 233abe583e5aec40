/*
 * Renders takes as a note for the Notes application in two stages. buildAppleNotesHtml walks the
 * takes scene by scene and produces an HTML body, and buildAppleNotesScript puts that body inside
 * an AppleScript string literal. Each stage has its own escaping: words and notes pass through
 * kHtmlEntities as they enter the HTML, then the finished body passes through kAppleScript as a
 * whole. The order matters, because the quotes around the HTML's own style attributes must be
 * escaped for AppleScript too. Nothing is shared between calls except the constant tables and
 * words.
 */
#include "export_texts.h"
#include "export_writers.h"
#include "huge_pages.h"
#include "take_order.h"
#include "writer_support.h"

namespace moravel::writers {
namespace {

// Doubling backslashes before escaping quotes, done in one pass. A NUL
// would end the script where it stands: it is left out.
constexpr ReplacementTable makeAppleScriptTable()
{
    ReplacementTable table{};
    table['\\'] = "\\\\";
    table['"'] = "\\\"";
    table['\0'] = "";
    return table;
}

constexpr ReplacementTable kAppleScript = makeAppleScriptTable();

// Left open on purpose: each use appends its label and then the closing tag.
constexpr std::string_view kHeaderCell =
    "<th style=\"padding:6px 10px;text-align:left;border:1px solid #ddd;\">";

// One row's fixed markup without the take number, status word, notes and date.
constexpr size_t kRowOverhead = 420;
// Covers a scene's heading, table opening and column headers. It feeds a size estimate, so a wrong
// value costs a reallocation and not correctness.
constexpr size_t kSceneOverhead = 600;

} // namespace

// Works in a single pass over the table, so a backslash added before a quote is not doubled again:
// the five characters a"b\c become the seven a\"b\\c.
std::string escapeAppleScript(std::string_view text)
{
    std::string out;
    // Leaves room for one escape per eight bytes: 800 bytes reserve 900. Denser text makes the
    // string grow.
    out.reserve(text.size() + text.size() / 8);
    appendReplaced(out, text, kAppleScript);
    return out;
}

std::string buildAppleNotesHtml(const TakeList &takes, Language language, const DateTime &exportedAt)
{
    const ExportTexts &texts = ExportTexts::of(language);
    const std::vector<SceneGroup> scenes = groupByScene(takes);

    // A first pass over the takes gathers the note sizes for the reservation and the total of good
    // takes, which is printed before the first scene.
    size_t notesBytes = 0;
    int64_t good = 0;
    for (const Take *take : takes) {
        notesBytes += take->notes.size();
        good += take->isGood;
    }
    std::string out;
    // With 2 scenes, 10 takes and 800 bytes of notes this asks for 512 + 1200 + 4200 + 800 + 100 =
    // 6812 bytes. The last eighth allows for entities, which are longer than the characters they
    // replace.
    reserveWithHugePages(out, 512 + scenes.size() * kSceneOverhead + takes.size() * kRowOverhead +
                                  notesBytes + notesBytes / 8);

    // Copied because the shared word is a view that cannot be appended to. It already ends in a
    // space, so the time follows directly.
    std::string stamp(texts.exportedOn);
    exportedAt.appendMinutes(stamp);
    out.append("<p style=\"color:#888;\">");
    appendReplaced(out, stamp, kHtmlEntities);
    out.append("</p><p><b>");
    appendReplaced(out, texts.totalTakes, kHtmlEntities);
    out.append(":</b> ");
    appendNumber(out, static_cast<int64_t>(takes.size()));
    out.append(" &nbsp;\u00B7&nbsp; <b style=\"color:#0d9488;\">");
    appendReplaced(out, texts.goodTakes, kHtmlEntities);
    out.append(":</b> ");
    appendNumber(out, good);
    out.append("</p><br>");

    for (const SceneGroup &group : scenes) {
        // Counted per scene for the heading: 3 good takes out of 5 show as (3/5).
        int64_t sceneGood = 0;
        for (const Take *take : group.takes)
            sceneGood += take->isGood;

        // The word carries its own trailing space, so scene 12 gives "Scene 12" in English.
        std::string heading(texts.shortScene);
        appendNumber(heading, group.scene);
        out.append("<h2 style=\"color:#7c3aed;\">");
        appendReplaced(out, heading, kHtmlEntities);
        out.append(" <span style=\"color:#0d9488;font-size:14px;\">(");
        appendNumber(out, sceneGood);
        out.push_back('/');
        appendNumber(out, static_cast<int64_t>(group.takes.size()));
        out.append(")</span></h2>"
                   "<table style=\"border-collapse:collapse;width:100%;\">"
                   "<tr style=\"background:#f0f0f8;\">")
            .append(kHeaderCell)
            .append("Take</th>")
            .append(kHeaderCell);
        appendReplaced(out, texts.status, kHtmlEntities);
        out.append("</th>").append(kHeaderCell);
        appendReplaced(out, texts.notes, kHtmlEntities);
        out.append("</th>").append(kHeaderCell);
        appendReplaced(out, texts.date, kHtmlEntities);
        out.append("</th></tr>");

        for (size_t i = 0; i < group.takes.size(); ++i) {
            prefetchAhead(group.takes, i);
            const Take *take = group.takes[i];
            out.append(take->isGood ? "<tr style=\"background:rgba(13,148,136,0.05);\">"
                                    : "<tr style=\"background:rgba(225,29,72,0.05);\">");
            out.append("<td style=\"padding:6px 10px;border:1px solid #ddd;font-weight:600;\">");
            appendNumber(out, take->takeNumber);
            // The style attribute is still open after "color:"; whichever branch follows supplies
            // the colour, closes the attribute and the tag, and adds the marker.
            out.append("</td><td style=\"padding:6px 10px;border:1px solid #ddd;color:");
            out.append(take->isGood ? "#0d9488;font-weight:600;\">\U0001F7E2 "
                                    : "#e11d48;font-weight:600;\">\U0001F534 ");
            appendReplaced(out, take->isGood ? texts.good : texts.discarded, kHtmlEntities);
            out.append("</td><td style=\"padding:6px 10px;border:1px solid #ddd;color:#555;\">");
            // Empty notes get a grey dash, so the cell does not look blank.
            if (take->notes.empty())
                out.append("<span style=\"color:#aaa;\">\u2014</span>");
            else
                appendReplaced(out, take->notes, kHtmlEntities);
            out.append(
                "</td><td style=\"padding:6px 10px;border:1px solid #ddd;color:#888;font-size:12px;\">");
            take->createdAt.appendMinutes(out);
            out.append("</td></tr>");
        }
        out.append("</table><br>");
    }
    return out;
}

// Expects both arguments unescaped and escapes them itself; passing text through escapeAppleScript
// first would double the backslashes. The name is a plain property of the note, so it gets no HTML
// entities.
std::string buildAppleNotesScript(std::string_view productionName, std::string_view body)
{
    std::string script;
    // The body gets a quarter extra, more than the eighth used elsewhere, because its markup is
    // full of quoted attributes that each gain two backslashes.
    script.reserve(192 + productionName.size() + body.size() + body.size() / 4);
    script.append("tell application \"Notes\"\n"
                  "  activate\n"
                  "  tell default account\n"
                  "    make new note at folder \"Notes\" with properties {name:\"Moravel - ");
    appendReplaced(script, productionName, kAppleScript);
    script.append("\", body:\"");
    appendReplaced(script, body, kAppleScript);
    script.append("\"}\n"
                  "  end tell\n"
                  "end tell\n");
    return script;
}

} // namespace moravel::writers
