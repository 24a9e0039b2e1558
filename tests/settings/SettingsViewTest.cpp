// The settings window's general and translation tabs offscreen, over real stores.
#include "ViewsFixture.h"
#include "settings/LoginItemManager.h"
#include "settings/views/GeneralSettingsTab.h"
#include "settings/views/GlossarySettingsSection.h"
#include "settings/views/GlossaryTermsModel.h"
#include "settings/views/GlossaryTermsView.h"
#include "settings/views/SettingsBinding.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsSwitch.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/TranslationSettingsTab.h"
#include "settings/views/ValueSlider.h"
#include "support/ScopedInterfaceLanguage.h"
#include "support/TemporaryXdgHome.h"
#include "support/TestTheme.h"
#include "system/linux/XdgAutostartEntry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace quenza;
using namespace quenza::test;

namespace {

class SettingsViewTest : public ::testing::Test {
protected:
    SettingsWindowController& controller()
    {
        if (!m_controller) {
            m_controller = std::make_unique<SettingsWindowController>(f.stores(), f.desktop());
            m_controller->show();
        }
        return *m_controller;
    }
    GeneralSettingsTab& general() { return *controller().view()->generalTab(); }
    TranslationSettingsTab& translation() { return *controller().view()->translationTab(); }

    static void pick(SettingsPicker* picker, const QString& shown)
    {
        const int index = picker->findText(shown);
        ASSERT_GE(index, 0) << shown.toStdString();
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    }
    static QStringList entries(const SettingsPicker* picker)
    {
        QStringList texts;
        for (int i = 0; i < picker->count(); ++i)
            texts.append(picker->itemText(i));
        return texts;
    }
    // Shown within its own tab, whichever tab is current.
    bool shown(QWidget* widget)
    {
        QWidget* tab = widget;
        while (tab && !qobject_cast<GeneralSettingsTab*>(tab) && !qobject_cast<TranslationSettingsTab*>(tab))
            tab = tab->parentWidget();
        return tab && widget->isVisibleTo(tab);
    }

    ViewsFixture f;
    std::unique_ptr<SettingsWindowController> m_controller;
};

TEST_F(SettingsViewTest, TheWindowIsBuiltOnceAndKeepsItsTabAndRestartRow)
{
    controller();
    QWidget* window = controller().window();
    EXPECT_EQ(window->size(), QSize(460, 480));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quenza 设置"));
    EXPECT_EQ(controller().view()->count(), 3);
    EXPECT_EQ(controller().view()->tabText(0), QStringLiteral("通用"));
    EXPECT_EQ(controller().view()->tabText(1), QStringLiteral("翻译"));
    EXPECT_EQ(controller().view()->tabText(2), QStringLiteral("账户"));
    EXPECT_EQ(controller().view()->currentIndex(), 0);
    pick(general().appLanguagePicker(), QStringLiteral("English"));
    controller().view()->setCurrentIndex(1);
    window->close();
    EXPECT_FALSE(controller().isVisible());
    controller().show();
    EXPECT_EQ(controller().window(), window);
    EXPECT_EQ(controller().view()->currentIndex(), 1);
    EXPECT_TRUE(shown(general().restartRow()));
}

TEST_F(SettingsViewTest, ClosingTheOnlyOpenWindowLeavesTheProgramRunning)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller().window()));
    // Only a running main loop ends with its last window.
    QTimer close;
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, [&] { controller().window()->close(); });
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    close.start(0);
    stop.start(200);
    EXPECT_EQ(QCoreApplication::exec(), 7) << "closing the settings hides them; the tray program goes on";
    EXPECT_FALSE(controller().isVisible());
}

