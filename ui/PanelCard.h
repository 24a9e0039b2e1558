#pragma once

#include <QColor>
#include <QWidget>

namespace quenza {

// The filled, bordered card behind the panel's text editors.
class PanelCard : public QWidget {
    Q_OBJECT
public:
    PanelCard(qreal cornerRadius, qreal fillOpacity, qreal borderOpacity, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_cornerRadius;
    qreal m_fillOpacity;
    qreal m_borderOpacity;
};

} // namespace quenza
