#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quenza {

class SessionFeedback;

// The report of a bad translation: a reason, an optional comment and the quota note, or the
// thanks once the report was sent. It follows the session's feedback phase.
class FeedbackForm : public QWidget {
    Q_OBJECT
public:
    // `dismiss` closes the popover that holds the form.
    FeedbackForm(SessionFeedback& feedback, std::function<void()> dismiss, QWidget* parent = nullptr);

    void refresh();

    QComboBox* reasonPicker() const { return m_reason; }
    QPlainTextEdit* commentField() const { return m_comment; }
    QLabel* failureLabel() const { return m_failure; }
    QPushButton* submitButton() const { return m_submit; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* doneButton() const { return m_done; }
    QWidget* formPage() const { return m_form; }
    QWidget* thanksPage() const { return m_thanks; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close();
    void submit();
    // Return: "提交" on the form, "完成" on the thanks.
    void runDefaultAction();
    void fitCommentHeight();

    SessionFeedback& m_feedback;
    std::function<void()> m_dismiss;
    QWidget* m_form;
    QWidget* m_thanks;
    QComboBox* m_reason;
    QPlainTextEdit* m_comment;
    QLabel* m_failure;
    QPushButton* m_cancel;
    QPushButton* m_submit;
    QPushButton* m_done;
};

} // namespace quenza
