#include "core/AuthError.h"

#include <QCoreApplication>

namespace quenza {

QString AuthError::errorDescription() const
{
    switch (m_kind) {
    case Kind::http:
        if (m_message)
            return *m_message;
        return QCoreApplication::translate("AuthError", "登录服务返回错误 (HTTP %1)。", "").arg(m_status);
    case Kind::network:
        return QCoreApplication::translate("AuthError", "网络错误：%1", "")
            .arg(m_message.value_or(QString()));
    case Kind::invalidResponse:
        return QCoreApplication::translate("AuthError", "登录服务响应异常，请重试。", "");
    }
    return {};
}

} // namespace quenza
