/*
 * Writes a take export as JSON text, drawing its choices from one seeded generator. Weighted
 * tables supply titles, note phrases and separators already escaped, so they go out unchanged
 * while note lengths are counted on the decoded text. A loop carries production, scene, take
 * number, id and clock from one take to the next, and a buffer hands the text to the caller's sink
 * in large pieces. Each draw moves the shared state, so adding, dropping or reordering one changes
 * what follows it for the same seed.
 */
#include "take_generator.h"

#include <array>
#include <charconv>
#include <vector>

namespace moravel::bench {
namespace {

// splitmix64: fast, and the same sequence on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(((next() >> 32) * n) >> 32); }
    // Both ends are included: between(8, 70) asks for below(63) and gives 8 to 70.
    uint32_t between(uint32_t low, uint32_t high) { return low + below(high - low + 1); }
    bool perMille(uint32_t chance) { return below(1000) < chance; }

private:
    uint64_t m_state;
};

// Texts are held as they appear between the quotes of a JSON string.
struct Weighted {
    std::string_view json;
    uint32_t weight;
};

// The position of a title also selects its entry in sceneCounts further down. A title added at the
// end without a count there gets 0, and between(1, 0) then returns scene 1 every time.
constexpr std::array kTitles = {
    Weighted{"La Città Sommersa", 30},
    Weighted{"Notte di Luna", 20},
    Weighted{"Über den Wolken", 12},
    Weighted{"Café Müller", 10},
    Weighted{"Il Gattopardo – Atto II", 8},
    Weighted{"Blue Hour", 8},
    Weighted{"L'été à Nice", 6},
    Weighted{"Señales 🎬", 3},
    Weighted{"Production", 3},
};

// "focus" is a common word, "drone" a rare one and "città" an accented one.
constexpr std::array kPhrases = {
    Weighted{"focus soft", 120},
    Weighted{"fuoco morbido sul primo piano", 200},
    Weighted{"focus buzz at the end", 60},
    Weighted{"Focus OK", 40},
    Weighted{"boom in frame", 250},
    Weighted{"boom in campo", 150},
    Weighted{"audio ok", 200},
    Weighted{"mic rustle", 150},
    Weighted{"aereo in lontananza", 150},
    Weighted{"sirena in sottofondo", 100},
    Weighted{"l'attore ha sbagliato la battuta", 150},
    Weighted{R"(line flubbed: \"Non ci credo\")", 80},
    Weighted{R"(\"Buona!\" dice il regista)", 40},
    Weighted{"perfetta, stampare", 150},
    Weighted{"print it!", 100},
    Weighted{"buona per il montaggio", 100},
    Weighted{"luce cambiata", 100},
    Weighted{"nuvola sul sole", 80},
    Weighted{"sky blown out", 80},
    Weighted{"camera shake", 100},
    Weighted{"dolly bumped", 80},
    Weighted{"troppo veloce", 100},
    Weighted{"più lento", 100},
    Weighted{"è entrata una macchina in campo", 80},
    Weighted{"città rumorosa, traffico", 60},
    Weighted{"La città di notte è perfetta", 40},
    Weighted{"über-exposed sky", 30},
    Weighted{"continuity: bicchiere pieno", 80},
    Weighted{"wardrobe: giacca aperta", 60},
    Weighted{"playback fuori sync", 50},
    Weighted{"NG", 100},
    Weighted{"retake", 100},
    Weighted{"RETAKE", 40},
    Weighted{"ok for safety", 80},
    Weighted{"Müller lost his mark", 40},
    Weighted{"tempo 0:43", 60},
    Weighted{"prendere la 3 come backup", 60},
    Weighted{"ratio 16:9, lens 35mm", 60},
    Weighted{"great energy 🎬", 50},
    Weighted{"👍", 60},
    Weighted{"⭐⭐⭐", 30},
    Weighted{"😅 again", 30},
    Weighted{"🔥🔥", 20},
    Weighted{R"(\uD83C\uDFAC slate missed)", 30},
    Weighted{R"(\uD83D\uDC4D)", 20},
    Weighted{R"(file A001\\C003_240305)", 30},
    Weighted{R"(1\/2 speed)", 10},
    Weighted{R"(slate:\tA-12)", 10},
    Weighted{"drone shot, wind too strong", 1},
};

constexpr std::array kSeparators = {
    Weighted{", ", 40}, Weighted{". ", 25}, Weighted{" - ", 10}, Weighted{R"(\n)", 15}, Weighted{"; ", 10},
};

// Characters (code points) of the text a JSON string body stands for.
size_t decodedLength(std::string_view json)
{
    size_t count = 0;
    for (size_t i = 0; i < json.size();) {
        if (json[i] == '\\') {
            const bool pair =
                json[i + 1] == 'u' && i + 12 <= json.size() && json[i + 6] == '\\' &&
                (json[i + 2] == 'D' || json[i + 2] == 'd') &&
                (json[i + 3] == '8' || json[i + 3] == '9' || json[i + 3] == 'A' || json[i + 3] == 'B');
            i += json[i + 1] == 'u' ? (pair ? 12 : 6) : 2;
        } else {
            // UTF-8 continuation bytes belong to the character before them, so "Città" is 6 bytes
            // and counts 5.
            i += 1;
            while (i < json.size() && (static_cast<unsigned char>(json[i]) & 0xC0) == 0x80)
                ++i;
        }
        ++count;
    }
    return count;
}

// Draws an index with a chance in proportion to its weight. It keeps a reference to the table,
// which must outlive it, and works out running totals and decoded lengths once, up front.
template <size_t N> class Picker {
public:
    explicit Picker(const std::array<Weighted, N> &items) : m_items(items)
    {
        uint32_t total = 0;
        for (size_t i = 0; i < N; ++i) {
            total += items[i].weight;
            m_cumulative[i] = total;
            m_lengths[i] = decodedLength(items[i].json);
        }
    }
    size_t pick(Random &random) const
    {
        const uint32_t r = random.below(m_cumulative[N - 1]);
        // Stops at the first running total above r. The totals of the titles begin 30, 50, 62, so
        // r = 29 gives index 0 and r = 30 gives index 1. As r is below the last total, the scan
        // cannot run off the end.
        size_t i = 0;
        while (m_cumulative[i] <= r)
            ++i;
        return i;
    }
    std::string_view json(size_t i) const { return m_items[i].json; }
    size_t length(size_t i) const { return m_lengths[i]; }

private:
    const std::array<Weighted, N> &m_items;
    std::array<uint32_t, N> m_cumulative{};
    std::array<size_t, N> m_lengths{};
};

struct CivilTime {
    int64_t year;
    unsigned month, day, hour, minute, second;
};

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
CivilTime civilFromSeconds(int64_t seconds)
{
    const int64_t days = seconds / 86400;
    const int64_t secondOfDay = seconds % 86400;
    // Counts from 1 March of year 0, which puts a leap day last in its year. Day 19730 becomes
    // 739198: era 5, day 8713 of it, year 23, day 313 of that year, month 10 counted from March,
    // which is 8 January 2024.
    const int64_t z = days + 719468;
    const int64_t era = z / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began the March before, so they belong to the next
    // calendar year.
    const int64_t year = static_cast<int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
    return {year,
            month,
            day,
            static_cast<unsigned>(secondOfDay / 3600),
            static_cast<unsigned>(secondOfDay / 60 % 60),
            static_cast<unsigned>(secondOfDay % 60)};
}

class Writer {
public:
    explicit Writer(const std::function<void(std::string_view)> &sink) : m_sink(sink)
    {
        m_buffer.reserve(kChunk + 4096);
    }
    // Sends nothing: text still in the buffer is lost unless flush() was called.
    ~Writer() = default;

