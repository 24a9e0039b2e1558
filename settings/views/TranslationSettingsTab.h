#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quenza {

class GlossarySettingsSection;
class GlossaryStore;
class SettingsPicker;
class SettingsSection;
class SettingsStore;
class ValueSlider;

// The translation tab: the back-end with the custom service's fields, live translation, the
// custom prompt template, the user's languages, the Japanese options and the glossary.
class TranslationSettingsTab : public QWidget {
    Q_OBJECT
public:
    TranslationSettingsTab(SettingsStore& settings, GlossaryStore& glossary, QWidget* parent = nullptr);

    SettingsPicker* backendPicker() const { return m_backend; }
    QLineEdit* baseUrlField() const { return m_baseUrl; }
    QLineEdit* modelField() const { return m_model; }
    QLineEdit* apiKeyField() const { return m_apiKey; }
    // The line under the key field that says the key typed last was not saved.
    QLabel* apiKeyError() const { return m_apiKeyError; }
    ValueSlider* timeoutSlider() const { return m_timeout; }
    QPlainTextEdit* templateEditor() const { return m_template; }
    QAbstractButton* restoreTemplateButton() const { return m_restoreTemplate; }
    GlossarySettingsSection* glossarySection() const { return m_glossary; }
    // The rows and the section shown only with the custom back-end, and the cloud's caption.
    QList<QWidget*> customOnly() const { return m_customOnly; }
    QWidget* cloudCaption() const { return m_cloudCaption; }

private:
    void showBackend();

    SettingsStore& m_settings;
    SettingsPicker* m_backend;
    QLineEdit* m_baseUrl;
    QLineEdit* m_model;
    QLineEdit* m_apiKey;
    QLabel* m_apiKeyError;
    QWidget* m_apiKeyErrorRow;
    ValueSlider* m_timeout;
    QPlainTextEdit* m_template;
    QAbstractButton* m_restoreTemplate;
    GlossarySettingsSection* m_glossary;
    QList<QWidget*> m_customOnly;
    QWidget* m_cloudCaption;
};

} // namespace quenza
