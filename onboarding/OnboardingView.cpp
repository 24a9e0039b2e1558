#include "onboarding/OnboardingView.h"

#include "onboarding/DoubleShiftHint.h"
#include "onboarding/OnboardingPips.h"
#include "system/DelayScheduler.h"
#include "settings/AuthStore.h"
#include "system/AccessibilityPermission.h"
#include "system/MotionPreference.h"
#include "ui/GlassPanelBackground.h"
#include "ui/HoverButton.h"
#include "ui/PanelIcon.h"
#include "ui/PanelSpinner.h"
#include "ui/PanelStyle.h"
#include "ui/WindowDragger.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace quenza {

namespace {

constexpr int kCloseInset = 8;
constexpr int kMainButtonGap = 12;
constexpr std::chrono::milliseconds kStepFade{200};

QString rgba(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 3);
}

QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont titleFont()
{
    return PanelStyle::systemFont(22, QFont::Bold);
}

QFont secondTitleFont()
{
    return PanelStyle::systemFont(17, QFont::DemiBold);
}

// The shortcut as this desktop's keyboards label it.
QString withDesktopModifiers(QString keys)
{
    return keys.replace(QStringLiteral("⌃"), QStringLiteral("Ctrl+"))
        .replace(QStringLiteral("⌥"), QStringLiteral("Alt+"));
}

} // namespace

OnboardingView::OnboardingView(Environment environment, std::function<void()> onFinish, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)), m_onFinish(std::move(onFinish)),
      m_axTrusted(m_environment.permissions.isTrusted()),
      m_shiftMonitor(m_environment.clock, [this] { advance(); })
{
    setFixedSize(kSize);
    setAttribute(Qt::WA_TranslucentBackground);
    new WindowDragger(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 18);
    layout->setSpacing(0);
    layout->addStretch(1);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_column);
    layout->addStretch(1);
    m_pips = new OnboardingPips(static_cast<int>(allSteps.size()), this);
    layout->addWidget(m_pips, 0, Qt::AlignHCenter);

    m_closeButton = new HoverButton(PanelSymbol::xmark, this);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    //: onboarding close button: skips the rest of the introduction
    m_closeButton->setToolTip(tr("跳过"));
    m_closeButton->setAccessibleName(tr("跳过"));
    connect(m_closeButton, &HoverButton::clicked, this, [this] {
        if (m_onFinish)
            m_onFinish();
    });

    connect(&m_environment.auth, &AuthStore::emailChanged, this, [this] {
        if (m_step == Step::signIn)
            showStep();
    });
    showStep();
}

OnboardingView::~OnboardingView()
{
    m_shiftMonitor.remove();
}

void OnboardingView::advance()
{
    if (m_step == Step::ready)
        return;
    m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
    showStep();
    if (!m_environment.motion.reducesMotion())
        fadeIn();
}

bool OnboardingView::isChangingStep() const
{
    return m_fade && m_fade->state() == QAbstractAnimation::Running;
}

