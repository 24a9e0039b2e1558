// Feeds arbitrary bytes to the update feed parser: it must never crash, hang or read out of bounds.
#include "update/AppcastParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList languages{QStringLiteral("zh-Hans-CN"), QStringLiteral("ja-JP"),
                                       QStringLiteral("en")};
    quenza::AppcastParser parser(languages);
    parser.parse(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (const quenza::AppcastEntry& entry : parser.entries()) {
        if (entry.id.isNull())
            __builtin_trap();
    }
    return 0;
}
