// Feeds arbitrary bytes to the event-stream reader, whole and cut in two at a point taken from the
// input: it must never crash, hang or read out of bounds, and where the bytes are cut must not
// change what comes out.
#include "core/EventStreamDecoder.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

struct Output {
    QStringList pieces;
    QList<quenza::TokenUsage> usages;
    std::optional<QString> serviceError;
    bool lineTooLong = false;
    bool operator==(const Output&) const = default;
};

Output decode(QByteArrayView bytes, qsizetype cut)
{
    quenza::EventStreamDecoder decoder;
    Output output;
    auto drain = [&] {
        while (const auto event = decoder.next()) {
            if (event->piece)
                output.pieces.append(*event->piece);
            if (event->usage)
                output.usages.append(*event->usage);
            if (event->serviceError)
                output.serviceError = event->serviceError;
            output.lineTooLong = output.lineTooLong || event->lineTooLong;
        }
    };
    decoder.append(bytes.first(cut));
    drain();
    decoder.append(bytes.sliced(cut));
    drain();
    decoder.endOfInput();
    drain();
    return output;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the cut; the rest is the body.
    const QByteArrayView body(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const qsizetype cut = body.isEmpty() ? 0 : data[0] % (body.size() + 1);
    if (decode(body, 0) != decode(body, cut))
        __builtin_trap();
    return 0;
}
