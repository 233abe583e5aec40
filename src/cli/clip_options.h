#pragma once

#include "clip_match.h"
#include "language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

namespace moravel {

// The command line's say on the editorial forms: which clip list the takes
// are written onto, and how they are matched to its clips.
class ClipOptions {
public:
    ClipOptions();

    void addTo(QCommandLineParser &parser) const;
    // Reads the options after parsing; the usage error's text when they are
    // wrong or do not fit the form.
    std::optional<QString> read(const QCommandLineParser &parser, bool editorialForm);

    // Reads the clip list and places the takes, with the review of the
    // placement on `err`: the counts, the clock offset and how sure it is,
    // each camera, and every take not placed and clip without a take. Null
    // when the list cannot be read or no take is placed, after saying why
    // on `err`; `noneMatched` tells the two apart.
    std::shared_ptr<const ClipJoin> join(const TakeList &takes, Language language, std::FILE *err,
                                         bool &noneMatched) const;

    static QString helpText();

private:
    static void review(const TakeList &takes, const ClipJoin &join, std::FILE *err);

    QCommandLineOption m_clips;
    QCommandLineOption m_clockOffset;
    QCommandLineOption m_tolerance;

    QString m_clipList;
    bool m_toleranceGiven = false;
    MatchSettings m_settings;
};

} // namespace moravel
