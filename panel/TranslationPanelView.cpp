#include "panel/TranslationPanelView.h"

#include "core/Language.h"
#include "panel/FeedbackForm.h"
#include "ui/GlassPanelBackground.h"
#include "ui/WindowDragger.h"
#include "ui/HoverButton.h"
#include "panel/MicButton.h"
#include "ui/PaletteFollower.h"
#include "ui/PanelCard.h"
#include "panel/PanelFooter.h"
#include "ui/PanelIcon.h"
#include "ui/PanelPopover.h"
#include "ui/PanelSpinner.h"
#include "ui/PanelStyle.h"
#include "ui/PanelText.h"
#include "panel/ResultArea.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace quenza {

namespace {

constexpr qreal kDividerOpacity = 0.5;
constexpr int kSourceEditorHeight = 72;

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    PaletteFollower::follow(*line, QStringLiteral("fill"), [line](const QPalette& inherited) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, PanelStyle::primary(inherited, 0.12 * kDividerOpacity * 2));
        line->setPalette(palette);
    });
    return line;
}

void makeTransparentEditor(QPlainTextEdit& editor)
{
    editor.setFrameShape(QFrame::NoFrame);
    editor.viewport()->setAutoFillBackground(false);
    editor.setAutoFillBackground(false);
    editor.setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    editor.setTabChangesFocus(true);
    // Lines wrap at the width; only the space left at a wrap pokes past it, which is no reason
    // to scroll sideways.
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.setFont(PanelStyle::font(PanelStyle::TextStyle::body));
}

HoverButton* headerButton(PanelSymbol symbol, QWidget* parent)
{
    return new HoverButton(symbol, parent);
}

} // namespace

TranslationPanelView::TranslationPanelView(TranslationViewModel& viewModel, const WindowCompositing& compositing,
                                           Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_compositing(compositing), m_callbacks(std::move(callbacks))
{
    setFixedWidth(PanelStyle::kPanelWidth);
    // Dragging any empty spot of the panel moves the window.
    new WindowDragger(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 10);
    column->setSpacing(10);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    buildHeader(column);
    if (m_viewModel.mode() != PanelMode::selection)
        buildComposeInput(column);
    buildResultSection(column);
    column->addStretch(1);

    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TranslationPanelView::onControlReturn);
    }

    connectSession();
    refresh();
}

TranslationPanelView::~TranslationPanelView() = default;

void TranslationPanelView::buildHeader(QBoxLayout* column)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(8);

    m_languageButton = new QToolButton(this);
    m_languageButton->setAutoRaise(true);
    m_languageButton->setPopupMode(QToolButton::InstantPopup);
    m_languageButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The chevron follows the text.
    m_languageButton->setLayoutDirection(Qt::RightToLeft);
    m_languageButton->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    m_languageButton->setIconSize(QSize(8, 8));
    PanelIcon::setIcon(*m_languageButton, PanelSymbol::chevronDown, PanelStyle::secondary, QSize(8, 8));
    m_languageButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 2px 0px; background: transparent; }"
                       "QToolButton::menu-indicator { image: none; width: 0px; }"));
    m_languageButton->setFocusPolicy(Qt::NoFocus);
    PanelStyle::setTextColor(*m_languageButton, PanelStyle::secondary);
    m_languageMenu = new QMenu(m_languageButton);
    m_languageMenu->setLayoutDirection(Qt::LeftToRight);
    // The button's right-to-left layout would align the menu's right edge with it, past the
    // panel's left edge.
    m_languageMenu->installEventFilter(this);
    m_languageButton->setMenu(m_languageMenu);
    header->addWidget(m_languageButton);

    m_spinner = new PanelSpinner(this);
    header->addWidget(m_spinner);
    header->addStretch(1);

    if (m_viewModel.mode() != PanelMode::selection) {
        m_contextButton = headerButton(PanelSymbol::textBubble, this);
        m_contextButton->setToolTip(tr("回复对方消息时，填入对方的话作为语境，译文更贴切"));
        m_contextButton->setAccessibleName(tr("背景"));
        connect(m_contextButton, &HoverButton::clicked, this, [this] { setShowContext(!m_showContext); });
        header->addWidget(m_contextButton);
    }

    m_pinButton = headerButton(PanelSymbol::pin, this);
    connect(m_pinButton, &HoverButton::clicked, this,
            [this] { m_viewModel.setPinned(!m_viewModel.isPinned()); });
    header->addWidget(m_pinButton);

    m_closeButton = headerButton(PanelSymbol::xmark, this);
    m_closeButton->setToolTip(tr("关闭面板"));
    m_closeButton->setAccessibleName(tr("关闭面板"));
    connect(m_closeButton, &HoverButton::clicked, this, [this] {
        if (m_callbacks.onClose)
            m_callbacks.onClose();
    });
    header->addWidget(m_closeButton);
    column->addLayout(header);
}

