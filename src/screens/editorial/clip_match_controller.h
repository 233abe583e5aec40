#pragma once

#include "clip_match.h"
#include "clip_match_model.h"
#include "export_service.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace moravel {

class ClipListMemory;
class CurrentLanguage;
class OpenDialog;
class TakeExport;

// The editorial export: the clip list the takes are written onto, their
// placement on its clips as the user reviews it, and the export of the
// result. The list is asked for once per take export and remembered. The
// placement (and the search for the clock offset with it) runs on a worker
// thread: the sheet stays live on a long list, says it is busy, and shows
// only the newest result.
class ClipMatchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")
    Q_PROPERTY(QString clipListName READ clipListName NOTIFY clipListChanged)
    Q_PROPERTY(int placed READ placed NOTIFY matchChanged)
    Q_PROPERTY(int notPlaced READ notPlaced NOTIFY matchChanged)
    Q_PROPERTY(int clipsWithTake READ clipsWithTake NOTIFY matchChanged)
    Q_PROPERTY(int clipsWithoutTake READ clipsWithoutTake NOTIFY matchChanged)
    Q_PROPERTY(int outOfOrder READ outOfOrder NOTIFY matchChanged)
    Q_PROPERTY(bool canExport READ canExport NOTIFY matchChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // In seconds: the phone's clock minus the camera's, as in use.
    Q_PROPERTY(int clockOffset READ clockOffset WRITE setClockOffset NOTIFY matchChanged)
    // Whether the offset was found from the takes and clips, not given.
    Q_PROPERTY(bool offsetFound READ offsetFound NOTIFY matchChanged)
    Q_PROPERTY(QString offsetText READ offsetText NOTIFY matchChanged)
    Q_PROPERTY(QString offsetWarning READ offsetWarning NOTIFY matchChanged)
    // Each camera's clips with a take, on one line; empty for a list of one camera.
    Q_PROPERTY(QString camerasText READ camerasText NOTIFY matchChanged)
    // Every clip no take went onto, in one sentence; empty when none.
    Q_PROPERTY(QString clipsWithoutTakeText READ clipsWithoutTakeText NOTIFY matchChanged)
    // How many cells of the list hold another value than their take's, which
    // the export keeps with the take's beside them, and the first few; empty when none.
    Q_PROPERTY(QString conflictsText READ conflictsText NOTIFY matchChanged)
    Q_PROPERTY(moravel::ClipMatchModel *takes READ takes CONSTANT)
    Q_PROPERTY(int maxClockOffset READ maxClockOffset CONSTANT)

public:
    // The reviewed placement goes on through `exporter`; the clip list read
    // is kept in `clipLists` for the files on screen.
    ClipMatchController(TakeExport &exporter, const CurrentLanguage &language, ClipListMemory &clipLists,
                        OpenDialog *dialog, QObject *parent = nullptr);
    ~ClipMatchController() override;

    // Tests hand in their own dialog.
    void setOpenDialog(OpenDialog *dialog);

    int maxClockOffset() const { return int(MatchSettings::kMaxClockOffsetSeconds); }
    QString clipListName() const;
    int placed() const;
    int notPlaced() const;
    int clipsWithTake() const;
    int clipsWithoutTake() const;
    int outOfOrder() const;
    bool canExport() const;
    bool busy() const;
    int clockOffset() const;
    // Gives the offset; the placement follows on the worker.
    void setClockOffset(int seconds);
    bool offsetFound() const;
    QString offsetText() const;
    QString offsetWarning() const;
    QString camerasText() const;
    QString clipsWithoutTakeText() const;
    QString conflictsText() const;
    // "Name (start)" of every clip no take went onto, in list order.
    QStringList clipsWithoutTakeNames() const;
    ClipMatchModel *takes();

    // The filtered takes in a form written onto clips: reads the clip list
    // remembered for the take export, or asks for one, and puts the placement
    // up for review through reviewRequested(). Nothing when no take passes.
    void begin(ExportFormat format);
    // Asks for another clip list; the one in use stays if none is read.
    // A count as the window's language writes it.
    Q_INVOKABLE QString formatCount(int count) const;
    Q_INVOKABLE void changeClipList();
    // Lets the offset be found again, after one was given.
    Q_INVOKABLE void findOffset();
    // Exports the reviewed placement; the outcome comes through the export's messages.
    Q_INVOKABLE void exportMatched();
    Q_INVOKABLE void cancel();
    // The review's texts and counts are written again in the new language.
    void retranslate();

signals:
    void reviewRequested();
    void clipListChanged();
    void matchChanged();
    void busyChanged();
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);

private:
    void askForClipList(bool thenReview);
    bool read(const QString &path);
    // Places the takes again under the settings in effect, on the worker.
    void rematch();
    void setBusy(bool busy);

    TakeExport &m_exporter;
    const CurrentLanguage &m_language;
    ClipListMemory &m_clipLists;
    OpenDialog *m_dialog;
    ClipMatchModel m_model;
    MatchSettings m_matchSettings;
    // The takes under review and the export they go to, as the sheet opened.
    ExportRequest m_request;
    // Shared with the worker, which reads its clips only; its match is set here.
    std::shared_ptr<ClipJoin> m_join;
    bool m_matched = false; // m_join holds the placement of the newest request
    QString m_clipListPath;
    QFutureWatcher<MatchResult> m_worker;
    // Each request's number, and the one the worker runs: a result of an
    // older request, or of one cancelled since, is dropped.
    uint64_t m_generation = 0;
    uint64_t m_running = 0;
    bool m_busy = false;
};

} // namespace moravel
