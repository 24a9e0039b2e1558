// Costs that every keystroke in a settings or glossary field pays: a preference assignment,
// which rewrites the whole preferences file, and a glossary edit, which rewrites the glossary.
#include "core/TokenUsage.h"
#include "settings/GlossaryStore.h"
#include "settings/UsageStore.h"
#include "settings/UserDefaults.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quenza;

namespace {

// A preferences file as a long-used installation has it: every preference and counter set.
void fill(UserDefaults& defaults)
{
    for (int i = 0; i < 40; ++i)
        defaults.set(QStringLiteral("key%1").arg(i), QStringLiteral("value %1").arg(i));
    defaults.set(QStringLiteral("byoPromptTemplate"), QString(2000, u'模'));
}

void BM_PreferenceAssignment(benchmark::State& state)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + QStringLiteral("/preferences.json"));
    fill(defaults);
    int i = 0;
    for (auto _ : state)
        defaults.set(QStringLiteral("modelName"), QStringLiteral("model-%1").arg(++i));
}
BENCHMARK(BM_PreferenceAssignment)->Unit(benchmark::kMicrosecond);

void BM_UsageRecord(benchmark::State& state)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + QStringLiteral("/preferences.json"));
    fill(defaults);
    UsageStore usage(defaults);
    for (auto _ : state)
        usage.record(TokenUsage{120, 80});
}
BENCHMARK(BM_UsageRecord)->Unit(benchmark::kMicrosecond);

void BM_GlossaryKeystroke(benchmark::State& state)
{
    QTemporaryDir dir;
    GlossaryStore store(dir.path() + QStringLiteral("/glossary.json"));
    QList<GlossaryTerm> terms;
    for (int i = 0; i < state.range(0); ++i)
        terms.append(GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
    store.setTerms(terms);
    for (auto _ : state) {
        terms.first().zh += u'字';
        store.setTerms(terms);
    }
    state.counters["terms"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GlossaryKeystroke)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_GlossaryLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/glossary.json");
    QList<GlossaryTerm> terms;
    for (int i = 0; i < state.range(0); ++i)
        terms.append(GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
    GlossaryStore(path).setTerms(terms);
    for (auto _ : state)
        benchmark::DoNotOptimize(GlossaryStore(path).terms().size());
}
BENCHMARK(BM_GlossaryLoad)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
