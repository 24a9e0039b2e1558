#pragma once

#include "settings/views/DesktopActions.h"

#include <QTabWidget>

namespace quenza {

class AccountSettingsTab;
class AuthStore;
class BillingStore;
class GeneralSettingsTab;
class GlossaryStore;
class SettingsStore;
class SpeechService;
class TranslationSettingsTab;
class UsageStore;

// The settings window's content: the general, translation and account tabs, each a scrolling
// form of sections. Every control writes its preference at once; there is nothing to save.
class SettingsView : public QTabWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{460, 480};

    struct Stores {
        SettingsStore& settings;
        GlossaryStore& glossary;
        UsageStore& usage;
        BillingStore& billing;
        AuthStore& auth;
        SpeechService& speech;
    };

    SettingsView(Stores stores, DesktopActions desktop, QWidget* parent = nullptr);

    GeneralSettingsTab* generalTab() const { return m_general; }
    TranslationSettingsTab* translationTab() const { return m_translation; }
    AccountSettingsTab* accountTab() const { return m_account; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GeneralSettingsTab* m_general;
    TranslationSettingsTab* m_translation;
    AccountSettingsTab* m_account;
};

} // namespace quenza
