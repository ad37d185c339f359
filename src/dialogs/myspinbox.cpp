/*
 * Converts between the stored pixel value and the text shown, and passes changes on to a partner
 * box. inPercent() decides how input is checked, stepped and converted. Finished typing and
 * stepping both end in syncronizeSpinBoxes().
 */
#include "dialogs/myspinbox.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

MySpinBox::MySpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_validator(new QRegularExpressionValidator(this))
{
    setValue(0.0);
    connect(this, &QAbstractSpinBox::editingFinished, this, &MySpinBox::syncronizeSpinBoxes);
}

MySpinBox::~MySpinBox() = default;

void MySpinBox::setPartner(MySpinBox *partner)
{
    m_partner = partner;
}

void MySpinBox::setRatioBase(int ratioBase)
{
    m_ratioBase = ratioBase;
}

void MySpinBox::setOriginalValue(int originalValue)
{
    m_originalValue = originalValue;
}

void MySpinBox::setUnit(int unit)
{
    m_unit = unit;
}

void MySpinBox::setKeepAspectRatio(bool keep)
{
    m_keepAspectRatio = keep;
}

bool MySpinBox::inPercent() const
{
    return m_unit == Percent && m_originalValue > 0;
}

QValidator::State MySpinBox::validate(QString &input, int &position) const
{
    // Whole pixels from 1; percent from 1 with at most two decimals.
    static const QRegularExpression pixels(QStringLiteral("[1-9][0-9]{0,}"));
    static const QRegularExpression percent(QStringLiteral("[1-9][0-9]{0,}\\.{0,1}[0-9]{0,2}"));
    m_validator->setRegularExpression(inPercent() ? percent : pixels);
    return m_validator->validate(input, position);
}

void MySpinBox::stepBy(int steps)
{
    // One step is one percent of the 100 % value: 2 pixels when that is 200.
    if (inPercent())
        setValue(value() + (steps * m_originalValue) / 100.0);
    else
        setValue(value() + steps * singleStep());
    // Stepping does not emit editingFinished, so the partner has to be updated here.
    syncronizeSpinBoxes();
}

double MySpinBox::valueFromText(const QString &text) const
{
    // Typing 50 with a 100 % value of 200 gives 100 pixels.
    if (inPercent())
        return text.toDouble() * m_originalValue / 100.0;
    return text.toDouble();
}

QString MySpinBox::textFromValue(double value) const
{
    if (inPercent())
        return QString::number(value * 100.0 / m_originalValue, 'g', 6);
    // A fraction left over from percent entry is hidden here but stays in the value.
    return QString::number(int(value));
}

void MySpinBox::syncronizeSpinBoxes()
{
    // With bases 200 and 100, a value of 300 sets the partner to 150. setValue() does not emit
    // editingFinished, so the partner does not write back. The test for a positive base also
    // prevents a division by zero.
    if (m_keepAspectRatio && m_partner && m_ratioBase > 0)
        m_partner->setValue(value() / m_ratioBase * m_partner->m_ratioBase);
}
