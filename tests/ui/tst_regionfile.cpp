// SPDX-License-Identifier: GPL-3.0-or-later
// The outline scan, the region file and the shaping of a window from them.
#include "ui/RegionFile.h"
#include "ui/RegionScan.h"
#include "ui/clsTransForm.h"

#include "ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>

using Runs = QList<TransparentRun>;
Q_DECLARE_METATYPE(TransparentRun)

namespace {

// A window picture as the program's skins are: a rounded panel on black.
QImage roundedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 90, 160));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(3, 3, -3, -3), 40, 40);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), 20, 12); // a hole
    return image;
}

// The outline the plain way: the window rectangle minus each run, one at a time.
QRegion subtractRuns(QSize area, const Runs &runs)
{
    QRegion region(QRect(QPoint(0, 0), area));
    for (const TransparentRun &run : runs)
        region -= QRect(run.first, run.y, run.last - run.first + 1, 1);
    return region;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray rect(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    return u32(quint32(left)) + u32(quint32(top)) + u32(quint32(right)) + u32(quint32(bottom));
}

QByteArray header(quint32 count, quint32 rectangleBytes, const QByteArray &bounds,
                  quint32 size = 32, quint32 type = 1)
{
    return u32(size) + u32(type) + u32(count) + u32(rectangleBytes) + bounds;
}

// Black dots on diagonals: thousands of rectangles, an outline file far larger than a write
// buffer.
QImage dottedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = y % 7; x < size.width(); x += 7)
            image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_RegionFile : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchMount::enterPrivateNamespace(); }

private Q_SLOTS:
    void runsOfARow_data();
    void runsOfARow();
    void outlineMatchesPlainSubtraction_data();
    void outlineMatchesPlainSubtraction();
    void fileLayout();
    void roundTrip();
    void malformedFiles_data();
    void malformedFiles();
    void acceptedVariants_data();
    void acceptedVariants();
    void firstOpeningSavesSecondLoads();
    void existingFileIsNeverRewritten();
    void malformedFileLeavesWindowRectangular_data();
    void malformedFileLeavesWindowRectangular();
    void unwritableFolderStillShapesThisOpening();
    void savingOnAFaultyDisk_data();
    void savingOnAFaultyDisk();
    void missingTargetFails();
    void nothingToKeepSavesNothing_data();
    void nothingToKeepSavesNothing();
    void alwaysOnTopKeepsPositionAndSize();

private:
    QTemporaryDir m_dir;
};

// The scan must split, close at the edge, compare exactly and skip see-through pixels.
void tst_RegionFile::runsOfARow_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<Runs>("expected");

    const int w = 40;
    QImage split(w, 2, QImage::Format_RGB32);
    split.fill(Qt::white);
    for (int x = 0; x < w; ++x) {
        if (x <= 9 || x >= 20)
            split.setPixel(x, 1, qRgb(0, 0, 0));
    }
    QTest::newRow("0-9 and 20-W-1")
        << split << QSize(w, 2) << qRgb(0, 0, 0) << Runs{{1, 0, 9}, {1, 20, w - 1}};

    QImage nearly(w, 1, QImage::Format_RGB32);
    nearly.fill(qRgb(1, 1, 1));
    QTest::newRow("nearly black is kept") << nearly << QSize(w, 1) << qRgb(0, 0, 0) << Runs{};

    QImage red(5, 1, QImage::Format_RGB32);
    red.fill(Qt::white);
    red.setPixel(1, 0, qRgb(255, 0, 0));
    red.setPixel(2, 0, qRgb(255, 0, 0));
    QTest::newRow("another colour") << red << QSize(5, 1) << qRgb(255, 0, 0) << Runs{{0, 1, 2}};

    QImage alpha(4, 1, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 0, 0, 255));
    alpha.setPixel(2, 0, qRgba(0, 0, 0, 0));
    QTest::newRow("see-through black is not cut")
        << alpha << QSize(4, 1) << qRgb(0, 0, 0) << Runs{{0, 0, 1}, {0, 3, 3}};

    QImage indexed(4, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(9, 9, 9)});
    indexed.fill(1);
    indexed.setPixel(3, 0, 0);
    QTest::newRow("palette picture") << indexed << QSize(4, 1) << qRgb(0, 0, 0) << Runs{{0, 3, 3}};

    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    QTest::newRow("window smaller than picture")
        << black << QSize(3, 2) << qRgb(0, 0, 0) << Runs{{0, 0, 2}, {1, 0, 2}};
    QTest::newRow("window larger than picture")
        << black.copy(0, 0, 2, 1) << QSize(6, 3) << qRgb(0, 0, 0) << Runs{{0, 0, 1}};
}

