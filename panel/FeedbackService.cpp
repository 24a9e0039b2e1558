#include "panel/FeedbackService.h"

#include "core/ServiceUrl.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <array>
#include <utility>

namespace quenza {

namespace {

struct ReasonRow {
    FeedbackService::Reason::Value value;
    const char16_t* rawValue;
};

constexpr std::array reasonRows{
    ReasonRow{FeedbackService::Reason::mistranslation, u"mistranslation"},
    ReasonRow{FeedbackService::Reason::omission, u"omission"},
    ReasonRow{FeedbackService::Reason::number, u"number"},
    ReasonRow{FeedbackService::Reason::tone, u"tone"},
    ReasonRow{FeedbackService::Reason::cannotEdit, u"cannotEdit"},
    ReasonRow{FeedbackService::Reason::other, u"other"},
};

// Transport failures (connection, time-out, proxy) as opposed to HTTP statuses that Qt also
// reports as errors.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

void later(std::function<void(bool)> completion, bool ok)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [completion = std::move(completion), ok] {
        if (completion)
            completion(ok);
    });
}

} // namespace

QString FeedbackService::Reason::rawValue() const
{
    for (const ReasonRow& row : reasonRows) {
        if (row.value == m_value)
            return QString::fromUtf16(row.rawValue);
    }
    return {};
}

std::optional<FeedbackService::Reason> FeedbackService::Reason::fromRawValue(QStringView rawValue)
{
    for (const ReasonRow& row : reasonRows) {
        if (rawValue == QStringView(row.rawValue))
            return Reason(row.value);
    }
    return std::nullopt;
}

QList<FeedbackService::Reason> FeedbackService::Reason::allCases()
{
    QList<Reason> reasons;
    for (const ReasonRow& row : reasonRows)
        reasons.append(Reason(row.value));
    return reasons;
}

QString FeedbackService::Reason::label() const
{
    switch (m_value) {
    case mistranslation:
        return QCoreApplication::translate("FeedbackService", "翻译错误", "feedback reason: mistranslation");
    case omission:
        return QCoreApplication::translate("FeedbackService", "漏译", "feedback reason: omission");
    case number:
        return QCoreApplication::translate("FeedbackService", "数字错误", "feedback reason: number error");
    case tone:
        return QCoreApplication::translate("FeedbackService", "语气不对", "feedback reason: wrong tone");
    case cannotEdit:
        return QCoreApplication::translate("FeedbackService", "无法替换/插入译文",
                                           "feedback reason: cannot replace or insert");
    case other:
        return QCoreApplication::translate("FeedbackService", "其他", "feedback reason: other");
    }
    return {};
}

FeedbackService::FeedbackService(QNetworkAccessManager& network, QUrl baseURL, std::optional<QString> token)
    : m_network(network), m_baseURL(std::move(baseURL)), m_token(std::move(token))
{
}

QByteArray FeedbackService::body(const FeedbackReport& report)
{
    QJsonObject object{
        {QStringLiteral("sourceText"), report.source},
        {QStringLiteral("translation"), report.translation},
        {QStringLiteral("target"), report.target.rawValue()},
        {QStringLiteral("reason"), report.reason},
        {QStringLiteral("comment"), report.comment},
    };
    if (report.tid && !report.tid->isEmpty())
        object.insert(QStringLiteral("tid"), *report.tid);
    if (report.context && !report.context->isEmpty())
        object.insert(QStringLiteral("context"), *report.context);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void FeedbackService::submit(const FeedbackReport& report, std::function<void(bool ok)> completion) const
{
    if (!m_token || m_token->isEmpty()) {
        later(std::move(completion), false);
        return;
    }
    QNetworkRequest request(ServiceUrl::appending(m_baseURL, u"v1/feedback"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + m_token->toUtf8());
    // The token must not follow a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(int(timeout.count()));
    QNetworkReply* reply = m_network.post(request, body(report));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool ok = !isTransportFailure(reply->error()) && status.isValid() && status.toInt() >= 200 &&
                        status.toInt() <= 299;
        reply->deleteLater();
        if (completion)
            completion(ok);
    });
}

} // namespace quenza
