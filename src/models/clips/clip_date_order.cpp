#include "clip_date_order.h"

#include "take_clock.h"

#include <algorithm>
#include <utility>

namespace moravel {
namespace {

constexpr int64_t kDayMicros = int64_t(86'400) * 1'000'000;

int64_t floorDays(int64_t micros)
{
    return micros / kDayMicros - (micros % kDayMicros < 0);
}

// How far the days of `from` lie from the nearest of `sorted` (not empty),
// all together.
int64_t gaps(std::span<const int64_t> from, const std::vector<int64_t> &sorted)
{
    int64_t total = 0;
    for (const int64_t day : from) {
        const auto after = std::ranges::lower_bound(sorted, day);
        int64_t nearest = after == sorted.end() ? day - sorted.back() : *after - day;
        if (after != sorted.begin())
            nearest = std::min(nearest, day - *std::prev(after));
        total += nearest;
    }
    return total;
}

// Both ways: the takes to the nearest clip, and the clips to the nearest
// take, so that neither a list of many days nor a log of many days wins by
// having some day near everything.
int64_t apart(std::vector<int64_t> clipDays, const std::vector<int64_t> &takeDays)
{
    std::ranges::sort(clipDays);
    return gaps(takeDays, clipDays) + gaps(clipDays, takeDays);
}

} // namespace

void ClipDateOrder::settle(ClipList &list, std::span<const int64_t> takeDays)
{
    if (takeDays.empty())
        return;
    std::vector<int64_t> asRead;
    std::vector<int64_t> other;
    bool undecided = false;
    for (const Clip &clip : list.clips) {
        if (!clip.date)
            continue;
        asRead.push_back(*clip.date);
        other.push_back(clip.otherDate.value_or(*clip.date));
        undecided = undecided || clip.otherDate;
    }
    if (undecided) {
        std::vector<int64_t> takes(takeDays.begin(), takeDays.end());
        std::ranges::sort(takes);
        if (apart(std::move(other), takes) < apart(std::move(asRead), takes)) {
            for (Clip &clip : list.clips) {
                if (clip.otherDate)
                    std::swap(*clip.date, *clip.otherDate);
            }
        }
    }
    for (Clip &clip : list.clips)
        clip.otherDate.reset();
}

void ClipDateOrder::settle(ClipList &list, const TakeList &takes, const QTimeZone &zone)
{
    settle(list, takeDays(takes, zone));
}

std::vector<int64_t> ClipDateOrder::takeDays(const TakeList &takes, const QTimeZone &zone)
{
    TakeClock clock(zone);
    std::vector<int64_t> days;
    days.reserve(takes.size());
    for (const Take *take : takes) {
        if (take->createdAtGiven)
            days.push_back(floorDays(clock.wallMicros(take->createdAt)));
    }
    return days;
}

} // namespace moravel
