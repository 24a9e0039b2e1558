#include "app/RequestRoads.h"

#include "app/AppPlatform.h"
#include "panel/FloatingPanelController.h"
#include "panel/TranslationViewModel.h"
#include "settings/AuthStore.h"
#include "settings/SettingsStore.h"
#include "system/Log.h"
#include "system/OCRService.h"
#include "system/SelectionService.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace quenza {

RequestRoads::RequestRoads(AppPlatform& platform, const SettingsStore& settings, Parts parts, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(settings), m_parts(std::move(parts))
{
}

RequestRoads::~RequestRoads()
{
    delete m_keychainNotice;
}

OCRService& RequestRoads::ocr()
{
    if (!m_ocr)
        m_ocr = std::make_unique<OCRService>(m_platform.makeScreenCapture(), m_platform.makeTextRecognizer());
    return *m_ocr;
}

bool RequestRoads::passesSignInGate()
{
    if (m_settings.useCustomBackend())
        return true;
    switch (m_parts.auth().session()) {
    case AuthStore::Session::signedIn:
        return true;
    case AuthStore::Session::unknown:
        // A signed-in user must not be asked to sign in again because the keychain is slow.
        showKeychainNotice();
        return false;
    case AuthStore::Session::signedOut:
        break;
    }
    m_parts.showLoginWindow();
    return false;
}

void RequestRoads::showKeychainNotice()
{
    if (!m_keychainNotice) {
        auto* notice = new QMessageBox;
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->setWindowTitle(QStringLiteral("Quenza"));
        notice->setIcon(QMessageBox::Warning);
        notice->setText(tr("暂时无法确认登录状态"));
        notice->setInformativeText(
            tr("系统钥匙串没有响应，读不到你的登录信息。请确认钥匙串已解锁，稍后再试。"));
        notice->setStandardButtons(QMessageBox::Ok);
        notice->setWindowFlag(Qt::WindowStaysOnTopHint);
        m_keychainNotice = notice;
    }
    m_keychainNotice->show();
    m_keychainNotice->raise();
}

void RequestRoads::refreshBillingSoon()
{
    if (m_settings.useCustomBackend())
        return;
    QTimer::singleShot(0, this, [this] { m_parts.refreshBilling(); });
}

void RequestRoads::invoke(SelectionService::Trigger trigger)
{
    if (!passesSignInGate())
        return;
    qCDebug(Log::hotkey(), "快捷键唤起");
    Selection selection = SelectionService::capture(m_platform.desktop(), trigger);
    const bool insertTarget = selection.focusedEditable.value_or(true);
    const bool selected = !selection.text.trimmed().isEmpty();
    if (selection.diag)
        selection.diag->scene = selected ? QStringLiteral("read") : QStringLiteral("write");
    if (selected) {
        m_parts.session().setSource(selection.text, insertTarget, selection.diag);
        m_parts.panel().show(PanelMode::selection, selection.screenRect);
    } else {
        m_parts.session().prepareManualInput(insertTarget, selection.diag);
        m_parts.panel().show(PanelMode::compose, selection.screenRect);
    }
    refreshBillingSoon();
}

void RequestRoads::showPanel()
{
    if (!passesSignInGate())
        return;
    m_parts.session().prepareManualInput(false, std::nullopt);
    m_parts.panel().show(PanelMode::compose, std::nullopt);
    refreshBillingSoon();
}

void RequestRoads::captureOCR()
{
    if (!m_platform.screenCaptureAllowed()) {
        m_platform.requestScreenCapture();
        showScreenPermissionAlert();
        return;
    }
    const QPointer<RequestRoads> self(this);
    ocr().captureInteractive([self](std::optional<QImage> image) {
        if (!self)
            return;
        const auto show = [self](const std::optional<QString>& text) {
            if (!self)
                return;
            if (!text || text->isEmpty()) {
                qCDebug(Log::app(), "OCR: 无文字或已取消");
                return;
            }
            qCDebug(Log::app(), "OCR: 识别到 %lld 字", static_cast<long long>(Log::characterCount(*text)));
            self->m_parts.session().setSource(*text, false, std::nullopt);
            self->m_parts.panel().show(PanelMode::selection, std::nullopt);
        };
        if (!image || image->isNull()) {
            show(std::nullopt);
            return;
        }
        self->ocr().recognizeInBackground(*image, self, show);
    });
}

void RequestRoads::showScreenPermissionAlert()
{
    QMessageBox alert;
    alert.setWindowTitle(QStringLiteral("Quenza"));
    alert.setIcon(QMessageBox::Warning);
    alert.setText(tr("需要屏幕录制权限"));
    alert.setInformativeText(
        tr("「截图翻译」需要屏幕录制权限。请在系统设置→隐私与安全性→屏幕录制中开启 Quenza，然后重新启动 App。"));
    QPushButton* open = alert.addButton(tr("打开系统设置"), QMessageBox::AcceptRole);
    alert.addButton(tr("取消"), QMessageBox::RejectRole);
    alert.setDefaultButton(open);
    alert.setWindowFlag(Qt::WindowStaysOnTopHint);
    alert.exec();
    if (alert.clickedButton() == open)
        m_platform.openScreenRecordingSettings();
}

} // namespace quenza