void tst_RegionFile::runsOfARow()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, area);
    QFETCH(QRgb, colour);
    QFETCH(Runs, expected);
    QCOMPARE(RegionScan::findRuns(picture, colour, area), expected);
}

// The fast band builder must give exactly QRegion's own rectangles, or files would differ.
void tst_RegionFile::outlineMatchesPlainSubtraction_data()
{
    QTest::addColumn<QImage>("picture");

    QTest::newRow("rounded window") << roundedPicture(QSize(500, 301));
    QImage noise(37, 23, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            noise.setPixel(x, y, (seed >> 16) % 3 ? qRgb(0, 0, 0) : qRgb(200, 0, 0));
        }
    }
    QTest::newRow("noise") << noise;
    QImage stripes(16, 16, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    for (int y = 4; y < 12; ++y)
        stripes.setPixel(7, y, qRgb(0, 0, 0));
    QTest::newRow("equal rows merge") << stripes;
    QImage allBlack(8, 8, QImage::Format_RGB32);
    allBlack.fill(Qt::black);
    QTest::newRow("nothing left") << allBlack;
}

void tst_RegionFile::outlineMatchesPlainSubtraction()
{
    QFETCH(QImage, picture);
    const Runs runs = RegionScan::findRuns(picture, qRgb(0, 0, 0), picture.size());
    const QRegion fast = RegionScan::outline(picture.size(), runs);
    const QRegion plain = subtractRuns(picture.size(), runs);
    QCOMPARE(fast, plain);
    QCOMPARE(QList<QRect>(fast.begin(), fast.end()), QList<QRect>(plain.begin(), plain.end()));
    QCOMPARE(RegionFile::encode(fast), RegionFile::encode(plain));
}

// Header, bounding rectangle and exclusive corners, little-endian, nothing more.
void tst_RegionFile::fileLayout()
{
    QRegion region(QRect(0, 0, 10, 2));
    region -= QRect(3, 1, 2, 1);
    QCOMPARE(region.rectCount(), 3);
    const QByteArray data = RegionFile::encode(region);
    QCOMPARE(data.size(), 32 + 16 * 3);
    QCOMPARE(data, header(3, 48, rect(0, 0, 10, 2)) + rect(0, 0, 10, 1) + rect(0, 1, 3, 2) +
                       rect(5, 1, 10, 2));
}

// What is written must read back as the very same outline.
void tst_RegionFile::roundTrip()
{
    const QImage picture = roundedPicture(QSize(500, 301));
    const QRegion outline =
        RegionScan::outline(picture.size(), RegionScan::findRuns(picture, 0, picture.size()));
    const QByteArray data = RegionFile::encode(outline);
    QCOMPARE(data.size(), 32 + 16 * outline.rectCount());
    const Result<QRegion> back = RegionFile::decode(data, picture.size());
    QVERIFY2(back.ok(), qPrintable(back.error()));
    QCOMPARE(back.value(), outline);
}