void TranslationPanelView::buildComposeInput(QBoxLayout* column)
{
    m_inputDivider = divider(this);
    column->addWidget(m_inputDivider);

    m_sourceCard = new PanelCard(12, 0.08, 0.08, this);
    auto* cardLayout = new QVBoxLayout(m_sourceCard);
    cardLayout->setContentsMargins(8, 8, 8, 8);
    m_sourceEditor = new QPlainTextEdit(m_sourceCard);
    makeTransparentEditor(*m_sourceEditor);
    m_sourceEditor->document()->setDocumentMargin(0);
    // The dictation button lies over the card's bottom-trailing corner, where a scroll bar
    // would run under it; the text still follows the cursor and the wheel.
    m_sourceEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sourceEditor->setPlainText(m_viewModel.sourceText());
    m_sourceCard->setFixedHeight(kSourceEditorHeight + 16);
    cardLayout->addWidget(m_sourceEditor);
    connect(m_sourceEditor, &QPlainTextEdit::textChanged, this, &TranslationPanelView::onEditorChanged);

    m_micButton = new MicButton(m_sourceCard);
    connect(m_micButton, &MicButton::clicked, this, [this] { m_viewModel.voice().toggleVoice(); });
    m_sourceCard->installEventFilter(this);
    column->addWidget(m_sourceCard);

    m_voiceErrorRow = new QWidget(this);
    auto* errorRow = new QHBoxLayout(m_voiceErrorRow);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->setSpacing(6);
    m_voiceErrorLabel = new QLabel(m_voiceErrorRow);
    m_voiceErrorLabel->setWordWrap(true);
    m_voiceErrorLabel->setTextFormat(Qt::PlainText);
    m_voiceErrorLabel->setFont(PanelStyle::font(PanelStyle::TextStyle::caption2));
    PanelStyle::setTextColor(*m_voiceErrorLabel, PanelStyle::orange());
    errorRow->addWidget(m_voiceErrorLabel, 1);
    m_voiceSettingsButton = new QPushButton(tr("打开设置"), m_voiceErrorRow);
    m_voiceSettingsButton->setFlat(true);
    m_voiceSettingsButton->setCursor(Qt::PointingHandCursor);
    m_voiceSettingsButton->setFont(PanelStyle::font(PanelStyle::TextStyle::caption2));
    m_voiceSettingsButton->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0px; text-decoration: underline; }"));
    PanelStyle::setTextColor(*m_voiceSettingsButton, PanelStyle::accent);
    connect(m_voiceSettingsButton, &QPushButton::clicked, this,
            [this] { m_viewModel.voice().openVoiceSettings(); });
    errorRow->addWidget(m_voiceSettingsButton, 0);
    column->addWidget(m_voiceErrorRow);

    m_translateButton = new QPushButton(this);
    m_translateButton->setAutoDefault(false);
    m_translateButton->setFocusPolicy(Qt::NoFocus);
    // The title and, beside it, the key hint in the secondary colour.
    auto* label = new QHBoxLayout(m_translateButton);
    label->setContentsMargins(12, 3, 12, 3);
    label->setSpacing(6);
    m_translateTitle = new QLabel(m_translateButton);
    m_translateKeyHint = new QLabel(PanelText::withDesktopKeys(
                                        //: shortcut shown beside the translate button
                                        tr("⌘↩")),
                                    m_translateButton);
    PanelStyle::setTextColor(*m_translateKeyHint, PanelStyle::secondary);
    for (QLabel* part : {m_translateTitle, m_translateKeyHint}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->addWidget(part);
    }
    connect(m_translateButton, &QPushButton::clicked, this, [this] { m_viewModel.translateNow(); });
    column->addWidget(m_translateButton, 0, Qt::AlignLeft);

    buildContextPopover();
}

