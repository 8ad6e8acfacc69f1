// Every list the storage writes is kept in the library too, and a video finds its list there by
// content: copies, renamed files, links, ".." and relative paths and file:// URLs; two copies
// that differ, a library entry that cannot be used, and a folder that cannot be written.
#include "JsonFile.h"
#include "ReadOnlyFolder.h"
#include "SegmentStorage.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace TestFiles;

namespace {

// Start times step by 10000 and each segment lasts 5000, so a count of 2 gives 10000 to 15000 "S0"
// and 20000 to 25000 "S1". Tests pass different counts so that the size of a loaded list tells
// which copy it came from.
QList<Segment> someSegments(int count = 2)
{
    QList<Segment> segments;
    for (int i = 0; i < count; ++i)
        segments << Segment(10000 * (i + 1), 10000 * (i + 1) + 5000, QStringLiteral("S%1").arg(i));
    return segments;
}

// Reduces a list to its labels in order, so comparing two results checks number and order but not
// the start and end times.
QStringList labels(const QList<Segment> &segments)
{
    QStringList all;
    for (const Segment &segment : segments)
        all << segment.label;
    return all;
}

} // namespace

// Each test works in its own temporary folder, with the library and the video folder side by side
// in it. Tests often build a second SegmentStorage on the same library folder, so that what it
// finds can't come from the members of the object that saved.
class tst_SegmentStorageLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void savedBesideAndInTheLibrary();
    void sameVideoByAnyPath_data();
    void sameVideoByAnyPath();
    void otherVideoOfTheSameSizeIsNotMatched();
    void besideListComesIntoTheLibrary();
    void newerCopyWinsAndTheOtherIsKept_data();
    void newerCopyWinsAndTheOtherIsKept();
    void unusableLibraryEntryIsReportedAndKept_data();
    void unusableLibraryEntryIsReportedAndKept();
    void readOnlyFolderKeepsTheListInTheLibrary();

private:
    // Only a path: init() creates the video folder but not this one, so the storage has to create
    // it on its first write.
    QString library() const { return dir->filePath(QStringLiteral("library")); }
    QString videoFolder() const { return dir->filePath(QStringLiteral("videos")); }
    // A list in the library with these segments, stamped modified.
    void writeLibraryCopy(SegmentStorage &storage, const QString &video,
                          const QList<Segment> &segments, const QDateTime &modified);

    // Replaced by init() before each test and data row; destroying the old QTemporaryDir removes
    // its folder with everything the previous run left there.
    std::unique_ptr<QTemporaryDir> dir;
    QString video;
};

void tst_SegmentStorageLibrary::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir().mkpath(videoFolder()));
    // The size is 1572964 bytes, so the middle byte lies more than 512 KiB from either end.
    // otherVideoOfTheSameSizeIsNotMatched() changes exactly that byte.
    video = writeFile(QDir(videoFolder()).filePath(QStringLiteral("film.mp4")),
                      randomBytes(3 * 512 * 1024 + 100, 1));
}

// Writes the library file directly instead of calling save(), so the list beside the video keeps
// its own segments and time and the two copies differ. A QVERIFY that fails in here leaves only
// this helper; the calling test goes on.
void tst_SegmentStorageLibrary::writeLibraryCopy(SegmentStorage &storage, const QString &video,
                                                 const QList<Segment> &segments,
                                                 const QDateTime &modified)
{
    QJsonObject document = storage.createSkipListJson(video, segments);
    // toObject() returns a copy, so the changed metadata has to be inserted into the document
    // again below, or the new time would be lost.
    QJsonObject metadata = document.value(QStringLiteral("metadata")).toObject();
    metadata.insert(QStringLiteral("modified"), modified.toString(Qt::ISODate));
    document.insert(QStringLiteral("metadata"), metadata);
    QVERIFY(JsonFile::write(storage.listLibrary().pathFor(storage.fingerprintOf(video)), document));
}

void tst_SegmentStorageLibrary::savedBesideAndInTheLibrary()
{
    SegmentStorage storage(library(), nullptr);
    const SegmentStorage::Saved saved = storage.save(video, someSegments());

    QCOMPARE(saved.besideVideo, SegmentStorage::Write::Written);
    QCOMPARE(saved.library, SegmentStorage::Write::Written);
    const QString kept = storage.libraryListPath(video);
    // The library names its file from the fingerprint of the video's content and not from the
    // video's name, which is what lets copies and renamed files find it.
    QCOMPARE(QFileInfo(kept).fileName(), ListLibrary::fileNameFor(VideoFingerprint::ofFile(video)));
    QCOMPARE(readFile(kept), readFile(storage.getSkipListPath(video)));
}