void OnboardingView::showStep()
{
    if (m_step != Step::welcome)
        removeShiftMonitor();
    if (m_fade)
        m_fade->stop();
    if (m_content) {
        // Deleted later: the step may be left from inside one of its own controls' callbacks.
        m_column->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_defaultButton.clear();
    m_hint.clear();
    switch (m_step) {
    case Step::welcome:
        m_content = makeWelcome();
        break;
    case Step::signIn:
        m_content = makeSignIn();
        break;
    case Step::accessibility:
        m_content = makeAccessibility();
        break;
    case Step::ready:
        m_content = makeReady();
        break;
    }
    m_column->addWidget(m_content);
    m_content->show();
    m_pips->setCurrent(static_cast<int>(m_step));
    if (m_step == Step::welcome && isVisible())
        installShiftMonitor();
    if (m_defaultButton && isVisible())
        m_defaultButton->setFocus();
}

void OnboardingView::fadeIn()
{
    auto* effect = new QGraphicsOpacityEffect(m_content);
    effect->setOpacity(0);
    m_content->setGraphicsEffect(effect);
    m_fade = new QPropertyAnimation(effect, "opacity", m_content);
    m_fade->setDuration(static_cast<int>(kStepFade.count()));
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    // The effect goes once the step is in: it would keep the text fields from drawing directly.
    connect(m_fade, &QPropertyAnimation::finished, m_content, [content = m_content] {
        if (content)
            content->setGraphicsEffect(nullptr);
    });
    m_fade->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget* OnboardingView::makeContent(int spacing, QVBoxLayout*& column)
{
    auto* content = new QWidget(this);
    column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return content;
}

void OnboardingView::setSecondary(QLabel* label)
{
    PanelStyle::setTextColor(*label, PanelStyle::secondary);
}

void OnboardingView::addHeading(QVBoxLayout& column, const QString& title, const QString& subtitle)
{
    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    QWidget* parent = column.parentWidget();
    heading->addWidget(makeLabel(title, secondTitleFont(), parent));
    QLabel* sub = makeLabel(subtitle, PanelStyle::font(PanelStyle::TextStyle::callout), parent);
    setSecondary(sub);
    heading->addWidget(sub);
    column.addLayout(heading);
}

QPushButton* OnboardingView::addMainButton(QVBoxLayout& column, const QString& title, bool isDefault,
                                           std::function<void()> action)
{
    auto* button = new QPushButton(title, column.parentWidget());
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(PanelStyle::systemFont(13, QFont::DemiBold));
    button->setMinimumSize(120, 32);
    PanelStyle::setStyleSheet(*button, [](const QPalette& palette) {
        const QColor accent = PanelStyle::accent(palette);
        const QColor text = palette.color(QPalette::HighlightedText);
        return QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                              " border-radius: 7px; padding: 6px 22px; }"
                              "QPushButton:hover { background: %3; }"
                              "QPushButton:pressed { background: %4; }")
            .arg(rgba(accent), rgba(text), rgba(accent.lighter(110)), rgba(accent.darker(115)));
    });
    connect(button, &QPushButton::clicked, this, std::move(action));
    column.addSpacing(kMainButtonGap);
    column.addWidget(button, 0, Qt::AlignHCenter);
    if (isDefault)
        m_defaultButton = button;
    return button;
}

void OnboardingView::addCheckedLabel(QVBoxLayout& column, const QString& text)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    QWidget* parent = column.parentWidget();
    auto* icon = new QLabel(parent);
    icon->setPixmap(PanelIcon::icon(PanelSymbol::checkmarkCircleFill, PanelStyle::green()).pixmap(16, 16));
    QLabel* label = makeLabel(text, PanelStyle::font(PanelStyle::TextStyle::body), parent);
    PanelStyle::setTextColor(*label, PanelStyle::green());
    row->addWidget(icon);
    row->addWidget(label, 1);
    column.addLayout(row);
}

QWidget* OnboardingView::makeKeyBadge(const QString& keys, QWidget* parent)
{
    auto* badge = new QLabel(keys, parent);
    badge->setFont(PanelStyle::systemFont(12, QFont::DemiBold));
    badge->setTextFormat(Qt::PlainText);
    PanelStyle::setStyleSheet(*badge, [](const QPalette& palette) {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px;"
                              " padding: 5px 10px; }")
            .arg(rgba(PanelStyle::primary(palette, 0.06)), rgba(PanelStyle::primary(palette)));
    });
    return badge;
}

QWidget* OnboardingView::makeWelcome()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = makeContent(16, column);
    m_hint = new DoubleShiftHint(m_environment.motion, content);
    column->addWidget(m_hint);
    column->addWidget(makeLabel(tr("欢迎使用 Quenza"), titleFont(), content));
    QLabel* pitch = makeLabel(tr("选中任意文字，**双击 Shift**，立即翻译。读懂、写出、回填，一气呵成。"),
                              PanelStyle::font(PanelStyle::TextStyle::body), content);
    pitch->setTextFormat(Qt::MarkdownText);
    setSecondary(pitch);
    column->addWidget(pitch);
    addMainButton(*column, tr("开始"), true, [this] { advance(); });
    QLabel* tryIt = makeLabel(tr("现在就试试：双击 Shift 即可继续"),
                              PanelStyle::font(PanelStyle::TextStyle::caption), content);
    tryIt->setAlignment(Qt::AlignHCenter);
    setSecondary(tryIt);
    column->addWidget(tryIt);
    return content;
}

QWidget* OnboardingView::makeSignIn()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = makeContent(14, column);
    addHeading(*column, tr("登录"), tr("你的用量与订阅随账户保存。"));
    if (m_environment.auth.isSignedIn()) {
        // The account's own address, or a fixed word when none is stored.
        addCheckedLabel(*column, m_environment.auth.email().value_or(QStringLiteral("已登录")));
        addMainButton(*column, tr("继续"), true, [this] { advance(); });
    } else if (m_environment.signInForm) {
        QPointer<OnboardingView> self(this);
        QWidget* form = m_environment.signInForm([self] {
            // A sign-in that ends after the card moved on changes nothing here.
            if (self && self->m_step == Step::signIn)
                self->advance();
        });
        if (form)
            column->addWidget(form);
    }
    return content;
}

