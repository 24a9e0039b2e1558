#include "support/StreamRecorder.h"

#include <QTest>

namespace quenza::test {

TranslationStream::Callbacks StreamRecorder::callbacks()
{
    TranslationStream::Callbacks callbacks;
    callbacks.onPiece = [this](const QString& piece) {
        pieces.append(piece);
        order.append(QStringLiteral("piece"));
    };
    callbacks.onUsage = [this](const TokenUsage& usage) {
        usages.append(usage);
        order.append(QStringLiteral("usage"));
    };
    callbacks.onTranslationId = [this](const QString& id) {
        translationIds.append(id);
        order.append(QStringLiteral("id"));
    };
    callbacks.onFinished = [this](const std::optional<TranslationError>& end) {
        finished = true;
        error = end;
        order.append(QStringLiteral("end"));
    };
    return callbacks;
}

bool StreamRecorder::waitForEnd(std::chrono::milliseconds timeout) const
{
    return QTest::qWaitFor([this] { return finished; }, int(timeout.count()));
}

} // namespace quenza::test