// The expected place follows from where the path finally leads. A copy, or a link to one, has no
// list next to it, and a renamed video no longer matches the name of the list beside it, so these
// need the library. The other rows lead back to the original video and its own list.
void tst_SegmentStorageLibrary::sameVideoByAnyPath_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<SegmentStorage::Place>("place");
    QTest::newRow("copy") << "copy" << SegmentStorage::Place::Library;
    QTest::newRow("renamed") << "renamed" << SegmentStorage::Place::Library;
    QTest::newRow("symlink") << "symlink" << SegmentStorage::Place::BesideVideo;
    QTest::newRow("symlink to a copy") << "symlink to a copy" << SegmentStorage::Place::Library;
    QTest::newRow("..") << ".." << SegmentStorage::Place::BesideVideo;
    QTest::newRow("relative") << "relative" << SegmentStorage::Place::BesideVideo;
    QTest::newRow("file URL") << "url" << SegmentStorage::Place::BesideVideo;
}

void tst_SegmentStorageLibrary::sameVideoByAnyPath()
{
    QFETCH(QString, how);
    QFETCH(SegmentStorage::Place, place);
    QVERIFY(SegmentStorage(library(), nullptr).saveSegments(video, someSegments(3)));
    const QDir elsewhere(dir->filePath(QStringLiteral("elsewhere")));
    QVERIFY(QDir().mkpath(elsewhere.path()));

    QString path;
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before the comparisons, because a failing QCOMPARE returns from the function at once.
    const QString previousFolder = QDir::currentPath();
    if (how == QLatin1String("copy")) {
        path = elsewhere.filePath(QStringLiteral("film.mp4"));
        QVERIFY(QFile::copy(video, path));
    } else if (how == QLatin1String("renamed")) {
        path = QDir(videoFolder()).filePath(QStringLiteral("Holiday 2026.mp4"));
        QVERIFY(QFile::rename(video, path));
    } else if (how == QLatin1String("symlink")) {
        // No list is stored in this folder, so the expected BesideVideo can only come from
        // following the link to its target.
        path = elsewhere.filePath(QStringLiteral("link.mp4"));
        QVERIFY(QFile::link(video, path));
    } else if (how == QLatin1String("symlink to a copy")) {
        const QString copy = elsewhere.filePath(QStringLiteral("copy.mkv"));
        QVERIFY(QFile::copy(video, copy));
        path = dir->filePath(QStringLiteral("link.mp4"));
        QVERIFY(QFile::link(copy, path));
    } else if (how == QLatin1String("..")) {
        // QDir::filePath() does not clean the path, so the ".." really reaches the storage. The
        // folder "elsewhere" must exist for the path to resolve.
        path = elsewhere.filePath(QStringLiteral("../videos/film.mp4"));
    } else if (how == QLatin1String("relative")) {
        // The relative path is valid only while this folder is current, so the lookup has to run
        // before the previous folder is restored.
        QVERIFY(QDir::setCurrent(dir->path()));
        path = QStringLiteral("videos/film.mp4");
    } else {
        path = QUrl::fromLocalFile(video).toString();
    }

    SegmentStorage storage(library(), nullptr);
    QList<Segment> found;
    const SegmentStorage::Found result = storage.findSegments(path, found);
    QDir::setCurrent(previousFolder);

    QCOMPARE(result.result, SegmentStorage::LoadResult::Loaded);
    QCOMPARE(result.place, place);
    QCOMPARE(labels(found), labels(someSegments(3)));
}

void tst_SegmentStorageLibrary::otherVideoOfTheSameSizeIsNotMatched()
{
    QVERIFY(SegmentStorage(library(), nullptr).saveSegments(video, someSegments()));
    // The same name and size in another folder, other content (only the middle sample differs).
    QByteArray bytes = readFile(video);
    // XOR with 0xff flips all eight bits, so the byte at index 786482 is certain to change while
    // the size stays the same.
    bytes[bytes.size() / 2] = static_cast<char>(bytes.at(bytes.size() / 2) ^ 0xff);
    const QString other = writeFile(dir->filePath(QStringLiteral("film.mp4")), bytes);

    SegmentStorage storage(library(), nullptr);
    QList<Segment> found;
    const SegmentStorage::Found result = storage.findSegments(other, found);

    QCOMPARE(result.result, SegmentStorage::LoadResult::Loaded);
    // Finding no list counts as Loaded with no place and no segments, not as a failure.
    QCOMPARE(result.place, SegmentStorage::Place::None);
    QVERIFY(found.isEmpty());
}

