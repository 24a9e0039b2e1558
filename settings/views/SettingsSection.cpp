#include "settings/views/SettingsSection.h"

#include "ui/PanelStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quenza {

namespace {

constexpr int kRowMinimumHeight = 36;
// Labels before wide controls share one column, so the fields line up.
constexpr int kLabelColumn = 96;

} // namespace

// The rounded box behind the rows; it draws the hairlines itself so they follow which rows are
// shown.
class SettingsSection::Box : public QWidget {
public:
    Box()
    {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }

    void addRow(QWidget* row)
    {
        row->installEventFilter(this);
        m_layout->addWidget(row);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            updateVisibility();
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(PanelStyle::primary(palette(), 0.12), 1));
        painter.setBrush(fill(palette()));
        painter.drawRoundedRect(box, 8, 8);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(PanelStyle::primary(palette(), 0.10), 1));
        bool first = true;
        for (int i = 0; i < m_layout->count(); ++i) {
            QWidget* row = m_layout->itemAt(i)->widget();
            if (!row || row->isHidden())
                continue;
            if (!first)
                painter.drawLine(QPointF(12, row->y()), QPointF(width() - 12, row->y()));
            first = false;
        }
    }

private:
    // The box stands out from the window: the text-field colour where that is lighter (light
    // themes), else a lighter shade of the window, so fields on it still show their own colour.
    static QColor fill(const QPalette& palette)
    {
        const QColor base = palette.color(QPalette::Base);
        const QColor window = palette.color(QPalette::Window);
        return base.lightness() > window.lightness() ? base : window.lighter(125);
    }

    void updateVisibility()
    {
        bool any = false;
        for (int i = 0; i < m_layout->count(); ++i) {
            QWidget* row = m_layout->itemAt(i)->widget();
            any = any || (row && !row->isHidden());
        }
        setVisible(any);
        update();
    }

    QVBoxLayout* m_layout;
};

SettingsSection::SettingsSection(const QString& header, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_header = new QLabel(header);
    m_header->setFont(PanelStyle::font(PanelStyle::TextStyle::headline));
    m_header->setContentsMargins(2, 0, 0, 0);
    m_header->setVisible(!header.isEmpty());
    m_box = new Box;
    m_footer = caption(QString());
    m_footer->setContentsMargins(2, 0, 2, 0);
    m_footer->hide();
    layout->addWidget(m_header);
    layout->addWidget(m_box);
    layout->addWidget(m_footer);
}

QLabel* SettingsSection::caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(PanelStyle::font(PanelStyle::TextStyle::caption));
    PanelStyle::setTextColor(*label, PanelStyle::secondary);
    return label;
}

QWidget* SettingsSection::addRow(const QString& label, QWidget* control, bool expanding)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(12);
    auto* text = new QLabel(label);
    text->setBuddy(control);
    // A long label (as translations have them) wraps instead of pushing its control out of the
    // window.
    text->setWordWrap(true);
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(label);
    if (expanding) {
        text->setMinimumWidth(kLabelColumn);
        layout->addWidget(text);
        layout->addWidget(control, 1);
    } else {
        layout->addWidget(text, 1);
        layout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    row->setMinimumHeight(kRowMinimumHeight);
    m_box->addRow(row);
    return row;
}

QWidget* SettingsSection::addRow(QWidget* content)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(content, 1);
    row->setMinimumHeight(kRowMinimumHeight);
    m_box->addRow(row);
    return row;
}

QWidget* SettingsSection::addButtonRow(QWidget* button)
{
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    layout->addStretch(1);
    return addRow(content);
}

QWidget* SettingsSection::addCaption(const QString& text)
{
    return addRow(caption(text));
}

void SettingsSection::setFooter(const QString& text)
{
    m_footer->setText(text);
    m_footer->setVisible(!text.isEmpty());
}

} // namespace quenza
