/*
 * Runs a review of takes against a clip list, from the export request to the finished export.
 * begin() holds the request, read() joins a clip list to it, and rematch() recomputes the match
 * and hands it to the model after a new list or changed settings. The request and the join are the
 * shared state: the model only points into them, so it is emptied before the join is released. The
 * settings outlast a review and apply to the next list read.
 */
#include "clip_match_controller.h"

#include "clip_date_order.h"
#include "clip_list_reader.h"
#include "document_controller.h"
#include "export_controller.h"
#include "open_dialog.h"
#include "preferences.h"
#include "settings_controller.h"
#include "shared_messages.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace moravel {

ClipMatchController::ClipMatchController(ExportController &exporter, const SettingsController &settings,
                                         const DocumentController &document, Preferences &preferences,
                                         OpenDialog *dialog, QObject *parent)
    : QObject(parent), m_exporter(exporter), m_settings(settings), m_document(document),
      m_preferences(preferences), m_dialog(dialog)
{
}

ClipMatchController::~ClipMatchController() = default;

void ClipMatchController::setOpenDialog(OpenDialog *dialog)
{
    m_dialog = dialog;
}

QString ClipMatchController::clipListName() const
{
    return QFileInfo(m_clipListPath).fileName();
}

int ClipMatchController::matched() const
{
    return m_join ? int(m_join->match.matched) : 0;
}

int ClipMatchController::ambiguous() const
{
    return m_join ? int(m_join->match.ambiguous) : 0;
}

int ClipMatchController::unmatched() const
{
    return m_join ? int(m_join->match.unmatched) : 0;
}

int ClipMatchController::clipsWithoutTake() const
{
    return m_join ? int(m_join->match.clipsWithoutTake) : 0;
}

int ClipMatchController::outOfOrder() const
{
    return m_join ? int(m_join->match.outOfOrder) : 0;
}

bool ClipMatchController::canExport() const
{
    // One matched take is enough; three ambiguous takes with none matched still give false.
    return matched() > 0;
}

int ClipMatchController::clockOffset() const
{
    return int(m_matchSettings.clockOffsetSeconds);
}

void ClipMatchController::setClockOffset(int seconds)
{
    // Input beyond the limit on either side is pulled to that limit, not refused, and rematch()
    // signals so that a bound field can read the value in force.
    m_matchSettings.clockOffsetSeconds = std::clamp<int64_t>(seconds, -MatchSettings::kMaxClockOffsetSeconds,
                                                             MatchSettings::kMaxClockOffsetSeconds);
    rematch();
}

int ClipMatchController::toleranceBefore() const
{
    return int(m_matchSettings.toleranceBeforeSeconds);
}

void ClipMatchController::setToleranceBefore(int seconds)
{
    // A tolerance has no sign: -5 becomes 0.
    m_matchSettings.toleranceBeforeSeconds =
        std::clamp<int64_t>(seconds, 0, MatchSettings::kMaxToleranceSeconds);
    rematch();
}

int ClipMatchController::toleranceAfter() const
{
    return int(m_matchSettings.toleranceAfterSeconds);
}

void ClipMatchController::setToleranceAfter(int seconds)
{
    m_matchSettings.toleranceAfterSeconds =
        std::clamp<int64_t>(seconds, 0, MatchSettings::kMaxToleranceSeconds);
    rematch();
}

bool ClipMatchController::estimateFailed() const
{
    return m_estimateFailed;
}

ClipMatchModel *ClipMatchController::takes()
{
    return &m_model;
}

void ClipMatchController::begin(ExportFormat format)
{
    // Kept local until it is known to hold takes, so an empty request leaves the current review as
    // it was.
    ExportRequest request = m_exporter.requestFor(format);
    if (request.takes.empty())
        return;
    m_request = std::move(request);
    // The model holds a plain pointer to the join, so it must let go before the join is destroyed.
    m_model.reset(nullptr, nullptr);
    m_join.reset();
    const QString remembered = m_preferences.clipListFor(logKey());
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
    // The dialog answers through a callback, which may come after this object is gone; the guarded
    // pointer is null then and the answer is dropped.
    const QPointer<ClipMatchController> self(this);
    m_dialog->askOpenPath(tr("Choose the clip list"), {tr("Clip lists (*.ale *.csv)"), tr("All files (*)")},
                          [self, thenReview](const std::optional<QString> &path) {
                              if (self && path && self->read(*path) && thenReview)
                                  emit self->reviewRequested();
                          });
}

bool ClipMatchController::read(const QString &path)
{
    // Filled locally, so a list that fails to read or settle leaves the join, the path and the
    // remembered preference untouched.
    ClipList clips;
    try {
        clips = ClipListReader::readFile(path);
        // Uses the takes of the held request, so begin() must have stored it first.
        ClipDateOrder::settle(clips, m_request.takes, m_matchSettings.zone);
    } catch (const ClipListError &error) {
        emit message(SharedMessages::clipListFailed() +
                         QString::fromStdString(error.message(m_settings.language())),
                     true);
        return false;
    }
    // The match starts empty here; rematch() below fills it.
    m_join = std::make_unique<ClipJoin>(ClipJoin{std::move(clips), m_matchSettings, {}});
    m_clipListPath = path;
    m_preferences.setClipListFor(logKey(), path);
    emit clipListChanged();
    rematch();
    return true;
}

void ClipMatchController::rematch()
{
    // Every settings change passes through here, as does a successful estimate, so an earlier
    // failure stops showing.
    m_estimateFailed = false;
    if (m_join) {
        // The join carries its own copy of the settings, from which the model takes the zone for
        // its times.
        m_join->settings = m_matchSettings;
        m_join->match = matchTakes(m_request.takes, m_join->clips, m_matchSettings);
        m_model.reset(&m_request.takes, m_join.get());
    }
    emit matchChanged();
}

void ClipMatchController::estimateOffset()
{
    if (!m_join)
        return;
    const std::optional<int64_t> offset =
        estimateClockOffset(m_request.takes, m_join->clips, m_matchSettings);
    // The offset and the match stay as they were; matchChanged is also the notifier of
    // estimateFailed.
    if (!offset) {
        m_estimateFailed = true;
        emit matchChanged();
        return;
    }
    setClockOffset(int(*offset));
}

void ClipMatchController::exportMatched()
{
    if (!canExport())
        return;
    // Copies of the request and the join go to the exporter, because cancel() empties both members
    // straight afterwards.
    ExportRequest request = m_request;
    request.clips = std::make_shared<const ClipJoin>(*m_join);
    m_exporter.send(std::move(request));
    cancel();
}

void ClipMatchController::cancel()
{
    m_model.reset(nullptr, nullptr);
    m_join.reset();
    m_request = {};
}

QString ClipMatchController::logKey() const
{
    // Order counts: the same two files opened the other way round give a different key.
    return m_document.paths().join(QLatin1Char('\n'));
}

} // namespace moravel