TEST_F(SettingsViewTest, TheRestartRowStaysOnceTheLanguageChanged)
{
    EXPECT_FALSE(shown(general().restartRow()));
    EXPECT_EQ(entries(general().appLanguagePicker()),
              (QStringList{QStringLiteral("跟随系统"), QStringLiteral("中文"), QStringLiteral("繁体中文"),
                           QStringLiteral("日本語"), QStringLiteral("English")}));
    pick(general().appLanguagePicker(), QStringLiteral("跟随系统"));
    EXPECT_FALSE(shown(general().restartRow())) << "picking the language in use changes nothing";
    pick(general().appLanguagePicker(), QStringLiteral("English"));
    EXPECT_EQ(f.settings.appLanguageRaw(), QStringLiteral("en"));
    EXPECT_EQ(f.defaults.textList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("en")});
    EXPECT_TRUE(shown(general().restartRow()));
    pick(general().appLanguagePicker(), QStringLiteral("跟随系统"));
    EXPECT_EQ(f.settings.appLanguageRaw(), QStringLiteral("system"));
    EXPECT_TRUE(shown(general().restartRow()));
    EXPECT_EQ(f.relaunches, 0);
    general().restartButton()->click();
    EXPECT_EQ(f.relaunches, 1);
}

TEST_F(SettingsViewTest, SlidersKeepTheirRangesStepsAndWholeNumberLabels)
{
    struct Case {
        ValueSlider* slider;
        double minimum, maximum, step;
    };
    ValueSlider* doubleTap = general().doubleTapSlider();
    ValueSlider* timeout = translation().timeoutSlider();
    ValueSlider* rate = general().speechRateSlider();
    for (const Case& c : {Case{doubleTap, 150, 600, 10}, Case{timeout, 30, 300, 10}, Case{rate, 0.3, 0.7, 0.0004}}) {
        EXPECT_DOUBLE_EQ(c.slider->minimum(), c.minimum);
        EXPECT_DOUBLE_EQ(c.slider->maximum(), c.maximum);
        EXPECT_NEAR(c.slider->step(), c.step, 1e-9);
        c.slider->slider()->setValue(c.slider->slider()->minimum());
        EXPECT_DOUBLE_EQ(c.slider->value(), c.minimum);
        c.slider->slider()->setValue(c.slider->slider()->maximum());
        EXPECT_DOUBLE_EQ(c.slider->value(), c.maximum);
    }
    EXPECT_DOUBLE_EQ(f.settings.doubleTapThresholdMs(), 600);
    EXPECT_DOUBLE_EQ(f.settings.requestTimeoutSec(), 300);
    EXPECT_DOUBLE_EQ(f.settings.speechRate(), 0.7);

    f.settings.setDoubleTapThresholdMs(300);
    EXPECT_EQ(doubleTap->valueLabel()->text(), QStringLiteral("300 ms"));
    QTest::keyClick(doubleTap->slider(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(f.settings.doubleTapThresholdMs(), 310);
    EXPECT_EQ(doubleTap->valueLabel()->text(), QStringLiteral("310 ms"));
    f.settings.setDoubleTapThresholdMs(345.9);
    EXPECT_EQ(doubleTap->valueLabel()->text(), QStringLiteral("345 ms"));
    f.settings.setRequestTimeoutSec(120);
    EXPECT_EQ(timeout->valueLabel()->text(), QStringLiteral("120 s"));
    EXPECT_EQ(rate->valueLabel(), nullptr);
    f.settings.setSpeechRate(0.5);
    QTest::keyClick(rate->slider(), Qt::Key_Right);
    EXPECT_NEAR(f.settings.speechRate(), 0.5004, 1e-9) << "the rate moves continuously";
}

// One control of each kind, bound by name: each shows the stored value, writes what the user
// does, and follows the store's changes without writing them back a second time.
TEST_F(SettingsViewTest, BoundControlsWriteTheirPropertyAndFollowItsChanges)
{
    f.settings.setAutoSpeak(true);
    f.settings.setReadingStyleRaw(QStringLiteral("romaji"));
    f.settings.setModelName(QStringLiteral("m"));
    f.settings.setByoPromptTemplate(QStringLiteral("T {{text}}"));
    f.settings.setSpeechRate(0.4);
    SettingsSwitch toggle;
    SettingsPicker picker;
    picker.addEntry(QStringLiteral("a"), QStringLiteral("off"));
    picker.addEntry(QStringLiteral("b"), QStringLiteral("romaji"));
    QLineEdit field;
    QPlainTextEdit editor;
    ValueSlider slider(0.3, 0.7, 0);
    SettingsBinding::bind(f.settings, {{&toggle, "autoSpeak"},
                                       {&picker, "readingStyleRaw"},
                                       {&field, "modelName"},
                                       {&editor, "byoPromptTemplate"},
                                       {&slider, "speechRate"}});
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(picker.selectedValue(), QStringLiteral("romaji"));
    EXPECT_EQ(field.text(), QStringLiteral("m"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("T {{text}}"));
    EXPECT_DOUBLE_EQ(slider.value(), 0.4);

    toggle.click();
    pick(&picker, QStringLiteral("a"));
    QTest::keyClicks(&field, QStringLiteral("x"));
    editor.setPlainText(QStringLiteral("U {{text}}"));
    slider.slider()->setValue(slider.slider()->maximum());
    EXPECT_EQ(f.defaults.storedBool(QStringLiteral("autoSpeak")), false);
    EXPECT_EQ(f.defaults.text(QStringLiteral("readingStyle")), QStringLiteral("off"));
    EXPECT_EQ(f.defaults.text(QStringLiteral("modelName")), QStringLiteral("mx"));
    EXPECT_EQ(f.defaults.text(QStringLiteral("byoPromptTemplate")), QStringLiteral("U {{text}}"));
    EXPECT_DOUBLE_EQ(f.defaults.doubleValue(QStringLiteral("speechRate")), 0.7);

    QSignalSpy speakChanged(&f.settings, &SettingsStore::autoSpeakChanged);
    QSignalSpy templateChanged(&f.settings, &SettingsStore::byoPromptTemplateChanged);
    f.settings.setAutoSpeak(true);
    f.settings.setReadingStyleRaw(QStringLiteral("hiragana"));
    f.settings.setModelName(QStringLiteral("y"));
    f.settings.setByoPromptTemplate(QStringLiteral("V {{text}}"));
    f.settings.setSpeechRate(0.5);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(picker.currentIndex(), -1) << "a value without an entry shows none";
    EXPECT_EQ(field.text(), QStringLiteral("y"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("V {{text}}"));
    EXPECT_DOUBLE_EQ(slider.value(), 0.5);
    EXPECT_EQ(speakChanged.count(), 1);
    EXPECT_EQ(templateChanged.count(), 1);
}

TEST_F(SettingsViewTest, TheBackendChoiceShowsItsRowsAndKeepsTheirValues)
{
    EXPECT_FALSE(f.settings.useCustomBackend());
    for (QWidget* custom : translation().customOnly())
        EXPECT_FALSE(shown(custom));
    EXPECT_TRUE(shown(translation().cloudCaption()));

    pick(translation().backendPicker(), QStringLiteral("自建后端（BYO）"));
    EXPECT_TRUE(f.settings.useCustomBackend());
    for (QWidget* custom : translation().customOnly())
        EXPECT_TRUE(shown(custom));
    EXPECT_FALSE(shown(translation().cloudCaption()));
    QTest::keyClicks(translation().baseUrlField(), QStringLiteral("http://localhost:11434"));
    translation().modelField()->selectAll();
    QTest::keyClicks(translation().modelField(), QStringLiteral("qwen2.5"));
    EXPECT_EQ(f.settings.apiBaseURLString(), QStringLiteral("http://localhost:11434"));
    EXPECT_EQ(f.settings.modelName(), QStringLiteral("qwen2.5"));
    EXPECT_EQ(translation().apiKeyField()->echoMode(), QLineEdit::Password);

    pick(translation().backendPicker(), QStringLiteral("Quenza 云端"));
    EXPECT_FALSE(f.settings.useCustomBackend());
    for (QWidget* custom : translation().customOnly())
        EXPECT_FALSE(shown(custom));
    pick(translation().backendPicker(), QStringLiteral("自建后端（BYO）"));
    EXPECT_EQ(translation().baseUrlField()->text(), QStringLiteral("http://localhost:11434"));
    EXPECT_EQ(translation().modelField()->text(), QStringLiteral("qwen2.5"));
    EXPECT_EQ(f.settings.apiBaseURLString(), QStringLiteral("http://localhost:11434"));
}

TEST_F(SettingsViewTest, RestoringTheTemplateWritesTheDefaultExactly)
{
    f.settings.setUseCustomBackend(true);
    QPlainTextEdit* editor = translation().templateEditor();
    EXPECT_EQ(editor->toPlainText(), SettingsStore::defaultPromptTemplate());
    EXPECT_TRUE(editor->font().fixedPitch() || QFontInfo(editor->font()).fixedPitch());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Translate {{text}}"));
    EXPECT_EQ(f.settings.byoPromptTemplate(), QStringLiteral("Translate {{text}}"));
    translation().restoreTemplateButton()->click();
    EXPECT_EQ(f.settings.byoPromptTemplate(), SettingsStore::defaultPromptTemplate());
    EXPECT_EQ(editor->toPlainText(), SettingsStore::defaultPromptTemplate());
    EXPECT_EQ(f.defaults.text(QStringLiteral("byoPromptTemplate")), SettingsStore::defaultPromptTemplate());
}

TEST_F(SettingsViewTest, LaunchAtLoginFollowsTheRealStateWhenTheSwitchFails)
{
    SettingsSwitch* toggle = general().launchAtLoginSwitch();
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    EXPECT_EQ(f.launchRequests, QList<bool>{true});
    EXPECT_TRUE(f.launchEnabled);
    EXPECT_TRUE(toggle->isChecked());

    f.launchSwitchWorks = false;
    toggle->click();
    // The refused switch, then the real state, which is a change of its own.
    EXPECT_EQ(f.launchRequests, (QList<bool>{true, false, true}));
    EXPECT_TRUE(toggle->isChecked()) << "back to the real state";
    EXPECT_TRUE(general().launchAtLogin());

    // Removed behind the window's back: the next appearance shows it off.
    f.launchEnabled = false;
    f.launchSwitchWorks = true;
    controller().window()->hide();
    controller().show();
    EXPECT_FALSE(toggle->isChecked());
}

// In every interface language the appearance pickers share one width, and the double-Shift
// interval's label keeps to one line beside its slider.
TEST_F(SettingsViewTest, TheAppearancePickersLineUpAndTheIntervalLabelDoesNotWrap)
{
    for (const char* code : {"zh_CN", "en", "ja", "zh_TW"}) {
        const QString language = QString::fromUtf8(code);
        std::optional<ScopedInterfaceLanguage> translation;
        if (language != u"zh_CN") {
            translation.emplace(language);
            ASSERT_TRUE(translation->installed()) << code;
        }
        SettingsWindowController settings(f.stores(), f.desktop());
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.window())) << code;
        GeneralSettingsTab& tab = *settings.view()->generalTab();
        EXPECT_EQ(tab.appLanguagePicker()->width(), tab.themePicker()->width()) << code;

        QLabel* label = nullptr;
        for (QLabel* candidate : tab.findChildren<QLabel*>()) {
            if (candidate->buddy() == tab.doubleTapSlider())
                label = candidate;
        }
        ASSERT_NE(label, nullptr) << code;
        EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing())
            << code << ": " << label->text().toStdString();
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << code;
    }
}

TEST_F(SettingsViewTest, TheVoicePickerListsTheJapaneseVoicesAfterTheAutomaticChoice)
{
    f.speech.engine().voices = {Voice{QStringLiteral("speechd:Alan"), QStringLiteral("Alan"), QStringLiteral("en-GB")}};
    general();
    QTRY_COMPARE(entries(general().voicePicker()), QStringList{QStringLiteral("自动（最佳）")});

    f.speech.engine().voices.append(Voice{QStringLiteral("speechd:Kyoko"), QStringLiteral("Kyoko"), QStringLiteral("ja-JP")});
    controller().window()->hide();
    controller().show();
    QTRY_COMPARE(entries(general().voicePicker()), (QStringList{QStringLiteral("自动（最佳）"), QStringLiteral("Kyoko")}));
    pick(general().voicePicker(), QStringLiteral("Kyoko"));
    EXPECT_EQ(f.settings.speechVoiceID(), QStringLiteral("speechd:Kyoko"));

    f.settings.setSpeechRate(0.6);
    general().previewButton()->click();
    ASSERT_EQ(f.speech.engine().spoken.size(), 1);
    EXPECT_EQ(f.speech.engine().spoken[0].text, QStringLiteral("こんにちは、テストです。"));
    EXPECT_FLOAT_EQ(f.speech.engine().spoken[0].rate, 0.6F);
    EXPECT_EQ(general().previewButton()->toolTip(), QStringLiteral("试听"));
}

TEST_F(SettingsViewTest, TheVoicePickerShowsItIsLoadingUntilTheVoicesCome)
{
    f.settings.setSpeechVoiceID(QStringLiteral("speechd:Kyoko"));
    f.speech.engine().holdVoices = true;
    f.speech.engine().voices = {Voice{QStringLiteral("speechd:Kyoko"), QStringLiteral("Kyoko"), QStringLiteral("ja-JP")}};
    SettingsPicker* picker = general().voicePicker();
    QCoreApplication::processEvents();
    EXPECT_EQ(entries(picker), QStringList{QStringLiteral("正在加载语音…")});
    EXPECT_FALSE(picker->isEnabled()) << "nothing to pick yet";
    EXPECT_EQ(picker->selectedValue().toString(), QStringLiteral("speechd:Kyoko")) << "the choice is kept meanwhile";
    EXPECT_EQ(f.settings.speechVoiceID(), QStringLiteral("speechd:Kyoko"));

    f.speech.engine().releaseVoices();
    QTRY_VERIFY(picker->isEnabled());
    EXPECT_EQ(entries(picker), (QStringList{QStringLiteral("自动（最佳）"), QStringLiteral("Kyoko")}));
    EXPECT_EQ(picker->currentText(), QStringLiteral("Kyoko"));

    // Shown again while an older list is still on its way: only the newest one fills the picker.
    controller().window()->hide();
    controller().show();
    controller().window()->hide();
    f.speech.engine().voices.append(Voice{QStringLiteral("speechd:Otoya"), QStringLiteral("Otoya"), QStringLiteral("ja-JP")});
    controller().show();
    EXPECT_FALSE(picker->isEnabled());
    f.speech.engine().releaseVoices();
    QTRY_VERIFY(picker->isEnabled());
    EXPECT_EQ(entries(picker), (QStringList{QStringLiteral("自动（最佳）"), QStringLiteral("Kyoko"), QStringLiteral("Otoya")}));
}

TEST_F(SettingsViewTest, TheVoiceCaptionPointsAtThisDesktopsVoices)
{
    QStringList captions;
    for (const QLabel* label : general().findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("音质")))
            captions.append(label->text());
    // Better voices come from speech-dispatcher here; there is no system settings page for them.
    EXPECT_EQ(captions, QStringList{QStringLiteral("更好的音质可在「软件包管理器 → speech-dispatcher 语音」安装更多日语语音。")});
}

