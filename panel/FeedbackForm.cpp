#include "panel/FeedbackForm.h"

#include "panel/FeedbackService.h"
#include "panel/SessionFeedback.h"
#include "ui/IconLabelRow.h"
#include "ui/PanelStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace quenza {

namespace {
constexpr int kWidth = 300;
constexpr int kMaxCommentLines = 4;

template <typename Color>
QLabel* captionLabel(const QString& text, PanelStyle::TextStyle style, Color color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(PanelStyle::font(style));
    label->setWordWrap(true);
    PanelStyle::setTextColor(*label, color);
    return label;
}
} // namespace

FeedbackForm::FeedbackForm(SessionFeedback& feedback, std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent), m_feedback(feedback), m_dismiss(std::move(dismiss)), m_form(new QWidget(this)),
      m_thanks(new QWidget(this)), m_reason(new QComboBox(m_form)), m_comment(new QPlainTextEdit(m_form)),
      m_failure(captionLabel(tr("提交失败，请稍后再试"), PanelStyle::TextStyle::caption, PanelStyle::red(),
                             m_form)),
      m_cancel(new QPushButton(tr("取消"), m_form)), m_submit(new QPushButton(tr("提交"), m_form)),
      m_done(new QPushButton(tr("完成"), m_thanks))
{
    setFixedWidth(kWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->addWidget(m_form);
    outer->addWidget(m_thanks);

    auto* form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(12);
    auto* title = new QLabel(tr("反馈译文问题"), m_form);
    title->setFont(PanelStyle::font(PanelStyle::TextStyle::headline));
    form->addWidget(title);

    m_reason->setAccessibleName(tr("问题类型"));
    for (const FeedbackService::Reason& reason : FeedbackService::Reason::allCases())
        m_reason->addItem(reason.label(), reason.rawValue());
    form->addWidget(m_reason);

    m_comment->setPlaceholderText(tr("补充说明（可选）"));
    // A rounded border drawn from the text colour, so it shows in the dark theme as in the light.
    PanelStyle::setStyleSheet(*m_comment, [](const QPalette& inherited) {
        return QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; "
                              "padding: 2px 3px; background: %2; }")
            .arg(PanelStyle::tertiary(inherited).name(QColor::HexArgb),
                 inherited.color(QPalette::Base).name(QColor::HexArgb));
    });
    m_comment->setTabChangesFocus(true);
    m_comment->installEventFilter(this);
    connect(m_comment, &QPlainTextEdit::textChanged, this, &FeedbackForm::fitCommentHeight);
    form->addWidget(m_comment);
    fitCommentHeight();

    form->addWidget(m_failure);
    form->addWidget(captionLabel(tr("反馈经审核有效后，双倍返还本次消耗的额度。"),
                                 PanelStyle::TextStyle::caption2, PanelStyle::secondary, m_form));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_submit);
    form->addLayout(buttons);
    m_submit->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &FeedbackForm::close);
    connect(m_submit, &QPushButton::clicked, this, &FeedbackForm::submit);

    auto* thanks = new QVBoxLayout(m_thanks);
    thanks->setContentsMargins(0, 0, 0, 0);
    thanks->setSpacing(12);
    auto* sent = captionLabel(tr("已提交，感谢反馈"), PanelStyle::TextStyle::subheadline, PanelStyle::green(),
                              m_thanks);
    QFont sentFont = sent->font();
    sentFont.setWeight(QFont::Medium);
    sent->setFont(sentFont);
    thanks->addLayout(new IconLabelRow(m_thanks, PanelSymbol::checkmarkCircleFill, PanelStyle::green(),
                                       QSize(14, 14), sent));
    thanks->addWidget(captionLabel(tr("审核有效后将双倍返还本次消耗的额度。"), PanelStyle::TextStyle::caption,
                                   PanelStyle::secondary, m_thanks));
    auto* doneRow = new QHBoxLayout;
    doneRow->addStretch(1);
    doneRow->addWidget(m_done);
    thanks->addLayout(doneRow);
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, this, &FeedbackForm::close);

    refresh();
}

void FeedbackForm::refresh()
{
    const auto phase = m_feedback.feedbackPhase();
    const bool sent = phase == SessionFeedback::FeedbackPhase::sent;
    m_form->setVisible(!sent);
    m_thanks->setVisible(sent);
    m_failure->setVisible(phase == SessionFeedback::FeedbackPhase::failed);
    m_submit->setEnabled(phase != SessionFeedback::FeedbackPhase::sending);
    if (sent)
        m_done->setFocus();
    adjustSize();
}

void FeedbackForm::close()
{
    if (m_dismiss)
        m_dismiss();
    m_feedback.setFeedbackPhase(SessionFeedback::FeedbackPhase::idle);
}

void FeedbackForm::submit()
{
    if (!m_submit->isEnabled())
        return;
    m_feedback.submitFeedback(m_reason->currentData().toString(), m_comment->toPlainText());
}

void FeedbackForm::fitCommentHeight()
{
    const QFontMetrics metrics(m_comment->font());
    const int lines =
        std::clamp(static_cast<int>(m_comment->document()->size().height()), 1, kMaxCommentLines);
    const int frame =
        2 * m_comment->frameWidth() + static_cast<int>(2 * m_comment->document()->documentMargin());
    m_comment->setFixedHeight(lines * metrics.lineSpacing() + frame);
    const bool full = m_comment->document()->size().height() > kMaxCommentLines;
    m_comment->setVerticalScrollBarPolicy(full ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool FeedbackForm::eventFilter(QObject* watched, QEvent* event)
{
    // Return is the form's default action, as in a one-line field; Shift+Return breaks the line.
    if (watched == m_comment && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            submit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FeedbackForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        runDefaultAction();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FeedbackForm::runDefaultAction()
{
    if (m_thanks->isVisibleTo(this))
        close();
    else
        submit();
}

} // namespace quenza
