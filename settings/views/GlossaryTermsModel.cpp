#include "settings/views/GlossaryTermsModel.h"

#include "settings/GlossaryStore.h"

#include <algorithm>

namespace quenza {

GlossaryTermsModel::GlossaryTermsModel(GlossaryStore& store, Labels labels, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_labels(std::move(labels)), m_terms(store.terms())
{
    connect(&store, &GlossaryStore::termsChanged, this, &GlossaryTermsModel::followTerms);
}

int GlossaryTermsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_terms.size());
}

int GlossaryTermsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant GlossaryTermsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const GlossaryTerm& term = m_terms[index.row()];
    const bool zh = index.column() == zhColumn;
    switch (index.column()) {
    case zhColumn:
    case jaColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return zh ? term.zh : term.ja;
        if (role == kPlaceholderRole || role == Qt::AccessibleTextRole)
            return zh ? m_labels.zh : m_labels.ja;
        return {};
    case removeColumn:
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return m_labels.remove;
        return {};
    default:
        return {};
    }
}

bool GlossaryTermsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (index.column() != zhColumn && index.column() != jaColumn))
        return false;
    QList<GlossaryTerm> terms = m_store.terms();
    if (index.row() >= terms.size())
        return false;
    QString& field = index.column() == zhColumn ? terms[index.row()].zh : terms[index.row()].ja;
    const QString text = value.toString();
    // A closing editor hands back what its keystrokes already saved.
    if (field == text)
        return true;
    field = text;
    m_store.setTerms(terms);
    return true;
}

Qt::ItemFlags GlossaryTermsModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    switch (index.column()) {
    case zhColumn:
    case jaColumn:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    case removeColumn:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    default:
        // The arrow is a picture between the fields, never a stop of the keyboard.
        return Qt::NoItemFlags;
    }
}

void GlossaryTermsModel::removeTerm(int row)
{
    if (row >= 0 && row < m_terms.size())
        m_store.removeGlossaryTerm(m_terms[row].id);
}

void GlossaryTermsModel::followTerms()
{
    const QList<GlossaryTerm>& terms = m_store.terms();
    const qsizetype oldCount = m_terms.size();
    const qsizetype newCount = terms.size();
    const qsizetype shorter = std::min(oldCount, newCount);
    // The rows that kept their pair: a run at the start and a run at the end, matched by id.
    qsizetype head = 0;
    while (head < shorter && m_terms[head].id == terms[head].id)
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && m_terms[oldCount - 1 - tail].id == terms[newCount - 1 - tail].id)
        ++tail;

    // Of those, the rows (counted in the new list) whose texts changed.
    qsizetype firstEdited = newCount;
    qsizetype lastEdited = -1;
    const auto note = [&](qsizetype oldRow, qsizetype newRow) {
        if (m_terms[oldRow] != terms[newRow]) {
            firstEdited = std::min(firstEdited, newRow);
            lastEdited = std::max(lastEdited, newRow);
        }
    };
    for (qsizetype row = 0; row < head; ++row)
        note(row, row);
    for (qsizetype back = 0; back < tail; ++back)
        note(oldCount - 1 - back, newCount - 1 - back);

    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    if (removed > 0) {
        beginRemoveRows({}, static_cast<int>(head), static_cast<int>(head + removed - 1));
        m_terms.remove(head, removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, static_cast<int>(head), static_cast<int>(head + inserted - 1));
        m_terms = terms;
        endInsertRows();
    }
    m_terms = terms;
    if (lastEdited >= 0)
        emit dataChanged(index(static_cast<int>(firstEdited), zhColumn),
                         index(static_cast<int>(lastEdited), jaColumn));
}

} // namespace quenza
