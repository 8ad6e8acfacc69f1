#include "ListFitJob.h"
#include "SpeechFilm.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The fit on its own thread: progress and the end reported on the thread that started it, and a
// cancel that stops the listening.
class tst_ListFitJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsProgressAndTheFit();
    void cancelStopsIt();

private:
    QTemporaryDir dir;
    QString film;
    const QList<Segment> segments { Segment(6700, 9900, QStringLiteral("one")) };
};

void tst_ListFitJob::initTestCase()
{
    QVERIFY(dir.isValid());
    film = dir.filePath(QStringLiteral("film.mkv"));
    QVERIFY(SpeechFilm::make(film));
}

void tst_ListFitJob::reportsProgressAndTheFit()
{
    // The film fitted to itself, its print made from it.
    ListFitJob job(segments, {}, film, film);
    QSignalSpy progress(&job, &ListFitJob::progress);
    QSignalSpy finished(&job, &ListFitJob::finished);
    job.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 1000);
    QVERIFY(job.result().isConfident());
    QVERIFY(std::abs(job.result().segments.front().fitted.startTime - 6700) <= 10);
}

void tst_ListFitJob::cancelStopsIt()
{
    ListFitJob job(segments, {}, film, film);
    QSignalSpy finished(&job, &ListFitJob::finished);
    connect(&job, &ListFitJob::progress, &job, &ListFitJob::cancel);
    job.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY(job.isCancelled());
    QVERIFY(job.result().failed());
}

QTEST_GUILESS_MAIN(tst_ListFitJob)
#include "tst_ListFitJob.moc"
