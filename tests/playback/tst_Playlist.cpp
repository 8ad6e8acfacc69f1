/*
 * Checks the order, the current index and the signals of a Playlist, using real but empty files in
 * a temporary folder. Each test starts from the empty playlist and folder that init() makes, fills
 * them through touch() and filled(), then calls the playlist and looks at its index, paths and
 * recorded signals. The rules that recur are that a non-empty list has a current file, that an
 * empty one has index -1, and that refused calls leave the list alone.
 */
#include "Playlist.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// Qt Test runs the private slots as tests, feeds a test from the slot of the same name ending in
// _data, and skips the helpers in the plain private section.
class tst_Playlist : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsEmpty();
    void folderKeepsVideosInNameOrder();
    void folderWithoutVideos();
    void missingFolderAddsNothing();
    void isVideoFile_data();
    void isVideoFile();
    void addFileSkipsDuplicatesAndMakesOnlyTheFirstCurrent();
    void addFileSignals();
    void walksWithoutWrapping();
    void setCurrentIndexIgnoresOutOfRange();
    void fileAtAndNameAt();
    void removeFile_data();
    void removeFile();
    void removeOutOfRangeIsIgnored();
    void shuffleKeepsTheFilesAndStartsAtTheFirst();
    void shuffleReachesEveryOrder();
    void sortFollowsTheCurrentFile();
    void clearForgetsEverything();
    void supportedExtensions();

private:
    QString touch(const QString &name);
    Playlist *filled(int files);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Playlist> playlist;
};

// Qt Test calls this before each test and again before each data row, so no files, index or signal
// connections carry over. Replacing the old QTemporaryDir also deletes its files.
void tst_Playlist::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    playlist = std::make_unique<Playlist>();
}

// Creates an empty file below the temporary folder and returns its full path. With no content in
// these files, whatever the playlist accepts has to be judged without reading a video.
QString tst_Playlist::touch(const QString &name)
{
    const QString path = dir->filePath(name);
    // Names such as sub/d.mp4 need their parent folder first, because QFile does not create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY cannot be used here, since it returns without a value on failure, so a file that
    // cannot be made ends the whole run.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

// Adds 0.mp4, 1.mp4 and so on, so a file's name tells its original position. Files already listed
// are skipped, so a second call with a larger number only adds the missing ones. The playlist
// stays owned by the fixture.
Playlist *tst_Playlist::filled(int files)
{
    for (int i = 0; i < files; ++i)
        playlist->addFile(touch(QStringLiteral("%1.mp4").arg(i)));
    return playlist.get();
}

void tst_Playlist::startsEmpty()
{
    QCOMPARE(playlist->count(), 0);
    QCOMPARE(playlist->currentIndex(), -1);
    QVERIFY(playlist->currentFile().isNull());
    QVERIFY(!playlist->hasNext());
    QVERIFY(!playlist->hasPrevious());
    QVERIFY(playlist->nextFile().isNull());
    QVERIFY(playlist->previousFile().isNull());
}

// b.mp4 is created before A.MKV, so the expected order cannot come from the order of creation. The
// upper case suffix counts as a video, the text and subtitle files do not, and the folder below is
// not searched.
void tst_Playlist::folderKeepsVideosInNameOrder()
{
    const QString b = touch(QStringLiteral("b.mp4"));
    const QString a = touch(QStringLiteral("A.MKV"));
    touch(QStringLiteral("c.txt"));
    touch(QStringLiteral("notes.srt"));
    touch(QStringLiteral("sub/d.mp4"));
    QDir().mkpath(dir->filePath(QStringLiteral("folder.mp4"))); // a directory, not a video

    playlist->addFolder(dir->path());
    QCOMPARE(playlist->count(), 2);
    QCOMPARE(playlist->fileAt(0), a);
    QCOMPARE(playlist->fileAt(1), b);
    // Adding a folder to an empty list makes its first video current.
    QCOMPARE(playlist->currentIndex(), 0);
    QCOMPARE(playlist->currentFile(), a);
}

void tst_Playlist::folderWithoutVideos()
{
    touch(QStringLiteral("readme.txt"));
    QSignalSpy changed(playlist.get(), &Playlist::playlistChanged);
    playlist->addFolder(dir->path());
    QCOMPARE(playlist->count(), 0);
    QCOMPARE(playlist->currentIndex(), -1);
    // A folder that adds nothing must not announce a change either.
    QCOMPARE(changed.count(), 0);
}

void tst_Playlist::missingFolderAddsNothing()
{
    playlist->addFolder(dir->filePath(QStringLiteral("gone")));
    playlist->addFolder(QString());
    QCOMPARE(playlist->count(), 0);
}

void tst_Playlist::isVideoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("video");
    QTest::newRow("mp4") << QStringLiteral("a.mp4") << true << true;
    QTest::newRow("upper case suffix") << QStringLiteral("a.M2TS") << true << true;
    QTest::newRow("last suffix counts") << QStringLiteral("a.mp4.txt") << true << false;
    QTest::newRow("double suffix") << QStringLiteral("a.tar.vob") << true << true;
    QTest::newRow("subtitle") << QStringLiteral("a.srt") << true << false;
    QTest::newRow("no suffix") << QStringLiteral("mp4") << true << false;
    QTest::newRow("missing file") << QStringLiteral("gone.mp4") << false << false;
}

