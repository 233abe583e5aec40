#pragma once

#include "clip_match.h"
#include "clip_match_model.h"
#include "export_service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace moravel {

class DocumentController;
class ExportController;
class OpenDialog;
class Preferences;
class SettingsController;

// The editorial export: the clip list the takes are written onto, their
// match to its clips under the settings the user reviews, and the export of
// the result. The list is asked for once per take export and remembered.
// The takes that pass the filters are a day's or a few days', a few hundred
// at most, so every change of the settings matches again at once, on this
// thread, and the sheet's counts never lag behind the field being typed in.
class ClipMatchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the application root")
    Q_PROPERTY(QString clipListName READ clipListName NOTIFY clipListChanged)
    Q_PROPERTY(int matched READ matched NOTIFY matchChanged)
    Q_PROPERTY(int ambiguous READ ambiguous NOTIFY matchChanged)
    Q_PROPERTY(int unmatched READ unmatched NOTIFY matchChanged)
    Q_PROPERTY(int clipsWithoutTake READ clipsWithoutTake NOTIFY matchChanged)
    Q_PROPERTY(int outOfOrder READ outOfOrder NOTIFY matchChanged)
    Q_PROPERTY(bool canExport READ canExport NOTIFY matchChanged)
    // In seconds: the phone's clock minus the camera's.
    Q_PROPERTY(int clockOffset READ clockOffset WRITE setClockOffset NOTIFY matchChanged)
    Q_PROPERTY(int toleranceBefore READ toleranceBefore WRITE setToleranceBefore NOTIFY matchChanged)
    Q_PROPERTY(int toleranceAfter READ toleranceAfter WRITE setToleranceAfter NOTIFY matchChanged)
    // The latest estimate found no offset that matches any take; a change of
    // the settings clears it.
    Q_PROPERTY(bool estimateFailed READ estimateFailed NOTIFY matchChanged)
    Q_PROPERTY(moravel::ClipMatchModel *takes READ takes CONSTANT)
    Q_PROPERTY(int maxClockOffset READ maxClockOffset CONSTANT)
    Q_PROPERTY(int maxTolerance READ maxTolerance CONSTANT)

public:
    ClipMatchController(ExportController &exporter, const SettingsController &settings,
                        const DocumentController &document, Preferences &preferences, OpenDialog *dialog,
                        QObject *parent = nullptr);
    ~ClipMatchController() override;

    // Tests hand in their own dialog.
    void setOpenDialog(OpenDialog *dialog);

    int maxClockOffset() const { return int(MatchSettings::kMaxClockOffsetSeconds); }
    int maxTolerance() const { return int(MatchSettings::kMaxToleranceSeconds); }
    QString clipListName() const;
    int matched() const;
    int ambiguous() const;
    int unmatched() const;
    int clipsWithoutTake() const;
    int outOfOrder() const;
    bool canExport() const;
    int clockOffset() const;
    void setClockOffset(int seconds);
    int toleranceBefore() const;
    void setToleranceBefore(int seconds);
    int toleranceAfter() const;
    void setToleranceAfter(int seconds);
    bool estimateFailed() const;
    ClipMatchModel *takes();

    // The filtered takes in a form written onto clips: reads the clip list
    // remembered for the take export, or asks for one, and puts the match up
    // for review through reviewRequested(). Nothing when no take passes.
    void begin(ExportFormat format);
    // Asks for another clip list; the one in use stays if none is read.
    Q_INVOKABLE void changeClipList();
    Q_INVOKABLE void estimateOffset();
    // Exports the reviewed match; the outcome comes through the export's messages.
    Q_INVOKABLE void exportMatched();
    Q_INVOKABLE void cancel();

signals:
    void reviewRequested();
    void clipListChanged();
    void matchChanged();
    // A transient message at the bottom of the window.
    void message(const QString &text, bool isError);

private:
    void askForClipList(bool thenReview);
    bool read(const QString &path);
    void rematch();
    // What the remembered clip list is kept under: the open files' paths.
    QString logKey() const;

    ExportController &m_exporter;
    const SettingsController &m_settings;
    const DocumentController &m_document;
    Preferences &m_preferences;
    OpenDialog *m_dialog;
    ClipMatchModel m_model;
    MatchSettings m_matchSettings;
    // The takes under review and the export they go to, as the sheet opened.
    ExportRequest m_request;
    std::unique_ptr<ClipJoin> m_join;
    QString m_clipListPath;
    bool m_estimateFailed = false;
};

} // namespace moravel