TEST_F(SettingsViewTest, EveryControlIsNamedAndReachedByTab)
{
    f.settings.setUseCustomBackend(true);
    f.glossary.add();
    for (int tab = 0; tab < 3; ++tab) {
        controller().view()->setCurrentIndex(tab);
        QWidget* page = controller().view()->currentWidget();
        int controls = 0;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(page) || !widget->isEnabled() ||
                qobject_cast<QAbstractScrollArea*>(widget->parentWidget()))
                continue;
            if (widget->inherits("QScrollBar"))
                continue;
            ++controls;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << "tab " << tab << ": " << widget->metaObject()->className();
        }
        EXPECT_GT(controls, tab == 2 ? 1 : 8);

        // Tab walks the form top down, row by row.
        QWidget* first = nullptr;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(page) && !widget->inherits("QScrollBar") &&
                !qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) &&
                (!first || widget->mapTo(page, QPoint()).y() < first->mapTo(page, QPoint()).y()))
                first = widget;
        }
        ASSERT_NE(first, nullptr);
        int lastY = -1;
        int visited = 0;
        for (QWidget* widget : tabOrder(page, first)) {
            if (widget->inherits("QScrollBar") || qobject_cast<QAbstractScrollArea*>(widget->parentWidget()))
                continue;
            const QPoint at = widget->mapTo(page, QPoint(0, widget->height() / 2));
            EXPECT_GE(at.y(), lastY) << "tab " << tab << ": " << widget->metaObject()->className() << " "
                                     << widget->accessibleName().toStdString();
            lastY = std::max(lastY, at.y() - widget->height() / 2);
            ++visited;
        }
        EXPECT_EQ(visited, controls) << "tab " << tab << ": every control is on the Tab path";
    }
}

} // namespace

