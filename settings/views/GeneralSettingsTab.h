#pragma once

#include "settings/views/DesktopActions.h"

#include <QList>
#include <QWidget>

class QAbstractButton;

namespace quenza {

class SettingsPicker;
class SettingsStore;
class SettingsSwitch;
class SpeechService;
class ValueSlider;
struct Voice;

// The general tab: interface language with the restart row, theme, the double-Shift interval,
// the panel's behaviour, history, launch at login and read-aloud.
class GeneralSettingsTab : public QWidget {
    Q_OBJECT
public:
    GeneralSettingsTab(SettingsStore& settings, SpeechService& speech, DesktopActions desktop,
                       QWidget* parent = nullptr);

    // The window came up: launch at login follows the desktop's real state again, and the voice
    // list is asked for anew (the picker shows that it is loading until it comes).
    void appeared();

    bool launchAtLogin() const { return m_launchAtLogin; }
    bool languageChanged() const { return m_languageChanged; }

    SettingsPicker* appLanguagePicker() const { return m_appLanguage; }
    QWidget* restartRow() const { return m_restartRow; }
    QAbstractButton* restartButton() const { return m_restartButton; }
    SettingsPicker* themePicker() const { return m_theme; }
    ValueSlider* doubleTapSlider() const { return m_doubleTap; }
    SettingsSwitch* launchAtLoginSwitch() const { return m_launchSwitch; }
    ValueSlider* speechRateSlider() const { return m_speechRate; }
    QAbstractButton* previewButton() const { return m_preview; }
    SettingsPicker* voicePicker() const { return m_voice; }

private:
    void setLaunchAtLogin(bool enabled);
    void fillVoices();
    void showVoicesLoading();
    void showVoices(const QList<Voice>& voices);
    void previewVoice();

    SettingsStore& m_settings;
    SpeechService& m_speech;
    DesktopActions m_desktop;
    bool m_launchAtLogin = false;
    bool m_appeared = false;
    bool m_languageChanged = false;
    int m_voiceRequest = 0;

    SettingsPicker* m_appLanguage;
    QWidget* m_restartRow;
    QAbstractButton* m_restartButton;
    SettingsPicker* m_theme;
    ValueSlider* m_doubleTap;
    SettingsSwitch* m_launchSwitch;
    ValueSlider* m_speechRate;
    QAbstractButton* m_preview;
    SettingsPicker* m_voice;
};

} // namespace quenza
