/*
 * Ties two spin boxes that hold pixel values to the options for proportion, unit and original
 * size. Each spin box does its own conversion and updates its partner; the slots here switch the
 * modes and reset the ratio bases. The original size serves both as the 100 % value and as the
 * first ratio base. selectedSize() gives pixels whatever unit is shown.
 */
#include "dialogs/graphicpropertiesdialog.h"

GraphicPropertiesDialog::GraphicPropertiesDialog(const QSize &originalSize, const QSize &currentSize,
                                                 QWidget *parent)
    : QDialog(parent)
    , m_originalSize(originalSize)
{
    setupUi(this);
    connect(keepAspectRatioCheckBox, &QCheckBox::stateChanged, this, &GraphicPropertiesDialog::keepAspectRatioSlot);
    connect(originalSizeCheckBox, &QCheckBox::stateChanged, this, &GraphicPropertiesDialog::originalSizeSlot);
    connect(unitComboBox, &QComboBox::currentIndexChanged, this, &GraphicPropertiesDialog::unitChangedSlot);

    widthSpinBox->setRatioBase(originalSize.width());
    widthSpinBox->setOriginalValue(originalSize.width());
    widthSpinBox->setPartner(heightSpinBox);
    heightSpinBox->setPartner(widthSpinBox);
    heightSpinBox->setRatioBase(originalSize.height());
    heightSpinBox->setOriginalValue(originalSize.height());

    widthSpinBox->setValue(currentSize.width());
    heightSpinBox->setValue(currentSize.height());
}

GraphicPropertiesDialog::~GraphicPropertiesDialog() = default;

QSize GraphicPropertiesDialog::selectedSize() const
{
    if (originalSizeCheckBox->isChecked())
        return m_originalSize;
    // Fractions are cut off: 33 % of 50 pixels is 16.5 and gives 16.
    return QSize(int(widthSpinBox->value()), int(heightSpinBox->value()));
}

// The proportion kept is the one shown when the box is checked.
void GraphicPropertiesDialog::keepAspectRatioSlot(int state)
{
    const bool keep = state == Qt::Checked;
    widthSpinBox->setKeepAspectRatio(keep);
    heightSpinBox->setKeepAspectRatio(keep);
    // With 200 x 100 shown when the box is checked, a later width of 300 gives a height of 300 /
    // 200 * 100 = 150. Unchecking leaves the bases alone, as they are not used then.
    if (keep) {
        widthSpinBox->setRatioBase(int(widthSpinBox->value()));
        heightSpinBox->setRatioBase(int(heightSpinBox->value()));
    }
}

void GraphicPropertiesDialog::originalSizeSlot(int state)
{
    // Disabled spin boxes keep their values, so unchecking the box brings the entered size back
    // into use.
    const bool enabled = state != Qt::Checked;
    widthSpinBox->setEnabled(enabled);
    heightSpinBox->setEnabled(enabled);
    unitComboBox->setEnabled(enabled);
}

// The values stay in pixels; setting each box to its own value shows it in the new unit.
void GraphicPropertiesDialog::unitChangedSlot(int index)
{
    const int unit = index == 0 ? MySpinBox::Pixel : MySpinBox::Percent;
    for (MySpinBox *box : {widthSpinBox, heightSpinBox}) {
        box->setUnit(unit);
        box->setValue(box->value());
    }
}
