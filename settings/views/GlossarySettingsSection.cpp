#include "settings/views/GlossarySettingsSection.h"

#include "settings/GlossaryStore.h"
#include "ui/HoverButton.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quenza {

GlossarySettingsSection::GlossarySettingsSection(GlossaryStore& store, QWidget* parent)
    : SettingsSection(tr("术语表"), parent), m_store(store)
{
    auto* rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    m_rowsRow = addRow(rows);

    auto* addRowContent = new QWidget;
    m_addLayout = new QHBoxLayout(addRowContent);
    m_addLayout->setContentsMargins(0, 0, 0, 0);
    m_addLayout->addStretch(1);
    addRow(addRowContent);
    addCaption(tr("翻译时源文出现的术语会按此表固定译法（中↔日 双向）。"));

    connect(&store, &GlossaryStore::termsChanged, this, &GlossarySettingsSection::followTerms);
    followTerms();
    if (!m_addButton)
        makeAddButton();
}

void GlossarySettingsSection::followTerms()
{
    const QList<GlossaryTerm>& terms = m_store.terms();
    const bool sameRows = std::ranges::equal(
        terms, m_rows, [](const GlossaryTerm& term, const Row& row) { return term.id == row.id; });
    if (!sameRows) {
        QWidget* focused = QApplication::focusWidget();
        const bool hadFocus = focused && isAncestorOf(focused);
        const bool grew = hadFocus && terms.size() > m_rows.size();
        // A row's own delete button may be what is being clicked: it goes once the click is over.
        for (const Row& row : m_rows) {
            row.widget->hide();
            row.widget->deleteLater();
        }
        m_rows.clear();
        for (qsizetype i = 0; i < terms.size(); ++i)
            m_rows.append(makeRow(i));
        // A new add button after the new rows keeps the Tab path in reading order.
        makeAddButton();
        // The focus stays in the section: on the new pair, else on the add button.
        if (grew)
            m_rows.last().zh->setFocus();
        else if (hadFocus)
            m_addButton->setFocus();
    }
    for (qsizetype i = 0; i < terms.size(); ++i) {
        if (m_rows[i].zh->text() != terms[i].zh)
            m_rows[i].zh->setText(terms[i].zh);
        if (m_rows[i].ja->text() != terms[i].ja)
            m_rows[i].ja->setText(terms[i].ja);
    }
    m_rowsRow->setVisible(!m_rows.isEmpty());
}

void GlossarySettingsSection::makeAddButton()
{
    if (m_addButton) {
        m_addButton->hide();
        m_addButton->deleteLater();
    }
    auto* add = new QPushButton(tr("添加术语"));
    PanelIcon::setIcon(*add, PanelSymbol::plus, PanelStyle::buttonText);
    connect(add, &QPushButton::clicked, &m_store, [this] { m_store.add(); });
    m_addLayout->insertWidget(0, add);
    m_addButton = add;
}

GlossarySettingsSection::Row GlossarySettingsSection::makeRow(qsizetype index)
{
    const GlossaryTerm& term = m_store.terms()[index];
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* zh = new QLineEdit(term.zh);
    zh->setPlaceholderText(tr("中文"));
    zh->setAccessibleName(tr("中文"));
    auto* arrow = new QLabel;
    PanelIcon::setPixmap(*arrow, PanelSymbol::arrowLeftArrowRight, PanelStyle::tertiary, QSize(12, 12));
    auto* ja = new QLineEdit(term.ja);
    ja->setPlaceholderText(tr("日本語"));
    ja->setAccessibleName(tr("日本語"));
    auto* remove = new HoverButton(PanelSymbol::trash);
    remove->setColor(PanelStyle::red());
    remove->setToolTip(tr("删除"));
    remove->setAccessibleName(tr("删除"));
    remove->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(zh, 1);
    layout->addWidget(arrow);
    layout->addWidget(ja, 1);
    layout->addWidget(remove);
    m_rowsLayout->addWidget(widget);

    const QUuid id = term.id;
    connect(zh, &QLineEdit::textEdited, this,
            [this, index](const QString& text) { edit(index, &GlossaryTerm::zh, text); });
    connect(ja, &QLineEdit::textEdited, this,
            [this, index](const QString& text) { edit(index, &GlossaryTerm::ja, text); });
    connect(remove, &HoverButton::clicked, this, [this, id] { m_store.removeGlossaryTerm(id); });
    return {id, widget, zh, ja, remove};
}

void GlossarySettingsSection::edit(qsizetype index, QString GlossaryTerm::*field, const QString& text)
{
    QList<GlossaryTerm> terms = m_store.terms();
    if (index >= terms.size())
        return;
    terms[index].*field = text;
    m_store.setTerms(terms);
}

} // namespace quenza
