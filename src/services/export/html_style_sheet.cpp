/*
 * Builds the CSS of the exported page from a table of rules. The first call to htmlStyleSheet
 * walks the table in order, lays out each rule by its form and wraps neighbouring rules of one
 * media query in a block; later calls return the same string. The palettes redefine custom
 * properties that other rules read through var(), so switching one needs no second copy of those
 * rules. Table order is output order, and the cascade depends on it.
 */
#include "html_style_sheet.h"

#include <initializer_list>
#include <string_view>

namespace moravel::writers {
namespace {

// Affects only the layout of the text: Block gives each declaration its own line, OneLine keeps
// the rule on one. A browser reads both alike.
enum class Form { Block, OneLine };

// One row of the table, holding views only. It must stay an aggregate: brace initialisation then
// keeps the array behind the declarations alive as long as the table, whereas an array passed to a
// constructor could be gone once the statement ends.
struct CssRule {
    std::string_view media; // empty for a top-level rule
    std::string_view selector;
    Form form;
    // Each entry brings its own semicolon; the formatter adds only white space, so an entry
    // without one would run into the next.
    std::initializer_list<std::string_view> declarations;
};

// Dark by default; the system's light preference and the toggle button each
// swap in their own palette. Only the default palette carries --radius.
constexpr std::string_view kTop;
// Written out as the head of a block, so it is the whole condition without its brace.
constexpr std::string_view kLight = "@media (prefers-color-scheme: light)";
constexpr std::string_view kPrint = "@media print";
constexpr Form kBlock = Form::Block;
constexpr Form kLine = Form::OneLine;

} // namespace

// Equal selectors are settled by order: the light :root must follow the default one, and the print
// body rule the plain body rule, or they would have no effect. body.light sets its properties on
// body, nearer to the content than :root, so with the toggle on its values win whatever the system
// prefers.
const std::string &htmlStyleSheet()
{
    // A local static is initialised once, even if several threads make the first call together, so
    // callers share one string. The table is needed only while the lambda runs, since css copies
    // its text.
    static const std::string sheet = [] {
        // clang-format off
        const std::initializer_list<CssRule> rules = {
            {kTop, ":root", kBlock, {
                "--bg: #0f0f1a;", "--surface: rgba(255,255,255,0.04);",
                "--surface-hover: rgba(255,255,255,0.07);", "--border: rgba(255,255,255,0.08);",
                "--text: #e8e8f0;", "--text2: #9898b0;", "--text3: #606078;", "--purple: #a78bfa;",
                "--teal: #5eead4;", "--rose: #fb7185;", "--radius: 12px;"}},
            {kLight, ":root", kBlock, {
                "--bg: #f0f0f8;", "--surface: rgba(255,255,255,0.7);",
                "--surface-hover: rgba(255,255,255,0.9);", "--border: rgba(0,0,0,0.08);", "--text: #1a1a2e;",
                "--text2: #4a4a68;", "--text3: #8888a0;", "--purple: #7c3aed;", "--teal: #0d9488;",
                "--rose: #e11d48;"}},
            {kTop, "*", kLine, {"margin: 0;", "padding: 0;", "box-sizing: border-box;"}},
            {kTop, "body", kBlock, {
                "font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', system-ui, sans-serif;",
                "background: var(--bg);", "color: var(--text);", "padding: 40px 20px;", "line-height: 1.5;"}},
            {kTop, ".container", kLine, {"max-width: 900px;", "margin: 0 auto;"}},
            {kTop, ".header", kBlock, {
                "text-align: center;", "margin-bottom: 40px;", "padding: 32px;",
                "background: var(--surface);", "border: 1px solid var(--border);",
                "border-radius: var(--radius);", "backdrop-filter: blur(12px);"}},
            {kTop, ".header h1", kBlock, {
                "font-size: 28px;", "font-weight: 700;", "color: var(--purple);", "margin-bottom: 8px;"}},
            {kTop, ".header .subtitle", kBlock, {"font-size: 14px;", "color: var(--text2);"}},
            {kTop, ".summary", kBlock, {
                "display: flex;", "gap: 16px;", "justify-content: center;", "margin-top: 20px;"}},
            {kTop, ".summary .pill", kBlock, {
                "display: inline-flex;", "align-items: center;", "gap: 6px;", "padding: 6px 16px;",
                "border-radius: 20px;", "font-size: 13px;", "font-weight: 600;"}},
            {kTop, ".pill.total", kBlock, {
                "background: rgba(167,139,250,0.12);", "color: var(--purple);",
                "border: 1px solid rgba(167,139,250,0.25);"}},
            {kTop, ".pill.good-count", kBlock, {
                "background: rgba(94,234,212,0.12);", "color: var(--teal);",
                "border: 1px solid rgba(94,234,212,0.25);"}},
            {kTop, ".scene-card", kBlock, {
                "margin-bottom: 24px;", "background: var(--surface);", "border: 1px solid var(--border);",
                "border-radius: var(--radius);", "overflow: hidden;"}},
            {kTop, ".scene-header", kBlock, {
                "display: flex;", "justify-content: space-between;", "align-items: center;",
                "padding: 16px 20px;", "border-bottom: 1px solid var(--border);"}},
            {kTop, ".scene-header h2", kBlock, {
                "font-size: 16px;", "font-weight: 600;", "color: var(--purple);"}},
            {kTop, ".scene-stats", kBlock, {
                "font-size: 13px;", "font-weight: 600;", "color: var(--teal);",
                "background: rgba(94,234,212,0.1);", "padding: 4px 12px;", "border-radius: 12px;",
                "border: 1px solid rgba(94,234,212,0.2);"}},
            {kTop, "table", kLine, {"width: 100%;", "border-collapse: collapse;"}},
            {kTop, "th", kBlock, {
                "text-align: left;", "padding: 10px 16px;", "font-size: 11px;", "font-weight: 600;",
                "text-transform: uppercase;", "letter-spacing: 0.5px;", "color: var(--text3);",
                "border-bottom: 1px solid var(--border);"}},
            {kTop, "td", kBlock, {
                "padding: 10px 16px;", "font-size: 13px;", "border-bottom: 1px solid var(--border);",
                "color: var(--text);"}},
            {kTop, "tr:last-child td", kLine, {"border-bottom: none;"}},
            {kTop, "tr:hover", kLine, {"background: var(--surface-hover);"}},
            {kTop, "tr.good", kLine, {"border-left: 3px solid var(--teal);"}},
            {kTop, "tr.bad", kLine, {"border-left: 3px solid var(--rose);"}},
            {kTop, ".num", kBlock, {"font-weight: 600;", "font-variant-numeric: tabular-nums;"}},
            {kTop, ".badge", kBlock, {
                "display: inline-block;", "padding: 3px 10px;", "border-radius: 12px;", "font-size: 11px;",
                "font-weight: 600;", "text-transform: uppercase;", "letter-spacing: 0.3px;"}},
            {kTop, ".badge.good", kBlock, {
                "background: rgba(94,234,212,0.12);", "color: var(--teal);",
                "border: 1px solid rgba(94,234,212,0.25);"}},
            {kTop, ".badge.bad", kBlock, {
                "background: rgba(251,113,133,0.12);", "color: var(--rose);",
                "border: 1px solid rgba(251,113,133,0.25);"}},
            {kTop, ".notes", kLine, {"color: var(--text2);"}},
            {kTop, ".no-notes", kLine, {"color: var(--text3);"}},
            {kTop, ".date", kBlock, {
                "font-size: 12px;", "color: var(--text3);", "font-variant-numeric: tabular-nums;"}},
            {kTop, ".footer", kBlock, {
                "text-align: center;", "margin-top: 32px;", "font-size: 12px;", "color: var(--text3);"}},
            {kTop, ".theme-toggle", kBlock, {
                "position: fixed;", "top: 16px;", "right: 20px;", "background: var(--surface);",
                "border: 1px solid var(--border);", "border-radius: 20px;", "padding: 6px 14px;",
                "cursor: pointer;", "font-size: 13px;", "color: var(--text2);",
                "transition: background 0.2s;", "z-index: 10;"}},
            {kTop, ".theme-toggle:hover", kLine, {"background: var(--surface-hover);"}},
            {kTop, "body.light", kBlock, {
                "--bg: #f5f4fa;", "--surface: rgba(255,255,255,0.85);",
                "--surface-hover: rgba(255,255,255,0.95);", "--border: rgba(0,0,0,0.10);", "--text: #1a1a2e;",
                "--text2: #4a4a68;", "--text3: #7a7a98;", "--purple: #6b4ee6;", "--teal: #0d8a72;",
                "--rose: #d0304e;"}},
            {kPrint, "body", kLine, {"background: white;", "color: #1a1a2e;", "padding: 20px;"}},
            {kPrint, ".scene-card", kLine, {"break-inside: avoid;"}},
            {kPrint, ".theme-toggle", kLine, {"display: none;"}},
        };
        // clang-format on

        std::string css;
        // Query of the block now open in css; empty when none is, which is also the value of a
        // top-level rule.
        std::string_view openMedia;
        // Does nothing when no block is open, so it can be called at each change of query and once
        // more at the end.
        const auto closeMedia = [&] {
            if (!openMedia.empty())
                css.append("  }\n");
            openMedia = {};
        };
        for (const CssRule &rule : rules) {
            // Neighbouring rules of one media query share a single block.
            if (rule.media != openMedia) {
                // The old block must close before the next one opens, or the new query would be
                // nested in it. Going from the light :root to "*" closes a block and opens none;
                // going from body.light to the print rules only opens one.
                closeMedia();
                if (!rule.media.empty())
                    css.append("  ").append(rule.media).append(" {\n");
                // Only the previous rule's query is remembered, so a query that returns later in
                // the table gets a block of its own and the rules keep their order.
                openMedia = rule.media;
            }
            const std::string_view indent = rule.media.empty() ? "  " : "    ";
            css.append(indent).append(rule.selector);
            if (rule.form == Form::OneLine) {
                css.append(" {");
                for (std::string_view declaration : rule.declarations)
                    css.append(" ").append(declaration);
                css.append(" }\n");
            } else {
                css.append(" {\n");
                // Declarations sit two spaces deeper than their selector: four spaces at top
                // level, six in a media block. push_back returns nothing, so it has to end the
                // chain.
                for (std::string_view declaration : rule.declarations)
                    css.append(indent).append("  ").append(declaration).push_back('\n');
                css.append(indent).append("}\n");
            }
        }
        // The table ends with print rules, so their block is still open here; without this call
        // its closing brace would be missing.
        closeMedia();
        return css;
    }();
    return sheet;
}

} // namespace moravel::writers
