#pragma once

#include "system/SelectionService.h"

#include <QObject>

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
// the first two and the alert for a refused screen capture.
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

private:
    bool passesSignInGate();
    OCRService& ocr();

    AppPlatform& m_platform;
    const SettingsStore& m_settings;
    Parts m_parts;
    std::unique_ptr<OCRService> m_ocr;
};

} // namespace quenza
