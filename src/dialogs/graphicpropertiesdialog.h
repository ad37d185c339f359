#pragma once

#include "ui_graphicpropertiesdialog.h"

#include <QDialog>
#include <QSize>

// Sets the size of one picture: width and height in pixels or in percent of the original
// size, optionally in the proportion shown when "Keep aspect ratio" is checked, or simply
// the original size. Callers read selectedSize() after the dialog was accepted.
class GraphicPropertiesDialog : public QDialog, public Ui::GraphicPropertiesDialog
{
    Q_OBJECT

public:
    GraphicPropertiesDialog(const QSize &originalSize, const QSize &currentSize, QWidget *parent);
    ~GraphicPropertiesDialog() override;

    QSize selectedSize() const;

private slots:
    void keepAspectRatioSlot(int state);
    void originalSizeSlot(int state);
    void unitChangedSlot(int index);

private:
    QSize m_originalSize;
};
