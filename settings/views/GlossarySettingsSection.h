#pragma once

#include "core/GlossaryTerm.h"
#include "settings/views/SettingsSection.h"

#include <QList>
#include <QUuid>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace quenza {

class GlossaryStore;

// The glossary editor: one row of a Chinese and a Japanese field and a delete button per pair,
// the add button and the caption. Every change is saved at once through the store.
class GlossarySettingsSection : public SettingsSection {
    Q_OBJECT
public:
    struct Row {
        QUuid id;
        QWidget* widget;
        QLineEdit* zh;
        QLineEdit* ja;
        QAbstractButton* remove;
    };

    explicit GlossarySettingsSection(GlossaryStore& store, QWidget* parent = nullptr);

    const QList<Row>& rows() const { return m_rows; }
    QAbstractButton* addButton() const { return m_addButton; }

private:
    // Rows follow the list; while only texts change, the fields (and the cursor) stay.
    void followTerms();
    Row makeRow(qsizetype index);
    void makeAddButton();
    void edit(qsizetype index, QString GlossaryTerm::*field, const QString& text);

    GlossaryStore& m_store;
    QWidget* m_rowsRow;
    QVBoxLayout* m_rowsLayout;
    QList<Row> m_rows;
    QHBoxLayout* m_addLayout;
    QAbstractButton* m_addButton = nullptr;
};

} // namespace quenza