void TranslationPanelView::buildContextPopover()
{
    m_contextPopover = new PanelPopover(m_contextButton, m_compositing);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->setSpacing(8);
    auto* caption = new QLabel(tr("背景（可选，如对方的消息）"), content);
    caption->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    PanelStyle::setTextColor(*caption, PanelStyle::secondary);
    stack->addWidget(caption);

    auto* card = new PanelCard(8, 0.06, 0.08, content);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(6, 6, 6, 6);
    m_contextEditor = new QPlainTextEdit(card);
    makeTransparentEditor(*m_contextEditor);
    m_contextEditor->document()->setDocumentMargin(0);
    m_contextEditor->setPlainText(m_viewModel.contextText());
    cardLayout->addWidget(m_contextEditor);
    card->setFixedSize(280, 120);
    stack->addWidget(card);
    connect(m_contextEditor, &QPlainTextEdit::textChanged, this,
            &TranslationPanelView::onContextEditorChanged);

    auto* buttons = new QHBoxLayout;
    m_contextClear = new QPushButton(tr("清除"), content);
    m_contextClear->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    m_contextClear->setAutoDefault(false);
    connect(m_contextClear, &QPushButton::clicked, this, [this] {
        m_viewModel.setContextText(QString());
        m_viewModel.sourceEdited();
    });
    buttons->addWidget(m_contextClear);
    buttons->addStretch(1);
    auto* done = new QPushButton(tr("完成"), content);
    done->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, [this] { setShowContext(false); });
    buttons->addWidget(done);
    stack->addLayout(buttons);
    // Return in the multi-line editor breaks the line; Control+Return finishes, like "完成".
    auto* finish = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), content);
    finish->setContext(Qt::WidgetWithChildrenShortcut);
    connect(finish, &QShortcut::activated, this, [this] { setShowContext(false); });

    m_contextPopover->setContent(content);
    connect(m_contextPopover, &PanelPopover::closed, this, [this] {
        if (m_showContext) {
            m_showContext = false;
            refreshHeader();
        }
    });
}

