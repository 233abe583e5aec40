/*
 * Turns a ClipListError into one sentence for the user. A Sentences object lives for one call: its
 * text() chooses the wording by the error's kind, word() fetches it in the language asked for, and
 * sentence() puts the place that where() names in front. What the error's column and detail mean
 * depends on the kind: the detail may be the offending value, the other names of a column or a
 * number of columns.
 */
#include "clip_list_messages.h"

#include "catalogue.h"
#include "clip_list_reader.h"

#include <QStringList>

namespace moravel {
namespace {

using Kind = ClipListError::Kind;

QString quoted(const QString &text)
{
    return QStringLiteral("\u201C") + text + QStringLiteral("\u201D");
}

// NTSC rates run at 1000/1001 of their timebase: 24 shows as 23.976 and 30 as 29.97. The default
// is the label for 60, so another NTSC timebase would need a case of its own.
QString rateLabel(FrameRate rate)
{
    if (!rate.ntsc)
        return QString::number(rate.timebase);
    switch (rate.timebase) {
    case 24:
        return QStringLiteral("23.976");
    case 30:
        return QStringLiteral("29.97");
    default:
        return QStringLiteral("59.94");
    }
}

// Makes the sentences of one error in one language. Each text with two
// values fills both at once, so that a value from the file holding "%2"
// stays as it is.
class Sentences {
public:
    Sentences(const ClipListError &error, Language language)
        : m_error(error), m_language(language), m_column(QString::fromStdString(error.column())),
          m_detail(QString::fromStdString(error.detail()))
    {
    }

    QString text() const
    {
        const ClipListError &e = m_error;
        const QString &d = m_detail;
        // `at` names the line and, when there is one, the column. `line` leaves the column out,
        // for errors that concern a whole row or that name the column in their own sentence.
        const QString at = where(true);
        const QString line = where(false);
        switch (e.kind()) {
        case Kind::Unreadable:
            // The system's reason: what the user asked for already says the list could not be read.
            return d + QLatin1Char('.');
        case Kind::TooLarge:
            return word(QT_TRANSLATE_NOOP("ClipListMessages",
                                          "%1: the file is larger than 1 GB, the most a clip list may be."))
                .arg(d);
        case Kind::NotText:
            return sentence(line, word(QT_TRANSLATE_NOOP(
                                      "ClipListMessages",
                                      "The file is not UTF-8 or UTF-16 text, so it is no clip list.")));
        case Kind::Empty:
            return word(QT_TRANSLATE_NOOP("ClipListMessages", "The file lists no clips."));
        case Kind::MissingSection:
            return word(QT_TRANSLATE_NOOP("ClipListMessages", "The ALE has no %1 section."))
                .arg(quoted(m_column));
        case Kind::MissingColumn:
            // An empty detail means there are no other names to offer, so alternatives() is called
            // only when there is at least one.
            if (d.isEmpty())
                return sentence(line,
                                word(QT_TRANSLATE_NOOP("ClipListMessages", "The list has no %1 column."))
                                    .arg(quoted(m_column)));
            return sentence(line,
                            word(QT_TRANSLATE_NOOP("ClipListMessages", "The list has no %1 column, nor %2."))
                                .arg(quoted(m_column), alternatives()));
        case Kind::BadHeading:
            // The column tells the two errors of this kind apart: for FIELD_DELIM the detail is
            // shown as the separator, otherwise as the text that failed as a heading line.
            if (e.column() == "FIELD_DELIM")
                return sentence(line,
                                word(QT_TRANSLATE_NOOP("ClipListMessages",
                                                       "The ALE separates its fields with %1; only tabs "
                                                       "(FIELD_DELIM TABS) can be read."))
                                    .arg(quoted(d)));
            return sentence(line,
                            word(QT_TRANSLATE_NOOP("ClipListMessages",
                                                   "%1 is not a heading line: a name, a tab and a value."))
                                .arg(quoted(d)));
        case Kind::UnknownRate:
            // Without a line number the heading lacks the rate line altogether, and the column
            // holds the name of that line. With a number, the rate is there to point at and is
            // either blank or not accepted.
            if (e.line() <= 0)
                return word(QT_TRANSLATE_NOOP(
                                "ClipListMessages",
                                "The ALE heading has no %1 line, so its timecodes cannot be read."))
                    .arg(quoted(m_column));
            if (d.isEmpty())
                return sentence(at,
                                word(QT_TRANSLATE_NOOP("ClipListMessages", "The frame rate is missing.")));
            return sentence(
                at, word(QT_TRANSLATE_NOOP("ClipListMessages", "%1 is not a frame rate cameras record at."))
                        .arg(quoted(d)));
        case Kind::BadTimecode:
            if (d.isEmpty())
                return sentence(at, word(QT_TRANSLATE_NOOP("ClipListMessages", "The timecode is missing.")));
            // An error that carries no rate fills %2 with an empty text, so dereferencing the
            // optional is never tried without a value.
            return sentence(at, word(QT_TRANSLATE_NOOP("ClipListMessages", "%1 is not a timecode at %2 fps."))
                                    .arg(quoted(d), e.rate() ? rateLabel(*e.rate()) : QString()));
        case Kind::BadDate:
            return sentence(at,
                            word(QT_TRANSLATE_NOOP("ClipListMessages", "%1 is not a date.")).arg(quoted(d)));
        case Kind::TooManyFields:
            // The detail goes in without quotation marks because the sentence uses it as the
            // number of columns, not as a value from the file.
            return sentence(
                line, word(QT_TRANSLATE_NOOP("ClipListMessages",
                                             "The row has more fields than the %1 columns of the list."))
                          .arg(d));
        case Kind::BadQuoting:
            if (d.isEmpty())
                return sentence(at, word(QT_TRANSLATE_NOOP("ClipListMessages",
                                                           "A field opens a quote that never closes.")));
            return sentence(
                at, word(QT_TRANSLATE_NOOP("ClipListMessages", "%1 follows the closing quote of a field."))
                        .arg(quoted(d)));
        }
        // Reached only by a kind that has no case above. Leaving out a default label lets a
        // compiler's switch warnings point at a kind added later.
        return d;
    }

private:
    // The context here must stay the same as in the QT_TRANSLATE_NOOP marks: lupdate files the
    // texts under the marked one, and the lookup uses this one. A mismatch would leave the
    // sentences in English.
    QString word(const char *source) const { return Catalogue::text(m_language, "ClipListMessages", source); }

