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
            EXPECT_EQ(CheckMessages::line(c.check, Language::English), QString::fromUtf8(c.english));
            EXPECT_EQ(CheckMessages::line(c.check, Language::Italian), QString::fromUtf8(c.italian));
            // The app's own form still follows the installed language.
            EXPECT_EQ(CheckMessages::line(c.check),
                      QString::fromUtf8(app == Language::Italian ? c.italian : c.english));
        }
        EXPECT_EQ(CheckMessages::noProblems(Language::Italian),
                  QStringLiteral("Nessun problema nei numeri delle take"));
        EXPECT_EQ(CheckMessages::noProblems(Language::English),
                  QStringLiteral("No problems found in the take numbers"));
    }
    installed.follow(Language::English);
}

} // namespace
