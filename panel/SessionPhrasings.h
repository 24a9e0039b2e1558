#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quenza {

class NetworkCall;
class SettingsStore;
class TranslationEngine;
class TranslationViewModel;

// The alternative Japanese phrasings of the session's source: their request, the list, and
// putting a chosen one in the translation's place.
class SessionPhrasings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList variants READ variants NOTIFY variantsChanged)
    Q_PROPERTY(bool loadingVariants READ loadingVariants NOTIFY loadingVariantsChanged)
    // Computed from the session's translation: follow the session's `changed`.
    Q_PROPERTY(bool canShowVariants READ canShowVariants)

public:
    // Shows the chosen phrasing as the translation.
    using ChoiceSink = std::function<void(const QString& text)>;

    // `session` is read for the source, the target and the translation; it outlives this part.
    SessionPhrasings(TranslationEngine& engine, SettingsStore& settings, const TranslationViewModel& session,
                     ChoiceSink onChosen, QObject* parent = nullptr);
    ~SessionPhrasings() override;

    const QStringList& variants() const { return m_variants; }
    bool loadingVariants() const { return m_loadingVariants; }
    bool canShowVariants() const;

    void loadVariants();
    void useVariant(const QString& text);
    // Cancels the running request, which then changes nothing; none is loading afterwards.
    void cancel();
    // No phrasings and none loading.
    void clear();

signals:
    void variantsChanged();
    void loadingVariantsChanged();
    // After any of the signals above.
    void changed();

private:
    void setVariants(const QStringList& variants);
    void setLoadingVariants(bool loading);

    TranslationEngine& m_engine;
    SettingsStore& m_settings;
    const TranslationViewModel& m_session;
    ChoiceSink m_onChosen;

    QStringList m_variants;
    bool m_loadingVariants = false;
    // Destroying the handle cancels the request: the engine runs no callback of a destroyed handle.
    std::unique_ptr<NetworkCall> m_request;
};

} // namespace quenza
