#include "check_messages.h"
#include "take_checks.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <array>

using namespace moravel;

namespace {

struct Case {
    TakeCheck check;
    const char *english;
    const char *italian;
};

const Take kTake{};
const std::array<const Take *, 3> kTakes{&kTake, &kTake, &kTake};

// Take 1 logged at 16:01 (a pickup) and at 09:31, in take-number order.
Take logged(int hour, int minute, bool given = true)
{
    Take take;
    take.takeNumber = 1;
    take.createdAt = DateTime::fromFields({2025, 3, 7, hour, minute, 30, 0}, false);
    take.createdAtGiven = given;
    return take;
}
const Take kPickup = logged(16, 1);
const Take kFirst = logged(9, 31);
const Take kUnknown = logged(12, 0, false);
const std::array<const Take *, 2> kTimed{&kPickup, &kFirst};
const std::array<const Take *, 3> kPartlyTimed{&kPickup, &kUnknown, &kFirst};

TakeCheck finding(TakeCheck::Kind kind, std::string_view title, int64_t first, int64_t last, size_t takes)
{
    return {kind, title, 12, first, last, std::span<const Take *const>(kTakes.data(), takes)};
}

// An export file speaks its own language: the installed translator (the
// app's language) must not leak into it, in either direction.
TEST(CheckMessages, LineInAnExplicitLanguageIgnoresTheInstalledOne)
{
    const Case cases[] = {
        {finding(TakeCheck::Kind::Repeated, "Il Faro", 3, 3, 2), "Scene 12 (Il Faro): take 3 logged 2 times",
         "Scena 12 (Il Faro): take 3 registrata 2 volte"},
        // A repeated number tells the times it was logged at, in the order
        // shot: a pickup hours later, or a double tap a minute apart.
        {{TakeCheck::Kind::Repeated, "Il Faro", 12, 1, 1, kTimed},
         "Scene 12 (Il Faro): take 1 logged 2 times (09:31, 16:01)",
         "Scena 12 (Il Faro): take 1 registrata 2 volte (09:31, 16:01)"},
        // A take without a time of its own holds the load time: no time for it.
        {{TakeCheck::Kind::Repeated, "", 12, 1, 1, kPartlyTimed},
         "Scene 12: take 1 logged 3 times (09:31, ?, 16:01)",
         "Scena 12: take 1 registrata 3 volte (09:31, ?, 16:01)"},
        {finding(TakeCheck::Kind::Missing, "", 4, 4, 2), "Scene 12: take 4 missing",
         "Scena 12: manca la take 4"},
        {finding(TakeCheck::Kind::Missing, "", 4, 6, 2), "Scene 12: takes 4 to 6 missing",
         "Scena 12: mancano le take da 4 a 6"},
        {finding(TakeCheck::Kind::NoGoodTake, "", 0, 0, 3), "Scene 12: no good take",
         "Scena 12: nessuna take buona"},
    };
    Translation installed;
    for (const Language app : {Language::English, Language::Italian}) {
        installed.follow(app);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.english);
            const QLocale british(QLocale::English, QLocale::UnitedKingdom);
            EXPECT_EQ(CheckMessages::line(c.check, Language::English, british), QString::fromUtf8(c.english));
            EXPECT_EQ(CheckMessages::line(c.check, Language::Italian, british), QString::fromUtf8(c.italian));
            // The app's own form still follows the installed language.
            QLocale::setDefault(british);
            EXPECT_EQ(CheckMessages::line(c.check),
                      QString::fromUtf8(app == Language::Italian ? c.italian : c.english));
        }
        EXPECT_EQ(CheckMessages::noProblems(Language::Italian),
                  QStringLiteral("Nessun problema nei numeri delle take"));
        EXPECT_EQ(CheckMessages::noProblems(Language::English),
                  QStringLiteral("No problems found in the take numbers"));
    }
    installed.follow(Language::English);
    QLocale::setDefault(QLocale::system());
}

// The times in the form of the locale given: a US report reads 12 hours.
TEST(CheckMessages, TimesInTheLocaleGiven)
{
    const TakeCheck check{TakeCheck::Kind::Repeated, "", 12, 1, 1, kTimed};
    EXPECT_EQ(CheckMessages::line(check, Language::English, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Scene 12: take 1 logged 2 times (9:31 AM, 4:01 PM)"));
    EXPECT_EQ(CheckMessages::line(check, Language::Italian, QLocale(QLocale::Italian, QLocale::Italy)),
              QStringLiteral("Scena 12: take 1 registrata 2 volte (09:31, 16:01)"));
}

} // namespace
