/*
 * Builds one speech film, derives the copies from it with ffmpeg filters, and fits the same list
 * to each copy through fitTo(). The list's print is taken from the film once in the setup and
 * shared by the tests. Every data row pairs a copy with a function that maps a moment of the film
 * to its moment in that copy, so the expected times are computed and not stored. A fit gets its
 * own cache folder, except in the cache test, which fits twice with the same one.
 */
#include "ListFitter.h"
#include "Fingerprinter.h"
#include "SoundprintCache.h"
#include "SpeechFilm.h"
#include "TestMedia.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// About 1.042709, the speed-up from 23.976 to 25 frames a second. A moment of the film comes
// earlier in such a copy: 25100 ms becomes 25100 / 1.042709, or 24072 ms.
constexpr double palRatio = 25.0 / 23.976;

} // namespace

// Fits a list to copies made by ffmpeg from one sound: shifted, sped up, with a scene cut out,
// and to an unrelated sound, each boundary checked against where the copy really has it.
class tst_ListFitter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsEachCopy_data();
    void fitsEachCopy();
    void unrelatedSoundIsLowConfidence();
    void secondFitUsesTheCache();

private:
    QTemporaryDir dir;
    Soundprint listPrint;
    QList<Segment> list;

    QString media(const QString &name) const { return dir.filePath(name); }
    // Builds a new fitter and cache object on each call, so two calls share nothing but the files
    // in cacheFolder.
    ListFit fitTo(const QString &copy, const QString &cacheFolder) const;
};

