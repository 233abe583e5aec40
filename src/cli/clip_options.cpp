#include "clip_options.h"

#include "clip_date_order.h"
#include "clip_list_reader.h"
#include "shared_messages.h"

#include <QStringList>

namespace moravel {
namespace {

// Whole seconds up to `limit` either way, or from 0 when unsigned.
std::optional<int64_t> seconds(const QString &text, int64_t limit, bool allowSign)
{
    if (text.isEmpty() || (!allowSign && (text.front() == u'-' || text.front() == u'+')))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < -limit || value > limit)
        return std::nullopt;
    return value;
}

void printLine(std::FILE *stream, const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

ClipOptions::ClipOptions()
    : m_clips(QStringLiteral("clips"),
              QStringLiteral("The clip list (an ALE or a Resolve media-pool CSV) to write the takes onto; "
                             "needed by the ale and resolve-csv forms."),
              QStringLiteral("list")),
      m_clockOffset(QStringLiteral("clock-offset"),
                    QStringLiteral("The phone's clock minus the camera's timecode, in whole seconds (default "
                                   "0), or auto to find the offset within 15 minutes that matches the most "
                                   "takes."),
                    QStringLiteral("seconds")),
      m_tolerance(QStringLiteral("tolerance"),
                  QStringLiteral("How many seconds before a clip starts and after it ends a take still "
                                 "belongs to it (default %1,%2).")
                      .arg(MatchSettings{}.toleranceBeforeSeconds)
                      .arg(MatchSettings{}.toleranceAfterSeconds),
                  QStringLiteral("before,after"))
{
}

void ClipOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_clips, m_clockOffset, m_tolerance});
}

std::optional<QString> ClipOptions::read(const QCommandLineParser &parser, bool editorialForm)
{
    const bool anySet = parser.isSet(m_clips) || parser.isSet(m_clockOffset) || parser.isSet(m_tolerance);
    if (!editorialForm)
        return anySet
                   ? std::optional(QStringLiteral("--clips, --clock-offset and --tolerance go with the ale "
                                                  "and resolve-csv forms only."))
                   : std::nullopt;
    m_clipList = parser.value(m_clips);
    if (m_clipList.isEmpty())
        return QStringLiteral("The ale and resolve-csv forms need the clip list: --clips LIST.");
    if (parser.isSet(m_clockOffset)) {
        const QString offset = parser.value(m_clockOffset);
        m_estimateOffset = offset == QLatin1String("auto");
        if (!m_estimateOffset) {
            constexpr int64_t limit = MatchSettings::kMaxClockOffsetSeconds;
            const std::optional<int64_t> value = seconds(offset, limit, true);
            if (!value)
                return QStringLiteral("--clock-offset takes whole seconds between -%1 and %1, or auto.")
                    .arg(limit);
            m_settings.clockOffsetSeconds = *value;
        }
    }
    if (parser.isSet(m_tolerance)) {
        const QStringList parts = parser.value(m_tolerance).split(QLatin1Char(','));
        constexpr int64_t limit = MatchSettings::kMaxToleranceSeconds;
        const auto read = [&parts](qsizetype i) {
            return parts.size() == 2 ? seconds(parts[i], limit, false) : std::nullopt;
        };
        const std::optional<int64_t> before = read(0);
        const std::optional<int64_t> after = read(1);
        if (!before || !after)
            return QStringLiteral("--tolerance takes two whole numbers of seconds, up to %1: BEFORE,AFTER.")
                .arg(limit);
        m_settings.toleranceBeforeSeconds = *before;
        m_settings.toleranceAfterSeconds = *after;
    }
    return std::nullopt;
}

std::shared_ptr<const ClipJoin> ClipOptions::join(const TakeList &takes, Language language, std::FILE *err,
                                                  bool &noneMatched) const
{
    noneMatched = false;
    auto join = std::make_shared<ClipJoin>();
    try {
        join->clips = ClipListReader::readFile(m_clipList);
    } catch (const ClipListError &error) {
        printLine(err, SharedMessages::clipListFailed() + QString::fromStdString(error.message(language)));
        return nullptr;
    }
    join->settings = m_settings;
    ClipDateOrder::settle(join->clips, takes, m_settings.zone);
    if (m_estimateOffset)
        join->settings.clockOffsetSeconds = estimateClockOffset(takes, join->clips, m_settings).value_or(0);
    join->match = matchTakes(takes, join->clips, join->settings);
    printLine(err, SharedMessages::matchSummary(join->match, join->settings.clockOffsetSeconds));
    if (join->match.matched == 0) {
        printLine(err, SharedMessages::noTakeMatched());
        noneMatched = true;
        return nullptr;
    }
    return join;
}

QString ClipOptions::helpText()
{
    return QStringLiteral(
        "The ale and resolve-csv forms write each take that matches one clip of the list by "
        "time of day; a summary of the match goes to standard error.\n");
}

} // namespace moravel