void tst_Playlist::isVideoFile()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, video);
    // The missing file gets a path with a valid suffix but is never created, so that row shows
    // that the suffix alone is not enough.
    const QString path = create ? touch(name) : dir->filePath(name);
    QCOMPARE(Playlist::isVideoFile(path), video);
}

void tst_Playlist::addFileSkipsDuplicatesAndMakesOnlyTheFirstCurrent()
{
    const QString first = touch(QStringLiteral("first.mp4"));
    const QString second = touch(QStringLiteral("second.mkv"));
    playlist->addFile(first);
    playlist->addFile(second);
    playlist->setCurrentIndex(1);
    // Adding a listed file again neither grows the list nor moves the current index back to it.
    playlist->addFile(first);
    playlist->addFile(touch(QStringLiteral("third.avi")));
    playlist->addFile(dir->filePath(QStringLiteral("missing.mp4")));
    playlist->addFile(QString());
    // Counts first, second and third; the duplicate, the missing file and the null path add
    // nothing.
    QCOMPARE(playlist->count(), 3);
    QCOMPARE(playlist->currentIndex(), 1);
    QCOMPARE(playlist->currentFile(), second);
}

void tst_Playlist::addFileSignals()
{
    // Both signals write to one list, so their relative order is checked too: fileAdded comes
    // before playlistChanged, and the second, duplicate add emits neither.
    QStringList order;
    connect(playlist.get(), &Playlist::fileAdded, this,
            [&](const QString &path) { order << QFileInfo(path).fileName(); });
    connect(playlist.get(), &Playlist::playlistChanged, this,
            [&] { order << QStringLiteral("changed"); });
    const QString file = touch(QStringLiteral("a.webm"));
    playlist->addFile(file);
    playlist->addFile(file);
    QCOMPARE(order, (QStringList { QStringLiteral("a.webm"), QStringLiteral("changed") }));
}

// nextFile() and previousFile() move the index as well as return a path. At either end they return
// a null string and leave the index where it is.
void tst_Playlist::walksWithoutWrapping()
{
    filled(3);
    QSignalSpy moved(playlist.get(), &Playlist::currentIndexChanged);
    QVERIFY(!playlist->hasPrevious());
    QVERIFY(playlist->previousFile().isNull());
    QCOMPARE(playlist->currentIndex(), 0);

    QCOMPARE(QFileInfo(playlist->nextFile()).fileName(), QStringLiteral("1.mp4"));
    QCOMPARE(QFileInfo(playlist->nextFile()).fileName(), QStringLiteral("2.mp4"));
    QVERIFY(!playlist->hasNext());
    QVERIFY(playlist->nextFile().isNull());
    QCOMPARE(playlist->currentIndex(), 2);
    QVERIFY(playlist->hasPrevious());
    QCOMPARE(QFileInfo(playlist->previousFile()).fileName(), QStringLiteral("1.mp4"));

    // Five steps were tried before the count is read beyond the first refused one, but only the
    // moves to 1, 2 and back to 1 may signal.
    QCOMPARE(moved.count(), 3);
    QCOMPARE(moved.at(0).at(0).toInt(), 1);
    QCOMPARE(moved.at(1).at(0).toInt(), 2);
    QCOMPARE(moved.at(2).at(0).toInt(), 1);
}

