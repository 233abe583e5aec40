// One keystroke in the search field, as the screen handles it: the filter
// over the whole export, then the take table's sorted copy of the result.
// A frame is 16 ms; at a million takes the budget is 50 ms.
#include "browse_controller.h"
#include "current_language.h"
#include "take_generator.h"
#include "take_log_set.h"
#include "tavero_export.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace moravel;

std::shared_ptr<const TaveroExport> generated(size_t count)
{
    static std::map<size_t, std::shared_ptr<const TaveroExport>> cache;
    auto &loaded = cache[count];
    if (!loaded)
        loaded =
            std::make_shared<const TaveroExport>(TaveroExport::fromJson(bench::generateTakeExport(count, 1)));
    return loaded;
}

struct English : CurrentLanguage {
    Language language() const override { return Language::English; }
};

// Two texts of about the same selectivity, typed in turn: every iteration
// is a real change of the search text.
struct Typing {
    const char *first;
    const char *second;
};

// `focus` is in about 20 % of the notes, `drone` in under 0.1 %; a single
// letter matches most of them, the worst case for the table's sort.
const Typing kTyping[] = {{"focu", "focus"}, {"dron", "drone"}, {"a", "e"}};

// range(2): 0 with the take table on screen, 1 with the scene summary.
void keystroke(benchmark::State &state)
{
    const auto takeExport = generated(static_cast<size_t>(state.range(0)));
    const Typing &typing = kTyping[state.range(1)];
    const English english;
    BrowseController browse(english);
    browse.setLog(std::make_shared<const TakeLogSet>(std::vector<TakeLogSet::File>{takeExport}),
                  {QStringLiteral("generated.json")});
    if (state.range(2) == 1)
        browse.toggleView();
    const QString texts[] = {QString::fromUtf8(typing.first), QString::fromUtf8(typing.second)};
    size_t turn = 0;
    for (auto _ : state) {
        browse.filters()->setSearchText(texts[turn++ % 2]);
        benchmark::DoNotOptimize(browse.takeTable()->rowCount() + browse.sceneSummary()->rowCount());
    }
    state.SetLabel(typing.second);
    state.counters["shown"] = browse.filteredCount();
}

BENCHMARK(keystroke)
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"takes", "query", "summary"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