    // "Line 12, column “Start TC”: " or "Line 3: ", or nothing for the whole file.
    QString where(bool withColumn) const
    {
        // A line of zero or less means that the error belongs to no line; sentence() then keeps
        // the capital letter.
        if (m_error.line() <= 0)
            return {};
        const QString line = QString::number(m_error.line());
        if (withColumn && !m_column.isEmpty())
            return word(QT_TRANSLATE_NOOP("ClipListMessages", "Line %1, column %2"))
                       .arg(line, quoted(m_column)) +
                   QStringLiteral(": ");
        return word(QT_TRANSLATE_NOOP("ClipListMessages", "Line %1")).arg(line) + QStringLiteral(": ");
    }

    // "“Clip Name” or “Name”" from the other names a missing column goes by,
    // which the error's detail lists separated by ", ".
    QString alternatives() const
    {
        // split() gives at least one entry even for an empty text, so front() is valid. For "Clip
        // Name, Name, Title" the loop first appends “Name” after a comma, then wraps the whole in
        // "%1 or %2": “Clip Name”, “Name” or “Title”.
        const QStringList names = m_detail.split(QStringLiteral(", "));
        QString out = quoted(names.front());
        for (qsizetype at = 1; at < names.size(); ++at) {
            const QString name = quoted(names[at]);
            out = at + 1 < names.size()
                      ? out + QStringLiteral(", ") + name
                      : word(QT_TRANSLATE_NOOP("ClipListMessages", "%1 or %2")).arg(out, name);
        }
        return out;
    }

    // The sentence after "where": lower case after it, upper case without it.
    static QString sentence(const QString &place, QString body)
    {
        if (!body.isEmpty() && !place.isEmpty() && body.front() >= QLatin1Char('A') &&
            body.front() <= QLatin1Char('Z'))
            body.front() = body.front().toLower();
        return place + body;
    }

    // Borrowed, so the error must outlive this object; ClipListMessages::text() uses it within a
    // single expression.
    const ClipListError &m_error;
    Language m_language;
    QString m_column;
    QString m_detail;
};

} // namespace

QString ClipListMessages::text(const ClipListError &error, Language language)
{
    return Sentences(error, language).text();
}

} // namespace moravel
