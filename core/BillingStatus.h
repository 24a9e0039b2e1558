#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quenza {

// The account's plan and usage as the billing service reports them.
struct BillingStatus {
    QString plan;
    QString status;
    qint64 used = 0;
    qint64 quota = 0;
    // End of the billing period in milliseconds since 1970-01-01.
    std::optional<qint64> periodEnd;

    // "plan", "status" (strings), "used", "quota" (integers) are required; "periodEnd" may be absent or null.
    static std::optional<BillingStatus> fromJson(const QJsonObject& object);

    friend bool operator==(const BillingStatus&, const BillingStatus&) = default;
};

} // namespace quenza
