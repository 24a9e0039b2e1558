#include "settings/views/SignInForm.h"

#include "settings/AuthStore.h"
#include "settings/views/SettingsSection.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"
#include "ui/ProminentButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace quenza {

namespace {

constexpr int kControlHeight = 32;

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QLineEdit* field(const QString& placeholder)
{
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(placeholder);
    edit->setFixedHeight(kControlHeight);
    edit->setTextMargins(6, 0, 6, 0);
    return edit;
}

} // namespace

SignInForm::SignInForm(AuthStore& auth, std::function<void()> onSignedIn, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_onSignedIn(std::move(onSignedIn))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_emailStage = new QWidget;
    auto* emailLayout = new QVBoxLayout(m_emailStage);
    emailLayout->setContentsMargins(0, 0, 0, 0);
    emailLayout->setSpacing(12);
    m_emailField = field(tr("邮箱"));
    m_emailField->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_sendButton = new ProminentButton(tr("发送验证码"));
    m_sendButton->setFixedHeight(kControlHeight);
    auto* separator = new QHBoxLayout;
    separator->setSpacing(8);
    auto* orLabel = new QLabel(tr("或"));
    orLabel->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    PanelStyle::setTextColor(*orLabel, PanelStyle::secondary);
    separator->addWidget(divider(), 1);
    separator->addWidget(orLabel);
    separator->addWidget(divider(), 1);
    m_googleButton = new QPushButton(tr("用 Google 登录"));
    PanelIcon::setIcon(*m_googleButton, PanelSymbol::globe, PanelStyle::buttonText);
    m_googleButton->setFixedHeight(kControlHeight);
    emailLayout->addWidget(m_emailField);
    emailLayout->addWidget(m_sendButton);
    emailLayout->addLayout(separator);
    emailLayout->addWidget(m_googleButton);

    m_codeStage = new QWidget;
    auto* codeLayout = new QVBoxLayout(m_codeStage);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(12);
    m_sentCaption = SettingsSection::caption(QString());
    m_codeField = field(tr("6 位验证码"));
    m_verifyButton = new ProminentButton(tr("登录"));
    m_verifyButton->setFixedHeight(kControlHeight);
    m_backButton = new QPushButton(tr("返回"));
    m_backButton->setFlat(true);
    m_backButton->setCursor(Qt::PointingHandCursor);
    PanelStyle::setTextColor(*m_backButton, PanelStyle::secondary);
    codeLayout->addWidget(m_sentCaption);
    codeLayout->addWidget(m_codeField);
    codeLayout->addWidget(m_verifyButton);
    codeLayout->addWidget(m_backButton);

    m_errorLabel = new QLabel;
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    PanelStyle::setTextColor(*m_errorLabel, PanelStyle::red());

    m_waitingRow = new QWidget;
    auto* waitingLayout = new QHBoxLayout(m_waitingRow);
    waitingLayout->setContentsMargins(0, 0, 0, 0);
    waitingLayout->setSpacing(8);
    //: shown while the web sign-in page is open in the browser
    QLabel* waitingLabel = SettingsSection::caption(tr("正在等待浏览器中的登录…"));
    m_cancelButton = new QPushButton(tr("取消"));
    m_cancelButton->setFlat(true);
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    PanelStyle::setTextColor(*m_cancelButton, PanelStyle::accent);
    waitingLayout->addWidget(waitingLabel, 1);
    waitingLayout->addWidget(m_cancelButton);

    layout->addWidget(m_emailStage);
    layout->addWidget(m_codeStage);
    layout->addWidget(m_waitingRow);
    layout->addWidget(m_errorLabel);

    setTabOrder(m_emailField, m_sendButton);
    setTabOrder(m_sendButton, m_googleButton);
    setTabOrder(m_googleButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_codeField);
    setTabOrder(m_codeField, m_verifyButton);
    setTabOrder(m_verifyButton, m_backButton);

    connect(m_emailField, &QLineEdit::textChanged, this, &SignInForm::refresh);
    connect(m_codeField, &QLineEdit::textChanged, this, &SignInForm::refresh);
    connect(m_sendButton, &QPushButton::clicked, this, &SignInForm::send);
    connect(m_googleButton, &QPushButton::clicked, this, &SignInForm::googleSignIn);
    connect(m_verifyButton, &QPushButton::clicked, this, &SignInForm::verify);
    connect(m_backButton, &QPushButton::clicked, this, &SignInForm::back);
    connect(m_cancelButton, &QPushButton::clicked, this, &SignInForm::cancelWebSignIn);
    refresh();
}

