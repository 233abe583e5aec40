/*
 * Words the outcome of matching takes to clips: the totals, the clock offset with its evidence,
 * each camera's share and why a take was left out. The methods are static and keep no state.
 * offset() and offsetWarning() both write offsets through seconds(), notPlaced() takes its cause
 * from reason(), and takeTime() gives a take's time of day as text.
 */
#include "match_messages.h"

#include "clip_match.h"
#include "take.h"
#include "take_clock.h"

#include <QTime>

namespace moravel {

QString MatchMessages::summary(const MatchResult &match)
{
    // The totals are summed from their parts, so 8 placed and 2 not placed read "8 of 10" and
    // cannot disagree with the counts beside them.
    return tr("Takes placed: %1 of %2 · not placed: %3 · clips with a take: %4 of %5")
        .arg(match.placed)
        .arg(match.placed + match.notPlaced)
        .arg(match.notPlaced)
        .arg(match.clipsWithTake)
        .arg(match.clipsWithTake + match.clipsWithoutTake);
}

QString MatchMessages::offset(const OffsetEvidence &evidence)
{
    QString text = evidence.found ? tr("Clock offset %1, found: %2 takes align there")
                                        .arg(seconds(evidence.offsetSeconds))
                                        .arg(evidence.aligned)
                                  : tr("Clock offset %1, as given: %2 takes align there")
                                        .arg(seconds(evidence.offsetSeconds))
                                        .arg(evidence.aligned);
    // A given offset is weighed against the one found, in the warning.
    if (evidence.found && evidence.nextBestSeconds)
        text += tr(", %1 at the next best offset (%2)")
                    .arg(evidence.alignedAtNextBest)
                    .arg(seconds(*evidence.nextBestSeconds));
    // With an offset of 0 the first sentence already gives the count at 0 s.
    if (evidence.offsetSeconds != 0)
        text += tr(", %1 at 0 s").arg(evidence.alignedAtZero);
    // The sign picks the wording and the number is shown without it: -3 gives "3 s before the
    // cut". Zero counts as after.
    const int64_t delay = evidence.typicalDelaySeconds;
    return text + (delay >= 0 ? tr("; takes logged typically %1 s after the cut.").arg(delay)
                              : tr("; takes logged typically %1 s before the cut.").arg(-delay));
}

QString MatchMessages::offsetWarning(const OffsetEvidence &evidence)
{
    // Tested first, so a better offset hides the warning about a weak one, which applies only to
    // an offset that was found.
    if (evidence.betterSeconds)
        return tr("The clock offset given places %1 takes, %2 places %3: check the offset, or let Moravel "
                  "find it.")
            .arg(evidence.aligned)
            .arg(seconds(*evidence.betterSeconds))
            .arg(evidence.alignedAtBetter);
    if (evidence.found && evidence.weak)
        return tr(
            "The clock offset found is uncertain: another offset aligns nearly as many takes, or too few "
            "align. Check a few takes against their clips.");
    return {};
}

QString MatchMessages::camera(const CameraMatch &camera)
{
    const QString name = QString::fromStdString(camera.name);
    // A camera with an empty name is worded as plain clips, so no gap appears where the name would
    // stand.
    return name.isEmpty() ? tr("Clips: %1 of %2 with a take").arg(camera.clipsWithTake).arg(camera.clips)
                          : tr("Camera %1: %2 of %3 clips with a take")
                                .arg(name)
                                .arg(camera.clipsWithTake)
                                .arg(camera.clips);
}

QString MatchMessages::reason(NotPlacedReason reason)
{
    switch (reason) {
    case NotPlacedReason::None:
        return tr("placed");
    case NotPlacedReason::NoTime:
        return tr("the take file gives no time");
    case NotPlacedReason::NoClip:
        return tr("no clip near its time");
    case NotPlacedReason::Unsure:
        return tr("two clips or two takes fit about as well");
    case NotPlacedReason::ClipTaken:
        return tr("the clips near it fit other takes better");
    }
    return {};
}

QString MatchMessages::notPlaced(const Take &take, const QString &time, NotPlacedReason why)
{
    return tr("Not placed: scene %1, take %2 at %3: %4")
        .arg(take.scene)
        .arg(take.takeNumber)
        .arg(time, reason(why));
}

QString MatchMessages::clipWithoutTake(const QString &clipName, const QString &start)
{
    return tr("Clip without a take: %1 (%2)").arg(clipName, start);
}

QString MatchMessages::nothingPlaced()
{
    return tr("No take could be placed on a clip: check that the clip list is of the takes' day.");
}

QString MatchMessages::toleranceIgnored()
{
    return tr("--tolerance is no longer used: takes are placed by the order of the takes and the clips.");
}

QString MatchMessages::takeTime(const Take &take, const QTimeZone &zone)
{
    constexpr int64_t kSecond = 1'000'000;
    constexpr int64_t kDay = 86'400 * kSecond;
    const int64_t wall = TakeClock(zone).wallMicros(take.createdAt);
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. One second below zero gives -1 s, then 86399 s, which is 23:59:59.
    const int64_t inDay = (wall % kDay + kDay) % kDay / kSecond;
    // 36845 seconds give 10 hours, 614 % 60 = 14 minutes and 5 seconds: "10:14:05".
    return QTime(int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60))
        .toString(QStringLiteral("HH:mm:ss"));
}

QString MatchMessages::seconds(int64_t value)
{
    // Only a positive value needs a sign added: a negative one brings its own and zero has none.
    return value > 0 ? tr("+%1 s").arg(value) : tr("%1 s").arg(value);
}

} // namespace moravel