namespace {

class GlossarySectionTest : public ::testing::Test {
protected:
    GlossarySectionTest()
    {
        section.resize(460, 420);
        section.show();
        section.activateWindow();
        QApplication::setActiveWindow(&section);
    }

    QJsonArray file() const
    {
        QFile saved(f.glossary.filePath());
        if (!saved.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(saved.readAll()).array();
    }
    QString saved(int row, const char* key) const
    {
        return file()[row].toObject().value(QString::fromLatin1(key)).toString();
    }

    GlossaryTermsView& view() { return *section.termsView(); }
    QModelIndex cell(int row, int column) { return section.model()->index(row, column); }
    QString shown(int row, int column) { return cell(row, column).data().toString(); }

    // The field of a term cell, opened as a click or Tab opens it.
    QLineEdit* openField(int row, int column)
    {
        view().setFocus();
        view().setCurrentIndex(cell(row, column));
        if (!view().indexWidget(cell(row, column)))
            view().edit(cell(row, column));
        return qobject_cast<QLineEdit*>(view().indexWidget(cell(row, column)));
    }
    void clickRemove(int row)
    {
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {},
                          view().visualRect(cell(row, GlossaryTermsModel::removeColumn)).center());
        QCoreApplication::processEvents();
    }

    ViewsFixture f;
    GlossarySettingsSection section{f.glossary};
};

TEST_F(GlossarySectionTest, AddEditAndDeleteReachTheFile)
{
    EXPECT_EQ(section.model()->rowCount(), 0);
    EXPECT_FALSE(view().isVisibleTo(&section)) << "no pairs, no empty table";
    section.addButton()->click();
    ASSERT_EQ(section.model()->rowCount(), 1);
    EXPECT_TRUE(view().isVisibleTo(&section));
    ASSERT_EQ(file().size(), 1);
    EXPECT_EQ(saved(0, "zh"), QString());

    section.addButton()->click();
    ASSERT_EQ(section.model()->rowCount(), 2);

    QLineEdit* zh = openField(0, GlossaryTermsModel::zhColumn);
    ASSERT_NE(zh, nullptr);
    typeText(zh, QStringLiteral("报告"));
    EXPECT_EQ(view().indexWidget(cell(0, GlossaryTermsModel::zhColumn)), zh) << "typing keeps the field open";
    EXPECT_EQ(zh->text(), QStringLiteral("报告"));
    EXPECT_EQ(zh->cursorPosition(), 2) << "the saved keystroke does not move the cursor";
    EXPECT_EQ(saved(0, "zh"), QStringLiteral("报告")) << "each keystroke is saved";
    QLineEdit* ja = openField(0, GlossaryTermsModel::jaColumn);
    ASSERT_NE(ja, nullptr);
    typeText(ja, QStringLiteral("レポート"));
    EXPECT_EQ(saved(0, "ja"), QStringLiteral("レポート"));
    EXPECT_EQ(zh->placeholderText(), QStringLiteral("中文"));
    EXPECT_EQ(ja->placeholderText(), QStringLiteral("日本語"));
    EXPECT_EQ(shown(0, GlossaryTermsModel::zhColumn), QStringLiteral("报告"));

    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&view())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(view().accessibleName(), QStringLiteral("术语表"));
    EXPECT_EQ(table->cellAt(1, GlossaryTermsModel::zhColumn)->text(QAccessible::Name),
              QStringLiteral("中文"));
    EXPECT_EQ(table->cellAt(1, GlossaryTermsModel::jaColumn)->text(QAccessible::Name),
              QStringLiteral("日本語"));
    EXPECT_EQ(table->cellAt(1, GlossaryTermsModel::removeColumn)->text(QAccessible::Name),
              QStringLiteral("删除"));
    EXPECT_EQ(cell(1, GlossaryTermsModel::removeColumn).data(Qt::ToolTipRole).toString(),
              QStringLiteral("删除"));

