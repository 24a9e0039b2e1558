#include "settings/views/GlossaryTermDelegate.h"

#include "settings/views/GlossaryTermsModel.h"
#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QPainter>

#include <algorithm>

namespace quenza {

namespace {

// Where a control of `size` goes in a row's band: at `left`, centred vertically.
QPoint centred(const QRect& band, QSize size, int left)
{
    return {left, band.top() + (band.height() - size.height()) / 2};
}

// Draws a control that is never shown at `at`, through an image of its own: a painter busy on
// the view cannot take a widget's painting directly.
void drawStamp(QPainter* painter, QWidget& stamp, QPoint at)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap image(stamp.size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    stamp.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    painter->drawPixmap(at, image);
}

} // namespace

GlossaryTermDelegate::GlossaryTermDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_removeStamp(PanelSymbol::trash)
{
    m_removeStamp.setColor(PanelStyle::red());
}

int GlossaryTermDelegate::controlHeight() const
{
    return std::max(m_fieldStamp.sizeHint().height(), m_removeStamp.sizeHint().height());
}

QRect GlossaryTermDelegate::controlRect(const QRect& cell) const
{
    return {cell.left(), cell.top(), cell.width(), controlHeight()};
}

int GlossaryTermDelegate::columnWidth(int column) const
{
    switch (column) {
    case GlossaryTermsModel::arrowColumn:
        return kArrowSize.width() + 2 * kSpacing;
    case GlossaryTermsModel::removeColumn:
        return kSpacing + m_removeStamp.sizeHint().width();
    default:
        return m_fieldStamp.sizeHint().width();
    }
}

QSize GlossaryTermDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return {columnWidth(index.column()), controlHeight() + kSpacing};
}

void GlossaryTermDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const QRect band = controlRect(option.rect);
    switch (index.column()) {
    case GlossaryTermsModel::zhColumn:
    case GlossaryTermsModel::jaColumn: {
        m_fieldStamp.setPalette(option.palette);
        m_fieldStamp.setFont(option.font);
        m_fieldStamp.setText(index.data(Qt::DisplayRole).toString());
        m_fieldStamp.setPlaceholderText(index.data(GlossaryTermsModel::kPlaceholderRole).toString());
        m_fieldStamp.setCursorPosition(0);
        m_fieldStamp.resize(band.width(), m_fieldStamp.sizeHint().height());
        drawStamp(painter, m_fieldStamp, centred(band, m_fieldStamp.size(), band.left()));
        break;
    }
    case GlossaryTermsModel::arrowColumn: {
        // The arrow's cell is disabled only so that the keyboard passes it by; it is drawn in the
        // colours of the fields beside it.
        QPalette palette = option.palette;
        palette.setCurrentColorGroup(QPalette::Active);
        const QPixmap arrow =
            PanelIcon::icon(PanelSymbol::arrowLeftArrowRight, PanelStyle::tertiary(palette), kArrowSize)
                .pixmap(kArrowSize, painter->device()->devicePixelRatioF());
        painter->drawPixmap(centred(band, kArrowSize, band.left() + (band.width() - kArrowSize.width()) / 2),
                            arrow);
        break;
    }
    case GlossaryTermsModel::removeColumn: {
        m_removeStamp.setPalette(option.palette);
        m_removeStamp.setActive(option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus));
        const QSize size = m_removeStamp.sizeHint();
        m_removeStamp.resize(size);
        drawStamp(painter, m_removeStamp, centred(band, size, band.left() + band.width() - size.width()));
        break;
    }
    default:
        break;
    }
}

QWidget* GlossaryTermDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const
{
    auto* field = new QLineEdit(parent);
    const QString name = index.data(GlossaryTermsModel::kPlaceholderRole).toString();
    field->setPlaceholderText(name);
    field->setAccessibleName(name);
    auto* self = const_cast<GlossaryTermDelegate*>(this);
    connect(field, &QLineEdit::textEdited, self, [self, field] { emit self->commitData(field); });
    return field;
}

void GlossaryTermDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The editor's own keystroke comes back from the store: the text, the cursor and the undo
    // steps stay as they are.
    auto* field = qobject_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (field && field->text() != text)
        field->setText(text);
}

void GlossaryTermDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        model->setData(index, field->text(), Qt::EditRole);
}

void GlossaryTermDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    const QRect band = controlRect(option.rect);
    const QSize size(band.width(), editor->sizeHint().height());
    editor->setGeometry(QRect(centred(band, size, band.left()), size));
}

} // namespace quenza
