#pragma once

#include "settings/AuthStore.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quenza {

// The one sign-in form: an e-mail stage that has a code mailed, a code stage that completes the
// sign-in, and the web sign-in. Hosted by the sign-in window, the account tab and onboarding;
// each host says what happens after a successful sign-in. One request runs at a time. While a
// web sign-in waits for the browser the form says so and offers to cancel; its window going away
// cancels it too, so the form is never found disabled.
class SignInForm : public QWidget {
    Q_OBJECT
public:
    enum class Stage { email, code };

    SignInForm(AuthStore& auth, std::function<void()> onSignedIn, QWidget* parent = nullptr);

    Stage stage() const { return m_stage; }
    bool isBusy() const { return m_busy; }
    bool isWaitingForBrowser() const { return m_waitingForBrowser; }
    const std::optional<QString>& errorText() const { return m_errorText; }

    // The address trimmed of spaces and tabs holds an "@" and a ".", wherever they are.
    bool canSendEmail() const;
    // The code is exactly six user-perceived characters, whatever they are.
    bool canVerify() const;

    // Spaces and tabs off both ends; line breaks stay.
    static QString trimmedAddress(const QString& address);
    // User-perceived characters (grapheme clusters), not UTF-16 units.
    static qsizetype characterCount(const QString& text);

    QLineEdit* emailField() const { return m_emailField; }
    QPushButton* sendButton() const { return m_sendButton; }
    QPushButton* googleButton() const { return m_googleButton; }
    QLabel* sentCaption() const { return m_sentCaption; }
    QLineEdit* codeField() const { return m_codeField; }
    QPushButton* verifyButton() const { return m_verifyButton; }
    QPushButton* backButton() const { return m_backButton; }
    QLabel* errorLabel() const { return m_errorLabel; }
    QWidget* waitingRow() const { return m_waitingRow; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // Ends the web sign-in this form waits for, as cancelled; nothing otherwise.
    void cancelWebSignIn();

signals:
    void stageChanged();
    void busyChanged();

protected:
    // Return anywhere in the form is the stage's default action.
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void send();
    void verify();
    void googleSignIn();
    void back();
    AuthStore::Completion signedInOutcome();
    void begin();
    void end(const std::optional<QString>& error);
    void setStage(Stage stage);
    void refresh();

    AuthStore& m_auth;
    std::function<void()> m_onSignedIn;
    Stage m_stage = Stage::email;
    bool m_busy = false;
    bool m_waitingForBrowser = false;
    std::optional<QString> m_errorText;

    QWidget* m_emailStage;
    QWidget* m_codeStage;
    QLineEdit* m_emailField;
    QPushButton* m_sendButton;
    QPushButton* m_googleButton;
    QLabel* m_sentCaption;
    QLineEdit* m_codeField;
    QPushButton* m_verifyButton;
    QPushButton* m_backButton;
    QLabel* m_errorLabel;
    QWidget* m_waitingRow;
    QPushButton* m_cancelButton;
};

} // namespace quenza
