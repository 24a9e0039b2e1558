#pragma once

#include "system/SelectionService.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace quenza {

class AppPlatform;
class AuthStore;
class FloatingPanelController;
class OCRService;
class SettingsStore;
class TranslationViewModel;

// The three ways a request reaches the panel: both hot keys (`invoke`), the menu's panel item
// (`showPanel`) and the screenshot translation (`captureOCR`), with the sign-in gate in front of
// the first two and the alert for a refused screen capture. The gate asks the account only what
// it already knows once the keychain has answered; while the keychain does not answer, it says
// so instead of asking the user to sign in.
class RequestRoads : public QObject {
    Q_OBJECT

public:
    // What the roads reach; the owner makes each part on first use.
    struct Parts {
        std::function<AuthStore&()> auth;
        std::function<TranslationViewModel&()> session;
        std::function<FloatingPanelController&()> panel;
        std::function<void()> refreshBilling;
        std::function<void()> showLoginWindow;
    };

    RequestRoads(AppPlatform& platform, const SettingsStore& settings, Parts parts, QObject* parent = nullptr);
    ~RequestRoads() override;

    void invoke(SelectionService::Trigger trigger = SelectionService::Trigger::GrabbedHotKey);
    void showPanel();
    // Returns at once; the capture and the recognition end later.
    void captureOCR();
    // Modal; returns when the user dismissed it.
    void showScreenPermissionAlert();
    // The notice that the sign-in cannot be checked; shown without waiting, one at a time.
    QWidget* keychainNotice() const { return m_keychainNotice; }

private:
    bool passesSignInGate();
    void showKeychainNotice();
    // The cloud's billing status, asked after the panel is up.
    void refreshBillingSoon();
    OCRService& ocr();

    AppPlatform& m_platform;
    const SettingsStore& m_settings;
    Parts m_parts;
    std::unique_ptr<OCRService> m_ocr;
    QPointer<QWidget> m_keychainNotice;
};

} // namespace quenza
