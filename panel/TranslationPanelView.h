#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace quenza {

class FeedbackForm;
class HoverButton;
class MicButton;
class PanelFooter;
class PanelPopover;
class PanelSpinner;
class ResultArea;
class TranslationViewModel;
class WindowCompositing;

// The content of the floating panel for one show: the header with the language pair and the
// panel's buttons, the input rows in compose and reply mode, and the result section. It is
// built anew on every show, so its popovers and focus start fresh.
class TranslationPanelView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(qreal)> onContentHeight;
        std::function<void()> onClose;
        std::function<void()> onReply;
    };

    // `compositing` decides whether the popovers cut themselves to their rounded shape.
    TranslationPanelView(TranslationViewModel& viewModel, const WindowCompositing& compositing, Callbacks callbacks,
                         QWidget* parent = nullptr);
    ~TranslationPanelView() override;

    bool hasResultContent() const;
    // The height of the whole content, paddings included.
    qreal contentHeight() const;

    void setShowContext(bool show);
    bool showContext() const { return m_showContext; }
    void setShowFeedback(bool show);
    bool showFeedback() const { return m_showFeedback; }

    QToolButton* languageMenuButton() const { return m_languageButton; }
    QMenu* languageMenu() const { return m_languageMenu; }
    PanelSpinner* headerSpinner() const { return m_spinner; }
    HoverButton* contextButton() const { return m_contextButton; }
    HoverButton* pinButton() const { return m_pinButton; }
    HoverButton* closeButton() const { return m_closeButton; }
    QWidget* inputDivider() const { return m_inputDivider; }
    QPlainTextEdit* sourceEditor() const { return m_sourceEditor; }
    MicButton* micButton() const { return m_micButton; }
    QWidget* voiceErrorRow() const { return m_voiceErrorRow; }
    QLabel* voiceErrorLabel() const { return m_voiceErrorLabel; }
    QPushButton* voiceSettingsButton() const { return m_voiceSettingsButton; }
    QPushButton* translateButton() const { return m_translateButton; }
    QLabel* translateTitle() const { return m_translateTitle; }
    QLabel* translateKeyHint() const { return m_translateKeyHint; }
    QWidget* resultSection() const { return m_resultSection; }
    ResultArea* resultArea() const { return m_resultArea; }
    PanelFooter* footer() const { return m_footer; }
    PanelPopover* contextPopover() const { return m_contextPopover; }
    QPlainTextEdit* contextEditor() const { return m_contextEditor; }
    QPushButton* contextClearButton() const { return m_contextClear; }
    PanelPopover* feedbackPopover() const { return m_feedbackPopover; }
    FeedbackForm* feedbackForm() const { return m_feedbackForm; }

    static constexpr qreal kMaxResultHeight = 320;

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QBoxLayout* column);
    void buildComposeInput(QBoxLayout* column);
    void buildResultSection(QBoxLayout* column);
    void buildContextPopover();
    void connectSession();
    void refreshHeader();
    void refreshLanguageMenu();
    void refreshComposeInput();
    void syncEditorFromSession();
    void onEditorChanged();
    void onContextEditorChanged();
    void onControlReturn();
    void reportHeight();

    TranslationViewModel& m_viewModel;
    const WindowCompositing& m_compositing;
    Callbacks m_callbacks;
    bool m_showContext = false;
    bool m_showFeedback = false;
    bool m_syncingEditor = false;
    bool m_heightReportPending = false;
    qreal m_lastReportedHeight = -1;

    QToolButton* m_languageButton = nullptr;
    QMenu* m_languageMenu = nullptr;
    PanelSpinner* m_spinner = nullptr;
    HoverButton* m_contextButton = nullptr;
    HoverButton* m_pinButton = nullptr;
    HoverButton* m_closeButton = nullptr;
    QWidget* m_inputDivider = nullptr;
    QWidget* m_sourceCard = nullptr;
    QPlainTextEdit* m_sourceEditor = nullptr;
    MicButton* m_micButton = nullptr;
    QWidget* m_voiceErrorRow = nullptr;
    QLabel* m_voiceErrorLabel = nullptr;
    QPushButton* m_voiceSettingsButton = nullptr;
    QPushButton* m_translateButton = nullptr;
    QLabel* m_translateTitle = nullptr;
    QLabel* m_translateKeyHint = nullptr;
    QWidget* m_resultSection = nullptr;
    ResultArea* m_resultArea = nullptr;
    PanelFooter* m_footer = nullptr;
    PanelPopover* m_contextPopover = nullptr;
    QPlainTextEdit* m_contextEditor = nullptr;
    QPushButton* m_contextClear = nullptr;
    PanelPopover* m_feedbackPopover = nullptr;
    FeedbackForm* m_feedbackForm = nullptr;
};

} // namespace quenza
