#include "sheet/picturegraphic.h"

#include <QDataStream>
#include <QImageWriter>

namespace {

// The image goes into the record in the stream form of an image: qint32 0 for a null image,
// else qint32 1 and a PNG file. At this quality the PNG writer uses zlib's fast levels: for
// photographs about three times faster than the default, and no larger.
constexpr int PngQuality = 80;

} // namespace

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
    stream << TypeCode;
    if (m_image.isNull()) {
        stream << qint32(0);
        return;
    }
    stream << qint32(1);
    QImageWriter writer(stream.device(), "png");
    writer.setQuality(PngQuality);
    if (!writer.write(m_image))
        stream.setStatus(QDataStream::WriteFailed);
}

void PictureGraphic::loadData(QDataStream &stream)
{
    stream >> m_image;
    fitToContent();
}
