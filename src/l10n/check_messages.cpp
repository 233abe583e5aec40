#include "check_messages.h"

#include "take_checks.h"

namespace moravel {

QString CheckMessages::line(const TakeCheck &check)
{
    return tr("%1: %2").arg(scene(check), problem(check));
}

QString CheckMessages::noProblems()
{
    return tr("No problems found in the take numbers");
}

QString CheckMessages::scene(const TakeCheck &check)
{
    // Takes without a production title are common in quick logs: no empty brackets for them.
    if (check.title.empty())
        return tr("Scene %1").arg(check.scene);
    return tr("Scene %1 (%2)")
        .arg(check.scene)
        .arg(QString::fromUtf8(check.title.data(), static_cast<qsizetype>(check.title.size())));
}

QString CheckMessages::problem(const TakeCheck &check)
{
    switch (check.kind) {
    case TakeCheck::Kind::Repeated:
        return tr("take %1 logged %n times", nullptr, static_cast<int>(check.takes.size()))
            .arg(check.firstTake);
    case TakeCheck::Kind::Missing:
        if (check.firstTake == check.lastTake)
            return tr("take %1 missing").arg(check.firstTake);
        return tr("takes %1 to %2 missing").arg(check.firstTake).arg(check.lastTake);
    case TakeCheck::Kind::NoGoodTake:
        return tr("no good take");
    }
    return {};
}

} // namespace moravel