// Damaged or foreign files are refused rather than shaping the window wrongly.
void tst_RegionFile::malformedFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray bounds = rect(0, 0, 10, 10);
    const QByteArray one = rect(0, 0, 10, 10);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short header") << header(1, 16, bounds).left(31);
    QTest::newRow("header only, count 1") << header(1, 16, bounds);
    QTest::newRow("header size 40") << header(1, 16, bounds, 40) + one;
    QTest::newRow("region type 2") << header(1, 16, bounds, 32, 2) + one;
    QTest::newRow("count above size") << header(2, 32, bounds) + one;
    QTest::newRow("count below size") << header(1, 16, bounds) + one + one;
    QTest::newRow("trailing byte") << header(1, 16, bounds) + one + "x";
    QTest::newRow("rectangle bytes wrong") << header(1, 12, bounds) + one;
    QTest::newRow("huge count") << header(0xffffffffu, 0, bounds) + one;
    QTest::newRow("count zero") << header(0, 0, rect(0, 0, 0, 0));
    QTest::newRow("inverted rectangle") << header(1, 16, bounds) + rect(10, 0, 0, 10);
    QTest::newRow("upside-down rectangle") << header(1, 16, bounds) + rect(0, 10, 10, 0);
    QTest::newRow("far outside") << header(1, 16, bounds) + rect(0, 0, 100000, 10);
    QTest::newRow("extreme corners")
        << header(1, 16, bounds) + rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    QTest::newRow("inverted bounds") << header(1, 16, rect(10, 10, 0, 0)) + one;
    QTest::newRow("only outside the window")
        << header(1, 16, rect(12, 0, 15, 5)) + rect(12, 0, 15, 5);
    QByteArray many = header(101, 101 * 16, bounds);
    for (int i = 0; i < 101; ++i)
        many += rect(0, 0, 1, 1);
    QTest::newRow("more rectangles than pixels") << many;
}

void tst_RegionFile::malformedFiles()
{
    QFETCH(QByteArray, data);
    const Result<QRegion> region = RegionFile::decode(data, QSize(10, 10));
    QVERIFY(!region.ok());
    QVERIFY(!region.error().isEmpty());
}

// Other writers' files: a zero byte count, overlapping or unordered rectangles, empty ones.
void tst_RegionFile::acceptedVariants_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QRegion>("expected");
    QRegion lShape = QRegion(0, 0, 10, 5) + QRegion(0, 5, 4, 5);

    QTest::newRow("rectangle bytes 0")
        << header(1, 0, rect(0, 0, 10, 10)) + rect(0, 0, 10, 10) << QRegion(0, 0, 10, 10);
    QTest::newRow("unordered and overlapping")
        << header(3, 48, rect(0, 0, 10, 10)) + rect(0, 5, 4, 10) + rect(0, 0, 10, 5) +
               rect(1, 1, 3, 3)
        << lShape;
    QTest::newRow("empty rectangle skipped")
        << header(2, 32, rect(0, 0, 10, 10)) + rect(3, 3, 3, 8) + rect(0, 0, 10, 10)
        << QRegion(0, 0, 10, 10);
    QTest::newRow("a little over the edge")
        << header(1, 16, rect(-2, 0, 12, 10)) + rect(-2, 0, 12, 10) << QRegion(-2, 0, 14, 10);
}

void tst_RegionFile::acceptedVariants()
{
    QFETCH(QByteArray, data);
    QFETCH(QRegion, expected);
    const Result<QRegion> region = RegionFile::decode(data, QSize(10, 10));
    QVERIFY2(region.ok(), qPrintable(region.error()));
    QCOMPARE(region.value(), expected);
}

// Opening one scans and saves; the next loads the file and gets the same outline.
void tst_RegionFile::firstOpeningSavesSecondLoads()
{
    const QString path = m_dir.filePath(QStringLiteral("FormShapefr.shp"));
    QFile::remove(path);
    const QImage picture = roundedPicture(QSize(500, 301));

    QWidget first;
    first.resize(picture.size());
    QVERIFY(clsTransForm::shapeFromFile(&first, path, picture).ok());
    QVERIFY(QFileInfo::exists(path));
    const QRegion expected =
        subtractRuns(picture.size(), RegionScan::findRuns(picture, 0, picture.size()));
    QCOMPARE(first.mask(), expected);
    QVERIFY(!first.mask().contains(QPoint(0, 0)));     // black corner cut
    QVERIFY(first.mask().contains(QPoint(250, 30)));   // panel kept
    QVERIFY(!first.mask().contains(QPoint(250, 150))); // the hole cut
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 32 + 16 * expected.rectCount());
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData()), 32u);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 8), quint32(expected.rectCount()));

    // The second window has no picture at all: only the file can shape it.
    QWidget second;
    second.resize(picture.size());
    clsTransForm shaper;
    QVERIFY(shaper.ShapeMe(&second, qRgb(0, 0, 0), true, path, QImage()).ok());
    QVERIFY(shaper.runs().isEmpty());
    QCOMPARE(second.mask(), first.mask());
}

