#include "generated_shoot_days.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace moravel::testing {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

// Zones with and without summer time, on both sides of the equator.
const char *const kZones[] = {"Europe/Rome", "America/Los_Angeles", "Europe/London", "Australia/Sydney",
                              "UTC"};
// Weeks that hold a change of summer time in one of the zones, and others.
const char *const kFirstDays[] = {"2025-03-24", "2025-10-21", "2025-03-05", "2025-10-29",
                                  "2025-04-01", "2025-09-30", "2025-07-14", "2025-12-29"};

struct Kind {
    const char *name;
    int earliestCall; // minutes after midnight
    int latestCall;
    int shortest; // minutes of work
    int longest;
};
const Kind kKinds[] = {{"day", 6 * 60, 9 * 60, 9 * 60, 13 * 60},
                       {"night", 17 * 60, 22 * 60, 8 * 60, 12 * 60},
                       {"dawn", 3 * 60 + 30, 5 * 60 + 30, 9 * 60, 12 * 60},
                       {"split", 10 * 60 + 30, 13 * 60, 10 * 60, 12 * 60}};

} // namespace

int64_t GeneratedShootDays::between(int64_t low, int64_t high)
{
    return std::uniform_int_distribution<int64_t>(low, high)(m_random);
}

GeneratedShootDays::GeneratedShootDays(uint32_t seed) : m_random(seed)
{
    m_zone = kZones[between(0, std::size(kZones) - 1)];
    const QTimeZone zone(QByteArray::fromStdString(m_zone));
    const int phones = static_cast<int>(between(1, 3));
    for (int phone = 0; phone < phones; ++phone) {
        m_clockOffset.push_back(static_cast<int>(between(-300, 300)));
        m_writesUtc.push_back(between(0, 1) == 1);
    }

    QDate date = QDate::fromString(QString::fromLatin1(kFirstDays[between(0, std::size(kFirstDays) - 1)]),
                                   Qt::ISODate);
    int64_t lastWrap = INT64_MIN / 2;
    const auto days = static_cast<uint32_t>(between(1, 8));
    for (uint32_t day = 1; day <= days; ++day) {
        const Kind &kind = kKinds[between(0, std::size(kKinds) - 1)];
        const int call = static_cast<int>(between(kind.earliestCall, kind.latestCall));
        const int64_t turnaround = between(kShortestTurnaround * kHour, 14 * kHour);
        int64_t start = 0;
        // A call too close to the last wrap moves to the next date.
        for (;; date = date.addDays(1)) {
            start = QDateTime(date, QTime(call / 60, call % 60), zone).toSecsSinceEpoch();
            if (start >= lastWrap + turnaround)
                break;
        }
        const int minutes = static_cast<int>(between(kind.shortest, kind.longest));
        m_story += std::string(kind.name) + ' ' + date.toString(Qt::ISODate).toStdString() + ' ' +
                   std::to_string(call / 60) + ':' + std::to_string(call % 60) + "; ";
        shoot(start, minutes, day);
        lastWrap = m_logged.back().utcSeconds + m_clockOffset[m_logged.back().phone];
        // Days off now and then.
        date = date.addDays(1 + (between(0, 6) == 0 ? between(1, 3) : 0));
    }
}

void GeneratedShootDays::shoot(int64_t startUtc, int minutes, uint32_t day)
{
    const QTimeZone zone(QByteArray::fromStdString(m_zone));
    const int64_t wrap = startUtc + minutes * kMinute;
    bool lunched = false;
    int64_t firstLogged = INT64_MAX;
    // The first take rolls after the first set-up.
    for (int64_t at = startUtc + between(20, 90) * kMinute; at <= wrap;) {
        const int phone = static_cast<int>(between(0, static_cast<int64_t>(m_clockOffset.size()) - 1));
        const auto id = static_cast<int64_t>(m_logged.size() + 1);
        const int64_t logged = at + m_clockOffset[static_cast<size_t>(phone)];
        m_logged.push_back({id, logged, phone});
        m_dayOfTake[id] = day;
        firstLogged = std::min(firstLogged, logged);
        // A take and its reset; a new set-up; lunch at half time; now and
        // then a hold for weather, a move or a broken crane.
        const int64_t roll = between(1, 10) * kMinute;
        if (!lunched && at - startUtc > minutes * kMinute / 2) {
            at += roll + between(30, 60) * kMinute;
            lunched = true;
        } else if (between(0, 60) == 0) {
            at += roll + between(1 * kHour, kLongestHold * kHour);
        } else if (between(0, 8) == 0) {
            at += roll + between(10, 45) * kMinute;
        } else {
            at += roll;
        }
    }
    // Phones whose clocks differ may log a later take at an earlier time.
    m_dates.push_back(
        QDateTime::fromSecsSinceEpoch(firstLogged, zone).date().toString(Qt::ISODate).toStdString());
}

std::vector<std::string> GeneratedShootDays::files() const
{
    const QTimeZone zone(QByteArray::fromStdString(m_zone));
    // Each phone exports all it logged since some earlier export, so files
    // overlap; the files are read in an order of their own.
    std::mt19937 random(static_cast<uint32_t>(m_logged.size()));
    std::vector<std::string> texts;
    for (size_t phone = 0; phone < m_clockOffset.size(); ++phone) {
        std::vector<const Logged *> takes;
        for (const Logged &take : m_logged) {
            if (take.phone == static_cast<int>(phone))
                takes.push_back(&take);
        }
        size_t from = 0;
        while (from < takes.size()) {
            const size_t to = std::min(takes.size(), from + 1 + random() % 300);
            std::string json = R"({"takes": [)";
            for (size_t k = from; k < to; ++k) {
                const Logged &take = *takes[k];
                const QDateTime time = QDateTime::fromSecsSinceEpoch(take.utcSeconds, zone);
                const std::string createdAt =
                    m_writesUtc[phone] ? time.toUTC().toString(u"yyyy-MM-ddTHH:mm:ssZ").toStdString()
                                       : time.toString(u"yyyy-MM-ddTHH:mm:ss").toStdString();
                json += (k == from ? "" : ",\n") + std::string(R"({"id": )") + std::to_string(take.id) +
                        R"(, "title": "Night Ferry", "scene": 1, "take": )" + std::to_string(take.id) +
                        R"(, "is_good": true, "notes": "", "created_at": ")" + createdAt + "\"}";
            }
            texts.push_back(json + "]}");
            // The next export starts up to a few takes back.
            from = to - std::min<size_t>(to - from - 1, random() % 4);
            if (to == takes.size())
                break;
        }
    }
    std::shuffle(texts.begin(), texts.end(), random);
    return texts;
}

} // namespace moravel::testing
