// SPDX-License-Identifier: GPL-3.0-or-later
// rawpicture <picture> <output>: writes a picture as ready pixels (a ".pixels" file) for
// BuiltInPicture, so that the program copies it instead of decoding it on every start. A
// picture may also be one of Qt's own, named by its resource path (":/qt-project.org/...").
#include <QFile>
#include <QImage>
#include <QWidget>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture <picture> <output>\n");
        return 2;
    }
    // Qt's own pictures live in QtWidgets' resources: naming one of its classes keeps the library,
    // and with it those pictures, in the process.
    if (!QWidget::staticMetaObject.className())
        return 1;
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    // The formats the PNG reader gives: opaque pictures as RGB32, the others with their alpha.
    picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                : QImage::Format_RGB32);
    QByteArray data("CVPIXEL1");
    for (const quint32 field : {quint32(picture.width()), quint32(picture.height()),
                                quint32(picture.format()), quint32(picture.bytesPerLine())}) {
        char bytes[4];
        qToLittleEndian(field, bytes);
        data.append(bytes, 4);
    }
    data.append(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