void tst_ListFitter::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(SpeechFilm::make(dir.filePath(QStringLiteral("original.mkv"))));
    // Input 0 is the film and input 1 is 3.3 s of pink noise. A filter may use either, but must
    // label its result [out], the stream that is mapped. The fixed seed gives the same noise on
    // every run.
    const auto copy = [&](const QString &name, const QString &filter, const QString &codec) {
        return TestMedia::makeWithFfmpeg(
            { QStringLiteral("-i"), media(QStringLiteral("original.mkv")), QStringLiteral("-f"),
              QStringLiteral("lavfi"), QStringLiteral("-i"),
              QStringLiteral("anoisesrc=color=pink:amplitude=0.3:duration=3.3:seed=5"),
              QStringLiteral("-filter_complex"), filter, QStringLiteral("-map"),
              QStringLiteral("[out]"), QStringLiteral("-c:a"), codec, QStringLiteral("-b:a"),
              QStringLiteral("96k"), media(name) });
    };
    QVERIFY(
        copy(QStringLiteral("shifted.mp4"),
             QStringLiteral("[1:a]aresample=48000,aformat=channel_layouts=mono[n];"
                            "[0:a]aformat=channel_layouts=mono[o];[n][o]concat=n=2:v=0:a=1[out]"),
             QStringLiteral("aac")));
    // asetrate makes the same samples play at about 50050 Hz instead of 48000, which raises speed
    // and pitch together. aresample then returns to 48000 Hz without changing the sound's length.
    QVERIFY(copy(
        QStringLiteral("pal.mka"),
        QStringLiteral("[0:a]asetrate=%1,aresample=48000[out]").arg(48000 * palRatio, 0, 'f', 3),
        QStringLiteral("libopus")));
    // atempo shortens the sound by the same ratio but keeps its pitch, so the two PAL copies share
    // their timing and differ in their tones.
    QVERIFY(copy(QStringLiteral("pal-kept.mp4"),
                 QStringLiteral("[0:a]atempo=%1[out]").arg(palRatio, 0, 'f', 6),
                 QStringLiteral("aac")));
    // Keeps 0–12 s and everything from 24 s on. The second part needs its time stamps reset to
    // zero before the join, since they would otherwise still start at 24 s.
    QVERIFY(copy(QStringLiteral("cut.mp4"),
                 QStringLiteral("[0:a]asplit[a][b];[a]atrim=0:12[x];[b]atrim=start=24,"
                                "asetpts=PTS-STARTPTS[y];[x][y]concat=n=2:v=0:a=1[out]"),
                 QStringLiteral("aac")));
    // Three breaks of 2 s of noise, at 8 s, 16 s and 24 s of the film.
    QVERIFY(copy(QStringLiteral("breaks.mp4"),
                 QStringLiteral("[0:a]aformat=channel_layouts=mono,asplit=4[a][b][c][d];"
                                "[1:a]aresample=48000,aformat=channel_layouts=mono,atrim=0:2,"
                                "asplit=3[n1][n2][n3];[a]atrim=0:8[p1];"
                                "[b]atrim=8:16,asetpts=PTS-STARTPTS[p2];"
                                "[c]atrim=16:24,asetpts=PTS-STARTPTS[p3];"
                                "[d]atrim=start=24,asetpts=PTS-STARTPTS[p4];"
                                "[p1][n1][p2][n2][p3][n3][p4]concat=n=7:v=0:a=1[out]"),
                 QStringLiteral("aac")));
    // 158400 samples are the whole 3.3 s at 48000 Hz. Repeating them makes a sound longer than the
    // film's last segment, with nothing of the film in it.
    QVERIFY(copy(QStringLiteral("unrelated.mp4"),
                 QStringLiteral("[1:a]aloop=loop=15:size=158400,aresample=48000[out]"),
                 QStringLiteral("aac")));

    QString error;
    const std::vector<Soundprint> prints
        = Fingerprinter::ofFile(media(QStringLiteral("original.mkv")), { 1.0 }, {}, nullptr, error);
    QVERIFY2(!prints.empty(), qPrintable(error));
    // Goes through the compressed form on purpose, so the fits work from what a stored print gives
    // back and not from the fresh one.
    listPrint = Soundprint::fromCompressed(prints.front().compressed());
    QVERIFY(!listPrint.isEmpty());
    // The places matter: the first segment starts at the film's very beginning, 6700–9900 spans
    // the break inserted at 8 s, and 14400–19800 lies wholly inside the part removed from the cut
    // copy. Moving them may leave those cases untested.
    for (const auto &[start, end] :
         { std::pair { 0, 1500 }, std::pair { 2300, 4100 }, std::pair { 6700, 9900 },
           std::pair { 14400, 19800 }, std::pair { 25100, 27400 }, std::pair { 29800, 32500 } })
        list.append(Segment(start, end, QString()));
}

ListFit tst_ListFitter::fitTo(const QString &copy, const QString &cacheFolder) const
{
    return ListFitter(SoundprintCache(cacheFolder)).fit(list, listPrint, {}, media(copy));
}

void tst_ListFitter::fitsEachCopy_data()
{
    QTest::addColumn<QString>("copy");
    // Where the original's moment t (ms) is in the copy; -1 where the copy lacks it.
    QTest::addColumn<std::function<qint64(qint64)>>("truth");
    QTest::addColumn<qint64>("toleranceMs");

    QTest::newRow("3.3 s added at the start")
        << QStringLiteral("shifted.mp4") << std::function([](qint64 t) { return t + 3300; })
        << qint64(20);
    QTest::newRow("PAL speed, pitch raised")
        << QStringLiteral("pal.mka")
        << std::function([](qint64 t) { return std::llround(t / palRatio); }) << qint64(20);
    QTest::newRow("PAL speed, pitch kept")
        << QStringLiteral("pal-kept.mp4")
        << std::function([](qint64 t) { return std::llround(t / palRatio); }) << qint64(30);
    QTest::newRow("three breaks of 2 s")
        << QStringLiteral("breaks.mp4") << std::function([](qint64 t) -> qint64 {
               // Whole 8 s blocks before t give the number of breaks passed. 9900 / 8000 is 1, so
               // it moves to 11900; 32500 / 8000 is 4, but there are just three breaks, so the
               // limit makes it 38500.
               return t + 2000 * std::min<qint64>(3, t / 8000);
           })
        << qint64(40);
    QTest::newRow("12 s cut out at 12 s")
        << QStringLiteral("cut.mp4") << std::function([](qint64 t) -> qint64 {
               // 9900 stays where it was, 14400 falls in the removed part and gives -1, and 25100
               // moves back to 13100.
               return t < 12000 ? t : t < 24000 ? -1 : t - 12000;
           })
        << qint64(40);
}