    // The rows look the same whether the table began empty or with pairs.
    GlossarySettingsSection withPairs{f.glossary};
    withPairs.resize(section.size());
    withPairs.show();
    QCoreApplication::processEvents();
    for (int column = 0; column < GlossaryTermsModel::kColumnCount; ++column)
        EXPECT_EQ(view().columnWidth(column), withPairs.termsView()->columnWidth(column)) << column;
    EXPECT_EQ(view().height(), withPairs.termsView()->height());

    clickRemove(1);
    ASSERT_EQ(section.model()->rowCount(), 1);
    ASSERT_EQ(file().size(), 1);
    EXPECT_EQ(saved(0, "zh"), QStringLiteral("报告"));
    EXPECT_EQ(shown(0, GlossaryTermsModel::zhColumn), QStringLiteral("报告"));
    clickRemove(0);
    EXPECT_EQ(file().size(), 0);
    EXPECT_FALSE(view().isVisibleTo(&section));
}

TEST_F(GlossarySectionTest, OneDeleteRemovesEveryPairOfThatId)
{
    GlossaryTerm twin = GlossaryTerm::make(QStringLiteral("会议"), QStringLiteral("会議"));
    f.glossary.setTerms({twin, GlossaryTerm::make(QStringLiteral("报告"), QStringLiteral("報告")), twin});
    ASSERT_EQ(section.model()->rowCount(), 3);
    // Editing the second copy changes that row alone.
    QLineEdit* ja = openField(2, GlossaryTermsModel::jaColumn);
    ASSERT_NE(ja, nullptr);
    ja->selectAll();
    typeText(ja, QStringLiteral("ミーティング"));
    EXPECT_EQ(f.glossary.terms()[0].ja, QStringLiteral("会議"));
    EXPECT_EQ(f.glossary.terms()[2].ja, QStringLiteral("ミーティング"));
    clickRemove(0);
    ASSERT_EQ(section.model()->rowCount(), 1);
    EXPECT_EQ(shown(0, GlossaryTermsModel::zhColumn), QStringLiteral("报告"));
    EXPECT_EQ(file().size(), 1);
}

