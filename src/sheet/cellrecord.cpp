#include "sheet/cellrecord.h"

#include "sheet/cell.h"

#include <QBrush>
#include <QDataStream>
#include <QFont>

QDataStream &operator<<(QDataStream &stream, const Cell &cell)
{
    // Role 0 is never read here, so writing does not evaluate formulas.
    const QString text = cell.data(Qt::EditRole).toString();
    const qint32 editorType = cell.data(Qt::UserRole).toInt();
    const QFont font = cell.data(Qt::FontRole).value<QFont>();
    const QBrush foreground = cell.data(Qt::ForegroundRole).value<QBrush>();
    const QBrush background = cell.data(Qt::BackgroundRole).value<QBrush>();
    const qint32 alignment = cell.data(Qt::TextAlignmentRole).toInt();

    stream << alignment << background << foreground << font << editorType << text;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, Cell &cell)
{
    qint32 alignment = 0;
    QBrush background;
    QBrush foreground;
    QFont font;
    qint32 editorType = 0;
    QString text;
    stream >> alignment >> background >> foreground >> font >> editorType >> text;

    cell.setData(Qt::TextAlignmentRole, int(alignment));
    cell.setData(Qt::BackgroundRole, background);
    cell.setData(Qt::ForegroundRole, foreground);
    cell.setData(Qt::FontRole, font);
    cell.setData(Qt::UserRole, int(editorType));
    cell.setData(Qt::EditRole, text);
    return stream;
}
