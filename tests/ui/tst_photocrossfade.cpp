// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualAnimationClock.h"
#include "ui/PhotoCrossFade.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestPhotoCrossFade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStepsBlendOnPixels_data();
    void firstStepsBlendOnPixels();
    void fadeEndsOnTheNewPhotoAfter240Ticks_data();
    void fadeEndsOnTheNewPhotoAfter240Ticks();
    void newFadeStartsFromThePreviousPhotoInFull();
    void missingPhotoFadesToAnEmptyFrame();
    void smallPhotoSitsTopLeftOnWhite();
};

void TestPhotoCrossFade::firstStepsBlendOnPixels_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("red");
    // From white (255) towards black (0): frame × (1 − c/255) at each tick c, rounded.
    QTest::newRow("one tick: 255 × 254/255") << 1 << 254;
    QTest::newRow("two ticks: 254 × 253/255") << 2 << 252;
    QTest::newRow("three ticks: 252 × 252/255") << 3 << 249;
}

void TestPhotoCrossFade::firstStepsBlendOnPixels()
{
    QFETCH(int, ticks);
    QFETCH(int, red);
    ManualAnimationClock clock;
    PhotoCrossFade fade(20ms, QSize(4, 3));
    fade.fadeTo(filled(QSize(4, 3), Qt::black));
    QCOMPARE(fade.frame().pixel(0, 0), qRgb(255, 255, 255));
    clock.advance(20 * ticks);
    QCOMPARE(fade.counter(), ticks);
    QCOMPARE(qRed(fade.frame().pixel(3, 2)), red);
    QCOMPARE(fade.frame().pixel(3, 2), qRgb(red, red, red));
}

void TestPhotoCrossFade::fadeEndsOnTheNewPhotoAfter240Ticks_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("players database, 20 ms") << 20;
    QTest::newRow("player card, 10 ms") << 10;
}

void TestPhotoCrossFade::fadeEndsOnTheNewPhotoAfter240Ticks()
{
    QFETCH(int, interval);
    ManualAnimationClock clock;
    PhotoCrossFade fade(std::chrono::milliseconds(interval), QSize(5, 5));
    const QImage photo = filled(QSize(5, 5), QColor(200, 30, 90));
    fade.fadeTo(photo);
    clock.advance(qint64(interval) * 239);
    QVERIFY(fade.isFading());
    clock.advance(interval);
    QCOMPARE(fade.counter(), 240);
    QVERIFY(!fade.isFading());
    QCOMPARE(fade.frame(), photo);
    clock.advance(qint64(interval) * 100);
    QCOMPARE(fade.counter(), 240);
}

void TestPhotoCrossFade::newFadeStartsFromThePreviousPhotoInFull()
{
    ManualAnimationClock clock;
    PhotoCrossFade fade(20ms, QSize(2, 2));
    const QImage first = filled(QSize(2, 2), Qt::red);
    fade.fadeTo(first);
    clock.advance(20 * 10);
    QVERIFY(fade.frame().pixel(0, 0) != first.pixel(0, 0));

    fade.fadeTo(filled(QSize(2, 2), Qt::blue));
    QCOMPARE(fade.counter(), 0);
    QCOMPARE(fade.frame(), first);
    clock.advance(20);
    QCOMPARE(fade.frame().pixel(1, 1), qRgb(254, 0, 1));
}

// Catches a missing photo that keeps the one before, which names another person.
void TestPhotoCrossFade::missingPhotoFadesToAnEmptyFrame()
{
    ManualAnimationClock clock;
    PhotoCrossFade fade(20ms, QSize(2, 2));
    const QImage first = filled(QSize(2, 2), Qt::green);
    fade.fadeTo(first);
    clock.advance(20 * 240);
    fade.fadeTo(QImage());
    QVERIFY(fade.isFading());
    QCOMPARE(fade.frame(), first); // the fade starts from the photo shown
    QCOMPARE(fade.next(), filled(QSize(2, 2), Qt::white));
    clock.advance(20 * 240);
    QCOMPARE(fade.frame(), filled(QSize(2, 2), Qt::white));
}

void TestPhotoCrossFade::smallPhotoSitsTopLeftOnWhite()
{
    ManualAnimationClock clock;
    PhotoCrossFade fade(10ms, QSize(4, 4));
    fade.fadeTo(filled(QSize(8, 2), Qt::black));
    QCOMPARE(fade.next().size(), QSize(4, 4));
    QCOMPARE(fade.next().pixel(3, 1), qRgb(0, 0, 0));
    QCOMPARE(fade.next().pixel(0, 2), qRgb(255, 255, 255));
}

QTEST_MAIN(TestPhotoCrossFade)
#include "tst_photocrossfade.moc"
