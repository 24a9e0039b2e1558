#include "settings/views/GlossarySettingsSection.h"

#include "settings/GlossaryStore.h"
#include "settings/views/GlossaryTermsModel.h"
#include "settings/views/GlossaryTermsView.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QPushButton>

namespace quenza {

GlossarySettingsSection::GlossarySettingsSection(GlossaryStore& store, QWidget* parent)
    : SettingsSection(tr("术语表"), parent), m_store(store),
      m_model(new GlossaryTermsModel(store, {tr("中文"), tr("日本語"), tr("删除")}, this)),
      m_view(new GlossaryTermsView(*m_model))
{
    m_view->setAccessibleName(tr("术语表"));
    m_termsRow = addRow(m_view);

    auto* add = new QPushButton(tr("添加术语"));
    PanelIcon::setIcon(*add, PanelSymbol::plus, PanelStyle::buttonText);
    connect(add, &QPushButton::clicked, this, &GlossarySettingsSection::addTerm);
    m_addButton = add;
    addButtonRow(add);
    addCaption(tr("翻译时源文出现的术语会按此表固定译法（中↔日 双向）。"));

    connect(m_model, &QAbstractItemModel::rowsInserted, this, &GlossarySettingsSection::followRowCount);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &GlossarySettingsSection::followRowCount);
    connect(m_model, &QAbstractItemModel::modelReset, this, &GlossarySettingsSection::followRowCount);
    followRowCount();
}

void GlossarySettingsSection::followRowCount()
{
    const bool viewHadFocus = m_view->hasFocus() || m_view->isAncestorOf(QApplication::focusWidget());
    m_termsRow->setVisible(m_model->rowCount() > 0);
    // The last pair deleted from the keyboard: the keyboard stays in the section.
    if (viewHadFocus && !m_termsRow->isVisible())
        m_addButton->setFocus();
}

void GlossarySettingsSection::addTerm()
{
    m_store.add();
    m_view->setFocus();
    m_view->setCurrentIndex(m_model->index(m_model->rowCount() - 1, GlossaryTermsModel::zhColumn));
}

} // namespace quenza
