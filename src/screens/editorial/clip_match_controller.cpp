/*
 * Carries takes through the review that comes before an export onto a clip list. begin() freezes
 * the request, read() parses a list into a fresh join, and rematch() has a worker compute the
 * placement from copies, which the finished handler stores in the join and shows in the row model.
 * Apart from that computation the state is touched on the controller's own thread, so it needs no
 * lock. A generation number ties a result to the request it answers. Until a result is in, the
 * counts are zero and the texts empty; exportMatched() or cancel() ends the review.
 */
#include "clip_match_controller.h"

#include "clip_date_order.h"
#include "clip_list_memory.h"
#include "clip_list_messages.h"
#include "clip_list_reader.h"
#include "current_language.h"
#include "editorial_rows.h"
#include "match_messages.h"
#include "open_dialog.h"
#include "shared_messages.h"
#include "take_export.h"

#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace moravel {

ClipMatchController::ClipMatchController(TakeExport &exporter, const CurrentLanguage &language,
                                         ClipListMemory &clipLists, OpenDialog *dialog, QObject *parent)
    : QObject(parent), m_exporter(exporter), m_language(language), m_clipLists(clipLists), m_dialog(dialog)
{
    connect(&m_worker, &QFutureWatcher<MatchResult>::finished, this, [this] {
        // The watcher follows the newest request only; an older one's end is no news.
        if (!m_join || m_running != m_generation)
            return;
        m_join->match = m_worker.result();
        m_matched = true;
        // The model keeps plain pointers into m_request and m_join, so both must stay alive while
        // it shows rows; cancel() empties it before letting go of either.
        m_model.reset(&m_request.takes, m_join.get());
        setBusy(false);
        emit matchChanged();
    });
}

ClipMatchController::~ClipMatchController()
{
    // The worker reads the takes and the clips this holds.
    m_worker.waitForFinished();
}

void ClipMatchController::setOpenDialog(OpenDialog *dialog)
{
    m_dialog = dialog;
}

QString ClipMatchController::clipListName() const
{
    return QFileInfo(m_clipListPath).fileName();
}

int ClipMatchController::placed() const
{
    // m_matched is true only while m_join is set, so this test also guards the pointer. The other
    // counts rely on the same rule.
    return m_matched ? int(m_join->match.placed) : 0;
}

int ClipMatchController::notPlaced() const
{
    return m_matched ? int(m_join->match.notPlaced) : 0;
}

int ClipMatchController::clipsWithTake() const
{
    return m_matched ? int(m_join->match.clipsWithTake) : 0;
}

int ClipMatchController::clipsWithoutTake() const
{
    return m_matched ? int(m_join->match.clipsWithoutTake) : 0;
}

int ClipMatchController::outOfOrder() const
{
    return m_matched ? int(m_join->match.outOfOrder) : 0;
}

bool ClipMatchController::canExport() const
{
    // During a rematch under a new offset the counts still show the last placement. The busy test
    // is what keeps that outdated placement from being exported.
    return !m_busy && placed() > 0;
}

bool ClipMatchController::busy() const
{
    return m_busy;
}

int ClipMatchController::clockOffset() const
{
    // A given offset wins over the found one, and shows at once, before the worker has placed
    // anything with it.
    if (m_matchSettings.clockOffsetSeconds)
        return int(*m_matchSettings.clockOffsetSeconds);
    return m_matched ? int(m_join->match.offset.offsetSeconds) : 0;
}

void ClipMatchController::setClockOffset(int seconds)
{
    m_matchSettings.clockOffsetSeconds = std::clamp<int64_t>(seconds, -MatchSettings::kMaxClockOffsetSeconds,
                                                             MatchSettings::kMaxClockOffsetSeconds);
    rematch();
}

void ClipMatchController::findOffset()
{
    // An empty setting asks the placement to look for the offset itself, and is also what
    // offsetFound() reports.
    m_matchSettings.clockOffsetSeconds.reset();
    rematch();
}

bool ClipMatchController::offsetFound() const
{
    return !m_matchSettings.clockOffsetSeconds;
}

QString ClipMatchController::formatCount(int count) const
{
    return m_language.locale().toString(count);
}

void ClipMatchController::retranslate()
{
    // The texts are put together at each read, so the signal is enough to have them fetched again.
    emit matchChanged();
}

QString ClipMatchController::offsetText() const
{
    return m_matched ? MatchMessages::offset(m_join->match.offset) : QString();
}

QString ClipMatchController::offsetWarning() const
{
    return m_matched ? MatchMessages::offsetWarning(m_join->match.offset) : QString();
}

QString ClipMatchController::camerasText() const
{
    QStringList lines;
    if (m_matched && m_join->match.cameras.size() > 1) {
        for (const CameraMatch &camera : m_join->match.cameras)
            lines << MatchMessages::camera(camera);
    }
    return lines.join(QStringLiteral("   ·   "));
}

QString ClipMatchController::clipsWithoutTakeText() const
{
    const QStringList names = clipsWithoutTakeNames();
    return names.isEmpty() ? QString() : tr("Clips without a take: %1").arg(names.join(QStringLiteral(", ")));
}

