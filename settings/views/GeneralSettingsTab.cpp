#include "settings/views/GeneralSettingsTab.h"

#include "settings/InterfaceLanguage.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "settings/views/SettingsBinding.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsSection.h"
#include "settings/views/SettingsSwitch.h"
#include "settings/views/ValueSlider.h"
#include "system/SpeechService.h"
#include "system/Voice.h"
#include "ui/HoverButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quenza {

namespace {

const QString kJapanese = QStringLiteral("ja-JP");

// The row's label for `control` stays on one line: the slider beside it gives up the room.
void keepLabelOnOneLine(QWidget& row, const QWidget* control)
{
    for (QLabel* label : row.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            label->setWordWrap(false);
    }
}

} // namespace

GeneralSettingsTab::GeneralSettingsTab(SettingsStore& settings, SpeechService& speech, DesktopActions desktop,
                                       QWidget* parent)
    : QWidget(parent), m_settings(settings), m_speech(speech), m_desktop(std::move(desktop))
{
    m_launchAtLogin = m_desktop.isLaunchAtLoginEnabled && m_desktop.isLaunchAtLoginEnabled();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(18);

    auto* appearance = new SettingsSection(tr("外观"));
    m_appLanguage = new SettingsPicker;
    m_appLanguage->addEntry(tr("跟随系统"), InterfaceLanguage::followSystem.toString());
    for (const InterfaceLanguage::Offered& language : InterfaceLanguage::offered())
        m_appLanguage->addEntry(tr(language.name), language.tag.toString());
    // Connected before the binding's write, so that it still sees the language the pick replaces.
    connect(m_appLanguage, &SettingsPicker::picked, this, [this](const QVariant& value) {
        if (value.toString() == m_settings.appLanguageRaw())
            return;
        m_languageChanged = true;
        m_restartRow->show();
    });
    appearance->addRow(tr("App 语言"), m_appLanguage);

    auto* restart = new QWidget;
    auto* restartLayout = new QHBoxLayout(restart);
    restartLayout->setContentsMargins(0, 0, 0, 0);
    restartLayout->addWidget(SettingsSection::caption(tr("更改语言后需重启生效")), 1);
    auto* restartButton = new QPushButton(tr("立即重启"));
    connect(restartButton, &QPushButton::clicked, this, [this] {
        if (m_desktop.relaunch)
            m_desktop.relaunch();
    });
    restartLayout->addWidget(restartButton);
    m_restartButton = restartButton;
    m_restartRow = appearance->addRow(restart);
    m_restartRow->hide();

    m_theme = new SettingsPicker;
    for (const auto& [mode, name] : {std::pair{ThemeMode(ThemeMode::system), tr("跟随系统")},
                                     std::pair{ThemeMode(ThemeMode::light), tr("浅色")},
                                     std::pair{ThemeMode(ThemeMode::dark), tr("深色")}})
        m_theme->addEntry(name, Preferences::themeMode.raw(mode));
    appearance->addRow(tr("主题"), m_theme);
    // The section's two pickers line up as one column, whichever entry is the longer.
    const int pickerWidth = std::max(m_appLanguage->sizeHint().width(), m_theme->sizeHint().width());
    m_appLanguage->setMinimumWidth(pickerWidth);
    m_theme->setMinimumWidth(pickerWidth);
    layout->addWidget(appearance);

    auto* keys = new SettingsSection(tr("快捷键"));
    m_doubleTap = new ValueSlider(
        150, 600, 10, [](double ms) { return tr("%1 ms").arg(static_cast<qlonglong>(ms)); }, 56);
    keepLabelOnOneLine(*keys->addRow(tr("双击 Shift 间隔"), m_doubleTap, true), m_doubleTap);
    m_doubleTap->slider()->setAccessibleName(tr("双击 Shift 间隔"));
    layout->addWidget(keys);

    auto* behaviour = new SettingsSection(tr("行为"));
    const auto addSwitch = [](SettingsSection* section, const QString& label) {
        auto* toggle = new SettingsSwitch;
        section->addRow(label, toggle);
        return toggle;
    };
    SettingsSwitch* closeOnResignFocus = addSwitch(behaviour, tr("失去焦点时关闭面板"));
    SettingsSwitch* autoCopy = addSwitch(behaviour, tr("翻译完成后自动复制"));
    SettingsSwitch* saveHistory = addSwitch(behaviour, tr("保存翻译历史（仅本地）"));
    m_launchSwitch = addSwitch(behaviour, tr("开机自动启动"));
    m_launchSwitch->setChecked(m_launchAtLogin);
    connect(m_launchSwitch, &SettingsSwitch::toggled, this, &GeneralSettingsTab::setLaunchAtLogin);
    layout->addWidget(behaviour);

    auto* speaking = new SettingsSection(tr("朗读"));
    SettingsSwitch* autoSpeak = addSwitch(speaking, tr("翻译完成后自动朗读"));
    auto* rate = new QWidget;
    auto* rateLayout = new QHBoxLayout(rate);
    rateLayout->setContentsMargins(0, 0, 0, 0);
    m_speechRate = new ValueSlider(0.3, 0.7, 0);
    m_speechRate->slider()->setAccessibleName(tr("语速"));
    auto* preview = new HoverButton(PanelSymbol::playCircle);
    preview->setToolTip(tr("试听"));
    preview->setAccessibleName(tr("试听"));
    preview->setFocusPolicy(Qt::StrongFocus);
    connect(preview, &HoverButton::clicked, this, &GeneralSettingsTab::previewVoice);
    m_preview = preview;
    rateLayout->addWidget(m_speechRate, 1);
    rateLayout->addWidget(preview);
    speaking->addRow(tr("语速"), rate, true);
    m_voice = new SettingsPicker;
    // The list is asked for when the window comes up.
    showVoicesLoading();
    speaking->addRow(tr("日语语音"), m_voice);
    // Voices here come from speech-dispatcher's output modules, which the package manager adds.
    speaking->addCaption(tr("更好的音质可在「软件包管理器 → speech-dispatcher 语音」安装更多日语语音。"));
    layout->addWidget(speaking);
    layout->addStretch(1);

    SettingsBinding::bind(settings, {
                                        {m_appLanguage, "appLanguageRaw"},
                                        {m_theme, "themeModeRaw"},
                                        {m_doubleTap, "doubleTapThresholdMs"},
                                        {closeOnResignFocus, "closeOnResignFocus"},
                                        {autoCopy, "autoCopyOnFinish"},
                                        {saveHistory, "saveHistory"},
                                        {autoSpeak, "autoSpeak"},
                                        {m_speechRate, "speechRate"},
                                        {m_voice, "speechVoiceID"},
                                    });
}