// The keyboard alone: Tab through fields and trash cells in reading order and on to the add
// button, Space deletes, a new pair takes the keyboard, and it never falls out of the section.
TEST_F(GlossarySectionTest, TheKeyboardWalksAddsAndDeletes)
{
    f.glossary.setTerms({GlossaryTerm::make(QStringLiteral("报告"), QStringLiteral("報告")),
                         GlossaryTerm::make(QStringLiteral("会议"), QStringLiteral("会議"))});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&section));
    view().setFocus(Qt::TabFocusReason);
    // Each stop as "row column", with "field" where a text field has the keyboard.
    QStringList walked;
    while (view().isAncestorOf(QApplication::focusWidget()) || view().hasFocus()) {
        QWidget* focused = QApplication::focusWidget();
        const QModelIndex current = view().currentIndex();
        walked.append(QStringLiteral("%1 %2%3")
                          .arg(current.row())
                          .arg(current.column())
                          .arg(qobject_cast<QLineEdit*>(focused) ? QStringLiteral(" field") : QString()));
        ASSERT_LT(walked.size(), 10) << "Tab leaves the table";
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    using M = GlossaryTermsModel;
    EXPECT_EQ(walked, (QStringList{QStringLiteral("0 %1 field").arg(M::zhColumn),
                                   QStringLiteral("0 %1 field").arg(M::jaColumn),
                                   QStringLiteral("0 %1").arg(M::removeColumn),
                                   QStringLiteral("1 %1 field").arg(M::zhColumn),
                                   QStringLiteral("1 %1 field").arg(M::jaColumn),
                                   QStringLiteral("1 %1").arg(M::removeColumn)}));
    EXPECT_EQ(QApplication::focusWidget(), section.addButton());

    // The add button from the keyboard: the new pair's Chinese field is where typing goes.
    QTest::keyClick(section.addButton(), Qt::Key_Space);
    ASSERT_EQ(section.model()->rowCount(), 3);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(view().currentIndex(), cell(2, M::zhColumn));
    typeText(field, QStringLiteral("截止日期"));
    EXPECT_EQ(f.glossary.terms()[2].zh, QStringLiteral("截止日期"));

    // Space on a trash cell deletes that pair; the keyboard stays on the table.
    view().setFocus();
    view().setCurrentIndex(cell(0, M::removeColumn));
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_EQ(section.model()->rowCount(), 2);
    EXPECT_EQ(shown(0, M::zhColumn), QStringLiteral("会议"));
    EXPECT_TRUE(view().hasFocus());
    QTest::keyClick(&view(), Qt::Key_Return);
    QTest::keyClick(&view(), Qt::Key_Space);
    EXPECT_EQ(section.model()->rowCount(), 0);
    EXPECT_EQ(file().size(), 0);
    EXPECT_EQ(QApplication::focusWidget(), section.addButton())
        << "the last delete leaves the keyboard in the section";
}

