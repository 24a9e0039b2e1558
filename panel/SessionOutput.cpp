#include "panel/SessionOutput.h"

#include "panel/AssignAndNotify.h"
#include "panel/TranslationViewModel.h"
#include "system/Clipboard.h"
#include "system/DelayScheduler.h"

#include <utility>

namespace quenza {

SessionOutput::SessionOutput(Clipboard& pasteboard, DelayScheduler& scheduler,
                             const TranslationViewModel& session, QObject* parent)
    : QObject(parent), m_pasteboard(pasteboard), m_scheduler(scheduler), m_session(session)
{
}

SessionOutput::~SessionOutput() = default;

void SessionOutput::setInsertHandler(InsertHandler handler)
{
    m_insertHandler = std::move(handler);
}

void SessionOutput::setJustCopied(bool value)
{
    assignAndNotify(*this, m_justCopied, value, &SessionOutput::justCopiedChanged);
}

PrimaryAction SessionOutput::primaryAction() const
{
    if (m_session.translatedText().isEmpty())
        return PrimaryAction::none;
    const bool hasInsertTarget = m_session.hasInsertTarget();
    switch (m_session.mode()) {
    case PanelMode::selection:
        return hasInsertTarget ? PrimaryAction::replace : PrimaryAction::none;
    case PanelMode::compose:
        return hasInsertTarget ? PrimaryAction::insert : PrimaryAction::copy;
    case PanelMode::reply:
        return PrimaryAction::copy;
    }
    return PrimaryAction::none;
}

void SessionOutput::copyResult()
{
    const QString& text = m_session.translatedText();
    if (text.isEmpty())
        return;
    m_pasteboard.setText(text);
    // Haptic feedback: none on this platform.
    setJustCopied(true);
    m_copyReset.reset();
    m_copyReset = m_scheduler.after(copyResetDelay, [this] { setJustCopied(false); });
}

void SessionOutput::insert()
{
    if (!m_session.translatedText().isEmpty() && m_insertHandler)
        m_insertHandler(m_session.translatedText());
}

} // namespace quenza
