#pragma once

#include "language.h"

#include <QCoreApplication>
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
    // One line, "Scene 12 (Il Faro): take 3 logged 2 times".
    static QString line(const TakeCheck &check);
    static QString line(const TakeCheck &check, Language language);
    static QString noProblems();
    static QString noProblems(Language language);

private:
    // Empty: the installed translator decides.
    using Choice = std::optional<Language>;

    static QString phrase(const char *source, Choice language, int n = -1);
    static QString line(const TakeCheck &check, Choice language);
    static QString scene(const TakeCheck &check, Choice language);
    static QString problem(const TakeCheck &check, Choice language);
};

} // namespace moravel