void tst_Playlist::setCurrentIndexIgnoresOutOfRange()
{
    filled(2);
    QSignalSpy moved(playlist.get(), &Playlist::currentIndexChanged);
    // With two files the valid indexes are 0 and 1, so 2 is the first one out of range.
    playlist->setCurrentIndex(2);
    playlist->setCurrentIndex(-1);
    QCOMPARE(playlist->currentIndex(), 0);
    playlist->setCurrentIndex(1);
    QCOMPARE(playlist->currentIndex(), 1);
    QCOMPARE(moved.count(), 1);
}

void tst_Playlist::fileAtAndNameAt()
{
    // The characters # and % have a meaning in URLs, so a path treated as one on the way would
    // come back changed.
    const QString path = touch(QStringLiteral("my clip #1 100% é.mp4"));
    playlist->addFile(path);
    QCOMPARE(playlist->fileAt(0), path);
    QCOMPARE(playlist->fileNameAt(0), QStringLiteral("my clip #1 100% é.mp4"));
    QVERIFY(playlist->fileAt(1).isNull());
    QVERIFY(playlist->fileNameAt(-1).isNull());
}

void tst_Playlist::removeFile_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("currentFileAfter");
    // When the current file is last and is removed, the index falls back to the new last file.
    QTest::newRow("last while last is current") << 3 << 3 << 2 << QStringLiteral("2.mp4");
    // Removing an earlier file shifts the rest down by one, so the index drops from 3 to 2 to stay
    // on 3.mp4.
    QTest::newRow("first while last is current") << 3 << 0 << 2 << QStringLiteral("3.mp4");
    // The index stays at 1 when the current file is removed from the middle, and the file after
    // it, 2.mp4, moves into that place.
    QTest::newRow("current in the middle") << 1 << 1 << 1 << QStringLiteral("2.mp4");
    QTest::newRow("before the current") << 2 << 0 << 1 << QStringLiteral("2.mp4");
    QTest::newRow("after the current") << 1 << 2 << 1 << QStringLiteral("1.mp4");
}

void tst_Playlist::removeFile()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, currentAfter);
    QFETCH(QString, currentFileAfter);
    filled(4);
    playlist->setCurrentIndex(current);
    QStringList order;
    connect(playlist.get(), &Playlist::fileRemoved, this,
            [&](int index) { order << QString::number(index); });
    connect(playlist.get(), &Playlist::playlistChanged, this,
            [&] { order << QStringLiteral("changed"); });

    playlist->removeFile(removed);
    QCOMPARE(playlist->count(), 3);
    QCOMPARE(playlist->currentIndex(), currentAfter);
    QCOMPARE(QFileInfo(playlist->currentFile()).fileName(), currentFileAfter);
    // fileRemoved carries the index the file had before the removal and comes before
    // playlistChanged.
    QCOMPARE(order, (QStringList { QString::number(removed), QStringLiteral("changed") }));
}

void tst_Playlist::removeOutOfRangeIsIgnored()
{
    filled(1);
    QSignalSpy changed(playlist.get(), &Playlist::playlistChanged);
    playlist->removeFile(1);
    playlist->removeFile(-1);
    QCOMPARE(changed.count(), 0);
    playlist->removeFile(0);
    QCOMPARE(playlist->count(), 0);
    // Removing the only file brings back the index of an empty list.
    QCOMPARE(playlist->currentIndex(), -1);
    QVERIFY(playlist->currentFile().isNull());
}

