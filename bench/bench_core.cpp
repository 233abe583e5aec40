// Loading, filtering, sorting and exporting a large take export, each beside
// the simplest code that does the same job, so one run gives both figures
// under the same machine load.
//
// The export is read from MORAVEL_BENCH_FILE when it is set, else generated
// in memory (MORAVEL_BENCH_TAKES takes, 1,000,000 by default).
#include "clip_list_reader.h"
#include "export_writers.h"
#include "simdjson_walk.h"
#ifdef MORAVEL_BENCH_AVX2
#include "simdjson_walk_avx2.h"
#endif
#include "shoot_days.h"
#include "take_checks.h"
#include "take_filter.h"
#include "take_generator.h"
#include "take_log_set.h"
#include "take_order.h"
#include "tavero_export.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace moravel;

struct Data {
    std::string json;
    // The file read as the app reads it, one log of one export.
    std::optional<TakeLogSet> log;
    const TaveroExport *takeExportPtr = nullptr;
    const TaveroExport &takeExport() const { return *takeExportPtr; }
    TakeList fileOrder;
    // The baseline's own search buffer: every note lower-cased by Qt and
    // packed end to end, each followed by a NUL so no match spans two notes.
    std::string packedLowerNotes;
};

std::string readFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const Data &data()
{
    static const Data *const loaded = [] {
        auto *d = new Data;
        if (const char *path = std::getenv("MORAVEL_BENCH_FILE"); path != nullptr && *path != '\0') {
            d->json = readFile(path);
            std::fprintf(stderr, "takes file: %s (%zu bytes)\n", path, d->json.size());
        } else {
            const char *count = std::getenv("MORAVEL_BENCH_TAKES");
            const size_t takes = count != nullptr ? std::strtoull(count, nullptr, 10) : 1000000;
            d->json = bench::generateTakeExport(takes, 1);
            std::fprintf(stderr, "takes file: %zu generated takes (%zu bytes)\n", takes, d->json.size());
        }
        d->log.emplace(TaveroExport::fromJson(d->json));
        d->takeExportPtr = d->log->files().front().get();
        for (const Take &take : d->takeExport().takes()) {
            d->fileOrder.push_back(&take);
            d->packedLowerNotes.append(
                QString::fromUtf8(take.notes.data(), static_cast<qsizetype>(take.notes.size()))
                    .toLower()
                    .toUtf8());
            d->packedLowerNotes.push_back('\0');
        }
        return d;
    }();
    return *loaded;
}

// ---------------------------------------------------------------- loading

