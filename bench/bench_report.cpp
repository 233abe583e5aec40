// The printable daily report: its content and its PDF file for a large day,
// and for a log far larger than any day (a million takes); a single note
// without spaces of up to a megabyte. The report's peak memory is set
// against what the log itself holds, both as resident memory, since most of
// what Qt allocates does not go through operator new.
#include "daily_report.h"
#include "take_generator.h"
#include "take_log_set.h"
#include "tavero_export.h"

#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace moravel;

// Resident memory now, in bytes.
double residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The most resident memory the process has held, in bytes.
double peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// A generated log of `count` takes and the memory it holds.
struct Log {
    std::unique_ptr<TakeLogSet> log;
    std::unique_ptr<ShootDays> days;
    double bytes = 0;
};

const Log &takes(size_t count)
{
    static std::map<size_t, Log> logs;
    Log &entry = logs[count];
    if (!entry.log) {
        const double before = residentBytes();
        {
            std::string json = bench::generateTakeExport(count, 1);
            entry.log = std::make_unique<TakeLogSet>(TaveroExport::fromJson(json));
        }
        entry.days = std::make_unique<ShootDays>(*entry.log, QTimeZone(QByteArrayLiteral("Europe/Rome")));
        entry.bytes = residentBytes() - before;
    }
    return entry;
}

DailyReportContent content(const Log &log)
{
    const TakeList &all = log.log->takes();
    return DailyReportContent::build(
        {*log.log, all, all, *log.days, "Bench production", Language::English,
         DailyReportContent::localeFor(Language::English, QLocale(QStringLiteral("en_GB"))),
         DateTime::fromFields({2025, 3, 7, 18, 0, 0, 0}, false)});
}

void BM_Report_Content(benchmark::State &state)
{
    const Log &log = takes(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const DailyReportContent built = content(log);
        benchmark::DoNotOptimize(built.productions.data());
    }
}
BENCHMARK(BM_Report_Content)->Arg(10'000)->Unit(benchmark::kMillisecond);

// From the takes to the bytes of the file: what an export of the report
// costs. At a million takes run it in a process of its own
// (--benchmark_filter=BM_Report_Pdf/1000000) for its peak memory to be its own.
void BM_Report_Pdf(benchmark::State &state)
{
    const Log &log = takes(static_cast<size_t>(state.range(0)));
    const double before = residentBytes();
    size_t bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        const std::string pdf = DailyReport(content(log)).pdf(QPageSize::A4, [&](double) { ++pages; });
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["progress_calls"] = pages / static_cast<double>(state.iterations());
    state.counters["log_MB"] = log.bytes / 1e6;
    state.counters["report_peak_MB"] = (peakResidentBytes() - before) / 1e6;
}
BENCHMARK(BM_Report_Pdf)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One take whose note is a single word of `range(0)` bytes.
void BM_Report_LongWord(benchmark::State &state)
{
    const std::string note(static_cast<size_t>(state.range(0)), 'x');
    const std::string json = R"({"takes": [{"id": 1, "title": "Film A", "scene": 1, "take": 1, "notes": ")" +
                             note + R"(", "created_at": "2025-03-07T09:00:00"}]})";
    const TakeLogSet log(TaveroExport::fromJson(json));
    const ShootDays days(log);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf =
            DailyReport(DailyReportContent::build({log, log.takes(), log.takes(), days, "", Language::English,
                                                   QLocale(QStringLiteral("en_GB")), DateTime{}}))
                .pdf(QPageSize::A4);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Report_LongWord)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

// The report draws with fonts, which need a GUI application; offscreen it
// runs without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
