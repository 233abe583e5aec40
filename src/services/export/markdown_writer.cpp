#include "export_texts.h"
#include "export_writers.h"
#include "take_order.h"
#include "writer_support.h"

namespace moravel::writers {
namespace {

// The notes must stay inside one cell of one row: a line break would end
// the row, so every one (CRLF, CR or LF) becomes <br>; a "|" would end the
// cell, so it is escaped. A run of backslashes right before either is
// doubled, or the last of them would escape the "\\|" or the "<br>" that
// follows and leave a bare "|" or a literal "<br>". Every other character is
// written as it is.
void appendNotesCell(std::string &out, std::string_view notes)
{
    if (notes.empty()) {
        out.append("\u2014");
        return;
    }
    size_t runStart = 0;
    for (size_t at; (at = findAnyOf<'|', '\n', '\r'>(notes, runStart)) < notes.size();) {
        out.append(notes.substr(runStart, at - runStart));
        size_t backslashes = 0;
        while (at - backslashes > runStart && notes[at - backslashes - 1] == '\\')
            ++backslashes;
        out.append(backslashes, '\\');
        if (notes[at] == '|') {
            out.append("\\|");
        } else {
            out.append("<br>");
            if (notes[at] == '\r' && at + 1 < notes.size() && notes[at + 1] == '\n')
                ++at;
        }
        runStart = at + 1;
    }
    out.append(notes.substr(runStart));
}

// "| ", the take number, the status circle and word, the cell separators.
constexpr size_t kRowOverhead = 48;

} // namespace

std::string buildMarkdownContent(const TakeList &takes, std::string_view productionName, Language language,
                                 const DateTime &exportedAt)
{
    const ExportTexts &texts = ExportTexts::of(language);
    const std::vector<SceneGroup> scenes = groupByScene(takes);

    std::string out =
        reservedDocument(takes, scenes.size(), {256 + productionName.size(), 128, kRowOverhead, false});

    out.append("# Moravel \u2014 ").append(productionName).append("\n\n*").append(texts.exportedOn);
    exportedAt.appendMinutes(out);
    out.append("*\n\n");

    size_t goodTotal = 0;
    for (const SceneGroup &group : scenes) {
        out.append("## ").append(texts.shortScene);
        appendNumber(out, group.scene);
        out.append("\n\n| ")
            .append(texts.take)
            .append(" | ")
            .append(texts.status)
            .append(" | ")
            .append(texts.notes)
            .append(" |\n|------|--------|-------|\n");
        size_t good = 0;
        for (size_t i = 0; i < group.takes.size(); ++i) {
            prefetchAhead(group.takes, i);
            const Take *take = group.takes[i];
            out.append("| ");
            appendNumber(out, take->takeNumber);
            if (take->isGood) {
                ++good;
                out.append(" | \U0001F7E2 ").append(texts.good);
            } else {
                out.append(" | \U0001F534 ").append(texts.discarded);
            }
            out.append(" | ");
            appendNotesCell(out, take->notes);
            out.append(" |\n");
        }
        goodTotal += good;
        out.append("\n> ");
        appendNumber(out, static_cast<int64_t>(good));
        out.push_back('/');
        appendNumber(out, static_cast<int64_t>(group.takes.size()));
        out.push_back(' ');
        out.append(texts.goodTakesLower).append("\n\n");
    }

    out.append("---\n\n**").append(texts.totalTakes).append(":** ");
    appendNumber(out, static_cast<int64_t>(takes.size()));
    out.append(" \u00B7 **").append(texts.goodTakes).append(":** ");
    appendNumber(out, static_cast<int64_t>(goodTotal));
    out.append("\n\n");
    return out;
}

} // namespace moravel::writers
