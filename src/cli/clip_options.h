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

    // Reads the clip list and matches the takes, with a summary of the match
    // on `err`. Null when the list cannot be read or no take matched, after
    // saying why on `err`; `noneMatched` tells the two apart.
    std::shared_ptr<const ClipJoin> join(const TakeList &takes, Language language, std::FILE *err,
                                         bool &noneMatched) const;

    static QString helpText();

private:
    QCommandLineOption m_clips;
    QCommandLineOption m_clockOffset;
    QCommandLineOption m_tolerance;

    QString m_clipList;
    bool m_estimateOffset = false;
    MatchSettings m_settings;
};

} // namespace moravel
