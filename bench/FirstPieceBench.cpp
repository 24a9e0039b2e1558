// From the server writing the first piece of a streamed translation to that text painted in the
// panel: the network read, the event decoding, the session and the panel's layout and paint.
#include "panel/FloatingPanelController.h"
#include "panel/ResultArea.h"
#include "panel/SessionFixture.h"
#include "panel/TranslationPanelView.h"
#include "panel/TranslationTextView.h"
#include "support/ChatCompletionEvents.h"
#include "support/FakeWindowSystem.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

using namespace quenza;
using quenza::test::LocalHttpServer;

namespace {

class PaintWatch : public QObject {
public:
    QString awaited;
    TranslationTextView* view = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && view->text().contains(awaited))
            painted = true;
        return false;
    }
};

void BM_FirstPieceToPainted(benchmark::State& state)
{
    LocalHttpServer server;
    test::SessionFixture f;
    f.useCustomService(server.url());
    f.settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
    test::FakeWindowSystem windows;
    FloatingPanelController controller(f.session, f.settings, windows.ports());
    int round = 0;
    for (auto _ : state) {
        const QString piece = QStringLiteral("早上好 %1").arg(++round);
        QElapsedTimer clock;
        bool written = false;
        server.enqueue(LocalHttpServer::Reply::custom([&](QTcpSocket& socket, const LocalHttpServer::Request&) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n");
            socket.flush();
            clock.start();
            socket.write(test::pieceEvent(piece));
            socket.flush();
            written = true;
        }));
        f.session.setSource(QStringLiteral("Good morning %1").arg(round), false, std::nullopt);
        controller.show(PanelMode::selection, QRectF(100, 100, 200, 18));
        PaintWatch watch;
        watch.awaited = piece;
        // The text is painted on the view's viewport.
        watch.view = controller.view()->resultArea()->translationView();
        watch.view->viewport()->installEventFilter(&watch);
        while (!(written && watch.painted))
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        watch.view->viewport()->removeEventFilter(&watch);
        controller.hide();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FirstPieceToPainted)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
