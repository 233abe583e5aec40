#include "catalogue.h"
#include "export_texts.h"
#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace moravel;

namespace {

// An export written on a worker while the window shows the other language:
// the catalogue answers in the language asked for, whichever translator the
// application has installed, and with none.
TEST(Catalogue, LooksUpInTheLanguageAskedForWhateverTheAppInstalled)
{
    const char *good = QT_TRANSLATE_NOOP("ExportTexts", "GOOD");
    ASSERT_EQ(QCoreApplication::translate("ExportTexts", good), QStringLiteral("GOOD"))
        << "a translator is installed";
    EXPECT_EQ(Catalogue::text(Language::Italian, "ExportTexts", good), QStringLiteral("BUONA"));
    EXPECT_EQ(ExportTexts::of(Language::Italian).good, "BUONA");

    Translation installed;
    installed.follow(Language::Italian);
    ASSERT_EQ(QCoreApplication::translate("ExportTexts", good), QStringLiteral("BUONA"));
    EXPECT_EQ(Catalogue::text(Language::English, "ExportTexts", good), QStringLiteral("GOOD"));
    EXPECT_EQ(ExportTexts::of(Language::English).good, "GOOD");
    EXPECT_EQ(ExportTexts::of(Language::English).sceneHeading, "--- Scene ");
    EXPECT_EQ(ExportTexts::of(Language::Italian).sceneHeading, "--- Scena ");

    // A count picks its form and fills %n, as the installed translator does.
    const char *logged = QT_TRANSLATE_N_NOOP("CheckMessages", "take %1 logged %n times");
    EXPECT_EQ(Catalogue::text(Language::Italian, "CheckMessages", logged, 1),
              QStringLiteral("take %1 registrata 1 volta"));
    EXPECT_EQ(Catalogue::text(Language::Italian, "CheckMessages", logged, 3),
              QStringLiteral("take %1 registrata 3 volte"));
    EXPECT_EQ(Catalogue::text(Language::English, "CheckMessages", logged, 3),
              QStringLiteral("take %1 logged 3 times"));
}

// A word of an export or of the report without its Italian would stay
// English in an Italian file: every one the catalogue lists has a finished
// translation of its own, but for the few words the languages share.
TEST(Catalogue, HasTheItalianOfEveryWordOfTheExportsAndTheReport)
{
    const std::set<QString> contexts{
        QStringLiteral("CheckMessages"), QStringLiteral("ClipListMessages"), QStringLiteral("ExportService"),
        QStringLiteral("ExportTexts"),   QStringLiteral("ReportWords"),
    };
    const std::set<std::pair<QString, QString>> shared{
        {QStringLiteral("CheckMessages"), QStringLiteral("%1: %2")},
        {QStringLiteral("ExportTexts"), QStringLiteral("Take")},
    };
    QFile ts(QStringLiteral(MORAVEL_CATALOGUE_TS));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.errorString().toStdString();
    QXmlStreamReader xml(&ts);
    std::map<QString, int> words;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && contexts.contains(context)) {
            SCOPED_TRACE(context.toStdString() + ": " + source.toStdString());
            EXPECT_TRUE(xml.attributes().value(QLatin1String("type")).isEmpty()) << "unfinished";
            ++words[context];
            const QByteArray key = source.toUtf8();
            const QString italian =
                Catalogue::text(Language::Italian, context.toUtf8().constData(), key.constData());
            if (!shared.contains({context, source})) {
                EXPECT_NE(italian.toStdString(), source.toStdString());
            }
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const QString &name : contexts)
        EXPECT_GT(words[name], 0) << name.toStdString() << " has no words in the catalogue";
}

} // namespace
