/*
 * Turns the choices in the form into SortParameters for the range given at construction.
 * setSortKeys() lists the range's columns or rows in sheet order, and sortParameters() turns the
 * chosen positions back into sheet indexes. The two must agree on that order and on the extra
 * first entry of the second and third boxes.
 */
#include "dialogs/sortdialog.h"

#include "sheet/table.h"

SortDialog::SortDialog(const QTableWidgetSelectionRange &range, QWidget *parent)
    : QDialog(parent)
    , m_range(range)
{
    setupUi(this);
    const QSize formSize = size();
    // Switching the orientation toggles both buttons, so the slot can run twice; it starts by
    // clearing the boxes, and the second run gives the same lists.
    connect(sortColumnsRadioButton, &QRadioButton::toggled, this, &SortDialog::setSortKeys);
    connect(sortRowsRadioButton, &QRadioButton::toggled, this, &SortDialog::setSortKeys);
    // The text of the chosen entry is itself the custom order given to the sort, so its wording
    // matters and not just its position.
    customOrderComboBox->addItem(tr("Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday"));
    customOrderComboBox->addItem(tr("January, February, March, April, May, June, July, August, September, "
                                    "October, November, December"));
    customOrderComboBox->addItem(tr("Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten"));
    customOrderComboBox->addItem(tr("First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth"));
    // It may grow, never shrink below the form's size.
    setMinimumSize(formSize);
    resize(formSize);
    // The connections act only on later toggles, so the first filling is done here.
    setSortKeys();
}

SortDialog::~SortDialog() = default;

void SortDialog::setSortKeys()
{
    QComboBox *const keyBoxes[] = {firstKeyComboBox, secondKeyComboBox, thirdKeyComboBox};
    for (QComboBox *box : keyBoxes)
        box->clear();
    // A sort always has a first key.
    secondKeyComboBox->addItem(tr("Non"));
    thirdKeyComboBox->addItem(tr("Non"));

    QStringList names;
    if (sortRowsRadioButton->isChecked()) {
        for (int column = m_range.leftColumn(); column <= m_range.rightColumn(); ++column) {
            QString letters;
            Table::encodeColumn(letters, column);
            names << tr("Column ") + letters;
        }
    } else {
        for (int row = m_range.topRow(); row <= m_range.bottomRow(); ++row)
            names << tr("Row %1").arg(row + 1);
    }
    for (QComboBox *box : keyBoxes)
        box->addItems(names);
}

SortParameters SortDialog::sortParameters() const
{
    const bool sortRows = sortRowsRadioButton->isChecked();
    // Position 0 in the list of names stands for this column or row. With columns 2 to 4 selected,
    // the third entry of the first box gives 2 + 2 = 4.
    const int base = sortRows ? m_range.leftColumn() : m_range.topRow();

    QList<int> keys{firstKeyComboBox->currentIndex() + base};
    QList<bool> ascending{firstKeyOrderComboBox->currentIndex() == 0};
    // The second and third boxes start with "Non": no key.
    const QComboBox *const laterKeys[][2] = {{secondKeyComboBox, secondKeyOrderComboBox},
                                             {thirdKeyComboBox, thirdKeyOrderComboBox}};
    for (const auto &later : laterKeys) {
        if (later[0]->currentIndex() > 0) {
            // "Non" takes position 0, so the first real key is at 1: with a base of 2 it gives 1 -
            // 1 + 2 = 2. Keys and directions are added in pairs to keep their positions matched.
            // If only the third box is set, its key becomes the second in the list.
            keys << later[0]->currentIndex() - 1 + base;
            ascending << (later[1]->currentIndex() == 0);
        }
    }

    const QString customOrder = useCustomOrderCheckBox->isChecked() ? customOrderComboBox->currentText() : QString();
    return SortParameters(m_range, keys, ascending, sortRows ? 0 : 1,
                          caseSensitiveCheckBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive, customOrder);
}