QStringList ClipMatchController::clipsWithoutTakeNames() const
{
    QStringList names;
    if (!m_matched)
        return names;
    const ClipList &list = m_join->clips;
    // takeOfClip runs parallel to the clips, by index; a negative entry marks a clip that no take
    // went onto.
    for (size_t c = 0; c < list.clips.size(); ++c) {
        if (m_join->match.takeOfClip[c] < 0)
            names << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(list.name(list.clips[c])),
                                                   QString::fromStdString(list.clips[c].start.text()));
    }
    return names;
}

QString ClipMatchController::conflictsText() const
{
    if (!m_matched)
        return {};
    const std::vector<writers::CellConflict> conflicts =
        writers::cellConflicts(m_request.takes, *m_join, m_request.format);
    if (conflicts.empty())
        return {};
    // With five conflicts the text is a heading given the count 5, three conflict lines and an
    // ellipsis; with three there is no ellipsis.
    constexpr size_t kShown = 3;
    QStringList lines{SharedMessages::cellConflicts(qsizetype(conflicts.size()))};
    for (size_t i = 0; i < conflicts.size() && i < kShown; ++i) {
        const writers::CellConflict &conflict = conflicts[i];
        lines << SharedMessages::cellConflict(
            QString::fromStdString(conflict.clipName), QString::fromStdString(conflict.column),
            QString::fromStdString(conflict.listValue), QString::fromStdString(conflict.takeValue));
    }
    if (conflicts.size() > kShown)
        lines << QStringLiteral("…");
    return lines.join(QLatin1Char('\n'));
}

ClipMatchModel *ClipMatchController::takes()
{
    return &m_model;
}

void ClipMatchController::begin(ExportFormat format)
{
    // Built before cancel(), so that a filter no take passes leaves a review already open as it
    // was. m_request must then be in place before read(), which settles the clip dates against its
    // takes.
    ExportRequest request = m_exporter.requestFor(format);
    if (request.takes.empty())
        return;
    cancel();
    m_request = std::move(request);
    const QString remembered = m_clipLists.clipList();
    // A remembered list that no longer reads is told, and another asked for.
    if (!remembered.isEmpty() && QFileInfo::exists(remembered) && read(remembered)) {
        emit reviewRequested();
        return;
    }
    askForClipList(true);
}

void ClipMatchController::changeClipList()
{
    askForClipList(false);
}

void ClipMatchController::askForClipList(bool thenReview)
{
    const QPointer<ClipMatchController> self(this);
    m_dialog->askOpenPath(tr("Choose the clip list"), {tr("Clip lists (*.ale *.csv)"), tr("All files (*)")},
                          [self, thenReview](const std::optional<QString> &path) {
                              // The answer comes later, when the controller may be gone, hence the
                              // guarded pointer first. thenReview is tested last so that a chosen
                              // list is read in either case.
                              if (self && path && self->read(*path) && thenReview)
                                  emit self->reviewRequested();
                          });
}

bool ClipMatchController::read(const QString &path)
{
    // Parsed into a local, so that a list that fails to read leaves the join, the placement and
    // the remembered path untouched.
    ClipList clips;
    try {
        clips = ClipListReader::readFile(path);
        ClipDateOrder::settle(clips, m_request.takes, m_matchSettings.zone);
    } catch (const ClipListError &error) {
        emit message(SharedMessages::clipListFailed() + ClipListMessages::text(error, m_language.language()),
                     true);
        return false;
    }
    // The worker may still read the list before: it keeps its own.
    m_join = std::make_shared<ClipJoin>(ClipJoin{std::move(clips), m_matchSettings, {}});
    m_matched = false;
    m_model.reset(nullptr, nullptr);
    m_clipListPath = path;
    m_clipLists.remember(path);
    emit clipListChanged();
    rematch();
    return true;
}

void ClipMatchController::rematch()
{
    // Counted up even without a list, so a result still under way no longer matches.
    ++m_generation;
    if (!m_join) {
        emit matchChanged();
        return;
    }
    m_join->settings = m_matchSettings;
    // The worker shares ownership of this join, so its clips stay alive when read() or cancel()
    // lets go of m_join meanwhile.
    const std::shared_ptr<const ClipJoin> join = m_join;
    const ExportRequest request = m_request; // keeps the takes alive with their owner
    const MatchSettings settings = m_matchSettings;
    // If both numbers are 5 here, cancel() makes m_generation 6 and leaves m_running at 5, and the
    // finished handler ignores the late result.
    m_running = m_generation;
    m_worker.setFuture(QtConcurrent::run(
        [join, request, settings] { return matchTakes(request.takes, join->clips, settings); }));
    setBusy(true);
    // setBusy() says nothing when a request was already running, so the new offset is announced
    // here as well.
    emit matchChanged();
}

void ClipMatchController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
    // canExport depends on the busy state but is notified through matchChanged.
    emit matchChanged();
}

void ClipMatchController::exportMatched()
{
    if (!canExport())
        return;
    ExportRequest request = m_request;
    // The export gets its own copy of the join, which lets cancel() clear the review right after
    // sending.
    request.clips = std::make_shared<const ClipJoin>(*m_join);
    m_exporter.send(std::move(request));
    cancel();
}

void ClipMatchController::cancel()
{
    // A running computation is not stopped, only disowned: it finishes on its own copies and its
    // result is dropped.
    ++m_generation;
    m_model.reset(nullptr, nullptr);
    m_join.reset();
    m_matched = false;
    m_request = {};
    m_matchSettings.clockOffsetSeconds.reset();
    setBusy(false);
}

} // namespace moravel