// A file that exists is loaded, never replaced by a new scan.
void tst_RegionFile::existingFileIsNeverRewritten()
{
    const QString path = m_dir.filePath(QStringLiteral("FormShapema.shp"));
    const QByteArray stored = header(1, 16, rect(0, 0, 5, 5)) + rect(0, 0, 5, 5);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    QWidget window;
    window.resize(20, 20);
    QVERIFY(clsTransForm::shapeFromFile(&window, path, roundedPicture(QSize(20, 20))).ok());
    QCOMPARE(window.mask(), QRegion(0, 0, 5, 5));
    QCOMPARE(readAll(path), stored);
}

// Any bad file leaves the window whole, names the loader and never half-applies an outline.
void tst_RegionFile::malformedFileLeavesWindowRectangular_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("text") << QByteArray("not a region file at all, just words.\r\n");
    QTest::newRow("count disagrees") << header(5, 80, rect(0, 0, 9, 9)) + rect(0, 0, 9, 9);
    QTest::newRow("absurd rectangle")
        << header(1, 16, rect(0, 0, 9, 9)) + rect(0, 0, 2000000000, 9);
}

void tst_RegionFile::malformedFileLeavesWindowRectangular()
{
    QFETCH(QByteArray, data);
    const QString path = m_dir.filePath(QStringLiteral("broken.shp"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    QWidget window;
    window.resize(50, 40);
    window.setMask(QRegion(0, 0, 10, 10)); // a stale outline must not survive either
    clsTransForm shaper;
    const Status status = shaper.ShapeMe(&window, qRgb(0, 0, 0), true, path, QImage());
    QVERIFY(!status.ok());
    QVERIFY(window.mask().isEmpty());
    QCOMPARE(shaper.lastError().source, QStringLiteral("calvento.cDIBSectionRegion"));
    QCOMPARE(shaper.lastError().number, clsTransForm::ErrorInvalidData);
    QVERIFY(status.error().contains(path));
    QCOMPARE(readAll(path), data);
}

// Without a place to save, this opening is still shaped; the error says why nothing was saved.
void tst_RegionFile::unwritableFolderStillShapesThisOpening()
{
    // A file where the folder should be: no folder can be made there, not even by root.
    QFile blocker(m_dir.filePath(QStringLiteral("not a folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = m_dir.filePath(QStringLiteral("not a folder/FormShapest.shp"));
    const QImage picture = roundedPicture(QSize(120, 80));
    QWidget window;
    window.resize(picture.size());
    clsTransForm shaper;
    const Status status = shaper.ShapeMe(&window, qRgb(0, 0, 0), false, path, picture);
    QVERIFY(!status.ok());
    QCOMPARE(shaper.lastError().source, QStringLiteral("TransForm"));
    QCOMPARE(shaper.lastError().number, clsTransForm::ErrorFileAccess);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!window.mask().isEmpty());
    QVERIFY(!window.mask().contains(QPoint(0, 0)));

    // Loading a file that is not there is a file error from the loader.
    const Status missing = shaper.ShapeMe(&window, qRgb(0, 0, 0), true, path, picture);
    QVERIFY(!missing.ok());
    QCOMPARE(shaper.lastError().number, clsTransForm::ErrorFileAccess);
    QCOMPARE(shaper.lastError().source, QStringLiteral("calvento.cDIBSectionRegion"));
    QVERIFY(window.mask().isEmpty());
}

void tst_RegionFile::savingOnAFaultyDisk_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QImage>("picture");
    QTest::newRow("read-only folder") << false << roundedPicture(QSize(120, 80));
    QTest::newRow("full file system") << true << roundedPicture(QSize(120, 80));
    QTest::newRow("full, outline larger than a buffer") << true << dottedPicture(QSize(200, 100));
}

// Catches a failed save reported as done or without the file and the system's reason, the window
// left unshaped for it, and a region file cut short or a temporary file left on the disk.
void tst_RegionFile::savingOnAFaultyDisk()
{
    QFETCH(bool, full);
    QFETCH(QImage, picture);
    ScratchMount mount;
    SCRATCH_MOUNT_OR_SKIP(mount);
    QWidget earlier;
    earlier.resize(120, 80);
    QVERIFY(clsTransForm::shapeFromFile(&earlier, mount.filePath(QStringLiteral("FormShapest.shp")),
                                        roundedPicture(earlier.size()))
                .ok());
    QVERIFY2(full ? mount.fill() : mount.setReadOnly(true), qPrintable(mount.error()));
    const QMap<QString, QByteArray> before = mount.files();

    const QString path = mount.filePath(QStringLiteral("FormShapefr.shp"));
    QWidget window;
    window.resize(picture.size());
    clsTransForm shaper;
    const Status status = shaper.ShapeMe(&window, qRgb(0, 0, 0), false, path, picture);
    QVERIFY(!status.ok());
    QCOMPARE(shaper.lastError().number, clsTransForm::ErrorFileAccess);
    const QString reason = full ? ScratchMount::fullReason() : ScratchMount::readOnlyReason();
    QVERIFY2(status.error().endsWith(path + QStringLiteral(": ") + reason),
             qPrintable(status.error()));
    QVERIFY(!window.mask().isEmpty());
    QCOMPARE(mount.files(), before);
}

// The one target the class cannot shape, with its number and text.
void tst_RegionFile::missingTargetFails()
{
    clsTransForm shaper;
    const Status status = shaper.ShapeMe(nullptr, 0, false, QString(), QImage());
    QVERIFY(!status.ok());
    QCOMPARE(shaper.lastError().number, 0x800409D0u);
    QCOMPARE(shaper.lastError().source, QStringLiteral("TransForm"));
    QCOMPARE(shaper.lastError().description,
             QStringLiteral("Must pass in the name of a Form, PictureBox, CommandButton, "
                            "CheckBox or OptionButton.  TransForm ShapeMe method failed."));
}

// An unsized window or an all-black picture must not write a file that hides every window.
void tst_RegionFile::nothingToKeepSavesNothing_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QImage>("picture");
    QImage black(30, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    QTest::newRow("all black") << QSize(30, 20) << black;
    QTest::newRow("no size") << QSize(0, 0) << roundedPicture(QSize(30, 20));
}

void tst_RegionFile::nothingToKeepSavesNothing()
{
    QFETCH(QSize, windowSize);
    QFETCH(QImage, picture);
    const QString path = m_dir.filePath(QStringLiteral("nothing.shp"));
    QFile::remove(path);
    QWidget window;
    window.resize(windowSize);
    window.setMask(QRegion(0, 0, 5, 5));
    clsTransForm shaper;
    QVERIFY(!shaper.ShapeMe(&window, qRgb(0, 0, 0), false, path, picture).ok());
    QCOMPARE(shaper.lastError().source, QStringLiteral("TransForm"));
    QVERIFY(window.mask().isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

// Changing the layer re-creates the native window; it must come back where and as it was.
void tst_RegionFile::alwaysOnTopKeepsPositionAndSize()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(120, 90, 300, 200);
    window.setMask(QRegion(0, 0, 250, 150));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();

    clsTransForm::setAlwaysOnTop(&window, true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), before);
    QCOMPARE(window.mask(), QRegion(0, 0, 250, 150));

    clsTransForm::setAlwaysOnTop(&window, false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), before);
}

QTEST_MAIN(tst_RegionFile)
#include "tst_regionfile.moc"