// A list made before the library, or shared by someone else, gets its second home when its
// video is opened: a copy of the video finds it afterwards.
void tst_SegmentStorageLibrary::besideListComesIntoTheLibrary()
{
    // /dev/null is not a folder, so no library can be created below it. The save still succeeds
    // through the list beside the video, which leaves a video with a list there and nothing in the
    // library.
    QVERIFY(SegmentStorage(QStringLiteral("/dev/null/lists"), nullptr)
                .saveSegments(video, someSegments()));
    SegmentStorage storage(library(), nullptr);
    // An empty path means the library has no entry yet. This must be checked before
    // loadSegments(), which adds the entry as a side effect.
    QVERIFY(storage.libraryListPath(video).isEmpty());
    QCOMPARE(storage.loadSegments(video).size(), 2);
    QCOMPARE(readFile(storage.libraryListPath(video)), readFile(storage.getSkipListPath(video)));

    const QString copy = dir->filePath(QStringLiteral("copy.mp4"));
    QVERIFY(QFile::copy(video, copy));
    QCOMPARE(storage.loadSegments(copy).size(), 2);
}

void tst_SegmentStorageLibrary::newerCopyWinsAndTheOtherIsKept_data()
{
    QTest::addColumn<bool>("libraryNewer");
    QTest::newRow("the library's is newer") << true;
    QTest::newRow("the one beside the video is newer") << false;
}

void tst_SegmentStorageLibrary::newerCopyWinsAndTheOtherIsKept()
{
    QFETCH(bool, libraryNewer);
    SegmentStorage storage(library(), nullptr);
    QVERIFY(storage.saveSegments(video, someSegments(2)));
    const QDateTime saved = QDateTime::currentDateTime();
    // The library gets four segments stamped an hour after or before the save, against two beside
    // the video. The hour far exceeds the time the test takes and the fraction of a second that
    // Qt::ISODate drops.
    writeLibraryCopy(storage, video, someSegments(4), saved.addSecs(libraryNewer ? 3600 : -3600));
    const QString beside = storage.getSkipListPath(video);
    const QString kept = storage.libraryListPath(video);
    const QString older = libraryNewer ? beside : kept;
    // Taken before the first lookup, to prove later that finding a newer copy leaves the older
    // file untouched.
    const QByteArray olderBytes = readFile(older);

    QList<Segment> found;
    SegmentStorage::Found result = storage.findSegments(video, found);

    QCOMPARE(result.place,
             libraryNewer ? SegmentStorage::Place::Library : SegmentStorage::Place::BesideVideo);
    QCOMPARE(found.size(), libraryNewer ? 4 : 2);
    QVERIFY(result.copiesDiffer);
    QVERIFY(result.tellDiffer);
    QCOMPARE(readFile(older), olderBytes);

    // Told once.
    result = SegmentStorage(library(), nullptr).findSegments(video, found);
    QVERIFY(result.copiesDiffer);
    // This lookup used a new SegmentStorage, so the fact that the user was told must be remembered
    // outside the object. The difference itself is still reported.
    QVERIFY(!result.tellDiffer);
    QCOMPARE(readFile(older), olderBytes);

    // A save brings both up to date; the older copy is kept under another name first.
    result = storage.findSegments(video, found);
    // The lookup just before has filled found with the newer copy's segments, so this save writes
    // the winner to both places.
    QVERIFY(storage.saveSegments(video, found));
    QCOMPARE(readFile(beside), readFile(kept));
    // The set-aside file stays in the older copy's folder, named after it with ".unused-" and a
    // suffix. Exactly one is expected, holding the older bytes.
    const QStringList aside = QFileInfo(older).dir().entryList(
        { QFileInfo(older).fileName() + QStringLiteral(".unused-*") }, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(QFileInfo(older).dir().filePath(aside.first())), olderBytes);
}