void tst_Playlist::shuffleKeepsTheFilesAndStartsAtTheFirst()
{
    filled(1);
    QSignalSpy changed(playlist.get(), &Playlist::playlistChanged);
    playlist->shuffle();
    // One file has only one order, so shuffling it must not announce a change.
    QCOMPARE(changed.count(), 0);

    filled(6); // 0.mp4 is already there
    playlist->setCurrentIndex(4);
    QStringList before;
    for (int i = 0; i < playlist->count(); ++i)
        before << playlist->fileAt(i);
    // The added files also emitted playlistChanged, so the spy is emptied to count the shuffle
    // alone.
    changed.clear();
    QSignalSpy moved(playlist.get(), &Playlist::currentIndexChanged);
    playlist->shuffle();
    QStringList after;
    for (int i = 0; i < playlist->count(); ++i)
        after << playlist->fileAt(i);
    QCOMPARE(playlist->currentIndex(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 0);
    // Sorting both lists removes the order from the comparison, leaving only whether a file was
    // lost or doubled.
    before.sort();
    after.sort();
    QCOMPARE(after, before);
}

// Shuffling leaves index 0 current, so a shuffle that kept the current file in front would reach
// only two of the six orders here.
void tst_Playlist::shuffleReachesEveryOrder()
{
    // Fisher-Yates gives all 3! orders; an off-by-one in the bound would miss some.
    filled(3);
    std::set<QString> orders;
    // Stops once all six orders have been seen. A fair shuffle misses one in 600 rounds with a
    // chance of about 6 × (5/6)^600, far too small to matter.
    for (int round = 0; round < 600 && orders.size() < 6; ++round) {
        playlist->shuffle();
        orders.insert(playlist->fileNameAt(0) + playlist->fileNameAt(1) + playlist->fileNameAt(2));
    }
    QCOMPARE(orders.size(), size_t(6));
}

void tst_Playlist::sortFollowsTheCurrentFile()
{
    const QString b = touch(QStringLiteral("b.mp4"));
    const QString upper = touch(QStringLiteral("C.mp4"));
    const QString a = touch(QStringLiteral("a.mp4"));
    playlist->addFile(b);
    playlist->addFile(upper);
    playlist->addFile(a);
    playlist->setCurrentIndex(0);
    QSignalSpy changed(playlist.get(), &Playlist::playlistChanged);
    QSignalSpy moved(playlist.get(), &Playlist::currentIndexChanged);
    playlist->sort();
    QCOMPARE(playlist->fileAt(0), upper); // code-unit order: upper case first
    QCOMPARE(playlist->fileAt(1), a);
    QCOMPARE(playlist->fileAt(2), b);
    QCOMPARE(playlist->currentIndex(), 2);
    QCOMPARE(playlist->currentFile(), b);
    QCOMPARE(changed.count(), 1);
    // The index went from 0 to 2 but the current file is still b.mp4, so currentIndexChanged stays
    // silent. A listener that stores the index has to read it again on playlistChanged.
    QCOMPARE(moved.count(), 0);
}

void tst_Playlist::clearForgetsEverything()
{
    filled(3);
    // Moves off index 0 first, so that clear() has a position to reset.
    playlist->nextFile();
    QSignalSpy changed(playlist.get(), &Playlist::playlistChanged);
    playlist->clear();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(playlist->count(), 0);
    QCOMPARE(playlist->currentIndex(), -1);
    QVERIFY(!playlist->hasNext());
    // 0.mp4 was in the list before, so this also shows that a cleared file is no longer taken for
    // a duplicate.
    filled(1);
    QCOMPARE(playlist->currentIndex(), 0);
}

void tst_Playlist::supportedExtensions()
{
    // The comparison covers the order too, so a new extension has to be added here in the same
    // place, in lower case and without a dot.
    QCOMPARE(Playlist::getSupportedVideoExtensions(),
             QString("mp4 mkv avi mov wmv flv webm m4v mpg mpeg 3gp ogv ts m2ts vob")
                 .split(QLatin1Char(' ')));
}

QTEST_GUILESS_MAIN(tst_Playlist)
#include "tst_Playlist.moc"
