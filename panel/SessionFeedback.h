#pragma once

#include "panel/FeedbackReport.h"

#include <QObject>
#include <QString>

#include <functional>

namespace quenza {

class SettingsStore;
class TranslationViewModel;

// The report of a bad translation from the session: whether one can be sent, sending it with
// the session's texts, and the form's phase.
class SessionFeedback : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        FeedbackPhase feedbackPhase READ feedbackPhase WRITE setFeedbackPhase NOTIFY feedbackPhaseChanged)
    // Also computed from the session's translation and the preferences: follow the session's `changed`.
    Q_PROPERTY(bool canSubmitFeedback READ canSubmitFeedback)

public:
    enum class FeedbackPhase { idle, sending, sent, failed };
    Q_ENUM(FeedbackPhase)

    // Sends a report and calls `done` once with the result, on the GUI thread.
    using FeedbackHandler =
        std::function<void(const FeedbackReport& report, std::function<void(bool ok)> done)>;

    // `session` is read for the report; it outlives this part.
    SessionFeedback(const TranslationViewModel& session, SettingsStore& settings, QObject* parent = nullptr);

    // A missing handler offers no report.
    void setFeedbackHandler(FeedbackHandler handler);

    FeedbackPhase feedbackPhase() const { return m_feedbackPhase; }
    // The feedback form sets idle when it closes; a new session does too.
    void setFeedbackPhase(FeedbackPhase phase);

    bool canSubmitFeedback() const;
    void submitFeedback(const QString& reason, const QString& comment);

signals:
    void feedbackPhaseChanged();
    // After the signal above, and when a handler comes or goes.
    void changed();

private:
    const TranslationViewModel& m_session;
    SettingsStore& m_settings;
    FeedbackHandler m_feedbackHandler;
    FeedbackPhase m_feedbackPhase = FeedbackPhase::idle;
};

} // namespace quenza