void tst_SegmentStorageLibrary::unusableLibraryEntryIsReportedAndKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("besideList");
    QTest::addColumn<SegmentStorage::LoadResult>("why");
    QTest::newRow("damaged, nothing beside")
        << "damaged" << false << SegmentStorage::LoadResult::Damaged;
    QTest::newRow("another video's, nothing beside")
        << "other" << false << SegmentStorage::LoadResult::OtherVideo;
    QTest::newRow("damaged, a list beside")
        << "damaged" << true << SegmentStorage::LoadResult::Damaged;
}

void tst_SegmentStorageLibrary::unusableLibraryEntryIsReportedAndKept()
{
    QFETCH(QString, kind);
    QFETCH(bool, besideList);
    QFETCH(SegmentStorage::LoadResult, why);
    SegmentStorage storage(library(), nullptr);
    QVERIFY(storage.saveSegments(video, someSegments()));
    const QString kept = storage.libraryListPath(video);
    if (kind == QLatin1String("damaged")) {
        // Forty bytes cut the JSON off before its closing brace, so it can no longer be parsed.
        writeFile(kept, readFile(kept).left(40));
    } else {
        const QString other
            = writeFile(dir->filePath(QStringLiteral("other.mp4")), randomBytes(5000, 2));
        // This entry is well-formed JSON, but it describes another video while lying under this
        // video's name, so it must be refused for its content.
        QVERIFY(JsonFile::write(kept, storage.createSkipListJson(other, someSegments(5))));
    }
    if (!besideList)
        QVERIFY(QFile::remove(storage.getSkipListPath(video)));
    const QByteArray keptBytes = readFile(kept);
    // Created after the setup, so it records only errors sent from the lookup onwards.
    QSignalSpy errors(&storage, &SegmentStorage::error);

    QList<Segment> found;
    const SegmentStorage::Found result = storage.findSegments(video, found);

    // The unusable entry is described in its own fields even when the list beside the video loads.
    // In that case result is Loaded and no error signal is sent; without a list beside, result
    // carries the reason and the signal is sent.
    QCOMPARE(result.unusablePlace, SegmentStorage::Place::Library);
    QCOMPARE(result.unusablePath, kept);
    QCOMPARE(result.unusableResult, why);
    QCOMPARE(result.result, besideList ? SegmentStorage::LoadResult::Loaded : why);
    QCOMPARE(found.size(), besideList ? 2 : 0);
    QCOMPARE(errors.isEmpty(), besideList);

    // Left in place: a save goes beside the video only.
    const SegmentStorage::Saved saved = storage.save(video, someSegments(3));
    QCOMPARE(saved.library, SegmentStorage::Write::KeptAsItIs);
    QCOMPARE(saved.besideVideo, SegmentStorage::Write::Written);
    QCOMPARE(readFile(kept), keptBytes);
}

void tst_SegmentStorageLibrary::readOnlyFolderKeepsTheListInTheLibrary()
{
    // The folder is locked only after init() has put the video in it, and before the storage makes
    // its first write.
    ReadOnlyFolder readOnly(videoFolder());
    // Permission bits alone don't stop a process running as root, so the outcome is checked, and
    // the test is skipped where the folder stays writable.
    if (!readOnly.isReadOnly())
        QSKIP("the folder could not be made read-only (neither mode 0555 nor a bind mount)");
    SegmentStorage storage(library(), nullptr);
    QSignalSpy saved(&storage, &SegmentStorage::saveCompleted);

    const SegmentStorage::Saved outcome = storage.save(video, someSegments());

    // One successful write is enough for kept(), even though the write beside the video was
    // refused.
    QVERIFY(outcome.kept());
    QCOMPARE(outcome.besideVideo, SegmentStorage::Write::ReadOnly);
    QCOMPARE(outcome.library, SegmentStorage::Write::Written);
    // The signal reports success and names the library file, since that is where the list ended
    // up.
    QCOMPARE(saved.takeFirst(), (QList<QVariant> { true, storage.libraryListPath(video) }));
    QVERIFY(!storage.skipListExists(video));

    QList<Segment> found;
    const SegmentStorage::Found result
        = SegmentStorage(library(), nullptr).findSegments(video, found);
    QCOMPARE(result.place, SegmentStorage::Place::Library);
    QCOMPARE(labels(found), labels(someSegments()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SegmentStorageLibrary)
#include "tst_SegmentStorageLibrary.moc"
