#include "settings/AuthFlowError.h"

#include <QCoreApplication>

namespace quenza {

QString AuthFlowError::errorDescription() const
{
    switch (m_value) {
    case cancelled:
        return QCoreApplication::translate("AuthFlowError", "已取消登录。", "");
    case cannotStart:
        return QCoreApplication::translate("AuthFlowError", "无法打开登录页面。", "");
    }
    return {};
}

} // namespace quenza
