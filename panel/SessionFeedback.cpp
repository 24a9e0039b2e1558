#include "panel/SessionFeedback.h"

#include "panel/AssignAndNotify.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"

#include <QPointer>

#include <utility>

namespace quenza {

SessionFeedback::SessionFeedback(const TranslationViewModel& session, SettingsStore& settings,
                                 QObject* parent)
    : QObject(parent), m_session(session), m_settings(settings)
{
}

void SessionFeedback::setFeedbackHandler(FeedbackHandler handler)
{
    const bool hadHandler = bool(m_feedbackHandler);
    m_feedbackHandler = std::move(handler);
    if (hadHandler != bool(m_feedbackHandler))
        emit changed();
}

void SessionFeedback::setFeedbackPhase(FeedbackPhase phase)
{
    assignAndNotify(*this, m_feedbackPhase, phase, &SessionFeedback::feedbackPhaseChanged);
}

bool SessionFeedback::canSubmitFeedback() const
{
    return m_feedbackHandler && !m_session.translatedText().isEmpty() && !m_settings.useCustomBackend();
}

void SessionFeedback::submitFeedback(const QString& reason, const QString& comment)
{
    if (!m_feedbackHandler || m_session.translatedText().isEmpty())
        return;
    FeedbackReport report;
    report.source = m_session.sourceText();
    report.translation = m_session.translatedText();
    report.target = m_session.effectiveTarget();
    report.tid = m_session.lastTid();
    report.reason = reason;
    report.comment = comment;
    if (const std::optional<FocusDiag>& context = m_session.lastFocusContext())
        report.context = QString::fromUtf8(context->toJson());
    setFeedbackPhase(FeedbackPhase::sending);
    // A report that completes after a new session still sets its outcome.
    QPointer<SessionFeedback> self(this);
    m_feedbackHandler(report, [self](bool ok) {
        if (self)
            self->setFeedbackPhase(ok ? FeedbackPhase::sent : FeedbackPhase::failed);
    });
}

} // namespace quenza
