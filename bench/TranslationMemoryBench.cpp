// Resident memory over many translations, each as the program runs it: a streamed reply from a local
// server shown in the real floating panel, the billing refresh with the tray menu over its store,
// then the panel hidden. Reports the growth from the 20th to the 1,020th translation.
#include "ProcessMemory.h"
#include "app/AppUIState.h"
#include "app/TrayMenu.h"
#include "panel/FloatingPanelController.h"
#include "panel/SessionFixture.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "support/ChatCompletionEvents.h"
#include "support/FakeWindowSystem.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace quenza;
using quenza::bench::residentMiB;
using quenza::test::LocalHttpServer;

namespace {

constexpr int kWarmUp = 20;
constexpr int kMeasured = 1000;

void BM_ResidentGrowthOverTranslations(benchmark::State& state)
{
    LocalHttpServer translations;
    LocalHttpServer billingServer;
    test::SessionFixture f;
    test::FakeWindowSystem windows;
    f.useCustomService(translations.url());
    f.settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
    FloatingPanelController controller(f.session, f.settings, windows.ports());
    AuthStore auth([] { return QUrl(); }, f.defaults, f.network, {});
    BillingStore billing([&billingServer] { return billingServer.url(); },
                         [] { return std::optional<QString>(QStringLiteral("token")); }, f.network, {});
    AppUIState uiState(true);
    TrayMenu menu(auth, billing, uiState, {});

    int round = 0;
    const auto translateOnce = [&] {
        ++round;
        translations.enqueue(test::streamReply(
            {QStringLiteral("早上好"), QStringLiteral("，"), QStringLiteral("世界 %1").arg(round)}));
        billingServer.enqueue(LocalHttpServer::Reply(200).body(
            R"({"plan":"free","status":"active","used":10,"quota":100,"periodEnd":null})"));
        f.session.setSource(QStringLiteral("Good morning, world %1").arg(round), false, std::nullopt);
        controller.show(PanelMode::selection, QRectF(100, 100, 200, 18));
        billing.refresh();
        while (f.session.phase().kind() != TranslationViewModel::Phase::done || billing.loading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        controller.hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // What the servers record is the benchmark's own, not the program's.
        translations.forgetRequests();
        billingServer.forgetRequests();
    };

    double growth = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i)
            translateOnce();
        const double before = residentMiB();
        for (int i = 0; i < kMeasured; ++i)
            translateOnce();
        growth = residentMiB() - before;
    }
    state.counters["translations"] = kMeasured;
    state.counters["growth_MiB"] = growth;
    state.counters["per_translation_KiB"] = growth * 1024.0 / kMeasured;
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(BM_ResidentGrowthOverTranslations)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
