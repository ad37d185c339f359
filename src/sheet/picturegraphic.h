#pragma once

#include "sheet/graphic.h"

#include <QImage>

// The one kind of picture: an image shown at the picture's display size. Type code 0.
class PictureGraphic : public Graphic
{
    Q_OBJECT

public:
    static constexpr qint16 TypeCode = 0;

    PictureGraphic(QWidget *parent, const QImage &image);
    ~PictureGraphic() override;

    QSize sizeHint() const override;
    QSize originalSize() const override;
    void getImage(QImage &image) const override;
    void saveData(QDataStream &stream) const override;
    void loadData(QDataStream &stream) override;

private:
    QImage m_image;
};