void BM_Load_FromJson(benchmark::State &state)
{
    const std::string &json = data().json;
    for (auto _ : state) {
        TaveroExport loaded = TaveroExport::fromJson(json);
        benchmark::DoNotOptimize(loaded.takes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_Load_FromJson)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same starting point as fromJson: copy into a padded buffer, a new
// parser, every field of every take read.
void BM_Load_SimdjsonBare(benchmark::State &state)
{
    const std::string &json = data().json;
    uint64_t checksum = 0;
    for (auto _ : state) {
        const simdjson::padded_string padded(json);
        simdjson::ondemand::parser parser;
        checksum = bench::walkTakes(parser, padded).checksum();
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_Load_SimdjsonBare)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The parse alone: padded buffer and parser memory already warm.
void BM_Load_SimdjsonBareWarm(benchmark::State &state)
{
    const simdjson::padded_string padded(data().json);
    simdjson::ondemand::parser parser;
    bench::walkTakes(parser, padded);
    for (auto _ : state) {
        const uint64_t checksum = bench::walkTakes(parser, padded).checksum();
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(padded.size()));
}
BENCHMARK(BM_Load_SimdjsonBareWarm)->Unit(benchmark::kMillisecond)->MinTime(3.0);

#ifdef MORAVEL_BENCH_AVX2
// Both bare walks again with the AVX2 kernel (see simdjson_walk_avx2.h).
void BM_Load_SimdjsonBareAvx2(benchmark::State &state, bool warm)
{
    if (!bench::avx2WalkSupported()) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    const std::string &json = data().json;
    std::optional<simdjson::padded_string> kept;
    if (warm) {
        kept.emplace(json);
        bench::walkTakesAvx2(*kept, true);
    }
    for (auto _ : state) {
        if (warm) {
            benchmark::DoNotOptimize(bench::walkTakesAvx2(*kept, true).checksum());
        } else {
            const simdjson::padded_string padded(json);
            benchmark::DoNotOptimize(bench::walkTakesAvx2(padded, false).checksum());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK_CAPTURE(BM_Load_SimdjsonBareAvx2, fresh, false)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Load_SimdjsonBareAvx2, warm, true)->Unit(benchmark::kMillisecond)->MinTime(3.0);
#endif

// ---------------------------------------------------------------- filtering

// The queries as a user types them, and their lower-cased UTF-8 forms for the
// baseline: a common word, a rare one and an accented one.
constexpr const char *kCommonQuery = "Focus";
constexpr const char *kRareQuery = "drone";
constexpr const char *kAccentedQuery = "CITTÀ";
constexpr const char *kTitle = "La Città Sommersa";

// The filter as the screen runs it; an empty query searches nothing.
void BM_Filter(benchmark::State &state, const char *title, bool goodOnly, const char *query)
{
    const Data &d = data();
    const TakeFilter filter{title ? std::optional<std::string>(title) : std::nullopt, goodOnly,
                            QString::fromUtf8(query)};
    size_t found = 0;
    for (auto _ : state) {
        const TakeList takes = filter.apply(&d.takeExport());
        found = takes.size();
        benchmark::DoNotOptimize(takes.data());
    }
    state.counters["takes"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_Filter, Search_common, nullptr, false, kCommonQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, Search_rare, nullptr, false, kRareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, Search_accented, nullptr, false, kAccentedQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, Title, kTitle, false, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, TitleGood, kTitle, true, "")->Unit(benchmark::kMillisecond);

// Two exports of 500,000 takes each (at 1,000,000 takes) sharing half of
// them, as two re-exports of one phone: cut from one generated export.
std::pair<std::string, std::string> overlappingExports()
{
    const size_t count = data().takeExport().takes().size() * 3 / 4;
    const std::string json = bench::generateTakeExport(count, 1);
    std::vector<size_t> starts;
    for (size_t at = json.find("    {"); at != std::string::npos; at = json.find("\n    {", at + 1))
        starts.push_back(json[at] == '\n' ? at + 1 : at);
    starts.push_back(json.rfind(']'));
    const auto slice = [&](size_t first, size_t last) {
        const size_t end = json.rfind('}', starts[last] - 1) + 1;
        std::string text(json, 0, starts[0]);
        text.append(json, starts[first], end - starts[first]).append("\n]}");
        return text;
    };
    return {slice(0, count * 2 / 3), slice(count / 3, count)};
}

void BM_Merge_TwoOverlappingExports(benchmark::State &state)
{
    static const auto jsons = overlappingExports();
    std::optional<TakeLogSet> merged;
    for (auto _ : state) {
        state.PauseTiming();
        merged.reset(); // the last round's exports are freed outside the measure
        std::vector<TakeLogSet::File> files{
            std::make_shared<const TaveroExport>(TaveroExport::fromJson(jsons.first)),
            std::make_shared<const TaveroExport>(TaveroExport::fromJson(jsons.second))};
        state.ResumeTiming();
        merged.emplace(std::move(files));
        benchmark::DoNotOptimize(merged->takes().data());
    }
    state.counters["kept"] = static_cast<double>(merged->takes().size());
}
BENCHMARK(BM_Merge_TwoOverlappingExports)->Unit(benchmark::kMillisecond);

// The whole of opening those two files as one log: both loads and the merge,
// to be read beside BM_Load_FromJson of the one file of 1,000,000 takes.
void BM_Load_TwoOverlappingExports(benchmark::State &state)
{
    static const auto jsons = overlappingExports();
    std::optional<TakeLogSet> merged;
    for (auto _ : state) {
        state.PauseTiming();
        merged.reset();
        state.ResumeTiming();
        merged.emplace(std::vector<TakeLogSet::File>{
            std::make_shared<const TaveroExport>(TaveroExport::fromJson(jsons.first)),
            std::make_shared<const TaveroExport>(TaveroExport::fromJson(jsons.second))});
        benchmark::DoNotOptimize(merged->takes().data());
    }
    state.counters["kept"] = static_cast<double>(merged->takes().size());
}
BENCHMARK(BM_Load_TwoOverlappingExports)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Every take's shoot day, read in a zone with summer time.
void BM_ShootDays_Compute(benchmark::State &state)
{
    const Data &d = data();
    const QTimeZone rome("Europe/Rome");
    size_t count = 0;
    for (auto _ : state) {
        const ShootDays days(*d.log, rome);
        count = days.days().size();
        benchmark::DoNotOptimize(days.dayOfTake().data());
    }
    state.counters["days"] = static_cast<double>(count);
}
BENCHMARK(BM_ShootDays_Compute)->Unit(benchmark::kMillisecond);

// The middle day kept out of all the takes, the days worked out beforehand
// as the screen keeps them: to be read beside BM_Filter/Title.
void BM_ShootDays_Keep(benchmark::State &state)
{
    const Data &d = data();
    const ShootDays days(*d.log, QTimeZone("Europe/Rome"));
    const TakeList all = d.log->apply(TakeFilter{});
    const auto middle = static_cast<uint32_t>(days.days().size() / 2 + 1);
    size_t found = 0;
    for (auto _ : state) {
        const TakeList takes = days.keep(all, middle);
        found = takes.size();
        benchmark::DoNotOptimize(takes.data());
    }
    state.counters["takes"] = static_cast<double>(found);
}
BENCHMARK(BM_ShootDays_Keep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, TitleGoodSearch, kTitle, true, kCommonQuery)->Unit(benchmark::kMillisecond);

// One memmem pass over the packed notes; a hit counts its note once and the
// search goes on after the note's end.
void BM_Baseline_Memmem(benchmark::State &state, const char *query)
{
    const std::string &notes = data().packedLowerNotes;
    const QByteArray needle = QString::fromUtf8(query).toLower().toUtf8();
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        const char *at = notes.data();
        const char *const end = notes.data() + notes.size();
        while (at < end) {
            const void *hit = memmem(at, static_cast<size_t>(end - at), needle.data(), needle.size());
            if (hit == nullptr)
                break;
            ++found;
            at = static_cast<const char *>(
                     std::memchr(hit, '\0', static_cast<size_t>(end - static_cast<const char *>(hit)))) +
                 1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["takes"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_Baseline_Memmem, common, kCommonQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_Memmem, rare, kRareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_Memmem, accented, kAccentedQuery)->Unit(benchmark::kMillisecond);

// A plain loop comparing every title and flag, pointers into a new list.
void BM_Baseline_TitleGoodLoop(benchmark::State &state)
{
    const std::vector<Take> &all = data().takeExport().takes();
    const std::string_view title = kTitle;
    size_t found = 0;
    for (auto _ : state) {
        TakeList takes;
        for (const Take &take : all) {
            if (take.isGood && take.title == title)
                takes.push_back(&take);
        }
        found = takes.size();
        benchmark::DoNotOptimize(takes.data());
    }
    state.counters["takes"] = static_cast<double>(found);
}
BENCHMARK(BM_Baseline_TitleGoodLoop)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- sorting

// What each sort iteration pays before sorting: a fresh copy of the list.
void BM_Sort_CopyOnly(benchmark::State &state)
{
    const TakeList &fileOrder = data().fileOrder; // loaded before the timing starts
    for (auto _ : state) {
        TakeList copy = fileOrder;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Sort_CopyOnly)->Unit(benchmark::kMillisecond);

void BM_SortTakes(benchmark::State &state, SortColumn column, bool ascending)
{
    const TakeList &fileOrder = data().fileOrder;
    for (auto _ : state) {
        state.PauseTiming();
        TakeList takes = fileOrder;
        state.ResumeTiming();
        sortTakes(takes, column, ascending);
        benchmark::DoNotOptimize(takes.data());
    }
}
BENCHMARK_CAPTURE(BM_SortTakes, scene, SortColumn::Scene, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortTakes, scene_desc, SortColumn::Scene, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortTakes, take, SortColumn::Take, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortTakes, status, SortColumn::Status, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortTakes, date, SortColumn::Date, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortTakes, notes, SortColumn::Notes, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortTakes, notes_desc, SortColumn::Notes, false)->Unit(benchmark::kMillisecond);

void BM_SortedBySceneAndTake(benchmark::State &state)
{
    for (auto _ : state) {
        const TakeList sorted = sortedBySceneAndTake(data().fileOrder);
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortedBySceneAndTake)->Unit(benchmark::kMillisecond);

// The take-number checks of every take, worked out again on each filter
// change: to be read beside BM_SortedBySceneAndTake, the sort they start with.
void BM_TakeChecks(benchmark::State &state)
{
    size_t findings = 0;
    for (auto _ : state) {
        const TakeChecks checks(*data().log, data().fileOrder);
        findings = checks.findings().size();
        benchmark::DoNotOptimize(checks.findings().data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_TakeChecks)->Unit(benchmark::kMillisecond);

// Scene and take packed in one key with the list index as the tie-break,
// one std::sort, then the pointers in that order.
void BM_Baseline_PackedKeySort(benchmark::State &state)
{
    const TakeList &fileOrder = data().fileOrder;
    struct Key {
        uint64_t sceneTake;
        uint32_t index;
    };
    for (auto _ : state) {
        std::vector<Key> keys(fileOrder.size());
        for (size_t i = 0; i < fileOrder.size(); ++i) {
            const Take &take = *fileOrder[i];
            keys[i] = {(static_cast<uint64_t>(take.scene) << 32) | static_cast<uint32_t>(take.takeNumber),
                       static_cast<uint32_t>(i)};
        }
        std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
            return a.sceneTake != b.sceneTake ? a.sceneTake < b.sceneTake : a.index < b.index;
        });
        TakeList sorted(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            sorted[i] = fileOrder[keys[i].index];
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_Baseline_PackedKeySort)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- writers

enum class Writer { Markdown, Text, Csv, Html, NotesHtml };

void BM_Writer(benchmark::State &state, Writer writer)
{
    const TakeList &takes = data().fileOrder;
    const DateTime exportedAt = DateTime::fromFields({2024, 3, 5, 14, 7, 9, 0}, false);
    const std::string_view production = kTitle;
    size_t bytes = 0;
    for (auto _ : state) {
        std::string document;
        switch (writer) {
        case Writer::Markdown:
            document = writers::buildMarkdownContent(takes, production, Language::English, exportedAt);
            break;
        case Writer::Text:
            document = writers::buildTextContent(takes, production, Language::English, exportedAt);
            break;
        case Writer::Csv:
            document = writers::buildCsvContent(takes, Language::English);
            break;
        case Writer::Html:
            document = writers::buildStandaloneHtml(takes, production, Language::English, exportedAt);
            break;
        case Writer::NotesHtml:
            document = writers::buildAppleNotesHtml(takes, Language::English, exportedAt);
            break;
        }
        bytes = document.size();
        benchmark::DoNotOptimize(document.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK_CAPTURE(BM_Writer, markdown, Writer::Markdown)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Writer, text, Writer::Text)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Writer, csv, Writer::Csv)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Writer, html, Writer::Html)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Writer, notes_html, Writer::NotesHtml)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ----------------------------------------------------------- clip lists

constexpr int kClips = 50000;

std::string twoDigits(int value)
{
    return {char('0' + value / 10 % 10), char('0' + value % 10)};
}

std::string timecode(int seconds, int frames, char separator)
{
    return twoDigits(seconds / 3600 % 24) + ':' + twoDigits(seconds / 60 % 60) + ':' +
           twoDigits(seconds % 60) + separator + twoDigits(frames);
}

// A day of 50,000 clips in the shape each system writes: an ALE of 29.97
// drop frame with a dozen columns, a Resolve CSV with forty, mostly empty.
std::string clipList(bool ale)
{
    std::string text;
    if (ale) {
        text = "Heading\r\nFIELD_DELIM\tTABS\r\nVIDEO_FORMAT\t1080\r\nFPS\t29.97\r\n\r\nColumn\r\n"
               "Name\tTracks\tStart\tEnd\tTape\tScene\tTake\tShoot "
               "Date\tCamroll\tSoundroll\tComments\tSource File\r\n"
               "\r\nData\r\n";
    } else {
        text = "File Name,Clip Directory,Start TC,End TC,Shot Frame Rate,Date Recorded,Comments";
        for (int i = 0; i < 33; ++i)
            text += ",Field " + std::to_string(i);
        text += "\r\n";
    }
    for (int i = 0; i < kClips; ++i) {
        const int start = 6 * 3600 + i;
        std::string name = "A";
        name.append(std::to_string(100 + i / 1000))
            .append("C")
            .append(std::to_string(i % 1000))
            .append("_240305");
        if (ale) {
            text += name + "\tVA1A2\t" + timecode(start, 2, ';') + '\t' + timecode(start + 1, 2, ';') + "\t" +
                    name + "\t12A\t" + std::to_string(i % 9 + 1) +
                    "\t2024-03-05\tA001\tS001\tslow push in, hold\t" + name + ".mxf\r\n";
        } else {
            text += name + ".mov,/Volumes/A001/CLIPS," + timecode(start, 12, ':') + ',' +
                    timecode(start + 1, 0, ':') + ",25.000,Tue Mar  5 14:02:10 2024,\"slow push, hold\"" +
                    std::string(33, ',') + "\r\n";
        }
    }
    return text;
}

void BM_ClipList_Read(benchmark::State &state, bool ale)
{
    const std::string text = clipList(ale);
    for (auto _ : state) {
        const ClipList list = ClipListReader::read(text);
        benchmark::DoNotOptimize(list.clips.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ClipList_Read, ale, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClipList_Read, resolve_csv, false)->Unit(benchmark::kMillisecond);

// Only cutting the same text into lines and fields, each field its own string.
void BM_Baseline_SplitFields(benchmark::State &state, bool ale)
{
    const std::string text = clipList(ale);
    const char separator = ale ? '\t' : ',';
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == separator || text[i] == '\n') {
                fields.emplace_back(text, start, i - start);
                start = i + 1;
                if (text[i] == '\n')
                    rows.push_back(std::exchange(fields, {}));
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK_CAPTURE(BM_Baseline_SplitFields, ale, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_SplitFields, resolve_csv, false)->Unit(benchmark::kMillisecond);

} // namespace
