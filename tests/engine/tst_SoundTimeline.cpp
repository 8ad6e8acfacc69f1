#include "SoundTimeline.h"

#include <QTest>

class tst_SoundTimeline : public QObject
{
    Q_OBJECT

private slots:
    void reportsPlaceTheSound_data();
    void reportsPlaceTheSound();
    void oneReportOffByAPacketMovesNothing();
    void aSeeksFirstBlockStartsAtTheTarget();
    void aSeekAskedForBeforeTheLastOnesSoundCameLeavesItsTime();
    void staleReportsAfterASeekAreLeftOut();
    void aPauseMovesTheClockOn();
    void aRateChangeGoesOnFromWhereItStands();
    void aRateChangeBeforeTheFirstSoundIsDue();
    void aReportFarFromTheStartPlacesTheSound();
};

void tst_SoundTimeline::reportsPlaceTheSound_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint64>("expected");

    // Reported 10 s at system time 5 s; the sound due 200 ms later.
    QTest::newRow("1x") << 1.0f << qint64(10200000);
    QTest::newRow("0.5x") << 0.5f << qint64(10100000);
    QTest::newRow("2x") << 2.0f << qint64(10400000);
}

void tst_SoundTimeline::reportsPlaceTheSound()
{
    QFETCH(float, rate);
    QFETCH(qint64, expected);
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(1000000); // the first block
    timeline.setRate(rate, 1000000);
    // Two reports far from the start agree: playback did not start where it was to.
    timeline.noteReport(10000000 - qint64(100000 * rate), 4900000);
    timeline.noteReport(10000000, 5000000);
    QCOMPARE(timeline.mediaAt(5200000), expected);
}

void tst_SoundTimeline::oneReportOffByAPacketMovesNothing()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(0);
    for (qint64 i = 0; i < 4; ++i)
        timeline.noteReport(i * 250000, i * 250000);
    timeline.noteReport(1000000 + 40000, 1000000);
    QCOMPARE(timeline.mediaAt(2000000), qint64(2000000));
}

void tst_SoundTimeline::aSeeksFirstBlockStartsAtTheTarget()
{
    SoundTimeline timeline;
    timeline.reset(0);
    QCOMPARE(timeline.placeBlock(3000000), qint64(0));
    timeline.noteReport(100000, 3100000);
    timeline.noteSeek(20000000);
    timeline.noteFlush();
    QCOMPARE(timeline.mediaAt(4000000), qint64(-1));
    QCOMPARE(timeline.placeBlock(4000000), qint64(20000000));
    QCOMPARE(timeline.mediaAt(4500000), qint64(20500000));
    // The reports from the target place it to the packet.
    timeline.noteReport(20530000, 4500000);
    QCOMPARE(timeline.mediaAt(4500000), qint64(20530000));
}

void tst_SoundTimeline::aSeekAskedForBeforeTheLastOnesSoundCameLeavesItsTime()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(0);
    timeline.noteSeek(19300000);
    timeline.noteFlush();
    // The skip's seek, asked for before the first seek's sound came.
    timeline.noteSeek(21540000);
    QCOMPARE(timeline.placeBlock(1000000), qint64(19300000));
    timeline.noteFlush();
    QCOMPARE(timeline.placeBlock(1100000), qint64(21540000));
}

void tst_SoundTimeline::staleReportsAfterASeekAreLeftOut()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(0);
    timeline.noteSeek(20000000);
    timeline.noteFlush();
    // Made before the seek's sound came, and from before its target.
    timeline.noteReport(1000000, 1000000);
    QCOMPARE(timeline.placeBlock(1100000), qint64(20000000));
    QCOMPARE(timeline.mediaAt(1200000), qint64(20100000));
    // Two that agree say where LibVLC really went: 760 ms short of the target.
    timeline.noteReport(19340000, 1300000);
    timeline.noteReport(19590000, 1550000);
    QCOMPARE(timeline.mediaAt(1600000), qint64(19640000));
}

void tst_SoundTimeline::aPauseMovesTheClockOn()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(0);
    timeline.noteReport(1000000, 1000000);
    timeline.noteResume(1500000, 4500000);
    // Three seconds of pause: the sound due then is from where it stopped.
    QCOMPARE(timeline.mediaAt(4500000), qint64(1500000));
}

void tst_SoundTimeline::aRateChangeGoesOnFromWhereItStands()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(0);
    timeline.noteReport(1000000, 1000000);
    timeline.setRate(1.5f, 2000000);
    QCOMPARE(timeline.mediaAt(2000000), qint64(2000000));
    QCOMPARE(timeline.mediaAt(3000000), qint64(3500000));
}

// The first block is due 31 ms after the rate change: the timeline stands before the start then,
// and goes on from there.
void tst_SoundTimeline::aRateChangeBeforeTheFirstSoundIsDue()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(1031000);
    timeline.setRate(2.0f, 1000000);
    QCOMPARE(timeline.mediaAt(1000000), qint64(-31000));
    QCOMPARE(timeline.mediaAt(2000000), qint64(1969000));
}

// LibVLC's sound started a second late: the first report after the start says where it is.
void tst_SoundTimeline::aReportFarFromTheStartPlacesTheSound()
{
    SoundTimeline timeline;
    timeline.reset(0);
    timeline.placeBlock(1000000);
    QVERIFY(timeline.noteReport(1028000, 1000000));
    QCOMPARE(timeline.mediaAt(1100000), qint64(1128000));
}

QTEST_APPLESS_MAIN(tst_SoundTimeline)
#include "tst_SoundTimeline.moc"
