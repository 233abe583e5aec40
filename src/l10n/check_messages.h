#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel {

struct TakeCheck;

// The words of the take-number checks, for the app and the command line.
class CheckMessages {
    Q_DECLARE_TR_FUNCTIONS(CheckMessages)

public:
    // One line, "Scene 12 (Il Faro): take 3 logged 2 times".
    static QString line(const TakeCheck &check);
    static QString noProblems();

private:
    static QString scene(const TakeCheck &check);
    static QString problem(const TakeCheck &check);
};

} // namespace moravel
