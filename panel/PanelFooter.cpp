#include "panel/PanelFooter.h"

#include "ui/HoverButton.h"
#include "ui/PanelStyle.h"
#include "ui/PanelText.h"
#include "panel/TranslationViewModel.h"
#include "system/SpeechService.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quenza {

namespace {

constexpr qreal kHintOpacity = 0.5;
constexpr qreal kBadgeOpacity = 0.35;

QColor badgeColor(const QPalette& palette)
{
    return PanelStyle::primary(palette, kBadgeOpacity);
}

HoverButton* iconButton(PanelSymbol symbol, const QString& help, QWidget* parent)
{
    auto* button = new HoverButton(symbol, parent);
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

} // namespace

PanelFooter::PanelFooter(TranslationViewModel& viewModel, std::function<void()> onReply, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_onReply(std::move(onReply)), m_hint(new QLabel(this)),
      m_reply(new HoverButton(PanelSymbol::reply, this)),
      m_speak(iconButton(PanelSymbol::speaker, tr("朗读"), this)),
      m_copy(iconButton(PanelSymbol::copy, tr("复制译文"), this)),
      m_variants(iconButton(PanelSymbol::morePhrasings, tr("更多说法"), this)),
      m_report(iconButton(PanelSymbol::report, tr("反馈译文问题"), this)), m_tokens(new QLabel(this)),
      m_history(new HoverButton(PanelSymbol::history, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    m_hint->setFont(PanelStyle::font(PanelStyle::TextStyle::caption2));
    PanelStyle::setTextColor(*m_hint, [](const QPalette& inherited) { return PanelStyle::primary(inherited, kHintOpacity); });
    row->addWidget(m_hint);

    m_reply->setTitle(tr("回复"), PanelStyle::font(PanelStyle::TextStyle::caption));
    m_reply->setColor(PanelStyle::accent);
    m_reply->setToolTip(tr("以对方原文为背景，撰写并翻译你的回复"));
    m_reply->setAccessibleName(tr("回复"));
    connect(m_reply, &HoverButton::clicked, this, [this] {
        if (m_onReply)
            m_onReply();
    });
    row->addWidget(m_reply);
    row->addStretch(1);

    connect(m_speak, &HoverButton::clicked, this, [this] {
        if (m_viewModel.voice().isSpeaking())
            m_viewModel.voice().stopSpeaking();
        else
            m_viewModel.voice().speakCurrent();
    });
    connect(m_copy, &HoverButton::clicked, this, [this] { m_viewModel.output().copyResult(); });
    connect(m_variants, &HoverButton::clicked, this, [this] { m_viewModel.phrasings().loadVariants(); });
    connect(m_report, &HoverButton::clicked, this, &PanelFooter::reportRequested);
    for (HoverButton* button : {m_speak, m_copy, m_variants, m_report})
        row->addWidget(button);

    m_tokens->setFont(PanelStyle::font(PanelStyle::TextStyle::caption2));
    PanelStyle::setTextColor(*m_tokens, badgeColor);
    m_tokens->setContentsMargins(2, 0, 0, 0);
    row->addWidget(m_tokens);

    m_history->setTitle(tr("历史"), PanelStyle::font(PanelStyle::TextStyle::caption2));
    m_history->setColor(badgeColor);
    m_history->setToolTip(tr("复用了本地历史中的相同翻译，未重新请求"));
    // A badge, not a control: it shows its help text and never highlights.
    m_history->setHighlightsOnHover(false);
    row->addWidget(m_history);

    refresh();
}

std::optional<QString> PanelFooter::primaryHint(const TranslationViewModel& viewModel)
{
    switch (viewModel.output().primaryAction()) {
    case PrimaryAction::replace:
        return PanelText::withDesktopKeys(tr("⌘↩ 替换原文"));
    case PrimaryAction::insert:
        return PanelText::withDesktopKeys(tr("⌘↩ 插入到输入框"));
    case PrimaryAction::copy:
        if (viewModel.mode() == PanelMode::reply)
            return viewModel.output().justCopied() ? tr("已复制，粘到回复框")
                                                   : PanelText::withDesktopKeys(tr("⌘↩ 复制，粘到回复框"));
        return viewModel.output().justCopied() ? tr("已复制") : PanelText::withDesktopKeys(tr("⌘↩ 复制"));
    case PrimaryAction::none:
        return std::nullopt;
    }
    return std::nullopt;
}

bool PanelFooter::triggerPrimaryAction()
{
    if (!primaryHint(m_viewModel))
        return false;
    switch (m_viewModel.output().primaryAction()) {
    case PrimaryAction::replace:
    case PrimaryAction::insert:
        m_viewModel.output().insert();
        return true;
    case PrimaryAction::copy:
        m_viewModel.output().copyResult();
        return true;
    case PrimaryAction::none:
        return false;
    }
    return false;
}

void PanelFooter::refresh()
{
    const std::optional<QString> hint = primaryHint(m_viewModel);
    m_hint->setVisible(hint.has_value());
    m_hint->setText(hint.value_or(QString()));

    m_reply->setVisible(m_viewModel.showReply());

    const bool speaking = m_viewModel.voice().isSpeaking();
    m_speak->setVisible(m_viewModel.voice().speechTarget().has_value());
    m_speak->setSymbol(speaking ? PanelSymbol::stopCircle : PanelSymbol::speaker);

    const bool copied = m_viewModel.output().justCopied();
    m_copy->setVisible(!m_viewModel.translatedText().isEmpty());
    m_copy->setSymbol(copied ? PanelSymbol::checkmark : PanelSymbol::copy);
    m_copy->setColor(copied ? std::optional<QColor>(PanelStyle::green()) : std::nullopt);

    m_variants->setVisible(m_viewModel.phrasings().canShowVariants());
    m_variants->setEnabled(!m_viewModel.phrasings().loadingVariants());

    m_report->setVisible(m_viewModel.feedback().canSubmitFeedback());

    const std::optional<qint64> tokens = m_viewModel.lastTokens();
    const bool showsTokens = tokens.has_value() && *tokens >= 1;
    m_tokens->setVisible(showsTokens);
    if (showsTokens)
        //: token count of the translation
        m_tokens->setText(tr("~%1 tok").arg(*tokens));
    m_history->setVisible(!showsTokens && m_viewModel.fromHistory());
}

} // namespace quenza
