#pragma once

#include "ui/PanelSymbol.h"

#include <QWidget>

class QLabel;

namespace quenza {

// A symbol and a short hint in one row, shown where there is nothing to display yet.
class PanelEmptyState : public QWidget {
    Q_OBJECT
public:
    PanelEmptyState(PanelSymbol systemImage, const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* m_text;
};

} // namespace quenza