    void text(std::string_view s) { m_buffer.append(s); }
    void number(int64_t value)
    {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        m_buffer.append(digits, result.ptr);
    }
    // Zeros go on the left up to width, so 7 in width 3 is 007, and a longer number is written
    // whole. The value must not be negative, as the zeros would precede its sign.
    void padded(int64_t value, int width)
    {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        for (int n = static_cast<int>(result.ptr - digits); n < width; ++n)
            m_buffer.push_back('0');
        m_buffer.append(digits, result.ptr);
    }
    void flushIfFull()
    {
        if (m_buffer.size() >= kChunk)
            flush();
    }
    void flush()
    {
        // The sink gets a view of the buffer that holds only during the call, and never an empty
        // piece.
        if (!m_buffer.empty())
            m_sink(m_buffer);
        m_buffer.clear();
    }

private:
    static constexpr size_t kChunk = 1 << 20;
    const std::function<void(std::string_view)> &m_sink;
    std::string m_buffer;
};

// The forms of created_at the app has written: UTC with and without
// milliseconds, a local time with its offset, a bare local time, and a bare
// local time with microseconds.
void writeTime(Writer &out, Random &random, int64_t utcSeconds)
{
    // Shares out of 100: 50 UTC with milliseconds, 15 UTC without, 12 at +02:00, 3 at +01:00 with
    // milliseconds, 12 bare, 8 bare with microseconds. The bare forms keep an offset of 0, so
    // their digits are those of utcSeconds itself.
    const uint32_t form = random.below(100);
    int offsetMinutes = 0;
    bool zulu = false;
    int fractionDigits = 0;
    if (form < 50) {
        zulu = true;
        fractionDigits = 3;
    } else if (form < 65) {
        zulu = true;
    } else if (form < 77) {
        offsetMinutes = 120;
    } else if (form < 80) {
        offsetMinutes = 60;
        fractionDigits = 3;
    } else if (form < 92) {
    } else {
        fractionDigits = 6;
    }
    // The offset is added before the split so that the date follows: 23:30 UTC at +02:00 is
    // written as 01:30 of the next day.
    const CivilTime t = civilFromSeconds(utcSeconds + offsetMinutes * 60);
    out.padded(t.year, 4);
    out.text("-");
    out.padded(t.month, 2);
    out.text("-");
    out.padded(t.day, 2);
    out.text("T");
    out.padded(t.hour, 2);
    out.text(":");
    out.padded(t.minute, 2);
    out.text(":");
    out.padded(t.second, 2);
    if (fractionDigits == 3) {
        out.text(".");
        out.padded(random.below(1000), 3);
    } else if (fractionDigits == 6) {
        out.text(".");
        out.padded(random.below(1000000), 6);
    }
    if (zulu) {
        out.text("Z");
    } else if (offsetMinutes != 0) {
        out.text("+");
        out.padded(offsetMinutes / 60, 2);
        out.text(":");
        out.padded(offsetMinutes % 60, 2);
    }
}

} // namespace

