#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quenza {

// A description of the focused element that travels with feedback reports as JSON.
struct FocusDiag {
    QString app;
    QString role;
    QString subrole;
    QString editable; // "true", "false" or "nil"
    bool manualAX = false;
    QStringList attrs;
    QString scene;

    // Keys in field order.
    QByteArray toJson() const;
    // None unless every key is present with the right type.
    static std::optional<FocusDiag> fromJson(const QByteArray& json);

    friend bool operator==(const FocusDiag&, const FocusDiag&) = default;
};

} // namespace quenza
