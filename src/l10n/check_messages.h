#pragma once

#include "language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>

namespace moravel {

struct TakeCheck;

// The words of the take-number checks: in the app's language (the installed
// translator) for the app and the command line's --check, or in a language of
// their own for an export file. One set of phrases serves both.
class CheckMessages {
    Q_DECLARE_TR_FUNCTIONS(CheckMessages)

public:
    // One line, "Scene 12 (Il Faro): take 3 logged 2 times (09:31, 16:01)":
    // a repeated number with the time of each take that bears it, so that a
    // pickup hours later tells apart from a double tap. Times in the short
    // form of `locale`. Without a language, in the installed translator's.
    static QString line(const TakeCheck &check, const QLocale &locale = QLocale());
    static QString line(const TakeCheck &check, Language language, const QLocale &locale);
    static QString noProblems();
    static QString noProblems(Language language);

private:
    // Empty: the installed translator decides.
    using Choice = std::optional<Language>;

    static QString phrase(const char *source, Choice language, int n = -1);
    static QString line(const TakeCheck &check, Choice language, const QLocale &locale);
    static QString scene(const TakeCheck &check, Choice language);
    static QString problem(const TakeCheck &check, Choice language, const QLocale &locale);
};

} // namespace moravel
