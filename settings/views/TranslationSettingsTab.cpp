#include "settings/views/TranslationSettingsTab.h"

#include "core/Language.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "settings/views/GlossarySettingsSection.h"
#include "settings/views/SettingsBinding.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsSection.h"
#include "settings/views/SettingsSwitch.h"
#include "settings/views/ValueSlider.h"
#include "ui/PanelStyle.h"
#include "ui/PanelText.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace quenza {

namespace {

SettingsPicker* languagePicker()
{
    auto* picker = new SettingsPicker;
    for (const Language& language : Language::selectable())
        picker->addEntry(language.displayName(), language.rawValue());
    return picker;
}

QLineEdit* textField()
{
    auto* field = new QLineEdit;
    field->setMinimumWidth(220);
    return field;
}

} // namespace

TranslationSettingsTab::TranslationSettingsTab(SettingsStore& settings, GlossaryStore& glossary,
                                               QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(18);

    auto* service = new SettingsSection(tr("翻译服务"));
    m_backend = new SettingsPicker;
    m_backend->addEntry(tr("Quenza 云端"), false);
    m_backend->addEntry(tr("自建后端（BYO）"), true);
    service->addRow(tr("后端"), m_backend);

    m_baseUrl = textField();
    m_customOnly.append(service->addRow(tr("API 地址"), m_baseUrl, true));
    m_model = textField();
    m_customOnly.append(service->addRow(tr("模型名"), m_model, true));
    m_apiKey = textField();
    m_apiKey->setEchoMode(QLineEdit::Password);
    m_customOnly.append(service->addRow(tr("API Key（可选）"), m_apiKey, true));
    m_apiKeyError = new QLabel(tr("API Key 未能保存：系统钥匙串没有响应。"));
    m_apiKeyError->setWordWrap(true);
    m_apiKeyError->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    PanelStyle::setTextColor(*m_apiKeyError, PanelStyle::red());
    m_apiKeyErrorRow = service->addRow(m_apiKeyError);
    m_timeout = new ValueSlider(
        30, 300, 10, [](double seconds) { return tr("%1 s").arg(static_cast<qlonglong>(seconds)); }, 44);
    m_timeout->slider()->setAccessibleName(tr("请求超时"));
    m_customOnly.append(service->addRow(tr("请求超时"), m_timeout, true));
    m_customOnly.append(service->addCaption(tr("把请求发往你自己的 OpenAI 兼容服务，登录态绝不外发。")));
    m_cloudCaption = service->addCaption(tr("由 Quenza 云端提供翻译，开箱即用。"));
    auto* live = new SettingsSwitch;
    service->addRow(tr("实时翻译"), live);
    service->addCaption(
        PanelText::withDesktopKeys(tr("开启后边输入边翻译；关闭则按 ⌘↩ 或「翻译」按钮手动触发，更省用量。")));
    layout->addWidget(service);

    auto* templateSection = new SettingsSection(tr("自建后端提示模板"));
    m_template = new QPlainTextEdit;
    m_template->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_template->setMinimumHeight(88);
    m_template->setMaximumHeight(140);
    m_template->setTabChangesFocus(true);
    m_template->setAccessibleName(tr("自建后端提示模板"));
    templateSection->addRow(m_template);
    templateSection->addCaption(tr("可用变量：{{text}} {{target}} {{source}} {{style}} {{background}} "
                                   "{{glossary}}。仅 BYO（自建后端）时生效。"));
    auto* restore = new QPushButton(tr("恢复默认模板"));
    connect(restore, &QPushButton::clicked, &settings,
            [this] { m_settings.setByoPromptTemplate(SettingsStore::defaultPromptTemplate()); });
    m_restoreTemplate = restore;
    templateSection->addButtonRow(restore);
    m_customOnly.append(templateSection);
    layout->addWidget(templateSection);

    auto* languages = new SettingsSection(tr("语言"));
    SettingsPicker* mine = languagePicker();
    languages->addRow(tr("我的语言"), mine);
    SettingsPicker* second = languagePicker();
    languages->addRow(tr("我用母语书写时，译成"), second);
    languages->setFooter(tr("外语自动译成「我的语言」；当源文本身已是我的语言时，译成上面选的语言。每次翻译都"
                            "可在面板里临时改方向。"));
    layout->addWidget(languages);

    auto* japanese = new SettingsSection(tr("日语增强"));
    auto* reading = new SettingsPicker;
    for (const auto& [value, name] : {std::pair{ReadingStyle(ReadingStyle::off), tr("关闭")},
                                      std::pair{ReadingStyle(ReadingStyle::romaji), tr("罗马音")},
                                      std::pair{ReadingStyle(ReadingStyle::hiragana), tr("平假名")}})
        reading->addEntry(name, Preferences::readingStyle.raw(value));
    japanese->addRow(tr("读音显示"), reading);
    auto* style = new SettingsPicker;
    for (const auto& [value, name] : {std::pair{JapaneseStyle(JapaneseStyle::normal), tr("默认")},
                                      std::pair{JapaneseStyle(JapaneseStyle::polite), tr("礼貌")},
                                      std::pair{JapaneseStyle(JapaneseStyle::business), tr("商务敬语")}})
        style->addEntry(name, Preferences::japaneseStyle.raw(value));
    japanese->addRow(tr("书写日语风格"), style);
    auto* back = new SettingsSwitch;
    japanese->addRow(tr("写日语时显示中文回译（校验原意）"), back);
    japanese->setFooter(tr("仅在涉及日语时生效。"));
    layout->addWidget(japanese);

    m_glossary = new GlossarySettingsSection(glossary);
    layout->addWidget(m_glossary);
    layout->addStretch(1);

    SettingsBinding::bind(settings, {
                                        {m_backend, "useCustomBackend"},
                                        {m_baseUrl, "apiBaseURLString"},
                                        {m_model, "modelName"},
                                        {m_apiKey, "byoApiKey"},
                                        {m_timeout, "requestTimeoutSec"},
                                        {live, "liveTranslate"},
                                        {m_template, "byoPromptTemplate"},
                                        {mine, "defaultTargetLanguageRaw"},
                                        {second, "secondaryLanguageRaw"},
                                        {reading, "readingStyleRaw"},
                                        {style, "japaneseStyleRaw"},
                                        {back, "showBackTranslation"},
                                    });
    connect(&settings, &SettingsStore::useCustomBackendChanged, this, &TranslationSettingsTab::showBackend);
    connect(&settings, &SettingsStore::byoApiKeyUnsavedChanged, this, &TranslationSettingsTab::showBackend);
    showBackend();
}

void TranslationSettingsTab::showBackend()
{
    const bool custom = m_settings.useCustomBackend();
    for (QWidget* widget : m_customOnly)
        widget->setVisible(custom);
    m_cloudCaption->setVisible(!custom);
    m_apiKeyErrorRow->setVisible(custom && m_settings.byoApiKeyUnsaved());
}

} // namespace quenza
