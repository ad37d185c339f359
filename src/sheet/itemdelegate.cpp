#include "sheet/itemdelegate.h"

#include "sheet/cell.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimeEdit>
#include <QToolTip>

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");
const QString TimeShownFormat = QStringLiteral("h:mm:ss");
const QString TimeStoredFormat = QStringLiteral("hh:mm:ss");

QString enteredText(const QModelIndex &index)
{
    return index.data(Qt::EditRole).toString();
}

} // namespace

ItemDelegate::ItemDelegate(QAbstractItemDelegate *defaultDelegate, QObject *parent)
    : QItemDelegate(parent)
    , m_defaultDelegate(defaultDelegate)
{
}

ItemDelegate::~ItemDelegate() = default;

QWidget *ItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = nullptr;
    switch (index.data(Qt::UserRole).toInt()) {
    case TextLineEditor:
        return m_defaultDelegate->createEditor(parent, option, index);
    case DateEditor: {
        QDateEdit *dateEdit = new QDateEdit(parent);
        dateEdit->setDisplayFormat(DateFormat);
        dateEdit->setCalendarPopup(true);
        editor = dateEdit;
        break;
    }
    case TimeEditor: {
        QTimeEdit *timeEdit = new QTimeEdit(parent);
        timeEdit->setDisplayFormat(TimeShownFormat);
        editor = timeEdit;
        break;
    }
    case IntegerEditor: {
        QSpinBox *spinBox = new QSpinBox(parent);
        // Numbers are written as the formula engine reads them, whatever the desktop's locale.
        spinBox->setLocale(QLocale::c());
        spinBox->setRange(-9999999, 9999999);
        editor = spinBox;
        break;
    }
    case DecimalEditor: {
        QDoubleSpinBox *spinBox = new QDoubleSpinBox(parent);
        spinBox->setLocale(QLocale::c());
        spinBox->setRange(-9999999.9999999, 9999999.9999999);
        spinBox->setDecimals(3);
        spinBox->setSingleStep(0.1);
        editor = spinBox;
        break;
    }
    default:
        editor = new QLineEdit(parent);
        break;
    }
    editor->installEventFilter(const_cast<ItemDelegate *>(this));
    return editor;
}

// The editor's own kind decides how it is loaded and read: the cell's data format can change
// while its editor is open, and the open editor stays what it was.
void ItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = enteredText(index);
    if (QDateEdit *dateEdit = qobject_cast<QDateEdit *>(editor))
        dateEdit->setDate(QDate::fromString(text, DateFormat));
    else if (QTimeEdit *timeEdit = qobject_cast<QTimeEdit *>(editor))
        timeEdit->setTime(QTime::fromString(text, TimeShownFormat));
    else if (QSpinBox *spinBox = qobject_cast<QSpinBox *>(editor))
        spinBox->setValue(text.toInt());
    else if (QDoubleSpinBox *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
        spinBox->setValue(text.toDouble());
    else if (QLineEdit *lineEdit = qobject_cast<QLineEdit *>(editor))
        lineEdit->setText(text);
    else
        m_defaultDelegate->setEditorData(editor, index);
}

void ItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    QString oldText = model->data(index, Qt::EditRole).toString();
    QString newText;
    if (QDateEdit *dateEdit = qobject_cast<QDateEdit *>(editor))
        newText = dateEdit->date().toString(DateFormat);
    else if (QTimeEdit *timeEdit = qobject_cast<QTimeEdit *>(editor))
        newText = timeEdit->time().toString(TimeStoredFormat);
    else if (QAbstractSpinBox *spinBox = qobject_cast<QAbstractSpinBox *>(editor)) {
        // Settle half-typed input ("2.5", "-") into the value the box holds, as its own
        // Return and focus handling would, so the text always reads back as that number.
        spinBox->interpretText();
        newText = spinBox->text();
    }
    else if (QLineEdit *lineEdit = qobject_cast<QLineEdit *>(editor))
        newText = lineEdit->text();
    else
        return; // an editor of no known kind: nothing can be read from it

    if (oldText != newText)
        emit const_cast<ItemDelegate *>(this)->dataChangedSignal(index.row(), index.column(), oldText, newText);
}

// A cell's tooltip is its shown value, which is whatever the user typed: never render it as markup.
bool ItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QItemDelegate::helpEvent(event, view, option, index);

    QString tip = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    if (Qt::mightBeRichText(tip))
        tip = QStringLiteral("<p style=\"white-space:pre\">") + tip.toHtmlEscaped() + QStringLiteral("</p>");
    QRect rect;
    if (index.isValid()) {
        const QRect r = view->visualRect(index);
        rect = QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QToolTip::showText(event->globalPos(), tip, view, rect);
    event->setAccepted(!tip.isEmpty());
    return true;
}
