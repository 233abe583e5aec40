#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimeZone>

#include <cstdint>

namespace moravel {

struct CameraMatch;
struct MatchResult;
struct OffsetEvidence;
struct Take;
enum class NotPlacedReason : uint8_t;

// What the review sheet and the command line say of a match of takes to
// clips, in one translation context, so that each text is translated once.
class MatchMessages {
    Q_DECLARE_TR_FUNCTIONS(MatchMessages)

public:
    // The counts, on one line; they add up to the takes and to the clips.
    static QString summary(const MatchResult &match);
    // Where the clock offset in use came from and how sure it is.
    static QString offset(const OffsetEvidence &evidence);
    // A warning about the offset (weak, or a given one beaten); empty when none.
    static QString offsetWarning(const OffsetEvidence &evidence);
    static QString camera(const CameraMatch &camera);
    static QString reason(NotPlacedReason reason);
    // "Scene 12, take 3 at 10:14:05: why".
    static QString notPlaced(const Take &take, const QString &time, NotPlacedReason why);
    static QString clipWithoutTake(const QString &clipName, const QString &start);
    static QString nothingPlaced();
    static QString toleranceIgnored();
    // The take's time of day as the placement reads it: "HH:mm:ss" of the
    // wall clock in `zone` (a time without a zone as written).
    static QString takeTime(const Take &take, const QTimeZone &zone);
    // "+130 s", "0 s", "-42 s".
    static QString seconds(int64_t value);
};

} // namespace moravel
