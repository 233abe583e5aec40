/*
 * Checks the sentences that ClipListMessages::text makes from a ClipListError, in English and in
 * Italian. Each table row holds a hand-built error and the two full sentences expected for it, so
 * no clip list is read here. One loop asks for the text in each language, compares it with the
 * expected sentence, then applies rules that hold for the whole table: a full stop at the end, a
 * proper opening, no doubled spaces, and every value of the error present in the text. A new row
 * goes through those rules too.
 */
#include "clip_list_messages.h"
#include "clip_list_reader.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace moravel;
using Kind = ClipListError::Kind;

namespace {

struct Case {
    ClipListError error;
    const char *english;
    const char *italian;
};

// Every kind of error in both languages: a whole sentence that names the
// line, and the column where it has one.
TEST(ClipListMessages, SaysWhatIsWrongAndWhereInEitherLanguage)
{
    const Case cases[] = {
        {{Kind::Unreadable, 0, {}, "\u201C/a/b.ale\u201D: no such file"},
         "\u201C/a/b.ale\u201D: no such file.",
         "\u201C/a/b.ale\u201D: no such file."},
        {{Kind::TooLarge, 0, {}, "\u201C/a/%2.ale\u201D"},
         "\u201C/a/%2.ale\u201D: the file is larger than 1 GB, the most a clip list may be.",
         "\u201C/a/%2.ale\u201D: il file supera 1 GB, il massimo per un elenco di clip."},
        {{Kind::NotText, 7, {}, {}},
         "Line 7: the file is not UTF-8 or UTF-16 text, so it is no clip list.",
         "Riga 7: il file non \u00E8 testo UTF-8 o UTF-16, quindi non \u00E8 un elenco di clip."},
        // The whole file: no line to name, so the sentence opens in upper case.
        {{Kind::NotText, 0, {}, {}},
         "The file is not UTF-8 or UTF-16 text, so it is no clip list.",
         "Il file non \u00E8 testo UTF-8 o UTF-16, quindi non \u00E8 un elenco di clip."},
        {{Kind::Empty, 0, {}, {}}, "The file lists no clips.", "Il file non elenca nessuna clip."},
        {{Kind::MissingSection, 0, "Data", {}},
         "The ALE has no \u201CData\u201D section.",
         "L'ALE non ha la sezione \u201CData\u201D."},
        {{Kind::MissingColumn, 7, "Start", {}},
         "Line 7: the list has no \u201CStart\u201D column.",
         "Riga 7: l'elenco non ha la colonna \u201CStart\u201D."},
        {{Kind::MissingColumn, 1, "File Name", "Clip Name, Name"},
         "Line 1: the list has no \u201CFile Name\u201D column, nor \u201CClip Name\u201D or "
         "\u201CName\u201D.",
         "Riga 1: l'elenco non ha la colonna \u201CFile Name\u201D, n\u00E9 \u201CClip Name\u201D o "
         "\u201CName\u201D."},
        // Three other names a column goes by: the last one joined with "or".
        {{Kind::MissingColumn, 0, "File Name", "Clip Name, Name, Source File"},
         "The list has no \u201CFile Name\u201D column, nor \u201CClip Name\u201D, \u201CName\u201D or "
         "\u201CSource File\u201D.",
         "L'elenco non ha la colonna \u201CFile Name\u201D, n\u00E9 \u201CClip Name\u201D, \u201CName\u201D "
         "o \u201CSource File\u201D."},
        {{Kind::BadHeading, 7, "FIELD_DELIM", "COMMAS"},
         "Line 7: the ALE separates its fields with \u201CCOMMAS\u201D; only tabs (FIELD_DELIM TABS) can be "
         "read.",
         "Riga 7: l'ALE separa i campi con \u201CCOMMAS\u201D; si leggono solo le tabulazioni (FIELD_DELIM "
         "TABS)."},
        {{Kind::BadHeading, 7, {}, "notes"},
         "Line 7: \u201Cnotes\u201D is not a heading line: a name, a tab and a value.",
         "Riga 7: \u201Cnotes\u201D non \u00E8 una riga d'intestazione: un nome, una tabulazione e un "
         "valore."},
        {{Kind::UnknownRate, 7, "FPS", "29"},
         "Line 7, column \u201CFPS\u201D: \u201C29\u201D is not a frame rate cameras record at.",
         "Riga 7, colonna \u201CFPS\u201D: \u201C29\u201D non \u00E8 una frequenza di fotogrammi delle "
         "videocamere."},
        {{Kind::UnknownRate, 7, "FPS", {}},
         "Line 7, column \u201CFPS\u201D: the frame rate is missing.",
         "Riga 7, colonna \u201CFPS\u201D: manca la frequenza dei fotogrammi."},
        {{Kind::UnknownRate, 0, "FPS", {}},
         "The ALE heading has no \u201CFPS\u201D line, so its timecodes cannot be read.",
         "L'intestazione dell'ALE non ha la riga \u201CFPS\u201D, quindi i suoi timecode non si possono "
         "leggere."},
        {{Kind::BadTimecode, 7, "End", {}, FrameRate{30, true}},
         "Line 7, column \u201CEnd\u201D: the timecode is missing.",
         "Riga 7, colonna \u201CEnd\u201D: manca il timecode."},
        {{Kind::BadTimecode, 12, "Start TC", "10:61:00:00", FrameRate{25, false}},
         "Line 12, column \u201CStart TC\u201D: \u201C10:61:00:00\u201D is not a timecode at 25 fps.",
         "Riga 12, colonna \u201CStart TC\u201D: \u201C10:61:00:00\u201D non \u00E8 un timecode a 25 fps."},
        // A value from the file holding placeholders stays as it is.
        {{Kind::BadTimecode, 12, "Start TC", "%2 %1", FrameRate{24, true}},
         "Line 12, column \u201CStart TC\u201D: \u201C%2 %1\u201D is not a timecode at 23.976 fps.",
         "Riga 12, colonna \u201CStart TC\u201D: \u201C%2 %1\u201D non \u00E8 un timecode a 23.976 fps."},
        {{Kind::BadDate, 7, "Shoot Date", "31/02/2024"},
         "Line 7, column \u201CShoot Date\u201D: \u201C31/02/2024\u201D is not a date.",
         "Riga 7, colonna \u201CShoot Date\u201D: \u201C31/02/2024\u201D non \u00E8 una data."},
        {{Kind::TooManyFields, 7, {}, "12"},
         "Line 7: the row has more fields than the 12 columns of the list.",
         "Riga 7: la riga ha pi\u00F9 campi delle 12 colonne dell'elenco."},
        {{Kind::BadQuoting, 7, "Comments", {}},
         "Line 7, column \u201CComments\u201D: a field opens a quote that never closes.",
         "Riga 7, colonna \u201CComments\u201D: un campo apre le virgolette e non le chiude."},
        {{Kind::BadQuoting, 7, "Comments", "he"},
         "Line 7, column \u201CComments\u201D: \u201Che\u201D follows the closing quote of a field.",
         "Riga 7, colonna \u201CComments\u201D: \u201Che\u201D segue le virgolette di chiusura di un campo."},
    };
    for (const Case &c : cases) {
        // The first element spells out std::tuple so that the second, a plain braced list, takes
        // the same type.
        for (const auto &[language, expected, lineWord] :
             {std::tuple{Language::English, c.english, "Line "}, {Language::Italian, c.italian, "Riga "}}) {
            // The text is turned into UTF-8 bytes, so the searches below work on bytes and not on
            // characters.
            const std::string text = ClipListMessages::text(c.error, language).toStdString();
            EXPECT_EQ(text, expected);
            EXPECT_TRUE(text.ends_with('.')) << text;
            // The opening curly quote takes three bytes in UTF-8, so it is matched as a string; a
            // test of the first char alone could not recognise it.
            EXPECT_TRUE((text[0] >= 'A' && text[0] <= 'Z') || text.starts_with("\u201C")) << text;
            // Two spaces in a row would show that an empty value had left a gap in the sentence.
            EXPECT_EQ(text.find("  "), std::string::npos) << text;
            if (c.error.line() > 0) {
                EXPECT_TRUE(text.starts_with(lineWord + std::to_string(c.error.line()))) << text;
            }
            // A missing column's other names are each quoted on their own.
            const QString detail = QString::fromStdString(c.error.detail());
            // The detail “Clip Name, Name, Source File” gives three parts, because the sentence
            // puts quotes around each and the joined text does not occur in it. Other kinds keep
            // their detail whole, even if it holds a comma.
            QStringList parts = c.error.kind() == Kind::MissingColumn ? detail.split(QStringLiteral(", "))
                                                                      : QStringList{detail};
            // An empty column or detail passes the search below, since an empty string is found at
            // position 0.
            parts << QString::fromStdString(c.error.column());
            for (const QString &part : parts)
                EXPECT_NE(text.find(part.toStdString()), std::string::npos)
                    << part.toStdString() << " in " << text;
        }
    }
}

} // namespace