QString SignInForm::trimmedAddress(const QString& address)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    qsizetype end = address.size();
    while (start < end && isBlank(address[start]))
        ++start;
    while (end > start && isBlank(address[end - 1]))
        --end;
    return address.mid(start, end - start);
}

qsizetype SignInForm::characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool SignInForm::canSendEmail() const
{
    const QString address = trimmedAddress(m_emailField->text());
    return address.contains(u'@') && address.contains(u'.');
}

bool SignInForm::canVerify() const
{
    return characterCount(m_codeField->text()) == 6;
}

void SignInForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_busy)
        return;
    if (m_stage == Stage::email && canSendEmail())
        send();
    else if (m_stage == Stage::code && canVerify())
        verify();
}

void SignInForm::hideEvent(QHideEvent* event)
{
    // Only the window going away, not a tab switch inside it nor the desktop minimising it.
    if (!event->spontaneous() && !window()->isVisible())
        cancelWebSignIn();
    QWidget::hideEvent(event);
}

void SignInForm::send()
{
    if (m_busy || !canSendEmail())
        return;
    begin();
    QPointer<SignInForm> self(this);
    m_auth.startEmail(trimmedAddress(m_emailField->text()), [self](const std::expected<void, AuthError>& result) {
        if (!self)
            return;
        if (result)
            self->setStage(Stage::code);
        self->end(result ? std::nullopt : std::optional(result.error().errorDescription()));
    });
}

void SignInForm::verify()
{
    if (m_busy || !canVerify())
        return;
    begin();
    m_auth.verify(trimmedAddress(m_emailField->text()), m_codeField->text(), signedInOutcome());
}

void SignInForm::googleSignIn()
{
    if (m_busy)
        return;
    // Set first: a browser that cannot be opened ends the sign-in before the call returns.
    m_waitingForBrowser = true;
    begin();
    m_auth.signInWithGoogle(signedInOutcome());
}

void SignInForm::cancelWebSignIn()
{
    if (m_waitingForBrowser)
        m_auth.cancelWebSignIn();
}

// The end of a sign-in: the host's follow-up on success, then the form leaves its busy state.
AuthStore::Completion SignInForm::signedInOutcome()
{
    return [self = QPointer<SignInForm>(this)](const std::expected<void, SignInError>& result) {
        if (!self)
            return;
        // The host's follow-up may hide the window; nothing waits any more by then.
        self->m_waitingForBrowser = false;
        if (result && self->m_onSignedIn)
            self->m_onSignedIn();
        if (self)
            self->end(result ? std::nullopt : std::optional(result.error().errorDescription()));
    };
}

void SignInForm::back()
{
    if (m_busy)
        return;
    m_codeField->clear();
    m_errorText.reset();
    setStage(Stage::email);
    refresh();
}

void SignInForm::begin()
{
    m_busy = true;
    m_errorText.reset();
    refresh();
    emit busyChanged();
}

void SignInForm::end(const std::optional<QString>& error)
{
    m_errorText = error;
    m_busy = false;
    m_waitingForBrowser = false;
    refresh();
    emit busyChanged();
}

void SignInForm::setStage(Stage stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    refresh();
    QLineEdit* first = stage == Stage::email ? m_emailField : m_codeField;
    if (window()->isActiveWindow())
        first->setFocus();
    emit stageChanged();
}

void SignInForm::refresh()
{
    const bool emailStage = m_stage == Stage::email;
    m_emailStage->setVisible(emailStage);
    m_codeStage->setVisible(!emailStage);

    m_emailField->setEnabled(!m_busy);
    m_sendButton->setText(m_busy ? tr("发送中…") : tr("发送验证码"));
    m_sendButton->setEnabled(!m_busy && canSendEmail());
    m_googleButton->setEnabled(!m_busy);

    //: OTP code sent to email
    m_sentCaption->setText(tr("验证码已发送到 %1，请查收邮箱。").arg(m_emailField->text()));
    m_codeField->setEnabled(!m_busy);
    m_verifyButton->setText(m_busy ? tr("登录中…") : tr("登录"));
    m_verifyButton->setEnabled(!m_busy && canVerify());
    m_backButton->setEnabled(!m_busy);
    m_waitingRow->setVisible(m_waitingForBrowser);

    m_errorLabel->setText(m_errorText.value_or(QString()));
    m_errorLabel->setVisible(m_errorText.has_value());
}

} // namespace quenza
