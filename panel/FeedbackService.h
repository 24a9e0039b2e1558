#pragma once

#include "panel/FeedbackReport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace quenza {

// Posts one feedback report to the cloud service. Made anew for each report.
class FeedbackService {
public:
    // Why a translation is bad. The raw value goes on the wire; the label is shown in the form.
    class Reason {
    public:
        enum Value { mistranslation, omission, number, tone, cannotEdit, other };

        constexpr Reason(Value value) : m_value(value) {}
        constexpr Value value() const { return m_value; }
        QString id() const { return rawValue(); }
        QString rawValue() const;
        static std::optional<Reason> fromRawValue(QStringView rawValue);
        static QList<Reason> allCases();
        QString label() const;

        friend constexpr bool operator==(Reason, Reason) = default;

    private:
        Value m_value;
    };

    static constexpr std::chrono::milliseconds timeout{15000};

    FeedbackService(QNetworkAccessManager& network, QUrl baseURL, std::optional<QString> token);

    const QUrl& baseURL() const { return m_baseURL; }
    const std::optional<QString>& token() const { return m_token; }

    // Sends the report; `completion` runs later on this thread with true for an HTTP status from
    // 200 to 299. Without a token nothing is sent and the result is false. The service value may
    // be dropped once this returns.
    void submit(const FeedbackReport& report, std::function<void(bool ok)> completion) const;

    // The JSON body of a report: "tid" and "context" only when present and not empty.
    static QByteArray body(const FeedbackReport& report);

private:
    QNetworkAccessManager& m_network;
    QUrl m_baseURL;
    std::optional<QString> m_token;
};

} // namespace quenza
