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
    case sessionNotStored:
        return QCoreApplication::translate("AuthFlowError", "登录未能保存：系统钥匙串没有响应，请稍后重试。",
                                           "");
    }
    return {};
}

} // namespace quenza
