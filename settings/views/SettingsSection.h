#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quenza {

// One group of a settings form, as the desktop's own settings dialogs draw it: a header, the
// rows on a rounded box with a hairline between visible rows, and an optional caption footer.
class SettingsSection : public QWidget {
    Q_OBJECT
public:
    // An empty header shows none.
    explicit SettingsSection(const QString& header, QWidget* parent = nullptr);

    // A row with a label on the left tied to its control (the control's accessible name is the
    // label's text); `expanding` controls take the rest of the row, others sit on the right.
    QWidget* addRow(const QString& label, QWidget* control, bool expanding = false);
    // A row of any content.
    QWidget* addRow(QWidget* content);
    // A row of one button at its leading edge.
    QWidget* addButtonRow(QWidget* button);
    // A caption row inside the box; returns the row.
    QWidget* addCaption(const QString& text);
    void setFooter(const QString& text);

    QLabel* headerLabel() const { return m_header; }
    QLabel* footerLabel() const { return m_footer; }

    static QLabel* caption(const QString& text);

private:
    class Box;
    QLabel* m_header;
    Box* m_box;
    QLabel* m_footer;
};

} // namespace quenza