void TranslationPanelView::buildResultSection(QBoxLayout* column)
{
    m_resultSection = new QWidget(this);
    auto* section = new QVBoxLayout(m_resultSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(10);
    section->addWidget(divider(m_resultSection));
    m_resultArea = new ResultArea(m_viewModel, kMaxResultHeight, m_resultSection);
    section->addWidget(m_resultArea);
    m_footer = new PanelFooter(
        m_viewModel,
        [this] {
            if (m_callbacks.onReply)
                m_callbacks.onReply();
        },
        m_resultSection);
    connect(m_footer, &PanelFooter::reportRequested, this, [this] { setShowFeedback(true); });
    section->addWidget(m_footer);
    column->addWidget(m_resultSection);
}

void TranslationPanelView::connectSession()
{
    connect(&m_viewModel, &TranslationViewModel::changed, this, &TranslationPanelView::refresh);
    connect(&m_viewModel.settings(), &SettingsStore::liveTranslateChanged, this,
            &TranslationPanelView::refresh);
    connect(&m_viewModel.settings(), &SettingsStore::useCustomBackendChanged, this,
            &TranslationPanelView::refresh);
}

bool TranslationPanelView::hasResultContent() const
{
    if (m_viewModel.phase().kind() != TranslationViewModel::Phase::idle)
        return true;
    return m_viewModel.mode() != PanelMode::selection && m_viewModel.settings().liveTranslate() &&
           !m_viewModel.sourceText().trimmed().isEmpty();
}

void TranslationPanelView::refresh()
{
    refreshHeader();
    // The rows were chosen by the mode at construction; a later mode change waits for the next view.
    if (m_sourceEditor)
        refreshComposeInput();
    const bool showsResult = hasResultContent();
    m_resultSection->setVisible(showsResult);
    if (showsResult) {
        m_resultArea->refresh();
        m_footer->refresh();
    }
    if (m_feedbackForm)
        m_feedbackForm->refresh();
    reportHeight();
}

void TranslationPanelView::refreshHeader()
{
    m_languageButton->setText(
        //: language pair in the panel header: source → target
        tr("%1 → %2").arg(m_viewModel.detectedSource().displayName(),
                          m_viewModel.effectiveTarget().displayName()));
    refreshLanguageMenu();
    m_spinner->setVisible(m_viewModel.phase().kind() == TranslationViewModel::Phase::loading);

    if (m_contextButton) {
        const bool hasContext = !m_viewModel.contextText().isEmpty();
        m_contextButton->setSymbol(hasContext ? PanelSymbol::textBubbleFill : PanelSymbol::textBubble);
        m_contextButton->setColor(hasContext ? PanelStyle::ColorRule(PanelStyle::accent) : PanelStyle::ColorRule());
        m_contextButton->setActive(m_showContext);
    }

    const bool pinned = m_viewModel.isPinned();
    m_pinButton->setSymbol(pinned ? PanelSymbol::pinFill : PanelSymbol::pin);
    m_pinButton->setActive(pinned);
    const QString pinHelp = pinned ? tr("已钉住（失焦不关闭）") : tr("钉住");
    m_pinButton->setToolTip(pinHelp);
    m_pinButton->setAccessibleName(pinHelp);
}

void TranslationPanelView::refreshLanguageMenu()
{
    const Language source = m_viewModel.detectedSource();
    const Language target = m_viewModel.effectiveTarget();
    const QList<Language> targets = Language::selectableTargets(source);
    const QList<QAction*> actions = m_languageMenu->actions();
    bool same = actions.size() == targets.size();
    for (qsizetype i = 0; same && i < targets.size(); ++i)
        same = actions[i]->data().toString() == targets[i].rawValue() &&
               actions[i]->icon().isNull() == (targets[i] != target);
    if (same)
        return;
    m_languageMenu->clear();
    // A check mark beside the current language only: checkable items would draw an empty box
    // beside every other one, which reads as a list to tick several in.
    const QIcon checkmark = PanelIcon::icon(PanelSymbol::checkmark, PanelStyle::primary(palette()), QSize(12, 12));
    for (const Language language : targets) {
        QAction* action = m_languageMenu->addAction(language.displayName());
        action->setData(language.rawValue());
        if (language == target)
            action->setIcon(checkmark);
        connect(action, &QAction::triggered, this, [this, language] { m_viewModel.selectTarget(language); });
    }
}

void TranslationPanelView::refreshComposeInput()
{
    syncEditorFromSession();
    if (m_contextEditor && m_contextEditor->toPlainText() != m_viewModel.contextText()) {
        const QSignalBlocker blocker(m_contextEditor);
        m_contextEditor->setPlainText(m_viewModel.contextText());
    }
    if (m_contextClear)
        m_contextClear->setEnabled(!m_viewModel.contextText().isEmpty());

    m_micButton->setListening(m_viewModel.voice().isListening());

    const std::optional<QString> voiceError = m_viewModel.voice().voiceError();
    m_voiceErrorRow->setVisible(voiceError.has_value());
    m_voiceErrorLabel->setText(voiceError.value_or(QString()));
    m_voiceSettingsButton->setVisible(voiceError.has_value() &&
                                      m_viewModel.voice().voiceErrorOpensSettings());

    const bool translating = m_viewModel.isTranslating();
    m_translateButton->setVisible(!m_viewModel.settings().liveTranslate() &&
                                  m_viewModel.translatedText().isEmpty());
    m_translateButton->setEnabled(!translating && !m_viewModel.sourceText().trimmed().isEmpty());
    m_translateTitle->setText(translating ? tr("翻译中…") : tr("翻译"));
    m_translateKeyHint->setVisible(!translating);
    m_translateButton->setAccessibleName(m_translateTitle->text());
    m_translateButton->setMinimumSize(m_translateButton->layout()->sizeHint());
}

void TranslationPanelView::syncEditorFromSession()
{
    if (!m_sourceEditor || m_sourceEditor->toPlainText() == m_viewModel.sourceText())
        return;
    {
        m_syncingEditor = true;
        m_sourceEditor->setPlainText(m_viewModel.sourceText());
        m_sourceEditor->moveCursor(QTextCursor::End);
        m_syncingEditor = false;
    }
    // A change the session wrote itself is still an edit notification; the session ignores its own.
    m_viewModel.sourceEdited();
}

void TranslationPanelView::onEditorChanged()
{
    if (m_syncingEditor)
        return;
    const QString text = m_sourceEditor->toPlainText();
    if (text == m_viewModel.sourceText())
        return;
    m_syncingEditor = true;
    m_viewModel.setSourceText(text);
    m_syncingEditor = false;
    m_viewModel.sourceEdited();
}

void TranslationPanelView::onContextEditorChanged()
{
    const QString text = m_contextEditor->toPlainText();
    if (text == m_viewModel.contextText())
        return;
    m_viewModel.setContextText(text);
    m_viewModel.sourceEdited();
}

void TranslationPanelView::onControlReturn()
{
    if (m_translateButton && m_translateButton->isVisible()) {
        if (m_translateButton->isEnabled())
            m_viewModel.translateNow();
        return;
    }
    if (m_resultSection->isVisible())
        m_footer->triggerPrimaryAction();
}

void TranslationPanelView::setShowContext(bool show)
{
    if (!m_contextPopover || show == m_showContext)
        return;
    m_showContext = show;
    refreshHeader();
    if (show)
        m_contextPopover->popUp();
    else
        m_contextPopover->hide();
}

void TranslationPanelView::setShowFeedback(bool show)
{
    if (show == m_showFeedback)
        return;
    m_showFeedback = show;
    if (!show) {
        if (m_feedbackPopover)
            m_feedbackPopover->hide();
        return;
    }
    // A new form on every opening: the first reason and an empty comment.
    delete m_feedbackPopover;
    m_feedbackPopover = new PanelPopover(m_footer->reportButton(), m_compositing);
    m_feedbackPopover->setHangsBelowWindow(true);
    m_feedbackForm = new FeedbackForm(m_viewModel.feedback(), [this] { setShowFeedback(false); });
    m_feedbackPopover->setContent(m_feedbackForm);
    connect(m_feedbackPopover, &PanelPopover::closed, this, [this] { m_showFeedback = false; });
    m_feedbackPopover->popUp();
}

qreal TranslationPanelView::contentHeight() const
{
    return hasHeightForWidth() ? heightForWidth(PanelStyle::kPanelWidth) : sizeHint().height();
}

void TranslationPanelView::reportHeight()
{
    if (m_heightReportPending)
        return;
    m_heightReportPending = true;
    // After the layout has settled, not in the middle of a change.
    QTimer::singleShot(0, this, [this] {
        m_heightReportPending = false;
        if (auto* box = layout())
            box->activate();
        const qreal height = contentHeight();
        if (height == m_lastReportedHeight)
            return;
        m_lastReportedHeight = height;
        if (m_callbacks.onContentHeight)
            m_callbacks.onContentHeight(height);
    });
}

bool TranslationPanelView::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        reportHeight();
    return QWidget::event(event);
}

bool TranslationPanelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_languageMenu && event->type() == QEvent::Show)
        m_languageMenu->move(m_languageButton->mapToGlobal(QPoint(0, m_languageButton->height())));
    // The dictation button sits 6 points inside the card's bottom-trailing corner.
    if (watched == m_sourceCard && event->type() == QEvent::Resize && m_micButton)
        m_micButton->move(m_sourceCard->width() - m_micButton->width() - 6,
                          m_sourceCard->height() - m_micButton->height() - 6);
    return QWidget::eventFilter(watched, event);
}

void TranslationPanelView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_sourceEditor) {
        // On the next turn, once the window can take the focus.
        QTimer::singleShot(0, m_sourceEditor, [editor = m_sourceEditor] {
            editor->setFocus(Qt::OtherFocusReason);
            editor->moveCursor(QTextCursor::End);
        });
    }
    reportHeight();
}

void TranslationPanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassPanelBackground::paint(painter, rect(), PanelStyle::kPanelCornerRadius, palette());
}

} // namespace quenza
