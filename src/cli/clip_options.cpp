/*
 * Turns three command-line options into a clip list path and match settings, then uses them to
 * place takes on the clips of that list. The options are registered with addTo, read checks and
 * stores their values once the parser has run, and join works from what read stored. A usage error
 * comes back from read as text and no file is opened there. The list is read only in join, which
 * prints failures and the placement review to the stream it is given.
 */
#include "clip_options.h"

#include "clip_date_order.h"
#include "clip_list_messages.h"
#include "clip_list_reader.h"
#include "console_output.h"
#include "match_messages.h"
#include "shared_messages.h"

namespace moravel {
namespace {

using console::printLine;

// Whole seconds up to `limit` either way.
std::optional<int64_t> seconds(const QString &text, int64_t limit)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // A number too large for 64 bits also clears ok, so it is refused just like letters or 1.5.
    // Both ends of the range are accepted.
    if (!ok || value < -limit || value > limit)
        return std::nullopt;
    return value;
}

} // namespace

ClipOptions::ClipOptions()
    : m_clips(QStringLiteral("clips"),
              QStringLiteral("The clip list (an ALE or a Resolve media-pool CSV) to write the takes onto; "
                             "needed by the ale and resolve-csv forms."),
              QStringLiteral("list")),
      m_clockOffset(QStringLiteral("clock-offset"),
                    QStringLiteral("The phone's clock minus the camera's timecode, in whole seconds. Without "
                                   "it (or with auto) the offset is found from the takes and the clips."),
                    QStringLiteral("seconds")),
      m_tolerance(QStringLiteral("tolerance"),
                  QStringLiteral("No longer used: takes are placed by the order of the takes and the clips."),
                  QStringLiteral("before,after"))
{
}

void ClipOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_clips, m_clockOffset, m_tolerance});
}

std::optional<QString> ClipOptions::read(const QCommandLineParser &parser, bool editorialForm)
{
    // Outside the editorial forms a single one of these options is already an error, so it is
    // never silently ignored.
    const bool anySet = parser.isSet(m_clips) || parser.isSet(m_clockOffset) || parser.isSet(m_tolerance);
    if (!editorialForm)
        return anySet
                   ? std::optional(QStringLiteral("--clips, --clock-offset and --tolerance go with the ale "
                                                  "and resolve-csv forms only."))
                   : std::nullopt;
    // An absent option gives an empty value, so one test covers both a missing --clips and an
    // empty one.
    m_clipList = parser.value(m_clips);
    if (m_clipList.isEmpty())
        return QStringLiteral("The ale and resolve-csv forms need the clip list: --clips LIST.");
    // With auto, clockOffsetSeconds stays as it was, exactly as when the option is absent. The
    // comparison is case-sensitive, so "Auto" is read as a number and refused.
    if (parser.isSet(m_clockOffset) && parser.value(m_clockOffset) != QLatin1String("auto")) {
        constexpr int64_t limit = MatchSettings::kMaxClockOffsetSeconds;
        const std::optional<int64_t> value = seconds(parser.value(m_clockOffset), limit);
        if (!value)
            return QStringLiteral("--clock-offset takes whole seconds between -%1 and %1, or auto.")
                .arg(limit);
        // The sign follows phone minus camera: a phone showing 10:00:05 while the camera reads
        // 10:00:00 needs 5, and a phone that is behind needs a negative value.
        m_settings.clockOffsetSeconds = *value;
    }
    // Scripts written for the tolerances still run.
    m_toleranceGiven = parser.isSet(m_tolerance);
    return std::nullopt;
}

std::shared_ptr<const ClipJoin> ClipOptions::join(const TakeList &takes, Language language, std::FILE *err,
                                                  bool &noneMatched) const
{
    // Cleared first, so that a null result with false left here means the list could not be read.
    noneMatched = false;
    auto join = std::make_shared<ClipJoin>();
    try {
        join->clips = ClipListReader::readFile(m_clipList);
    } catch (const ClipListError &error) {
        printLine(err, SharedMessages::clipListFailed() + ClipListMessages::text(error, language));
        return nullptr;
    }
    if (m_toleranceGiven)
        printLine(err, MatchMessages::toleranceIgnored());
    join->settings = m_settings;
    // Must come before matchTakes, so that the match and the review both see the clips as settle
    // leaves them.
    ClipDateOrder::settle(join->clips, takes, m_settings.zone);
    join->match = matchTakes(takes, join->clips, join->settings);
    // Printed before the test for no placed takes, so the user still sees the reason for each
    // unplaced take when the join is then dropped.
    review(takes, *join, err);
    if (join->match.placed == 0) {
        printLine(err, MatchMessages::nothingPlaced());
        noneMatched = true;
        return nullptr;
    }
    return join;
}

void ClipOptions::review(const TakeList &takes, const ClipJoin &join, std::FILE *err)
{
    const MatchResult &match = join.match;
    printLine(err, MatchMessages::summary(match));
    printLine(err, MatchMessages::offset(match.offset));
    if (const QString warning = MatchMessages::offsetWarning(match.offset); !warning.isEmpty())
        printLine(err, warning);
    // A single camera without a name gets no line of its own. front() needs at least one entry, so
    // cameras must not be empty here.
    if (match.cameras.size() > 1 || !match.cameras.front().name.empty()) {
        for (const CameraMatch &camera : match.cameras)
            printLine(err, MatchMessages::camera(camera));
    }
    for (size_t i = 0; i < takes.size(); ++i) {
        // match.takes runs parallel to takes, so review must be given the same list, in the same
        // order, that was matched.
        const TakeMatch &take = match.takes[i];
        if (take.status == MatchStatus::NotPlaced)
            printLine(err, MatchMessages::notPlaced(*takes[i],
                                                    MatchMessages::takeTime(*takes[i], join.settings.zone),
                                                    take.reason));
    }
    const ClipList &list = join.clips;
    for (size_t c = 0; c < list.clips.size(); ++c) {
        // A negative index marks a clip that no take was placed on.
        if (match.takeOfClip[c] < 0)
            printLine(err,
                      MatchMessages::clipWithoutTake(QString::fromUtf8(list.name(list.clips[c])),
                                                     QString::fromStdString(list.clips[c].start.text())));
    }
}

QString ClipOptions::helpText()
{
    return QStringLiteral(
        "The ale and resolve-csv forms write each take onto the clips its cameras rolled for it, "
        "found by the order and time of day of the takes and the clips; the review of the placement "
        "goes to standard error.\n");
}

} // namespace moravel
