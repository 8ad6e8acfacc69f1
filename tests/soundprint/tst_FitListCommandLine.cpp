/*
 * Runs the player binary as a separate process for each row of a table and judges it from outside,
 * by exit code, standard output and the list it writes. The setup builds the media and lists once,
 * in a temporary folder the rows share. Its lists hold the same two segments in three forms: with
 * a soundprint, without one, and as an EDL. The rows expect 0 for a confident fit, 1 for a film
 * that does not match, and 2 where the print, the list or the video is lacking. How much is
 * checked after a run depends on that code.
 */
#include "Fingerprinter.h"
#include "SegmentStorage.h"
#include "SpeechFilm.h"
#include "TestMedia.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT` as a script runs
// it: its lines, its exit code, and OUT written only for a confident fit.
class tst_FitListCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fits_data();
    void fits();

private:
    QTemporaryDir dir;
    // Source of the exported lists and also the reference for the fitted times, so a change here
    // must be repeated in the EDL text and in the printed range that fits() looks for.
    QList<Segment> segments;

    QString media(const QString &name) const { return dir.filePath(name); }
};

void tst_FitListCommandLine::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(SpeechFilm::make(media(QStringLiteral("original.mkv"))));
    // 3.3 s of noise before the film, in AAC; and the noise alone, another film.
    QVERIFY(TestMedia::makeWithFfmpeg(
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("anoisesrc=color=pink:amplitude=0.3:duration=3.3:sample_rate=48000"),
          QStringLiteral("-i"), media(QStringLiteral("original.mkv")),
          QStringLiteral("-filter_complex"),
          QStringLiteral("[0:a]aformat=channel_layouts=mono[n];[1:a]aformat=channel_layouts="
                         "mono[o];[n][o]concat=n=2:v=0:a=1[out]"),
          QStringLiteral("-map"), QStringLiteral("[out]"), QStringLiteral("-c:a"),
          QStringLiteral("aac"), media(QStringLiteral("shifted.mp4")) }));
    // The noise lasts 34 s, so this video is refused for its content and not for being a mere few
    // seconds long.
    QVERIFY(TestMedia::makeWithFfmpeg(
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("anoisesrc=color=pink:amplitude=0.3:duration=34"), QStringLiteral("-c:a"),
          QStringLiteral("aac"), media(QStringLiteral("other.mp4")) }));

    segments = { Segment(6700, 9900, QStringLiteral("one")),
                 Segment(25100, 27400, QStringLiteral("two")) };
    SegmentStorage storage;
    QString error;
    const std::vector<Soundprint> prints
        = Fingerprinter::ofFile(media(QStringLiteral("original.mkv")), { 1.0 }, {}, nullptr, error);
    // Stops the setup before front() is called, which is undefined on an empty vector.
    QVERIFY2(!prints.empty(), qPrintable(error));
    QVERIFY(storage.exportSkipList(media(QStringLiteral("original.mkv")), segments,
                                   media(QStringLiteral("with-print.json")),
                                   prints.front().toJson()));
    QVERIFY(storage.exportSkipList(media(QStringLiteral("original.mkv")), segments,
                                   media(QStringLiteral("without-print.json"))));
    QFile edl(media(QStringLiteral("list.edl")));
    QVERIFY(edl.open(QIODevice::WriteOnly));
    // EDL times are in seconds: 6.7 to 9.9 is the segment 6700–9900 ms. The two entries carry
    // different actions, 0 and 1, and both must come through, since the fitted list is compared
    // with both segments.
    edl.write("6.7 9.9 0\n25.1 27.4 1\n");
}

void tst_FitListCommandLine::fits_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("video");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("the list's print") << "with-print.json" << QString() << "shifted.mp4" << 0;
    QTest::newRow("the list's own copy") << "without-print.json"
                                         << "original.mkv"
                                         << "shifted.mp4" << 0;
    QTest::newRow("an EDL and its own copy") << "list.edl"
                                             << "original.mkv"
                                             << "shifted.mp4" << 0;
    // An EDL carries no soundprint, so without --from there is nothing to compare the video with.
    // The next row shows the same for a JSON list exported without its print.
    QTest::newRow("an EDL alone") << "list.edl" << QString() << "shifted.mp4" << 2;
    QTest::newRow("neither") << "without-print.json" << QString() << "shifted.mp4" << 2;
    QTest::newRow("another film") << "with-print.json" << QString() << "other.mp4" << 1;
    QTest::newRow("no such video") << "with-print.json" << QString() << "missing.mp4" << 2;
    QTest::newRow("no such list") << "missing.json" << QString() << "shifted.mp4" << 2;
}

void tst_FitListCommandLine::fits()
{
    QFETCH(QString, list);
    QFETCH(QString, from);
    QFETCH(QString, video);
    QFETCH(int, exitCode);
    const QString output = media(QStringLiteral("fitted.json"));
    // The rows share one folder, so a list written by an earlier row would make the check for a
    // missing output fail in a row that expects 1 or 2.
    QFile::remove(output);
    QStringList arguments { QStringLiteral("--fit-list"), media(list) };
    // An empty column means the option is left out altogether, not passed with an empty path.
    if (!from.isEmpty())
        arguments << QStringLiteral("--from") << media(from);
    arguments << media(video) << QStringLiteral("--output") << output;
    QProcess player;
    // The environment must name the binary. If it is unset the process cannot start, and the wait
    // below returns false.
    player.start(qEnvironmentVariable("KORVALEN_BINARY"), arguments);
    QVERIFY(player.waitForFinished(120000));
    const QString printed = QString::fromUtf8(player.readAllStandardOutput());
    QVERIFY2(player.exitCode() == exitCode,
             qPrintable(printed + QString::fromUtf8(player.readAllStandardError())));
    QCOMPARE(QFile::exists(output), exitCode == 0);
    // For 2 the exit code and the absent output are the whole check. A run ending in 1 goes on, as
    // it must still print its report: at least three lines for two segments.
    if (exitCode == 2)
        return;
    // One line a segment, then the summary.
    QVERIFY(printed.count(QLatin1Char('\n')) >= segments.size() + 1);
    if (exitCode != 0)
        return;
    QVERIFY(printed.contains(QStringLiteral("00:06.700–00:09.900  →  ")));
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    // Expected also in the rows whose source list had no print, so the output has one whatever the
    // input was.
    QVERIFY(document.contains(QStringLiteral("soundprint")));
    const QJsonArray fitted = document.value(QStringLiteral("segments")).toArray();
    QCOMPARE(fitted.size(), segments.size());
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const Segment segment = Segment::fromJson(fitted[i].toObject());
        // The copy has 3.3 s of noise in front, so the segment starting at 6700 must land at
        // 10000, give or take 20 ms. Segments are paired by index, which requires the output to
        // keep the list's order.
        QVERIFY(std::abs(segment.startTime - segments[i].startTime - 3300) <= 20);
        QVERIFY(std::abs(segment.endTime - segments[i].endTime - 3300) <= 20);
    }
}

QTEST_GUILESS_MAIN(tst_FitListCommandLine)
#include "tst_FitListCommandLine.moc"
