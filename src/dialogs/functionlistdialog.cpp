/*
 * Holds the formula help as one HTML literal and hands it to the dialog's text box. The compiler
 * joins the entries into a single constant, so the only work at run time is the conversion to a
 * QString. The static helpText() needs no dialog; the constructor calls it once to fill the box.
 */
#include "dialogs/functionlistdialog.h"

namespace {

// Takes string literals only, since the parts are joined by standing side by side. The arguments
// go into the HTML as they are, so a less-than sign or an ampersand in them must be written as an
// entity.
#define PELLICOR_FUNCTION(call, description) "<p><b>" call "</b><br>" description "</p>"
// Joined straight onto the literal before it, which therefore has to end in a space.
#define PELLICOR_RANGES "Each value can be a floating point or a range (e.g. A1:B1)."

// No commas stand between the entries, because together they form one initializer. The list is
// kept by hand in alphabetical order, so a change to the formula functions has to be repeated
// here.
const char HelpText[] =
    PELLICOR_FUNCTION("AVERAGE(value,...)",
                      "This function calculates the average of the given values. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("COLUMN()", "This function returns the column of the cell.")
    PELLICOR_FUNCTION("COS(value)", "This function returns the cosine of the given value in degrees.")
    PELLICOR_FUNCTION("COT(value)", "This function returns the cotangent of the given value in degrees.")
    PELLICOR_FUNCTION("FABS(value)", "This function returns the absolute value of the given floating-point.")
    PELLICOR_FUNCTION("LOG(value)", "This function returns the natural logarithm of the give value.")
    PELLICOR_FUNCTION("LOG10(value)", "This function returns the base-10 logarithm of the given value.")
    PELLICOR_FUNCTION("MAX(value,...)", "This function returns the largest value. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("MEDIAN(value,...)",
                      "This function calculates the median of the given values. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("MIN(value,...)", "This function returns the smallest value. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("MODE(value,...)",
                      "This function calculates the mode of the given values. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("PI()", "This function returns the value of PI.")
    PELLICOR_FUNCTION("POW(value1, value2)",
                      "This function returns the value of value1 raised to the power of value2.")
    PELLICOR_FUNCTION("PRODUCT(value,...)",
                      "This function calculates the product of the given values. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("ROW()", "This function returns the row of the cell.")
    PELLICOR_FUNCTION("SIN(value)", "This function returns the sine of the given value in degrees.")
    PELLICOR_FUNCTION("SQRT(value)",
                      "This function returns the square root of the given value. "
                      "If the value is negative, \"nan\" is returned.")
    PELLICOR_FUNCTION("SUM(value1,...)",
                      "This function calculates the sum of the given values. " PELLICOR_RANGES)
    PELLICOR_FUNCTION("TAN(value)", "This function returns the tangent of the given value in degrees.");

#undef PELLICOR_RANGES
#undef PELLICOR_FUNCTION

} // namespace

FunctionListDialog::FunctionListDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    // textEdit exists only once setupUi() has run.
    textEdit->setHtml(helpText());
}

FunctionListDialog::~FunctionListDialog() = default;

QString FunctionListDialog::helpText()
{
    // Each byte becomes one character, so the literal must stay within Latin-1.
    return QString::fromLatin1(HelpText);
}
