/*
 * Serves a flat, read-only list of template rows to Qt's views, with data() and flags() both
 * relying on isRow() to turn away foreign or outdated indexes, and setRows() as the only way the
 * content changes.
 */
#include "templatelistmodel.h"

#include "common/texts.h"


TemplateListModel::TemplateListModel(QObject *parent) : QAbstractListModel(parent)
{
}

bool TemplateListModel::isRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() < m_rows.size();
}

int TemplateListModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children, so a valid parent counts 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TemplateListModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return QVariant();
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Texts::shownName(r.name);
    case NameRole:
        return r.name;
    case CommentRole:
        return r.comment;
    case ValueRole:
        return r.value;
    default:
        return QVariant();
    }
}

Qt::ItemFlags TemplateListModel::flags(const QModelIndex &index) const
{
    if (!isRow(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> TemplateListModel::roleNames() const
{
    // Starts from the base names so that Qt's standard roles keep theirs.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "name");
    names.insert(CommentRole, "comment");
    names.insert(ValueRole, "value");
    return names;
}

void TemplateListModel::setRows(QList<Row> rows)
{
    // The reset makes views drop their selection and current row, so the panel selects the chosen
    // row again after filling a list.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}
