#include "panel/SessionPhrasings.h"

#include "core/Language.h"
#include "core/TranslationEngine.h"
#include "panel/AssignAndNotify.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"

#include <utility>

namespace quenza {

SessionPhrasings::SessionPhrasings(TranslationEngine& engine, SettingsStore& settings,
                                   const TranslationViewModel& session, ChoiceSink onChosen, QObject* parent)
    : QObject(parent), m_engine(engine), m_settings(settings), m_session(session),
      m_onChosen(std::move(onChosen))
{
}

SessionPhrasings::~SessionPhrasings() = default;

void SessionPhrasings::setVariants(const QStringList& variants)
{
    assignAndNotify(*this, m_variants, variants, &SessionPhrasings::variantsChanged);
}

void SessionPhrasings::setLoadingVariants(bool loading)
{
    assignAndNotify(*this, m_loadingVariants, loading, &SessionPhrasings::loadingVariantsChanged);
}

bool SessionPhrasings::canShowVariants() const
{
    return m_session.effectiveTarget() == Language::japanese && !m_session.translatedText().isEmpty();
}

void SessionPhrasings::cancel()
{
    m_request.reset();
    setLoadingVariants(false);
}

void SessionPhrasings::clear()
{
    setVariants({});
    setLoadingVariants(false);
}

void SessionPhrasings::loadVariants()
{
    if (!canShowVariants())
        return;
    const QString s = m_session.sourceText().trimmed();
    if (s.isEmpty())
        return;
    setLoadingVariants(true);
    setVariants({});
    m_request.reset();
    m_request = m_engine.variants(s, Language::japanese, 3, m_settings.config(),
                                  [this](const TranslationEngine::VariantsResult& result) {
                                      setVariants(result ? *result : QStringList());
                                      setLoadingVariants(false);
                                  });
}

void SessionPhrasings::useVariant(const QString& text)
{
    m_request.reset();
    if (m_onChosen)
        m_onChosen(text);
    clear();
}

} // namespace quenza
