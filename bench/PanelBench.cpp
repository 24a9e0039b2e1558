// From FloatingPanelController::show() to the first paint of the new panel view.
#include "FirstPaint.h"
#include "panel/FloatingPanel.h"
#include "panel/FloatingPanelController.h"
#include "panel/SessionFixture.h"
#include "panel/TranslationPanelView.h"
#include "support/FakeWindowSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

using namespace quenza;

namespace {

using bench::FirstPaint;

void showAndWaitForPaint(benchmark::State& state, PanelMode mode)
{
    test::SessionFixture f;
    f.reuseFromHistory(QStringLiteral("本日午後三時から会議を行いますので、時間通りにご参加ください。"));
    if (mode == PanelMode::selection)
        f.session.setSource(QStringLiteral("今天下午三点开会，请准时参加。"), true, std::nullopt);
    else
        f.session.prepareManualInput(false, std::nullopt);
    test::FakeWindowSystem windows;
    FloatingPanelController controller(f.session, f.settings, windows.ports());
    for (auto _ : state) {
        FirstPaint watcher;
        QElapsedTimer timer;
        timer.start();
        controller.show(mode, QRectF(100, 100, 200, 18));
        controller.view()->installEventFilter(&watcher);
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        controller.view()->removeEventFilter(&watcher);
        controller.hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void BM_ShowToFirstPaintSelection(benchmark::State& state)
{
    showAndWaitForPaint(state, PanelMode::selection);
}
BENCHMARK(BM_ShowToFirstPaintSelection)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShowToFirstPaintCompose(benchmark::State& state)
{
    showAndWaitForPaint(state, PanelMode::compose);
}
BENCHMARK(BM_ShowToFirstPaintCompose)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