QWidget* OnboardingView::makeAccessibility()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = makeContent(14, column);
    addHeading(*column, tr("开启辅助功能"), tr("Quenza 需要它来读取选中的文字、模拟粘贴回填。"));
    if (m_axTrusted) {
        addCheckedLabel(*column, tr("已授权"));
        addMainButton(*column, tr("继续"), true, [this] { advance(); });
        return content;
    }
    addMainButton(*column, tr("打开系统设置授权…"), false, [this] {
        m_environment.permissions.requestTrust();
        m_environment.permissions.openSettings();
    });
    auto* waiting = new QHBoxLayout;
    waiting->setSpacing(6);
    waiting->addStretch(1);
    waiting->addWidget(new PanelSpinner(content));
    QLabel* note =
        makeLabel(tr("授权后会自动继续"), PanelStyle::font(PanelStyle::TextStyle::caption), content);
    note->setWordWrap(false);
    setSecondary(note);
    waiting->addWidget(note);
    waiting->addStretch(1);
    column->addLayout(waiting);
    auto* later = new QPushButton(tr("稍后再说"), content);
    later->setAutoDefault(false);
    later->setCursor(Qt::PointingHandCursor);
    later->setFont(PanelStyle::font(PanelStyle::TextStyle::body));
    PanelStyle::setStyleSheet(*later, [](const QPalette& palette) {
        return QStringLiteral("QPushButton { border: none; background: transparent; color: %1;"
                              " padding: 4px 8px; }")
            .arg(rgba(PanelStyle::secondary(palette)));
    });
    connect(later, &QPushButton::clicked, this, [this] { advance(); });
    column->addWidget(later, 0, Qt::AlignHCenter);
    return content;
}

QWidget* OnboardingView::makeReady()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = makeContent(16, column);
    column->addWidget(makeLabel(tr("准备就绪 🎉"), titleFont(), content));
    auto* keys = new QGridLayout;
    keys->setHorizontalSpacing(12);
    keys->setVerticalSpacing(10);
    const std::pair<QString, QString> rows[] = {
        {tr("双击 Shift"), tr("在选中文字 / 任意输入框唤起")},
        //: the global shortcut Control-Alt-Q, written with the key symbols
        {withDesktopModifiers(tr("⌃⌥Q")), tr("助记快捷键，效果相同")},
    };
    int row = 0;
    for (const auto& [badge, text] : rows) {
        keys->addWidget(makeKeyBadge(badge, content), row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* label = makeLabel(text, PanelStyle::font(PanelStyle::TextStyle::body), content);
        // One line each: the grid would otherwise wrap them at their narrowest.
        label->setWordWrap(false);
        setSecondary(label);
        keys->addWidget(label, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    keys->setColumnStretch(1, 1);
    column->addLayout(keys);
    QLabel* more = makeLabel(tr("菜单栏的「Q」里还有截图翻译与设置。"),
                             PanelStyle::font(PanelStyle::TextStyle::caption), content);
    setSecondary(more);
    column->addWidget(more);
    addMainButton(*column, tr("完成"), true, [this] {
        if (m_onFinish)
            m_onFinish();
    });
    return content;
}

void OnboardingView::installShiftMonitor()
{
    if (QWidget* top = window())
        m_shiftMonitor.install(top->windowHandle());
}

void OnboardingView::removeShiftMonitor()
{
    m_shiftMonitor.remove();
}

void OnboardingView::scheduleTrustCheck()
{
    m_trustCheck = m_environment.scheduler.after(kTrustCheckInterval, [this] { checkTrust(); });
}

void OnboardingView::checkTrust()
{
    const bool trusted = m_environment.permissions.isTrusted();
    if (trusted != m_axTrusted) {
        m_axTrusted = trusted;
        if (m_step == Step::accessibility && !trusted)
            showStep();
    }
    if (m_step == Step::accessibility && trusted)
        advance();
    scheduleTrustCheck();
}

void OnboardingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassPanelBackground::paint(painter, QRectF(rect()), kCornerRadius, palette());
}

void OnboardingView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_closeButton->sizeHint();
    m_closeButton->setGeometry(width() - kCloseInset - button.width(), kCloseInset, button.width(),
                               button.height());
    m_closeButton->raise();
}

void OnboardingView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_step == Step::welcome)
        installShiftMonitor();
    if (!m_trustCheck)
        scheduleTrustCheck();
    if (m_defaultButton)
        m_defaultButton->setFocus();
}

void OnboardingView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    removeShiftMonitor();
    m_trustCheck.reset();
}

void OnboardingView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quenza
