#include "clip_list_reader.h"

namespace moravel {
namespace {

using Kind = ClipListError::Kind;

// What a message is made of: the error's fields, before the error exists.
struct Parts {
    Kind kind_;
    int line_;
    const std::string &column_;
    const std::string &detail_;
    std::optional<FrameRate> rate;

    Kind kind() const { return kind_; }
    int line() const { return line_; }
    const std::string &column() const { return column_; }
    const std::string &detail() const { return detail_; }
};

std::string quoted(std::string_view text)
{
    return "\u201C" + std::string(text) + "\u201D";
}

std::string rateLabel(FrameRate rate)
{
    if (!rate.ntsc)
        return std::to_string(rate.timebase);
    switch (rate.timebase) {
    case 24:
        return "23.976";
    case 30:
        return "29.97";
    default:
        return "59.94";
    }
}

// "“Clip Name” or “Name”" from the other names a missing column goes by,
// which the error's detail lists separated by ", ".
std::string alternatives(std::string_view names, std::string_view orWord)
{
    std::string out;
    while (!names.empty()) {
        const size_t comma = names.find(", ");
        const std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 2);
        if (!out.empty())
            out += names.empty() ? orWord : std::string_view(", ");
        out += quoted(name);
    }
    return out;
}

struct Words {
    std::string_view line;   // "Line"
    std::string_view column; // "column"
};

// "Line 12, column “Start TC”: " or "Line 3: ", or nothing for the whole file.
std::string where(const Parts &error, const Words &words, bool withColumn)
{
    if (error.line() <= 0)
        return {};
    std::string out = std::string(words.line) + ' ' + std::to_string(error.line());
    if (withColumn && !error.column().empty())
        out += ", " + std::string(words.column) + ' ' + quoted(error.column());
    return out + ": ";
}

// The sentence after "where": lower case after it, upper case without it.
std::string sentence(const std::string &place, std::string body)
{
    if (!body.empty() && body[0] >= 'A' && body[0] <= 'Z' && !place.empty())
        body[0] = char(body[0] - 'A' + 'a');
    return place + body;
}

std::string english(const Parts &e)
{
    const std::string rate = e.rate ? rateLabel(*e.rate) : std::string();
    const std::string at = where(e, {"Line", "column"}, true);
    const std::string line = where(e, {"Line", "column"}, false);
    const std::string &d = e.detail();
    switch (e.kind()) {
    case Kind::Unreadable:
        return d + "."; // what the user asked for already says the clip list could not be read
    case Kind::NotText:
        return sentence(line, "The file is not UTF-8 or UTF-16 text, so it is no clip list.");
    case Kind::Empty:
        return "The file lists no clips.";
    case Kind::MissingSection:
        return "The ALE has no " + quoted(e.column()) + " section.";
    case Kind::MissingColumn:
        return sentence(line, "The list has no " + quoted(e.column()) + " column" +
                                  (d.empty() ? "" : ", nor " + alternatives(d, " or ")) + ".");
    case Kind::BadHeading:
        if (e.column() == "FIELD_DELIM")
            return sentence(line, "The ALE separates its fields with " + quoted(d) +
                                      "; only tabs (FIELD_DELIM TABS) can be read.");
        return sentence(line, quoted(d) + " is not a heading line: a name, a tab and a value.");
    case Kind::UnknownRate:
        if (e.line() <= 0)
            return "The ALE heading has no " + quoted(e.column()) + " line, so its timecodes cannot be read.";
        return sentence(at, d.empty() ? "The frame rate is missing."
                                      : quoted(d) + " is not a frame rate cameras record at.");
    case Kind::BadTimecode:
        return sentence(at, d.empty() ? "The timecode is missing."
                                      : quoted(d) + " is not a timecode at " + rate + " fps.");
    case Kind::BadDate:
        return sentence(at, quoted(d) + " is not a date.");
    case Kind::TooManyFields:
        return sentence(line, "The row has more fields than the " + d + " columns of the list.");
    case Kind::BadQuoting:
        return sentence(at, d.empty() ? "A field opens a quote that never closes."
                                      : quoted(d) + " follows the closing quote of a field.");
    }
    return d;
}

std::string italian(const Parts &e)
{
    const std::string rate = e.rate ? rateLabel(*e.rate) : std::string();
    const std::string at = where(e, {"Riga", "colonna"}, true);
    const std::string line = where(e, {"Riga", "colonna"}, false);
    const std::string &d = e.detail();
    switch (e.kind()) {
    case Kind::Unreadable:
        return d + ".";
    case Kind::NotText:
        return sentence(line, "Il file non è testo UTF-8 o UTF-16, quindi non è un elenco di clip.");
    case Kind::Empty:
        return "Il file non elenca nessuna clip.";
    case Kind::MissingSection:
        return "L'ALE non ha la sezione " + quoted(e.column()) + ".";
    case Kind::MissingColumn:
        return sentence(line, "L'elenco non ha la colonna " + quoted(e.column()) +
                                  (d.empty() ? "" : ", né " + alternatives(d, " o ")) + ".");
    case Kind::BadHeading:
        if (e.column() == "FIELD_DELIM")
            return sentence(line, "L'ALE separa i campi con " + quoted(d) +
                                      "; si leggono solo le tabulazioni (FIELD_DELIM TABS).");
        return sentence(line,
                        quoted(d) + " non è una riga d'intestazione: un nome, una tabulazione e un valore.");
    case Kind::UnknownRate:
        if (e.line() <= 0)
            return "L'intestazione dell'ALE non ha la riga " + quoted(e.column()) +
                   ", quindi i suoi timecode non si possono leggere.";
        return sentence(at, d.empty() ? "Manca la frequenza dei fotogrammi."
                                      : quoted(d) + " non è una frequenza di fotogrammi delle videocamere.");
    case Kind::BadTimecode:
        return sentence(at, d.empty() ? "Manca il timecode."
                                      : quoted(d) + " non è un timecode a " + rate + " fps.");
    case Kind::BadDate:
        return sentence(at, quoted(d) + " non è una data.");
    case Kind::TooManyFields:
        return sentence(line, "La riga ha più campi delle " + d + " colonne dell'elenco.");
    case Kind::BadQuoting:
        return sentence(at, d.empty() ? "Un campo apre le virgolette e non le chiude."
                                      : quoted(d) + " segue le virgolette di chiusura di un campo.");
    }
    return d;
}

} // namespace

ClipListError::ClipListError(Kind kind, int line, std::string column, std::string detail,
                             std::optional<FrameRate> rate)
    : std::runtime_error(english({kind, line, column, detail, rate})), m_kind(kind), m_line(line),
      m_column(std::move(column)), m_detail(std::move(detail)), m_rate(rate)
{
}

std::string ClipListError::message(Language language) const
{
    const Parts parts{m_kind, m_line, m_column, m_detail, m_rate};
    return language == Language::Italian ? italian(parts) : english(parts);
}

} // namespace moravel
