#include "sheet/picturegraphic.h"

#include <QDataStream>

PictureGraphic::PictureGraphic(QWidget *parent, const QImage &image)
    : Graphic(parent)
    , m_image(image)
{
    fitToContent();
}

PictureGraphic::~PictureGraphic() = default;

QSize PictureGraphic::sizeHint() const
{
    return m_image.size();
}

QSize PictureGraphic::originalSize() const
{
    return m_image.size();
}

void PictureGraphic::getImage(QImage &image) const
{
    image = m_image;
}

void PictureGraphic::saveData(QDataStream &stream) const
{
    stream << TypeCode << m_image;
}

void PictureGraphic::loadData(QDataStream &stream)
{
    stream >> m_image;
    fitToContent();
}