void generateTakeExport(size_t takeCount, uint64_t seed, const std::function<void(std::string_view)> &sink)
{
    static const Picker titles(kTitles);
    static const Picker phrases(kPhrases);
    static const Picker separators(kSeparators);
    // Each production has its own number of scenes.
    static constexpr std::array<uint32_t, kTitles.size()> sceneCounts = {150, 120, 90, 140, 60,
                                                                         45,  110, 30, 80};

    Random random(seed);
    Writer out(sink);

    // A morning of January 2024.
    int64_t clock = 1704672000 + 86400 * static_cast<int64_t>(random.below(20)) + 7 * 3600;
    int64_t id = 1700000 + random.below(100000);
    size_t production = titles.pick(random);
    uint32_t scene = 1;
    uint32_t takesLeft = 0;
    uint32_t takeNumber = 0;
    uint32_t takesToday = 0;

    out.text("{\n  \"export_date\": \"");
    writeTime(out, random, clock + 86400 * 400);
    out.text("\",\n  \"takes\": [\n");

    for (size_t n = 0; n < takeCount; ++n) {
        // Zero at the start, so the first take opens a setup too.
        if (takesLeft == 0) {
            // A new setup: usually the same production, a scene of it, a few takes.
            if (random.perMille(50))
                production = titles.pick(random);
            scene = random.between(1, sceneCounts[production]);
            takesLeft = random.between(1, 8) + (random.perMille(200) ? random.below(10) : 0);
            // Some setups begin late: a draw of 2 to 9 makes the first take number 3 to 10,
            // because it is raised before use. The others begin at 1.
            takeNumber = random.perMille(150) ? random.between(2, 9) : 0;
        }
        --takesLeft;
        ++takeNumber;
        // Ids rise by 1, or now and then by 2 to 5, which leaves gaps but no duplicates.
        id += random.perMille(30) ? random.between(2, 5) : 1;
        // The limit is drawn anew for each take, from 200 to 239, so a new day may start at a
        // count of 201 and must by 240.
        if (++takesToday > 200 + random.below(40)) {
            clock += 86400 - (clock % 86400) + 6 * 3600 + random.below(3 * 3600);
            takesToday = 0;
        } else {
            clock += random.between(60, 300);
        }

        out.text("    {\n      \"id\": ");
        out.number(id);
        out.text(", \"title\": \"");
        out.text(titles.json(production));
        out.text("\", \"scene\": ");
        out.number(scene);
        out.text(", \"take\": ");
        out.number(takeNumber);
        if (random.perMille(998)) {
            out.text(", \"is_good\": ");
            out.text(random.perMille(400) ? "true" : "false");
        }
        out.text(",\n      \"notes\": ");

        if (random.perMille(3)) {
            out.text("null");
        } else {
            out.text("\"");
            const uint32_t shape = random.below(100);
            // Empty, short, medium or long; never past 200 characters.
            const size_t target = shape < 16   ? 0
                                  : shape < 60 ? random.between(8, 70)
                                  : shape < 83 ? random.between(70, 150)
                                               : random.between(150, 200);
            size_t length = 0;
            for (int misses = 0; length < target && misses < 3;) {
                const size_t phrase = phrases.pick(random);
                const size_t separator = length == 0 ? 0 : separators.pick(random);
                const size_t extra =
                    phrases.length(phrase) + (length == 0 ? 0 : separators.length(separator));
                // The first phrase goes in whatever its length, so it may pass a small target.
                // Later ones must fit together with their separator: at 60 of 70, ", boom in
                // frame" needs 15 and is a miss. Three misses over the whole note, not just in a
                // row, end it.
                if (length + extra > target && length != 0) {
                    ++misses;
                    continue;
                }
                if (length != 0)
                    out.text(separators.json(separator));
                out.text(phrases.json(phrase));
                length += extra;
            }
            out.text("\"");
        }
        out.text(", \"created_at\": \"");
        writeTime(out, random, clock);
        // The last take has no comma after it; with a count of 0 the array is left empty and the
        // JSON still valid.
        out.text(n + 1 == takeCount ? "\"\n    }\n" : "\"\n    },\n");
        out.flushIfFull();
    }
    out.text("  ]\n}\n");
    out.flush();
}

std::string generateTakeExport(size_t takeCount, uint64_t seed)
{
    std::string json;
    // An estimate of 240 bytes a take spares most regrowth; a longer text still fits, as the
    // string grows.
    json.reserve(takeCount * 240 + 256);
    generateTakeExport(takeCount, seed, [&json](std::string_view piece) { json.append(piece); });
    return json;
}

} // namespace moravel::bench
