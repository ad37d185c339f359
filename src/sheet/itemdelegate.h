#pragma once

#include <QItemDelegate>

// The sheet's cell editor: picks the editor by the cell's data format and never writes a
// committed edit itself; it only reports the change through dataChangedSignal.
class ItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    ItemDelegate(QAbstractItemDelegate *defaultDelegate, QObject *parent = nullptr);
    ~ItemDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

signals:
    void dataChangedSignal(int row, int column, QString &oldText, QString &newText);

private:
    QAbstractItemDelegate *m_defaultDelegate;
};
