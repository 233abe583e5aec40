#include "export_texts.h"

#include "catalogue.h"

#include <array>
#include <string>

namespace moravel {
namespace {

// A word of the catalogue and where it goes. `before` and `after` are the
// form's own marks around it, the same in every language.
struct Word {
    std::string_view ExportTexts::*field;
    const char *source;
    std::string_view before = {};
    std::string_view after = {};
};

constexpr Word kWords[] = {
    {&ExportTexts::good, QT_TRANSLATE_NOOP("ExportTexts", "GOOD")},
    {&ExportTexts::discarded, QT_TRANSLATE_NOOP("ExportTexts", "DISCARDED")},
    {&ExportTexts::sceneHeading, QT_TRANSLATE_NOOP("ExportTexts", "Scene"), "--- ", " "},
    {&ExportTexts::shortScene, QT_TRANSLATE_NOOP("ExportTexts", "Scene"), {}, " "},
    {&ExportTexts::exportedOn, QT_TRANSLATE_NOOP("ExportTexts", "Exported on"), {}, " "},
    {&ExportTexts::totalTakes, QT_TRANSLATE_NOOP("ExportTexts", "Total takes")},
    {&ExportTexts::goodTakes, QT_TRANSLATE_NOOP("ExportTexts", "Good takes")},
    {&ExportTexts::goodTakesLower, QT_TRANSLATE_NOOP("ExportTexts", "good takes")},
    {&ExportTexts::take, QT_TRANSLATE_NOOP("ExportTexts", "Take")},
    {&ExportTexts::status, QT_TRANSLATE_NOOP("ExportTexts", "Status")},
    {&ExportTexts::notes, QT_TRANSLATE_NOOP("ExportTexts", "Notes")},
    {&ExportTexts::date, QT_TRANSLATE_NOOP("ExportTexts", "Date")},
    {&ExportTexts::project, QT_TRANSLATE_NOOP("ExportTexts", "Project")},
    {&ExportTexts::scene, QT_TRANSLATE_NOOP("ExportTexts", "Scene")},
};

// One language's words, looked up once: the writers read them for every
// take of a log, and the views point into the strings held here.
class Texts {
public:
    explicit Texts(Language language)
    {
        for (size_t at = 0; at < std::size(kWords); ++at) {
            const Word &word = kWords[at];
            m_words[at] = std::string(word.before) +
                          Catalogue::text(language, "ExportTexts", word.source).toStdString() +
                          std::string(word.after);
            m_texts.*word.field = m_words[at];
        }
    }
    Texts(const Texts &) = delete;
    Texts &operator=(const Texts &) = delete;

    const ExportTexts &texts() const { return m_texts; }

private:
    std::array<std::string, std::size(kWords)> m_words;
    ExportTexts m_texts;
};

} // namespace

const ExportTexts &ExportTexts::of(Language language)
{
    if (language == Language::Italian) {
        static const Texts italian(Language::Italian);
        return italian.texts();
    }
    static const Texts english(Language::English);
    return english.texts();
}

} // namespace moravel
