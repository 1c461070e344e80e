// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled in as ready pixels: the same picture as the PNG they were made from, and
// pixel data that is not whole refused rather than drawn from.
#include "ui/BuiltInPicture.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// The folder of each picture's resources, and its name.
const char *const kPixelPictures[][2] = {
    {"ui", "main-background"},  {"ui", "icon"},
    {"ui", "pointer"},          {"ui", "close"},
    {"shell", "credits"},       {"shell", "localtime"},
    {"shell", "gameoptions"},   {"shell", "menu-schedule"},
    {"shell", "menu-teams"},    {"shell", "menu-stadiums"},
    {"shell", "menu-players"},  {"shell", "menu-history"},
    {"shell", "menu-referees"}, {"shell", "menu-stuff"},
    {"shell", "menu-today"},    {"shell", "menu-web"},
};

QByteArray pixelsOf(quint32 width, quint32 height, quint32 format, quint32 lineBytes,
                    qsizetype dataBytes)
{
    QByteArray data("CVPIXEL1");
    for (const quint32 value : {width, height, format, lineBytes}) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        data.append(bytes, 4);
    }
    for (qsizetype i = 0; i < dataBytes; ++i)
        data.append(char(i * 7));
    return data;
}

} // namespace

class tst_BuiltInPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pixelsMatchTheirPicture_data();
    void pixelsMatchTheirPicture();
    void pictureWithoutPixelsReadsAsBefore();
    void brokenPixelsRefused_data();
    void brokenPixelsRefused();
};

void tst_BuiltInPicture::initTestCase()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(ui);
}

// A converter that drops the alpha, swaps channels or shifts lines shows a different window.
void tst_BuiltInPicture::pixelsMatchTheirPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("pixels");
    for (const auto &[folder, name] : kPixelPictures) {
        const QString art = QStringLiteral(":/%1/art/").arg(QLatin1String(folder));
        QTest::newRow(name) << art + QLatin1String(name) + QStringLiteral(".png")
                            << art + QLatin1String(name) + QStringLiteral(".pixels");
    }
    const QString art = QStringLiteral(":/ui/art/");
    // The calendar's arrows, made from Qt's own pictures.
    for (const char *arrow : {"left-16", "left-32", "right-16", "right-32"}) {
        QTest::newRow(arrow) << QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
                                    QLatin1String(arrow) + QStringLiteral(".png")
                             << art + QStringLiteral("arrow-") + QLatin1String(arrow) +
                                    QStringLiteral(".pixels");
    }
}

void tst_BuiltInPicture::pixelsMatchTheirPicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, pixels);
    // Without the pixels every start would decode the picture again.
    QVERIFY(QFile::exists(pixels));
    const QImage ready = BuiltInPicture::image(pixels);
    const QImage decoded(picture);
    QVERIFY(!decoded.isNull());
    QCOMPARE(ready.format(), decoded.format());
    QCOMPARE(ready, decoded);
    // Asked for by the picture's own name, the program gets the same.
    QCOMPARE(BuiltInPicture::image(picture), decoded);
}

// Pictures with no pixels made for them are still read from their PNG.
void tst_BuiltInPicture::pictureWithoutPixelsReadsAsBefore()
{
    const QString png = QStringLiteral(":/ui/art/stage-background.png");
    QVERIFY(!QFile::exists(QStringLiteral(":/ui/art/stage-background.pixels")));
    const QImage decoded(png);
    QVERIFY(!decoded.isNull());
    QCOMPARE(BuiltInPicture::image(png), decoded);
    QVERIFY(BuiltInPicture::image(QStringLiteral(":/ui/art/nothing.png")).isNull());
}

// A header that promises more than the data holds would read past its end.
void tst_BuiltInPicture::brokenPixelsRefused_data()
{
    QTest::addColumn<QByteArray>("pixels");
    QTest::addColumn<bool>("valid");
    const quint32 rgb32 = QImage::Format_RGB32;
    QTest::newRow("whole") << pixelsOf(3, 2, rgb32, 12, 24) << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("header only") << pixelsOf(3, 2, rgb32, 12, 0) << false;
    QTest::newRow("one byte short") << pixelsOf(3, 2, rgb32, 12, 23) << false;
    QTest::newRow("one byte over") << pixelsOf(3, 2, rgb32, 12, 25) << false;
    QTest::newRow("line too short") << pixelsOf(3, 2, rgb32, 8, 16) << false;
    QTest::newRow("no width") << pixelsOf(0, 2, rgb32, 0, 0) << false;
    QTest::newRow("huge") << pixelsOf(0x40000000, 1, rgb32, 0, 0) << false;
    QTest::newRow("other format") << pixelsOf(3, 2, QImage::Format_RGB888, 12, 24) << false;
    QByteArray wrongMagic = pixelsOf(3, 2, rgb32, 12, 24);
    wrongMagic[0] = 'X';
    QTest::newRow("wrong magic") << wrongMagic << false;
}

void tst_BuiltInPicture::brokenPixelsRefused()
{
    QFETCH(QByteArray, pixels);
    QFETCH(bool, valid);
    pixels.detach(); // the only holder of its bytes, so that clearing them below is seen
    const QImage image = BuiltInPicture::fromPixels(pixels);
    QCOMPARE(!image.isNull(), valid);
    if (!valid)
        return;
    QCOMPARE(image.size(), QSize(3, 2));
    // Bytes 4 to 7 of the lines, 28 35 42 49, little-endian, the top byte made opaque.
    QCOMPARE(image.pixel(1, 0), 0xff2a231cu);
    // The image owns its pixels: the data it came from may go.
    pixels.fill('\0');
    QCOMPARE(image.pixel(1, 0), 0xff2a231cu);
}

QTEST_MAIN(tst_BuiltInPicture)
#include "tst_builtinpicture.moc"
