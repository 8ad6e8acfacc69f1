/*
 * Checks which path EdlOffer returns for a video: the .edl file of the same base name beside it,
 * or an empty string if there is nothing to offer. The tests work with empty files in a temporary
 * folder that init() renews before each test or data row.
 */
#include "EdlOffer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void touch(const QString &path)
{
    QFile file(path);
    // Aborts the run, since a failed QVERIFY here would only leave this helper and let the test go
    // on.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot write %s", qPrintable(path));
}

} // namespace

class tst_EdlOffer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void edlBesideVideo_data();
    void edlBesideVideo();
    void offeredOnceAVideo();
    void declinedVideoIsNotOffered();

private:
    // Replacing the object deletes the previous folder and its files.
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_EdlOffer::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_EdlOffer::edlBesideVideo_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("edl");

    QTest::newRow("simple") << "holiday.mp4"
                            << "holiday.edl";
    // Only the last suffix is exchanged; the earlier dots belong to the name.
    QTest::newRow("dots in the name") << "holiday.2024.part 1.mkv"
                                      << "holiday.2024.part 1.edl";
    QTest::newRow("no suffix") << "holiday"
                               << "holiday.edl";
}

void tst_EdlOffer::edlBesideVideo()
{
    QFETCH(QString, video);
    QFETCH(QString, edl);
    const QString videoPath = dir->filePath(video);
    touch(videoPath);

    // Each call uses a new EdlOffer, because one object offers a video only once.
    QCOMPARE(EdlOffer().offerFor(videoPath, false, {}), QString());
    touch(dir->filePath(edl));
    QCOMPARE(EdlOffer().offerFor(videoPath, false, {}), dir->filePath(edl));
    QCOMPARE(EdlOffer().offerFor(videoPath, true, {}), QString());
}

void tst_EdlOffer::offeredOnceAVideo()
{
    // The videos are never created here; the .edl file alone is enough for an offer.
    const QString video = dir->filePath(QStringLiteral("a.mp4"));
    const QString other = dir->filePath(QStringLiteral("b.mp4"));
    touch(dir->filePath(QStringLiteral("a.edl")));
    touch(dir->filePath(QStringLiteral("b.edl")));
    EdlOffer offer;

    QVERIFY(!offer.offerFor(video, false, {}).isEmpty());
    QVERIFY(offer.offerFor(video, false, {}).isEmpty());
    QVERIFY(!offer.offerFor(other, false, {}).isEmpty());
}

void tst_EdlOffer::declinedVideoIsNotOffered()
{
    const QString video = dir->filePath(QStringLiteral("a.mp4"));
    touch(dir->filePath(QStringLiteral("a.edl")));

    QVERIFY(EdlOffer().offerFor(video, false, { video }).isEmpty());
    // The same file named another way.
    QVERIFY(
        EdlOffer().offerFor(video, false, { dir->path() + QStringLiteral("/./a.mp4") }).isEmpty());
    // Declining another video must not suppress this offer.
    QVERIFY(
        !EdlOffer().offerFor(video, false, { dir->filePath(QStringLiteral("b.mp4")) }).isEmpty());
}

QTEST_APPLESS_MAIN(tst_EdlOffer)
#include "tst_EdlOffer.moc"
