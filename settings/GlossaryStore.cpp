#include "settings/GlossaryStore.h"

#include "system/Log.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace quenza {

GlossaryStore::GlossaryStore(const std::optional<QString>& filePath, QObject* parent)
    : QObject(parent), m_filePath(filePath.value_or(defaultFilePath()))
{
    load();
}

QString GlossaryStore::defaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/" QUENZA_APP_ID);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/glossary.json");
}

void GlossaryStore::load()
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Out of reach is not broken: the pairs may all be in it, so it is kept aside, not replaced.
        m_fileNeedsSettingAside = true;
        qCCritical(Log::app(),
                   "glossary: cannot read %s (%s); starting empty, the file is set aside at the first change",
                   qUtf8Printable(m_filePath), qUtf8Printable(file.errorString()));
        return;
    }
    const auto decoded = decode(file.readAll());
    if (decoded)
        m_terms = *decoded;
    else
        m_fileNeedsSettingAside = true;
}

std::optional<QList<GlossaryTerm>> GlossaryStore::decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<GlossaryTerm> terms;
    for (const QJsonValue& value : document.array()) {
        const auto term = GlossaryTerm::fromJson(value);
        if (!term)
            return std::nullopt;
        terms.append(*term);
    }
    return terms;
}

QByteArray GlossaryStore::encode(const QList<GlossaryTerm>& terms)
{
    // QJsonObject keeps its keys sorted, so every object is written as "id", "ja", "zh".
    QJsonArray array;
    for (const GlossaryTerm& term : terms)
        array.append(term.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

void GlossaryStore::setTerms(const QList<GlossaryTerm>& terms)
{
    m_terms = terms;
    emit termsChanged();
    persist();
}

void GlossaryStore::add()
{
    m_terms.append(GlossaryTerm::make(QString(), QString()));
    emit termsChanged();
    persist();
}

void GlossaryStore::removeGlossaryTerm(QUuid id)
{
    m_terms.removeIf([&id](const GlossaryTerm& term) { return term.id == id; });
    emit termsChanged();
    persist();
}

void GlossaryStore::persist()
{
    // Save nothing over a file that may still hold the user's pairs.
    if (!SafeFile::setAsideIfOwed(m_filePath, m_fileNeedsSettingAside,
                                  [this] { return SafeFile::moveAside(m_filePath).has_value(); }))
        return;
    const auto written = SafeFile::writeAtomically(m_filePath, encode(m_terms), SafeFile::Access::ownerOnly);
    if (!written)
        qCCritical(Log::app(), "glossary: cannot write %s: %s; the file on disk is kept",
                   qUtf8Printable(m_filePath), qUtf8Printable(written.error()));
}

} // namespace quenza