void GeneralSettingsTab::appeared()
{
    m_appeared = true;
    fillVoices();
    if (m_desktop.isLaunchAtLoginEnabled)
        setLaunchAtLogin(m_desktop.isLaunchAtLoginEnabled());
}

// Every change after the window first came up goes to the desktop; a refused switch shows the
// real state again.
void GeneralSettingsTab::setLaunchAtLogin(bool enabled)
{
    {
        const QSignalBlocker blocker(m_launchSwitch);
        m_launchSwitch->setChecked(enabled);
    }
    if (m_launchAtLogin == enabled)
        return;
    m_launchAtLogin = enabled;
    if (!m_appeared || !m_desktop.setLaunchAtLogin)
        return;
    if (!m_desktop.setLaunchAtLogin(enabled) && m_desktop.isLaunchAtLoginEnabled)
        setLaunchAtLogin(m_desktop.isLaunchAtLoginEnabled());
}

void GeneralSettingsTab::fillVoices()
{
    // Listing takes the speech service a while: until the list comes, the picker stands for the
    // current choice and cannot be changed. Only the newest request fills it.
    const int request = ++m_voiceRequest;
    showVoicesLoading();
    m_speech.voices(kJapanese).then(this, [this, request](const QList<Voice>& voices) {
        if (request == m_voiceRequest)
            showVoices(voices);
    });
}

void GeneralSettingsTab::showVoicesLoading()
{
    m_voice->clear();
    m_voice->addEntry(tr("正在加载语音…"), m_settings.speechVoiceID());
    m_voice->setEnabled(false);
}

void GeneralSettingsTab::showVoices(const QList<Voice>& voices)
{
    m_voice->clear();
    m_voice->addEntry(tr("自动（最佳）"), QString());
    for (const Voice& voice : voices)
        m_voice->addEntry(voice.name, voice.identifier);
    m_voice->select(m_settings.speechVoiceID());
    m_voice->setEnabled(true);
}

void GeneralSettingsTab::previewVoice()
{
    m_speech.speak(QStringLiteral("こんにちは、テストです。"), kJapanese, m_settings.speechVoiceID(),
                   m_settings.speechRate());
}

} // namespace quenza
