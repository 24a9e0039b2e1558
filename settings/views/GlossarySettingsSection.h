#pragma once

#include "settings/views/SettingsSection.h"

class QAbstractButton;

namespace quenza {

class GlossaryStore;
class GlossaryTermsModel;
class GlossaryTermsView;

// The glossary editor: the pairs edited in place in a table (a Chinese and a Japanese field and a
// delete button a row), the add button and the caption. Every change is saved at once through
// the store.
class GlossarySettingsSection : public SettingsSection {
    Q_OBJECT
public:
    explicit GlossarySettingsSection(GlossaryStore& store, QWidget* parent = nullptr);

    GlossaryTermsModel* model() const { return m_model; }
    GlossaryTermsView* termsView() const { return m_view; }
    QAbstractButton* addButton() const { return m_addButton; }

private:
    void followRowCount();
    // The new pair takes the keyboard in its Chinese field.
    void addTerm();

    GlossaryStore& m_store;
    GlossaryTermsModel* m_model;
    GlossaryTermsView* m_view;
    QWidget* m_termsRow;
    QAbstractButton* m_addButton;
};

} // namespace quenza
