#include "panel/PanelErrorState.h"

#include "ui/IconLabelRow.h"
#include "ui/PanelStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenza {

PanelErrorState::PanelErrorState(const QString& message, std::function<void()> retry, QWidget* parent)
    : QWidget(parent), m_message(new QLabel(this)), m_retry(new QPushButton(tr("重试"), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_message->setFont(PanelStyle::font(PanelStyle::TextStyle::callout));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addLayout(new IconLabelRow(this, PanelSymbol::warningTriangleFill, PanelStyle::orange(),
                                       QSize(14, 14), m_message, Qt::AlignTop));

    m_retry->setAutoDefault(false);
    connect(m_retry, &QPushButton::clicked, this, [retry = std::move(retry)] {
        if (retry)
            retry();
    });
    column->addWidget(m_retry, 0, Qt::AlignLeft);
    setMessage(message);
}

void PanelErrorState::setMessage(const QString& message)
{
    m_message->setText(message);
}

QString PanelErrorState::message() const
{
    return m_message->text();
}

} // namespace quenza