// A click into a term puts the cursor where the click was, as in any text field; the whole term
// is not selected to be typed over.
TEST_F(GlossarySectionTest, AClickPlacesTheCursorInTheTerm)
{
    f.glossary.setTerms({GlossaryTerm::make(QStringLiteral("截止日期"), QStringLiteral("締め切り"))});
    QCoreApplication::processEvents();
    ASSERT_TRUE(view().findChildren<QLineEdit*>().isEmpty()) << "no field is open before the click";
    const QRect zh = view().visualRect(cell(0, GlossaryTermsModel::zhColumn));
    // Between the second and the third character.
    const int x = zh.left() + 6 + QFontMetrics(view().font()).horizontalAdvance(QStringLiteral("截止"));
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, QPoint(x, zh.top() + 10));
    auto* field = qobject_cast<QLineEdit*>(view().indexWidget(cell(0, GlossaryTermsModel::zhColumn)));
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->hasSelectedText());
    typeText(field, QStringLiteral("前"));
    EXPECT_EQ(f.glossary.terms()[0].zh, QStringLiteral("截止前日期"));
}

// Ten thousand pairs make no widget per pair: the table shows a few rows and scrolls, and only
// the cell being edited has a field.
TEST_F(GlossarySectionTest, ALongGlossaryScrollsInsideTheSection)
{
    QList<GlossaryTerm> terms;
    for (int i = 0; i < 10000; ++i)
        terms.append(GlossaryTerm::make(QStringLiteral("术语%1").arg(i), QStringLiteral("用語%1").arg(i)));
    f.glossary.setTerms(terms);
    QCoreApplication::processEvents();
    EXPECT_EQ(section.model()->rowCount(), 10000);
    EXPECT_EQ(view().height(), GlossaryTermsView::kMostRowsInSight * view().rowPitch() - 6);
    const auto openFields = [&] {
        return std::ranges::count_if(section.findChildren<QLineEdit*>(),
                                     [](QLineEdit* e) { return e->isVisible(); });
    };
    EXPECT_EQ(openFields(), 0);

    QLineEdit* last = openField(9999, GlossaryTermsModel::jaColumn);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(view().viewport()->rect().contains(last->geometry()))
        << "the current row is scrolled into sight";
    EXPECT_EQ(openFields(), 1);
    last->end(false);
    typeText(last, QStringLiteral("末"));
    EXPECT_EQ(f.glossary.terms().last().ja, QStringLiteral("用語9999末"));
}

} // namespace

namespace {

// The launch-at-login row over the desktop's own autostart entry.
TEST(SettingsAutostartTest, TheToggleFollowsTheAutostartFileAndItsFailures)
{
    TemporaryXdgHome home;
    ViewsFixture f;
    XdgAutostartEntry autostart;
    LoginItemManager loginItems(autostart);
    test::TestTheme theme;
    SettingsWindowController controller(f.stores(), DesktopActions::over(loginItems, theme.environment()));
    controller.show();
    GeneralSettingsTab& general = *controller.view()->generalTab();
    const QString entry = XdgAutostartEntry::filePath();
    ASSERT_TRUE(entry.startsWith(home.configHome()));

    general.launchAtLoginSwitch()->click();
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(general.launchAtLoginSwitch()->isChecked());
    general.launchAtLoginSwitch()->click();
    EXPECT_FALSE(QFile::exists(entry));

    // A file where the autostart folder belongs: the entry cannot be written.
    QDir(home.configHome()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home.configHome()));
    QFile blocker(home.configHome() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    general.launchAtLoginSwitch()->click();
    EXPECT_FALSE(general.launchAtLoginSwitch()->isChecked()) << "back to the real state";
    EXPECT_FALSE(general.launchAtLogin());
}

} // namespace
