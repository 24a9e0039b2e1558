#pragma once

#include <QAbstractButton>

class QLabel;

namespace quenza {

// One alternative phrasing: the whole row is a button that makes the phrasing the translation.
class VariantRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit VariantRow(const QString& phrasing, QWidget* parent = nullptr);
    QString phrasing() const { return m_phrasing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_phrasing;
};

} // namespace quenza
