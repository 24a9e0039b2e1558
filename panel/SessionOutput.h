#pragma once

#include "panel/PrimaryAction.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace quenza {

class Clipboard;
class DelayScheduler;
class PendingDelay;
class TranslationViewModel;

// Hands the session's translation out: copied to the clipboard (with a short confirmation),
// inserted into the user's program, and which of the two the primary action does.
class SessionOutput : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool justCopied READ justCopied NOTIFY justCopiedChanged)
    // Computed from the session's mode, insertion target and translation: follow the session's `changed`.
    Q_PROPERTY(quenza::PrimaryAction primaryAction READ primaryAction)

public:
    using InsertHandler = std::function<void(const QString& text)>;

    static constexpr std::chrono::milliseconds copyResetDelay{800};

    // `session` is read for the translation; it outlives this part. `scheduler` ends the confirmation.
    SessionOutput(Clipboard& pasteboard, DelayScheduler& scheduler, const TranslationViewModel& session,
                  QObject* parent = nullptr);
    ~SessionOutput() override;

    // A missing handler inserts nothing.
    void setInsertHandler(InsertHandler handler);

    bool justCopied() const { return m_justCopied; }
    PrimaryAction primaryAction() const;

    void copyResult();
    void insert();

signals:
    void justCopiedChanged();
    // After the signal above.
    void changed();

private:
    void setJustCopied(bool value);

    Clipboard& m_pasteboard;
    DelayScheduler& m_scheduler;
    const TranslationViewModel& m_session;
    InsertHandler m_insertHandler;

    bool m_justCopied = false;
    // Each copy replaces the pending reset, so the confirmation lasts from the last copy.
    std::unique_ptr<PendingDelay> m_copyReset;
};

} // namespace quenza
