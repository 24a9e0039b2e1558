#include "core/BillingStatus.h"

#include "core/JsonValues.h"

namespace quenza {

std::optional<BillingStatus> BillingStatus::fromJson(const QJsonObject& object)
{
    const QJsonValue plan = object.value(QStringLiteral("plan"));
    const QJsonValue status = object.value(QStringLiteral("status"));
    const auto used = JsonValues::integer(object.value(QStringLiteral("used")));
    const auto quota = JsonValues::integer(object.value(QStringLiteral("quota")));
    if (!plan.isString() || !status.isString() || !used || !quota)
        return std::nullopt;
    BillingStatus result{plan.toString(), status.toString(), *used, *quota, std::nullopt};
    const QJsonValue periodEnd = object.value(QStringLiteral("periodEnd"));
    if (!periodEnd.isUndefined() && !periodEnd.isNull()) {
        result.periodEnd = JsonValues::integer(periodEnd);
        if (!result.periodEnd)
            return std::nullopt;
    }
    return result;
}

} // namespace quenza
