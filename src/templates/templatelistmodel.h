#pragma once
// A list of templates as the views show it: the templates panel's two lists and the template
// boxes of the composer's tabs. One row a template: its name, the comment shown below it (CEAP
// templates) and what using it needs, which the list's owner puts in and takes back.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

class TemplateListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // the name as it is stored (Qt::DisplayRole: as a list shows it)
        CommentRole,
        ValueRole, // the owner's data of the template
    };

    struct Row {
        QString name;
        QString comment;
        QVariant value;
    };

    explicit TemplateListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row.
    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }
    const Row &row(int r) const { return m_rows.at(r); }

private:
    bool isRow(const QModelIndex &index) const;

    QList<Row> m_rows;
};
