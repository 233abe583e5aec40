/*
 * Appends the HTML card of one scene to a page that the caller is building: a header with the
 * scene number and the good/total count, then a table with a row for each take. Text goes straight
 * onto the end of the caller's string, so the order of the steps is the order of the markup. The
 * class names written here are selectors in html_style_sheet.cpp, so the two must change together.
 */
#include "html_scene_card.h"

#include "export_texts.h"
#include "writer_support.h"

namespace moravel::writers {

void appendHtmlSceneCard(std::string &out, const SceneGroup &group, const ExportTexts &texts)
{
    // Counted in a pass of its own because the header shows the figure before the rows are
    // written; two good takes out of three give "2/3".
    int64_t good = 0;
    for (const Take *take : group.takes)
        good += take->isGood;

    out.append("      <div class=\"scene-card\">\n"
               "        <div class=\"scene-header\">\n"
               "          <h2>")
        .append(texts.shortScene);
    appendNumber(out, group.scene);
    out.append("</h2>\n"
               "          <span class=\"scene-stats\">");
    appendNumber(out, good);
    out.push_back('/');
    appendNumber(out, static_cast<int64_t>(group.takes.size()));
    out.append("</span>\n"
               "        </div>\n"
               "        <table>\n"
               "          <thead>\n"
               "            <tr>\n"
               "              <th style=\"width:60px\">Take</th>\n"
               "              <th style=\"width:120px\">");
    appendHtmlEscaped(out, texts.status);
    out.append("</th>\n"
               "              <th>");
    appendHtmlEscaped(out, texts.notes);
    out.append("</th>\n"
               "              <th style=\"width:140px\">");
    appendHtmlEscaped(out, texts.date);
    out.append("</th>\n"
               "            </tr>\n"
               "          </thead>\n"
               "          <tbody>\n");

    for (size_t i = 0; i < group.takes.size(); ++i) {
        prefetchAhead(group.takes, i);
        const Take *take = group.takes[i];
        // One word serves both the row's coloured edge (tr.good, tr.bad) and the badge
        // (.badge.good, .badge.bad); the visible status text comes from texts.
        const std::string_view rowClass = take->isGood ? "good" : "bad";
        out.append("            <tr class=\"")
            .append(rowClass)
            .append("\">\n"
                    "              <td class=\"num\">");
        appendNumber(out, take->takeNumber);
        out.append("</td>\n"
                   "              <td><span class=\"badge ")
            .append(rowClass)
            .append("\">");
        appendHtmlEscaped(out, take->isGood ? texts.good : texts.discarded);
        out.append("</span></td>\n"
                   "              <td class=\"notes\">");
        // The dash comes with its own markup and is appended as it is; typed notes must be
        // escaped, or a "<" in them could open a tag.
        if (take->notes.empty())
            out.append("<span class=\"no-notes\">\u2014</span>");
        else
            appendHtmlEscaped(out, take->notes);
        out.append("</td>\n"
                   "              <td class=\"date\">");
        take->createdAt.appendMinutes(out);
        out.append("</td>\n"
                   "            </tr>\n");
    }

    out.append("          </tbody>\n"
               "        </table>\n"
               "      </div>\n");
}

} // namespace moravel::writers
