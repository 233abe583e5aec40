// The printable daily report: its content and its PDF file for a large day.
#include "daily_report.h"
#include "take_generator.h"
#include "take_log_set.h"
#include "tavero_export.h"

#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace moravel;

const TakeLogSet &takes()
{
    static const TakeLogSet log(TaveroExport::fromJson(bench::generateTakeExport(10'000, 1)));
    return log;
}

DailyReportContent content()
{
    const TakeLogSet &log = takes();
    return DailyReportContent::build(log.takes(), TakeChecks(log, log.takes()), "Bench production", {},
                                     Language::English,
                                     DateTime::fromFields({2025, 3, 7, 18, 0, 0, 0}, false));
}

void BM_Report_Content(benchmark::State &state)
{
    for (auto _ : state) {
        const DailyReportContent built = content();
        benchmark::DoNotOptimize(built.scenes.data());
    }
}
BENCHMARK(BM_Report_Content)->Unit(benchmark::kMillisecond);

// From the takes to the bytes of the file: what an export of the report costs.
void BM_Report_Pdf(benchmark::State &state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = DailyReport(content()).pdf(QPageSize::A4);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Report_Pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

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