void tst_ListFitter::fitsEachCopy()
{
    QFETCH(QString, copy);
    QFETCH(std::function<qint64(qint64)>, truth);
    QFETCH(qint64, toleranceMs);
    // A new folder for each row, so no print cached by an earlier row can take part in the fit.
    QTemporaryDir cache;
    const ListFit fit = fitTo(copy, cache.path());
    QVERIFY2(!fit.failed(), qPrintable(fit.error));
    // Holds for the cut copy too: one segment without a place must not lower the whole fit below
    // confidence.
    QVERIFY(fit.isConfident());
    QCOMPARE(fit.segments.size(), list.size());
    for (const SegmentFit &segment : fit.segments) {
        const qint64 start = truth(segment.original.startTime);
        const qint64 end = truth(segment.original.endTime);
        // A segment counts as matched exactly when the copy has both its ends. The comparison
        // works in both directions, so a place invented for a removed segment fails as surely as a
        // missed one.
        QVERIFY2(segment.matched == (start >= 0 && end >= 0),
                 qPrintable(QStringLiteral("segment at %1").arg(segment.original.startTime)));
        // An unmatched segment has no true place to compare with, so its fitted times and
        // confidence are left unchecked.
        if (!segment.matched)
            continue;
        QVERIFY(segment.confidence >= ListFit::confidentLevel);
        QVERIFY2(
            std::abs(segment.fitted.startTime - start) <= toleranceMs,
            qPrintable(
                QStringLiteral("start %1, truth %2").arg(segment.fitted.startTime).arg(start)));
        QVERIFY2(
            std::abs(segment.fitted.endTime - end) <= toleranceMs,
            qPrintable(QStringLiteral("end %1, truth %2").arg(segment.fitted.endTime).arg(end)));
        // The fitted segment keeps its identity; only its times may move.
        QCOMPARE(segment.fitted.id, segment.original.id);
    }
}

void tst_ListFitter::unrelatedSoundIsLowConfidence()
{
    QTemporaryDir cache;
    const ListFit fit = fitTo(QStringLiteral("unrelated.mp4"), cache.path());
    // A poor match is a result and not an error: the fit must finish without failing and then
    // report that it is not confident.
    QVERIFY2(!fit.failed(), qPrintable(fit.error));
    QVERIFY(!fit.isConfident());
}

void tst_ListFitter::secondFitUsesTheCache()
{
    QTemporaryDir cache;
    const ListFit first = fitTo(QStringLiteral("shifted.mp4"), cache.path());
    QVERIFY(first.isConfident());
    // One fit leaves one file in the folder. This proves that the second fit has a cached print to
    // find.
    QCOMPARE(QDir(cache.path()).entryList(QDir::Files).size(), 1);
    // A copy at the list's speed is fitted from its cached print and the sound around each
    // boundary alone: the same places, to the refinement's few milliseconds.
    const ListFit second = fitTo(QStringLiteral("shifted.mp4"), cache.path());
    QVERIFY(second.isConfident());
    for (qsizetype i = 0; i < first.segments.size(); ++i) {
        QVERIFY(std::abs(second.segments[i].fitted.startTime - first.segments[i].fitted.startTime)
                <= 10);
        QVERIFY(std::abs(second.segments[i].fitted.endTime - first.segments[i].fitted.endTime)
                <= 10);
    }
}

QTEST_GUILESS_MAIN(tst_ListFitter)
#include "tst_ListFitter.moc"
