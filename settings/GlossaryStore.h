#pragma once

#include "core/GlossaryTerm.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace quenza {

// The user's Chinese–Japanese term pairs, kept in memory and saved to a JSON file at every
// change. A file that could not be decoded or opened is moved aside before the first save, so a
// hand edit with a typo or a file out of reach is never lost.
class GlossaryStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<GlossaryTerm> terms READ terms WRITE setTerms NOTIFY termsChanged)

public:
    // No path means "<XDG data folder>/<application identifier>/glossary.json".
    explicit GlossaryStore(const std::optional<QString>& filePath = std::nullopt, QObject* parent = nullptr);

    const QList<GlossaryTerm>& terms() const { return m_terms; }
    const QString& filePath() const { return m_filePath; }

    // Replaces the list (an edit of a row) and saves.
    void setTerms(const QList<GlossaryTerm>& terms);
    // Appends an empty pair and saves.
    void add();
    // Removes every pair with this id and saves (by value: callers pass ids from the list).
    void removeGlossaryTerm(QUuid id);
    // Writes the list to the file; a failure is logged, the file on disk stays as it was and the
    // next change tries again.
    void persist();

    static QByteArray encode(const QList<GlossaryTerm>& terms);
    static std::optional<QList<GlossaryTerm>> decode(const QByteArray& bytes);

signals:
    void termsChanged();

private:
    static QString defaultFilePath();
    void load();

    QList<GlossaryTerm> m_terms;
    QString m_filePath;
    bool m_fileNeedsSettingAside = false;
};

} // namespace quenza
