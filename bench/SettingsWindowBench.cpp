// The settings window from the first show() to its first paint: what a user waits for after
// choosing the settings item. Stores on a preferences file of a long-used installation, a
// glossary of twenty pairs and a few voices; the keychain is kept in memory.
#include "FirstPaint.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"
#include "settings/GlossaryStore.h"
#include "settings/SettingsStore.h"
#include "settings/UsageStore.h"
#include "settings/UserDefaults.h"
#include "settings/views/SettingsWindowController.h"
#include "support/FakeSpeechService.h"
#include "support/InMemorySecretStore.h"
#include "support/ScopedKeychainBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

using namespace quenza;

namespace {

void BM_SettingsWindowFirstPaint(benchmark::State& state)
{
    test::InMemorySecretStore secrets;
    test::ScopedKeychainBackend keychain(secrets);
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + QStringLiteral("/preferences.json"));
    SettingsStore settings(defaults);
    GlossaryStore glossary(dir.path() + QStringLiteral("/glossary.json"));
    QList<GlossaryTerm> terms;
    for (int i = 0; i < 20; ++i)
        terms.append(GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
    glossary.setTerms(terms);
    UsageStore usage(defaults);
    QNetworkAccessManager network;
    const auto nowhere = [] { return QUrl(QStringLiteral("http://127.0.0.1:9/")); };
    const auto noBrowser = [](const QUrl&) { return false; };
    AuthStore auth(nowhere, defaults, network, noBrowser);
    BillingStore billing(nowhere, [] { return std::optional<QString>(); }, network, noBrowser);
    FakeSpeechService speech;
    for (int i = 0; i < 6; ++i)
        speech.engine().voices.append(
            Voice{QStringLiteral("speechd:v%1").arg(i), QStringLiteral("Voice %1").arg(i), QStringLiteral("ja-JP")});
    const DesktopActions desktop{[](bool) { return true; }, [] { return false; }, [] {}};

    bench::FirstPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    for (auto _ : state) {
        SettingsWindowController controller({settings, glossary, usage, billing, auth, speech}, desktop);
        firstPaint.painted = false;
        QElapsedTimer clock;
        clock.start();
        controller.show();
        while (!firstPaint.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    qApp->removeEventFilter(&firstPaint);
}
BENCHMARK(BM_SettingsWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
