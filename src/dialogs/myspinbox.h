#pragma once

#include <QDoubleSpinBox>

class QRegularExpressionValidator;

// A spin box whose value is always a number of pixels, shown, typed and stepped either in
// pixels or in percent of a 100 % value. It can keep a partner box in proportion to itself.
class MySpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    enum Unit {
        Pixel = 0,
        Percent = 1
    };

    explicit MySpinBox(QWidget *parent = nullptr);
    ~MySpinBox() override;

    // The setters only store their argument.
    void setPartner(MySpinBox *partner);
    void setRatioBase(int ratioBase);
    void setOriginalValue(int originalValue);
    void setUnit(int unit);
    void setKeepAspectRatio(bool keep);

    QValidator::State validate(QString &input, int &position) const override;
    void stepBy(int steps) override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

private slots:
    void syncronizeSpinBoxes();

private:
    // Percent of a 100 % value of 0 means nothing: such a box works in pixels.
    bool inPercent() const;

    MySpinBox *m_partner = nullptr;
    int m_ratioBase = 0;
    int m_originalValue = 0;
    int m_unit = Pixel;
    bool m_keepAspectRatio = false;
    QRegularExpressionValidator *m_validator;
};
