#pragma once

#include "ui/PanelSymbol.h"

#include <QWidget>

class QLabel;

namespace quenza {

// A centred notice for a pane with nothing to show: a large symbol, a title and a description
// in the secondary colour below it.
class EmptyStateView : public QWidget {
    Q_OBJECT
public:
    EmptyStateView(PanelSymbol symbol, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setDescription(const QString& description);
    QString title() const;
    QString description() const;

private:
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_description;
};

} // namespace quenza
