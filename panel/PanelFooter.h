#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace quenza {

class HoverButton;
class TranslationViewModel;

// The last row of the panel: the hint of the primary action, reply, read aloud, copy, more
// phrasings, report, and the token count or the history badge.
class PanelFooter : public QWidget {
    Q_OBJECT
public:
    PanelFooter(TranslationViewModel& viewModel, std::function<void()> onReply, QWidget* parent = nullptr);

    void refresh();

    // The hint of what Control+Return does now; none when it does nothing.
    static std::optional<QString> primaryHint(const TranslationViewModel& viewModel);
    // Runs the primary action; false when there is none.
    bool triggerPrimaryAction();

    QLabel* hintLabel() const { return m_hint; }
    HoverButton* replyButton() const { return m_reply; }
    HoverButton* speakButton() const { return m_speak; }
    HoverButton* copyButton() const { return m_copy; }
    HoverButton* variantsButton() const { return m_variants; }
    HoverButton* reportButton() const { return m_report; }
    QLabel* tokenLabel() const { return m_tokens; }
    HoverButton* historyBadge() const { return m_history; }

signals:
    void reportRequested();

private:
    TranslationViewModel& m_viewModel;
    std::function<void()> m_onReply;
    QLabel* m_hint;
    HoverButton* m_reply;
    HoverButton* m_speak;
    HoverButton* m_copy;
    HoverButton* m_variants;
    HoverButton* m_report;
    QLabel* m_tokens;
    HoverButton* m_history;
};

} // namespace quenza
