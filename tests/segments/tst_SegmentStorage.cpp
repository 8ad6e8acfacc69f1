/*
 * Checks how SegmentStorage names, saves, loads, sets aside, exports and imports a video's skip
 * list, working on real files in a temporary folder that is new for each test. A typical test
 * writes some bytes to serve as the video, lets the storage save a list or puts a crafted one in
 * its place, then compares the returned value, the signals and the bytes on disk. The video has to
 * exist before its list is crafted, because a list is matched by the name, size and checksum of
 * its video. Spies and expected warnings are set up before the call they watch. Some tests change
 * state of the whole process, such as the read hook or the file size limit, and put it back before
 * the next test.
 */
#include "RegularFileRead.h"
#include "SegmentStorage.h"
#include "TestFiles.h"

#include "TestMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUuid>

#include <future>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace TestFiles;

namespace {

// 524288 bytes, the length of one slice that goes into the expected checksum. The offsets in
// checksumSamples_data() are worked out from it, so the two change together.
constexpr qint64 sample = 512 * 1024;

// Writes the indented form, while the storage itself writes the compact one, so the tests that
// craft a list this way also show that loading does not depend on the layout.
void writeDocument(const QString &path, const QJsonObject &document)
{
    writeFile(path, QJsonDocument(document).toJson());
}

// Fields not set here keep the defaults of Segment. Nothing checks the times, so a test can also
// build an unusable segment, as exportAndImport() does with 5 to 5.
Segment makeSegment(qint64 start, qint64 end, const QString &label)
{
    Segment segment(start, end, label);
    // Whole seconds: the file keeps creation times to the second.
    segment.created = QDateTime(QDate(2024, 3, 9), QTime(20, 15, 30));
    return segment;
}

// Entry i runs from i * 1000 to i * 1000 + 500, so the third is 2000 to 2500 and neighbours never
// touch. The callers need the count only to reach a certain document size.
QList<Segment> segmentRun(int count)
{
    QList<Segment> segments;
    for (int i = 0; i < count; ++i)
        segments.append(makeSegment(i * 1000, i * 1000 + 500, "many"));
    return segments;
}

// What the storage logs when the disk takes less than it was given.
QRegularExpression diskFullWarning()
{
    // Which message comes depends on the step that hits the limit: a write cut short, a write
    // refused, or the commit. The tests accept any of the three, since the amount held back in the
    // write buffer decides it.
    return QRegularExpression(R"(^(Partial write detected!|Failed to (write|commit) file: ))");
}

// A tiny tmpfs, mounted for one test and gone with it; needs root and a kernel that lets us.
class SmallDisk final
{
public:
    // The folder has to exist before the mount, as mount needs a mount point. Where the mount is
    // refused, the object stays usable and isMounted() tells the test to skip.
    explicit SmallDisk(const QString &path)
        : path(path)
    {
        QDir().mkpath(path);
        // execute() returns the exit code, or a negative number when the program cannot be started
        // or crashes. Comparing with 0 covers a refused mount and a system without the command
        // alike.
        mounted
            = QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=64k", "tmpfs", path }) == 0;
    }
    // Runs when the test function returns, also after a failed check. The temporary folder around
    // the mount point lives on until the next init(), so the disk is unmounted before that folder
    // is removed.
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", { path });
    }
    bool isMounted() const { return mounted; }

    // Takes every free byte, so that the next write fails.
    void fill() const
    {
        // Unbuffered, so that each write goes to the disk at once and its result tells whether the
        // bytes fitted. With a buffer, the loops below would see success for bytes that were never
        // stored. The file stays on the disk and counts in the test's file listing.
        QFile filler(QDir(path).filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'x');
        // Whole blocks are quick but stop at the first one that does not fit. The single bytes
        // after them use up a remainder smaller than 1024.
        while (filler.write(block) == block.size()) { }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) { }
    }

private:
    QString path;
    bool mounted = false;
};

// Puts content where the video's skip list goes: "@missing@" puts nothing, "@folder@" a folder,
// "@fifo@" a FIFO nobody writes to, "@device@" a link to an endless device, and "@videoFile@" in
// the content stands for the video's metadata, so that a load gets past matching.
void placeSkipList(const SegmentStorage &storage, const QString &video, const QByteArray &content)
{
    const QString skipList = storage.getSkipListPath(video);
    if (content == "@folder@") {
        QDir().mkpath(skipList);
#ifdef Q_OS_UNIX
    } else if (content == "@fifo@") {
        // Opening a FIFO for reading normally waits until somebody opens it for writing. Nobody
        // does here, so a load that opened it in the plain way would hang the test instead of
        // failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(skipList).constData(), 0600), 0);
    } else if (content == "@device@") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), skipList));
#endif
    } else if (content != "@missing@") {
        // The content is copied first because replace() changes the array it is called on. Content
        // without the placeholder is written as it is, which is how the damaged and foreign lists
        // get to disk.
        const QByteArray metadata = QJsonDocument(storage.getVideoMetadata(video)).toJson();
        writeFile(skipList, QByteArray(content).replace("@videoFile@", metadata));
    }
}

// Keeps the order in which the signals came, so a comparison with a list checks number, order and
// wording at once. The first argument of the watched signal has to be its text.
QStringList errorsOf(const QSignalSpy &spy)
{
    QStringList messages;
    for (const QList<QVariant> &arguments : spy)
        messages << arguments.first().toString();
    return messages;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row, with init() called before
// each row.
class tst_SegmentStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void skipListFileName_data();
    void skipListFileName();
    void skipListPathIsBesideTheVideo();
    void dotsInPathsAreTheTarget_data();
    void dotsInPathsAreTheTarget();

    void checksumSamples_data();
    void checksumSamples();
    void checksumIgnoresBytesPastFirstSampleUpToOneMebibyte();
    void checksumOfMissingFileIsEmpty();

    void saveAndLoadRoundTrip();
    void documentIsCompactAndComplete();
    void loadDropsInvalidSegments();
    void unusableEntriesAreCountedAndKept();
    void mismatchIsNotLoaded_data();
    void mismatchIsNotLoaded();
    void setAsideKeepsTheList();
    void unusableFileIsSetAsideByTheNextSave();
    void slowReadCountsAsUnreadable();
    void unrepresentableSizeMatchesNothing_data();
    void unrepresentableSizeMatchesNothing();
    void skipListMovedWithItsVideoLoads();

    void badFiles_data();
    void badFiles();
    void emptyPathsAreRefused();
    void failedSaveReportsAndKeepsPreviousFile();
    void partialWriteKeepsPreviousFile_data();
    void partialWriteKeepsPreviousFile();
    void fullDiskKeepsPreviousFile_data();
    void fullDiskKeepsPreviousFile();
    void oversizedFilesAreNotRead();
    void loadTellsWhy_data();
    void loadTellsWhy();
    void duplicateIdsAreRepairedOnLoad();
    void exportAndImport();
    void importTellsWhoseListItIs_data();
    void importTellsWhoseListItIs();

private:
    QString videoWithBytes(const QString &name, const QByteArray &bytes);
    QString besideOnly() const;

    // Holds the folder of the running test. Giving it a new value deletes the old folder with its
    // contents, so no test sees files left by another.
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_SegmentStorage::initTestCase()
{
    // Sends QStandardPaths to test locations for the whole process, so that code asking it for a
    // folder stays away from the user's real data. It is set here because initTestCase() runs
    // before the first test.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before each test and each data row. If the folder cannot be made, the failed check here
// keeps the test itself from running.
void tst_SegmentStorage::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// The file beside the video alone: these tests are about it, and a library that cannot be made
// keeps nothing (the library has tests of its own).
QString tst_SegmentStorage::besideOnly() const
{
    // /dev/null is a device and not a folder, so nothing can be created below it, not even by
    // root.
    return QStringLiteral("/dev/null/lists");
}

// Hands back the path from writeFile(), which the tests pass on as the video. The bytes need not
// be real media, since matching looks at name, size and checksum. A name may hold a subfolder,
// such as "made/film.mkv", which the test makes beforehand.
QString tst_SegmentStorage::videoWithBytes(const QString &name, const QByteArray &bytes)
{
    return writeFile(dir->filePath(name), bytes);
}

// The folder is dropped and the part after the last dot gives way to the list's own ending. So
// "holiday.part1.mp4" keeps "part1", and a name without a dot just gets the ending added.
void tst_SegmentStorage::skipListFileName_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("skipList");
    QTest::newRow("windows path") << "C:/Videos/film.mkv"
                                  << "film.korvalen.json";
    QTest::newRow("two suffixes") << "holiday.part1.mp4"
                                  << "holiday.part1.korvalen.json";
    QTest::newRow("no suffix") << "/videos/film"
                               << "film.korvalen.json";
    QTest::newRow("spaces and signs") << "my clip #1 100% é.mp4"
                                      << "my clip #1 100% é.korvalen.json";
}

void tst_SegmentStorage::skipListFileName()
{
    QFETCH(QString, video);
    // QTEST fetches the expected value from the named column of the current row, which is why
    // "skipList" has no QFETCH.
    QTEST(SegmentStorage::getSkipListFileName(video), "skipList");
}

void tst_SegmentStorage::skipListPathIsBesideTheVideo()
{
    SegmentStorage storage(besideOnly(), nullptr);
    // Where the system's temporary folder is reached through a symbolic link, this differs from
    // dir->path(). The two comparisons below therefore expect differently built paths. Qt gives an
    // empty canonical path for a file that does not exist, so the canonical form can serve only
    // once the video is there.
    const QString canonicalDir = QDir(dir->path()).canonicalPath();
    const QString expected = canonicalDir + "/film.korvalen.json";
    // Before the video exists the absolute path serves; afterwards the canonical one.
    QCOMPARE(storage.getSkipListPath(dir->filePath("film.mkv")),
             QDir(dir->path()).filePath("film.korvalen.json"));
    videoWithBytes("film.mkv", "video");
    QCOMPARE(storage.getSkipListPath(dir->filePath("film.mkv")), expected);
    QVERIFY(!storage.skipListExists(dir->filePath("film.mkv")));
    // Being there is enough for skipListExists(): "{}" counts, although a load of the same content
    // is refused, as badFiles() shows.
    writeFile(expected, "{}");
    QVERIFY(storage.skipListExists(dir->filePath("film.mkv")));
}

void tst_SegmentStorage::dotsInPathsAreTheTarget_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("skipList");
    QTest::newRow("parent folder") << "sub/../film.mp4"
                                   << "film.korvalen.json";
    QTest::newRow("two dots in a name") << "clip..final.mp4"
                                        << "clip..final.korvalen.json";
}

// A path with ".." is the file it names, and two dots in a name are only a name: each video
// keeps its list beside it.
void tst_SegmentStorage::dotsInPathsAreTheTarget()
{
    QFETCH(QString, relative);
    QFETCH(QString, skipList);
    // "sub/.." leads back to the folder only if "sub" exists, so it is made even for the row that
    // does not use it.
    QDir(dir->path()).mkdir("sub");
    // Only the last part of the path names the video, so "sub/../film.mp4" creates "film.mp4"
    // directly in the temporary folder.
    const QString video = videoWithBytes(QFileInfo(relative).fileName(), "video");
    const QString path = dir->path() + '/' + relative;
    SegmentStorage storage(besideOnly(), nullptr);
    const QString expected = QDir(dir->path()).canonicalPath() + '/' + skipList;

    QCOMPARE(storage.getSkipListPath(path), expected);
    QVERIFY(storage.saveSegments(path, { makeSegment(0, 1000, "A") }));
    QVERIFY(QFileInfo::exists(expected));
    // The list was saved under one spelling of the path and is loaded under both. Each has to lead
    // to the same file.
    QCOMPARE(storage.loadSegments(video).size(), 1);
    QCOMPARE(storage.loadSegments(path).size(), 1);
}

// Up to 1 MiB only the first slice counts. Above that a middle slice is added at (size - sample) /
// 2: for 1.25 MiB that is (1310720 - 524288) / 2 = 393216. The 2 MiB row also has the last slice,
// at 2097152 - 524288 = 1572864. The rows at exactly 1 MiB and 1.5 MiB pin the borders, where the
// next slice is not yet taken.
void tst_SegmentStorage::checksumSamples_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<qint64>>("offsets");
    QTest::newRow("1000 bytes") << qint64(1000) << QList<qint64> { 0 };
    QTest::newRow("exactly 1 MiB") << qint64(1048576) << QList<qint64> { 0 };
    QTest::newRow("1.25 MiB") << qint64(1310720) << QList<qint64> { 0, 393216 };
    QTest::newRow("exactly 1.5 MiB") << qint64(1572864) << QList<qint64> { 0, 524288 };
    QTest::newRow("2 MiB") << qint64(2097152) << QList<qint64> { 0, 786432, 1572864 };
}

void tst_SegmentStorage::checksumSamples()
{
    QFETCH(qint64, size);
    QFETCH(QList<qint64>, offsets);
    const QByteArray bytes = randomBytes(size);
    QByteArray sampled;
    // Slices are joined in order and may overlap. In the 1.25 MiB row the first ends at 524288 and
    // the second starts at 393216, so the bytes between are hashed twice. mid() stops at the end
    // of the data, so the 1000-byte file gives one slice of 1000 bytes.
    for (qint64 offset : offsets)
        sampled += bytes.mid(offset, sample);
    const QString expected = QCryptographicHash::hash(sampled, QCryptographicHash::Sha256).toHex();

    const QString checksum
        = SegmentStorage(besideOnly(), nullptr).calculateChecksum(videoWithBytes("v.mp4", bytes));

    QCOMPARE(checksum, expected);
    // SHA-256 gives 32 bytes, written as two hex digits each.
    QCOMPARE(checksum.size(), 64);
}

void tst_SegmentStorage::checksumIgnoresBytesPastFirstSampleUpToOneMebibyte()
{
    // Exactly 1 MiB, the largest size for which only the first 524288 bytes are read. Byte 600000
    // and the last byte lie past them, byte 100 within.
    QByteArray bytes = randomBytes(1048576);
    SegmentStorage storage(besideOnly(), nullptr);
    const QString video = videoWithBytes("v.mp4", bytes);
    const QString original = storage.calculateChecksum(video);

    // Inverting the bits surely changes the byte, whatever the random value was. Adding a fixed
    // value would not matter here, but writing one could hit the byte already there.
    bytes[600000] = static_cast<char>(~bytes[600000]);
    bytes[bytes.size() - 1] = static_cast<char>(~bytes[bytes.size() - 1]);
    writeFile(video, bytes);
    QCOMPARE(storage.calculateChecksum(video), original);

    bytes[100] = static_cast<char>(~bytes[100]);
    writeFile(video, bytes);
    QVERIFY(storage.calculateChecksum(video) != original);
}

void tst_SegmentStorage::checksumOfMissingFileIsEmpty()
{
    SegmentStorage storage(besideOnly(), nullptr);
    // A file that is not there and a folder both give the empty string, not an error. An empty
    // checksum therefore must not pass for a match, which mismatchIsNotLoaded() checks for a
    // stored one.
    QVERIFY(storage.calculateChecksum(dir->filePath("missing.mp4")).isEmpty());
    QVERIFY(storage.calculateChecksum(dir->path()).isEmpty());
}

void tst_SegmentStorage::saveAndLoadRoundTrip()
{
    const QString video = TestMedia::copyTo("clip.mp4", dir->path());
    Segment mute = makeSegment(1000, 2000, "Mute me");
    mute.muteAudio = true;
    mute.locked = true;
    Segment disabled = makeSegment(500, 900, "Off");
    disabled.enabled = false;
    Segment blank = makeSegment(3000, 4000, "Hide");
    blank.setAction(Segment::Action::Blank);
    blank.category = SegmentCategory::Nudity;
    blank.severity = 1;
    // Deliberately out of time order: the segment at 90000 comes first. The comparison by index
    // below fails if saving or loading sorts the list.
    const QList<Segment> segments { makeSegment(90000, 95000, "Late"), mute, disabled, blank };
    SegmentStorage storage(besideOnly(), nullptr);
    QSignalSpy saved(&storage, &SegmentStorage::saveCompleted);
    QSignalSpy loaded(&storage, &SegmentStorage::loadCompleted);

    QVERIFY(storage.saveSegments(video, segments));
    // The doubled parentheses keep the macro from taking the comma inside the braces as the start
    // of its next argument.
    QCOMPARE(saved.takeFirst(), (QList<QVariant> { true, storage.getSkipListPath(video) }));
    QVERIFY(QFileInfo::exists(dir->filePath("clip.korvalen.json")));

    const QList<Segment> read = storage.loadSegments(video);
    QCOMPARE(loaded.takeFirst(), (QList<QVariant> { true, 4 }));
    QCOMPARE(read.size(), 4);
    // Each changed field is set on some segments and left at its default on others, so comparing
    // them all also catches a value that slips from one segment to the next.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(read[i].id, segments[i].id);
        QCOMPARE(read[i].startTime, segments[i].startTime);
        QCOMPARE(read[i].endTime, segments[i].endTime);
        QCOMPARE(read[i].label, segments[i].label);
        QCOMPARE(read[i].enabled, segments[i].enabled);
        QCOMPARE(read[i].muteAudio, segments[i].muteAudio);
        QCOMPARE(read[i].locked, segments[i].locked);
        QCOMPARE(read[i].created, segments[i].created);
        QCOMPARE(read[i].action(), segments[i].action());
        QCOMPARE(read[i].category, segments[i].category);
        QCOMPARE(read[i].severity, segments[i].severity);
    }
}

void tst_SegmentStorage::documentIsCompactAndComplete()
{
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    QVERIFY(storage.saveSegments(video, { makeSegment(0, 1000, "A"), makeSegment(10, 20, "B") }));

    const QByteArray text = readFile(dir->filePath("film.korvalen.json"));
    // Two checks stand for the compact form: the indented form has line breaks and a space after
    // each colon. The labels "A" and "B" hold neither, so a match could not come from them.
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains(": "));
    const QJsonObject document = QJsonDocument::fromJson(text).object();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // of the order in the file.
    QCOMPARE(document.keys(), (QStringList { "metadata", "segments", "version", "videoFile" }));
    QCOMPARE(document["version"].toString(), QStringLiteral("1.0"));

    const QJsonObject metadata = document["metadata"].toObject();
    QCOMPARE(metadata["author"].toString(), QStringLiteral("Anonymous"));
    for (const char *key : { "created", "modified" }) {
        const QDateTime stamp = QDateTime::fromString(metadata[key].toString(), Qt::ISODate);
        QVERIFY2(stamp.isValid(), key);
        // A minute of leeway between the save and this check, so that a slow machine does not fail
        // the test.
        QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);
    }

    const QJsonObject videoFile = document["videoFile"].toObject();
    QCOMPARE(videoFile["path"].toString(), QFileInfo(video).absoluteFilePath());
    QCOMPARE(videoFile["fileName"].toString(), QStringLiteral("film.mkv"));
    QCOMPARE(videoFile["fileSize"].toInteger(), 3000);
    QCOMPARE(videoFile["checksum"].toString(), storage.calculateChecksum(video));

    const QJsonArray segments = document["segments"].toArray();
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments[0].toObject()["label"].toString(), QStringLiteral("A"));
    QCOMPARE(segments[1].toObject()["startTime"].toInteger(), 10);
}

void tst_SegmentStorage::loadDropsInvalidSegments()
{
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    // Starts from a document that matches the video, so the load gets past the matching and the
    // result depends on the segments alone.
    QJsonObject document = storage.createSkipListJson(video, {});
    // Takes doubles, as JSON numbers are. That lets the test write 1e300, which the whole-number
    // times of makeSegment() cannot hold.
    const auto times = [](double start, double end) {
        return QJsonObject { { "startTime", start }, { "endTime", end }, { "label", "bad" } };
    };
    // The bad entries are, in turn, of zero length, starting below zero, backwards, ending or
    // starting beyond the range of a 64-bit integer, and not objects at all. Usable ones stand at
    // both ends, so the load must go on after a bad entry; "first" starts later than "second", so
    // file order must hold too.
    document["segments"] = QJsonArray {
        makeSegment(3000, 4000, "first").toJson(),
        times(5000, 5000),
        times(-1, 10),
        times(900, 100),
        times(0, 1e300),
        times(-1e300, 10),
        "not an object",
        42,
        makeSegment(100, 200, "second").toJson(),
    };
    writeDocument(storage.getSkipListPath(video), document);
    QSignalSpy loaded(&storage, &SegmentStorage::loadCompleted);

    const QList<Segment> read = storage.loadSegments(video);

    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].label, QStringLiteral("first"));
    QCOMPARE(read[1].label, QStringLiteral("second"));
    QCOMPARE(loaded.takeFirst(), (QList<QVariant> { true, 2 }));
}

// Not applied, but never dropped in silence: counted for the top bar, and written back with the
// next save of the list.
void tst_SegmentStorage::unusableEntriesAreCountedAndKept()
{
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage;
    QJsonObject document = storage.createSkipListJson(video, {});
    // Its times are good and only the action is unknown. Such an entry has to survive a save by a
    // program that does not know the action.
    QJsonObject unknownAction = makeSegment(6000, 7000, "newer").toJson();
    unknownAction["action"] = "blur";
    const QJsonArray unusable {
        QJsonObject { { "startTime", 900 }, { "endTime", 100 }, { "label", "backwards" } },
        unknownAction,
        42,
    };
    QJsonArray all { makeSegment(3000, 4000, "usable").toJson() };
    for (const QJsonValue &entry : unusable)
        all.append(entry);
    document["segments"] = all;
    const QString skipList = storage.getSkipListPath(video);
    writeDocument(skipList, document);

    QList<Segment> read = storage.loadSegments(video);
    QCOMPARE(read.size(), 1);
    QCOMPARE(storage.unusableSegmentCount(video), 3);

    // The << adds the new segment to read itself, so the save is given two segments. With the
    // three unusable entries kept from the load, five are written.
    QVERIFY(storage.saveSegments(video, read << makeSegment(8000, 9000, "marked")));
    QFile saved(skipList);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QJsonArray written = QJsonDocument::fromJson(saved.readAll())["segments"].toArray();
    QCOMPARE(written.size(), 5);
    // Looks for each entry by value, so it must come back unchanged but may stand anywhere in the
    // array.
    for (const QJsonValue &entry : unusable)
        QVERIFY(written.contains(entry));
    QCOMPARE(storage.loadSegments(video).size(), 2);
    // Still three after a save and another load: entries carried over are neither lost nor counted
    // twice.
    QCOMPARE(storage.unusableSegmentCount(video), 3);
    // An import says what it leaves out.
    SkipListImport import;
    QVERIFY(storage.readImport(skipList, video, import));
    QCOMPARE(import.segments.size(), 2);
    QCOMPARE(import.unusable, 3);
}

// Each row changes a single field of metadata that otherwise matches. The size is one byte off,
// and the name differs in case alone, so the comparison is exact and case-sensitive. 2^63 is one
// more than the largest qint64. Only the checksum rows also log a warning.
void tst_SegmentStorage::mismatchIsNotLoaded_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("warning");
    QTest::newRow("other size") << "fileSize" << QJsonValue(2999) << QString();
    QTest::newRow("other name") << "fileName" << QJsonValue("Film.mkv") << QString();
    QTest::newRow("other checksum") << "checksum" << QJsonValue(QString(64, 'a'))
                                    << "WARNING: Checksum mismatch - different video files";
    QTest::newRow("empty checksum")
        << "checksum" << QJsonValue("")
        << "WARNING: Missing checksum in metadata - skipping validation";
    QTest::newRow("huge size") << "fileSize" << QJsonValue(1e300) << QString();
    QTest::newRow("size of 2^63") << "fileSize" << QJsonValue(9223372036854775808.0) << QString();
}

void tst_SegmentStorage::mismatchIsNotLoaded()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, warning);
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    QJsonObject document = storage.createSkipListJson(video, { makeSegment(0, 1000, "A") });
    QJsonObject videoFile = document["videoFile"].toObject();
    videoFile[key] = value;
    document["videoFile"] = videoFile;
    writeDocument(storage.getSkipListPath(video), document);
    QSignalSpy loaded(&storage, &SegmentStorage::loadCompleted);
    QSignalSpy errors(&storage, &SegmentStorage::error);
    // Has to come before the load. It also makes the test fail if the warning does not come, so
    // the rows without one leave it out.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    QVERIFY(storage.loadSegments(video).isEmpty());

    QCOMPARE(errorsOf(errors), QStringList { "Skip list does not match the current video file" });
    QCOMPARE(loaded.takeFirst(), (QList<QVariant> { false, 0 }));

    // The parent may still use it, for a video moved or encoded again.
    QList<Segment> anyway;
    // The same file that was just refused loads here, because this call skips the comparison with
    // the video.
    QCOMPARE(storage.loadSegmentsOfAnyVideo(video, anyway), SegmentStorage::LoadResult::Loaded);
    QCOMPARE(anyway.size(), 1);
    QCOMPARE(anyway.at(0).label, QStringLiteral("A"));
}

void tst_SegmentStorage::setAsideKeepsTheList()
{
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    const QString skipList = storage.getSkipListPath(video);
    const QByteArray damaged("{\"segments\": [");
    writeFile(skipList, damaged);

    // The damaged file is put back between the two calls, so the second has to find a name that
    // the first has not taken. After each call the original path is free again.
    const QString first = storage.setSkipListAside(video);
    writeFile(skipList, damaged);
    const QString second = storage.setSkipListAside(video);

    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    QVERIFY(!QFileInfo::exists(skipList));
    for (const QString &aside : { first, second }) {
        QFile file(aside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
    }
    // An empty result means that no file was moved, so a caller can tell this from a new path.
    QVERIFY(storage.setSkipListAside(video).isEmpty()); // nothing left to set aside
}

// Where another copy is in force, the first save keeps the unusable file under a new name and
// writes in its place; nothing of the old bytes is lost.
void tst_SegmentStorage::unusableFileIsSetAsideByTheNextSave()
{
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    const QString skipList = storage.getSkipListPath(video);
    const QByteArray damaged("{broken");
    writeFile(skipList, damaged);
    QList<Segment> loaded;
    // The load comes first: it is what finds the file damaged, and from then on the storage
    // reports the file as kept untouched.
    QCOMPARE(storage.loadSegments(video, loaded), SegmentStorage::LoadResult::Damaged);
    QVERIFY(storage.isKeptUntouched(video));
    QSignalSpy setAside(&storage, &SegmentStorage::listSetAside);

    // Only a request; the file is moved during the save that follows. The spy was created before
    // it, so the signal from that save is caught.
    storage.setAsideAtNextSave(video);
    const QList<Segment> marked { makeSegment(1000, 2000, "new") };
    QVERIFY(storage.saveSegments(video, marked));

    QCOMPARE(setAside.size(), 1);
    // The signal carries the original path first and the new one second.
    QCOMPARE(setAside.first().at(0).toString(), skipList);
    QFile kept(setAside.first().at(1).toString());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QCOMPARE(storage.loadSegments(video, loaded), SegmentStorage::LoadResult::Loaded);
    QCOMPARE(loaded.size(), 1);
    // Once: the next save writes over its own file.
    QVERIFY(storage.saveSegments(video, marked));
    // Still one signal in total, so the request was used up by the first save.
    QCOMPARE(setAside.size(), 1);
}

// A file system that does not answer: the read is given up at the limit, the list counts as
// unreadable, and the event loop ran all the while.
void tst_SegmentStorage::slowReadCountsAsUnreadable()
{
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    // The list itself is good, so an unreadable result can come only from the slow read.
    placeSkipList(storage, video,
                  R"({"version": "1.0", "videoFile": @videoFile@, "segments": []})");
    // The reader waits until the test lets it go; it outlives the read it was given up by.
    auto release = std::make_shared<std::promise<void>>();
    // A shared future can be copied, so the reader keeps its own copy and may go on waiting after
    // this function has returned.
    std::shared_future<void> released = release->get_future().share();
    RegularFileRead::setReaderForTesting([released](const QString &, qint64) {
        released.wait();
        return RegularFileRead::Result {};
    });
    RegularFileRead::setLimitForTesting(std::chrono::milliseconds(300));
    // Runs on each way out, also after a failed check, so later tests get the normal reader and
    // limit back. Setting the value last lets the waiting reader finish.
    const auto restore = qScopeGuard([release] {
        RegularFileRead::setReaderForTesting({});
        RegularFileRead::setLimitForTesting(std::nullopt);
        release->set_value();
    });
    // A timer fires only from a running event loop, so the count rises only if the load keeps one
    // going. With a 300 ms limit and 20 ms steps about 15 ticks are possible, but one is enough,
    // which keeps the test steady on a busy machine.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(20);

    QList<Segment> loaded;
    QCOMPARE(storage.loadSegments(video, loaded), SegmentStorage::LoadResult::Unreadable);

    QVERIFY2(ticks > 0, "the event loop stood still during the read");
    QVERIFY(loaded.isEmpty());
}

void tst_SegmentStorage::unrepresentableSizeMatchesNothing_data()
{
    QTest::addColumn<double>("size");
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("-1e300") << -1e300;
    QTest::newRow("2^63") << 9223372036854775808.0;
}

void tst_SegmentStorage::unrepresentableSizeMatchesNothing()
{
    QFETCH(double, size);
    const QJsonObject metadata { { "fileName", "film.mkv" },
                                 { "fileSize", size },
                                 { "checksum", QString(64, 'a') } };
    // The metadata is compared with itself, so name and checksum agree and the size alone decides.
    // A size outside the range of qint64 must not match even an equal one. No video is needed for
    // this.
    QVERIFY(!SegmentStorage().compareVideoMetadata(metadata, metadata));

    // An ordinary size is truncated before it is compared.
    QJsonObject fractional = metadata;
    // 1234.9 becomes 1234 and then equals the whole number.
    fractional["fileSize"] = 1234.9;
    QJsonObject whole = metadata;
    whole["fileSize"] = 1234;
    QVERIFY(SegmentStorage().compareVideoMetadata(fractional, whole));
}

void tst_SegmentStorage::skipListMovedWithItsVideoLoads()
{
    const QString video = TestMedia::copyTo("my clip #1 100% é.mp4", dir->path());
    SegmentStorage storage(besideOnly(), nullptr);
    QVERIFY(storage.saveSegments(video, { makeSegment(0, 1000, "A") }));

    QTemporaryDir elsewhere;
    const QString movedVideo = QDir(elsewhere.path()).filePath("my clip #1 100% é.mp4");
    QVERIFY(QFile::rename(video, movedVideo));
    // The video has already left, so getSkipListPath() falls back to the absolute path, which
    // still leads to the list in the old folder.
    QVERIFY(QFile::rename(storage.getSkipListPath(video),
                          QDir(elsewhere.path()).filePath("my clip #1 100% é.korvalen.json")));

    // The document still names the old path. Loading works because name, size and checksum decide
    // the match, and the path does not.
    const QList<Segment> read = storage.loadSegments(movedVideo);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().label, QStringLiteral("A"));
}

void tst_SegmentStorage::badFiles_data()
{
    // "@videoFile@" stands for the metadata of the test video, so that a load gets past matching.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("loadError");
    QTest::addColumn<QString>("importError");
    QTest::addColumn<int>("count");

    // An empty loadError or importError means that the call is to succeed. "%1" stands for the
    // path of the list, which is known only once the temporary folder exists.
    const QString unreadable = "Failed to read skip list from: %1";
    const QString unreadableImport = "Failed to read import file: %1";
    const QString mismatch = "Skip list does not match the current video file";
    const QString noPath = "Import file does not contain valid video path";

    // The one row where loading and importing differ in outcome: a video without a list is normal
    // and loads as empty, while a file chosen for import has to be there.
    QTest::newRow("missing") << QByteArray("@missing@") << QString()
                             << "Import file does not exist: %1" << 0;
    QTest::newRow("a folder") << QByteArray("@folder@") << unreadable << unreadableImport << 0;
#ifdef Q_OS_UNIX
    // Refused at once: reading either would hold the window.
    QTest::newRow("a FIFO") << QByteArray("@fifo@") << unreadable << unreadableImport << 0;
    QTest::newRow("a device") << QByteArray("@device@") << unreadable << unreadableImport << 0;
#endif
    QTest::newRow("empty") << QByteArray() << unreadable << unreadableImport << 0;
    QTest::newRow("not JSON") << QByteArray("skip 0:10 to 0:20") << unreadable << unreadableImport
                              << 0;
    QTest::newRow("truncated") << QByteArray(R"({"videoFile":@videoFile@,"segments":[)")
                               << unreadable << unreadableImport << 0;
    QTest::newRow("array") << QByteArray("[{\"startTime\":0,\"endTime\":10}]") << unreadable
                           << unreadableImport << 0;
    QTest::newRow("{}") << QByteArray("{}") << unreadable << unreadableImport << 0;
    QTest::newRow("no videoFile") << QByteArray(R"({"segments":[{"startTime":0,"endTime":10}]})")
                                  << mismatch << noPath << 0;
    QTest::newRow("videoFile not an object")
        << QByteArray(R"({"videoFile":"film.mkv","segments":[]})") << mismatch << noPath << 0;
    QTest::newRow("path not a string")
        << QByteArray(R"({"videoFile":{"path":7},"segments":[]})") << mismatch << noPath << 0;
    // An object in place of the array counts as a list without segments, not as a damaged file.
    QTest::newRow("segments not an array")
        << QByteArray(R"({"videoFile":@videoFile@,"segments":{"startTime":0,"endTime":10}})")
        << QString() << QString() << 0;
    // Of the five elements only the last is an object with usable times, hence the count of 1.
    QTest::newRow("elements not objects") << QByteArray(
        R"({"videoFile":@videoFile@,"segments":[1,"a",null,[0,10],{"startTime":0,"endTime":10,"enabled":true}]})")
                                          << QString() << QString() << 1;
}

void tst_SegmentStorage::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, loadError);
    QFETCH(QString, importError);
    QFETCH(int, count);
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    const QString skipList = storage.getSkipListPath(video);
    placeSkipList(storage, video, content);
    QSignalSpy errors(&storage, &SegmentStorage::error);
    QSignalSpy loaded(&storage, &SegmentStorage::loadCompleted);

    const QList<Segment> read = storage.loadSegments(video);
    QCOMPARE(read.size(), loadError.isEmpty() ? count : 0);
    QCOMPARE(loaded.takeFirst(), (QList<QVariant> { loadError.isEmpty(), int(read.size()) }));
    // replace() and not arg(), because some of the messages have no "%1" and arg() would log a
    // warning for them.
    QCOMPARE(errorsOf(errors),
             loadError.isEmpty() ? QStringList()
                                 : QStringList { QString(loadError).replace("%1", skipList) });
    errors.clear();

    // Filled with old values on purpose: a failed import has to empty both, so a caller cannot go
    // on with what an earlier import left there.
    QString importedVideo = "stale";
    QList<Segment> imported { makeSegment(0, 10, "stale") };
    QCOMPARE(storage.importSkipList(skipList, importedVideo, imported), importError.isEmpty());
    if (importError.isEmpty()) {
        QCOMPARE(importedVideo, QFileInfo(video).absoluteFilePath());
        QCOMPARE(imported.size(), count);
        QVERIFY(errors.isEmpty());
    } else {
        QVERIFY(importedVideo.isEmpty());
        QVERIFY(imported.isEmpty());
        QCOMPARE(errorsOf(errors), QStringList { QString(importError).replace("%1", skipList) });
    }
}

// Each of the four calls gives exactly one error. A refused load still reports loadCompleted with
// false, but a refused save sends no saveCompleted, unlike the save in
// failedSaveReportsAndKeepsPreviousFile() that fails at the disk.
void tst_SegmentStorage::emptyPathsAreRefused()
{
    SegmentStorage storage(besideOnly(), nullptr);
    QSignalSpy errors(&storage, &SegmentStorage::error);
    QSignalSpy loaded(&storage, &SegmentStorage::loadCompleted);
    QSignalSpy saved(&storage, &SegmentStorage::saveCompleted);
    const QString video = videoWithBytes("film.mkv", "video");

    QVERIFY(storage.loadSegments(QString()).isEmpty());
    QCOMPARE(loaded.takeFirst(), (QList<QVariant> { false, 0 }));
    QVERIFY(!storage.saveSegments(QString(), {}));
    QVERIFY(!storage.exportSkipList(QString(), {}, dir->filePath("out.json")));
    QVERIFY(!storage.exportSkipList(video, {}, QString()));

    QCOMPARE(errorsOf(errors),
             (QStringList { "Video path is empty", "Video path is empty",
                            "Video path or export path is empty",
                            "Video path or export path is empty" }));
    QVERIFY(saved.isEmpty());
    QVERIFY(!QFileInfo::exists(dir->filePath("out.json")));
}

void tst_SegmentStorage::failedSaveReportsAndKeepsPreviousFile()
{
    const QString video = videoWithBytes("film.mkv", "video");
    SegmentStorage storage(besideOnly(), nullptr);
    const QString skipList = storage.getSkipListPath(video);
    // A folder at the list's path makes the open fail for root too, which file permissions would
    // not do.
    QVERIFY(QDir().mkpath(skipList));
    QSignalSpy saved(&storage, &SegmentStorage::saveCompleted);
    QSignalSpy errors(&storage, &SegmentStorage::error);
    // The path is escaped because its dots, and other signs a temporary folder may have, would
    // otherwise act as pattern characters.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Failed to open file for writing: "
                                            + QRegularExpression::escape(skipList)));

    QVERIFY(!storage.saveSegments(video, { makeSegment(0, 1000, "A") }));

    QCOMPARE(saved.takeFirst(), (QList<QVariant> { false, skipList }));
    QCOMPARE(errorsOf(errors), QStringList { "Failed to save skip list to: " + skipList });
    QVERIFY(QFileInfo(skipList).isDir());
}

// The limit in the test is 4 KiB. 50 segments make about 9 KB, over the limit but still within a
// 16 KiB write buffer, so the failure shows only at commit. 2000 make forty times as much, so a
// write fails earlier.
void tst_SegmentStorage::partialWriteKeepsPreviousFile_data()
{
    QTest::addColumn<int>("count");
    // A list smaller than the write buffer reaches the disk only in commit()'s own flush.
    QTest::newRow("in the write buffer") << 50;
    QTest::newRow("past the write buffer") << 2000;
}

void tst_SegmentStorage::partialWriteKeepsPreviousFile()
{
#ifdef Q_OS_UNIX
    QFETCH(int, count);
    const QString video = videoWithBytes("film.mkv", "video");
    SegmentStorage storage(besideOnly(), nullptr);
    QVERIFY(storage.saveSegments(video, { makeSegment(0, 1000, "A") }));
    const QString skipList = storage.getSkipListPath(video);
    const QByteArray previous = readFile(skipList);

    const QList<Segment> many = segmentRun(count);
    // Simulate a full disk: no file of this process may grow past 4 KiB.
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error that the storage can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Lowers the soft limit alone. A process without privileges cannot raise its hard limit again,
    // so that one stays as it was.
    limited.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QTest::ignoreMessage(QtWarningMsg, diskFullWarning());
    // The result is kept and checked later. A failed QVERIFY would return at once and leave the
    // limit and the signal handling changed for the tests that follow.
    const bool written = storage.saveSegments(video, many);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(readFile(skipList), previous);
    // The video and its list. Hidden files are counted too, so a temporary file left by the failed
    // save shows up whatever its name.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
#else
    QSKIP("needs a file size limit");
#endif
}

void tst_SegmentStorage::fullDiskKeepsPreviousFile_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("save") << false;
    QTest::newRow("export") << true;
}

void tst_SegmentStorage::fullDiskKeepsPreviousFile()
{
    QFETCH(bool, exporting);
    SmallDisk disk(dir->filePath("disk"));
    if (!disk.isMounted())
        QSKIP("cannot mount a small tmpfs here (needs root)");
    // The video lies on the small disk so that its list, which goes beside it, lands there as
    // well.
    const QString video = writeFile(dir->filePath("disk/film.mkv"), "video");
    const QString target = exporting ? dir->filePath("disk/shared.json")
                                     : SegmentStorage(besideOnly(), nullptr).getSkipListPath(video);
    SegmentStorage storage(besideOnly(), nullptr);
    // This first write succeeds and becomes the previous file. The disk is filled only afterwards,
    // so the second write is the one that fails.
    QVERIFY(exporting ? storage.exportSkipList(video, segmentRun(3), target)
                      : storage.saveSegments(video, segmentRun(3)));
    const QByteArray previous = readFile(target);
    disk.fill();
    QSignalSpy errors(&storage, &SegmentStorage::error);
    QTest::ignoreMessage(QtWarningMsg, diskFullWarning());

    // About 9 KB: all of it still in the write buffer when commit() is called.
    const QList<Segment> many = segmentRun(50);
    // Checks the premise of the test: if the document outgrew 16 KiB, the failure could come from
    // an earlier write and the commit would no longer be what is tested.
    QVERIFY(
        QJsonDocument(storage.createSkipListJson(video, many)).toJson(QJsonDocument::Compact).size()
        < 16 * 1024);
    QVERIFY(!(exporting ? storage.exportSkipList(video, many, target)
                        : storage.saveSegments(video, many)));

    QCOMPARE(readFile(target), previous);
    QCOMPARE(errors.size(), 1);
    // The video, the written list and the filler; a fourth would be a temporary file left behind.
    QCOMPARE(QDir(dir->filePath("disk")).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void tst_SegmentStorage::oversizedFilesAreNotRead()
{
    const QString video = videoWithBytes("film.mkv", "video");
    SegmentStorage storage(besideOnly(), nullptr);
    const QString skipList = storage.getSkipListPath(video);
    {
        // Sparse: a size past the limit without writing it.
        QFile file(skipList);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte past the limit, the smallest size that must be refused. The surrounding block
        // closes the file before the load looks at it.
        QVERIFY(file.resize(SegmentStorage::maxFileBytes + 1));
    }
    QSignalSpy errors(&storage, &SegmentStorage::error);

    // Starts with an old segment to show that a refused load empties the list it was given.
    QList<Segment> loaded { makeSegment(0, 10, "stale") };
    QCOMPARE(storage.loadSegments(video, loaded), SegmentStorage::LoadResult::TooLarge);
    QVERIFY(loaded.isEmpty());
    QString importedVideo;
    QVERIFY(!storage.importSkipList(skipList, importedVideo, loaded));

    QCOMPARE(errorsOf(errors),
             (QStringList { "Skip list is larger than 64 MiB and was not read: " + skipList,
                            "Import file is larger than 64 MiB and was not read: " + skipList }));
    QCOMPARE(QFileInfo(skipList).size(), SegmentStorage::maxFileBytes + 1);
}

void tst_SegmentStorage::loadTellsWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SegmentStorage::LoadResult>("result");
    // No list beside the video counts as loaded, with nothing in it.
    QTest::newRow("none") << QByteArray("@missing@") << SegmentStorage::LoadResult::Loaded;
    QTest::newRow("good") << QByteArray(R"({"videoFile":@videoFile@,"segments":[]})")
                          << SegmentStorage::LoadResult::Loaded;
    // In badFiles() a folder and broken JSON give the same error text. The result tells them
    // apart: Unreadable when the content could not be read, Damaged when it was read but is no
    // valid document.
    QTest::newRow("a folder") << QByteArray("@folder@") << SegmentStorage::LoadResult::Unreadable;
    QTest::newRow("truncated") << QByteArray(R"({"videoFile":@videoFile@,"segments":[)")
                               << SegmentStorage::LoadResult::Damaged;
    QTest::newRow("not JSON") << QByteArray("skip") << SegmentStorage::LoadResult::Damaged;
    // The name is right but the size is 1, while the test's video has 3000 bytes.
    QTest::newRow("other video") << QByteArray(
        R"({"videoFile":{"fileName":"film.mkv","fileSize":1},"segments":[]})")
                                 << SegmentStorage::LoadResult::OtherVideo;
}

void tst_SegmentStorage::loadTellsWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(SegmentStorage::LoadResult, result);
    const QString video = videoWithBytes("film.mkv", randomBytes(3000));
    SegmentStorage storage(besideOnly(), nullptr);
    placeSkipList(storage, video, content);
    QList<Segment> segments;
    QCOMPARE(storage.loadSegments(video, segments), result);
}

void tst_SegmentStorage::duplicateIdsAreRepairedOnLoad()
{
    const QString video = videoWithBytes("film.mkv", "video");
    SegmentStorage storage(besideOnly(), nullptr);
    Segment first = makeSegment(0, 1000, "first");
    Segment second = makeSegment(2000, 3000, "second");
    // Two segments with one id. The first in the file keeps it and the later one gets a new id,
    // while the third is left alone.
    second.id = first.id;
    const Segment third = makeSegment(4000, 5000, "third");
    QVERIFY(storage.saveSegments(video, { first, second, third }));
    const QByteArray onDisk = readFile(storage.getSkipListPath(video));

    const QList<Segment> loaded = storage.loadSegments(video);

    QCOMPARE(loaded.size(), 3);
    QCOMPARE(loaded.at(0).id, first.id);
    QCOMPARE(loaded.at(1).label, "second");
    QVERIFY(loaded.at(1).id != first.id);
    // fromString() gives a null id for text that is not a valid UUID, so this checks the form of
    // the new id and not just that it differs.
    QVERIFY(!QUuid::fromString(loaded.at(1).id).isNull());
    QCOMPARE(loaded.at(2).id, third.id);
    // Repaired in memory only: the file is written again by the next real change.
    QCOMPARE(readFile(storage.getSkipListPath(video)), onDisk);
}

void tst_SegmentStorage::exportAndImport()
{
    const QString video = videoWithBytes("film.mkv", "video");
    const QString exported = dir->filePath("shared/film segments.json");
    SegmentStorage storage(besideOnly(), nullptr);
    QSignalSpy errors(&storage, &SegmentStorage::error);
    Segment valid = makeSegment(1000, 2000, "Kept");
    valid.muteAudio = true;

    // The folder "shared" does not exist yet, and an export does not create it, so the first
    // attempt fails. It works once the folder is made.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for writing:"));
    QVERIFY(!storage.exportSkipList(video, { valid }, exported));
    QCOMPARE(errorsOf(errors), QStringList { "Failed to export skip list to: " + exported });
    errors.clear();

    QVERIFY(QDir(dir->path()).mkdir("shared"));
    QVERIFY(storage.exportSkipList(video, { makeSegment(5, 5, "Dropped"), valid }, exported));
    // The export goes to its target alone and leaves no list beside the video.
    QVERIFY(!storage.skipListExists(video));

    QString importedVideo;
    QList<Segment> imported;
    QVERIFY(storage.importSkipList(exported, importedVideo, imported));
    QCOMPARE(importedVideo, QFileInfo(video).absoluteFilePath());
    // The segment from 5 to 5 has no length and does not survive the way out and back.
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.first().id, valid.id);
    QVERIFY(imported.first().muteAudio);
    QVERIFY(errors.isEmpty());

    // The named video need not exist for an import.
    QVERIFY(QFile::remove(video));
    QVERIFY(storage.importSkipList(exported, importedVideo, imported));
    // The result lists are reused from the first import. One segment and not two shows that an
    // import replaces what it finds.
    QCOMPARE(imported.size(), 1);
}

// The list is made for a "film.mkv" that holds "video". "videos" is one byte longer, while "vidoe"
// has the same five bytes in another order, so only the checksum can tell it apart.
void tst_SegmentStorage::importTellsWhoseListItIs_data()
{
    QTest::addColumn<QString>("openName");
    QTest::addColumn<QByteArray>("openBytes");
    QTest::addColumn<bool>("otherVideo");
    QTest::newRow("the same video") << "film.mkv" << QByteArray("video") << false;
    QTest::newRow("other name") << "other.mkv" << QByteArray("video") << true;
    QTest::newRow("other size") << "film.mkv" << QByteArray("videos") << true;
    QTest::newRow("other content") << "film.mkv" << QByteArray("vidoe") << true;
}

void tst_SegmentStorage::importTellsWhoseListItIs()
{
    QFETCH(QString, openName);
    QFETCH(QByteArray, openBytes);
    // Two folders, because in most rows both videos are called "film.mkv" and the second would
    // overwrite the first.
    QVERIFY(QDir(dir->path()).mkdir("made"));
    QVERIFY(QDir(dir->path()).mkdir("open"));
    const QString source = videoWithBytes("made/film.mkv", "video");
    const QString exported = dir->filePath("shared.json");
    SegmentStorage storage(besideOnly(), nullptr);
    QVERIFY(storage.exportSkipList(source, { makeSegment(1000, 2000, "Kept") }, exported));
    const QString open = videoWithBytes("open/" + openName, openBytes);

    SkipListImport import;
    import.startingPastEnd = 9; // stale, from an earlier read
    // Succeeds for another video's list too; otherVideo tells the caller, who can then decide
    // whether to use the segments.
    QVERIFY(storage.readImport(exported, open, import));

    QTEST(import.otherVideo, "otherVideo");
    QCOMPARE(import.sourceFileName, QStringLiteral("film.mkv"));
    QCOMPARE(import.sourcePath, QFileInfo(source).absoluteFilePath());
    QCOMPARE(import.segments.size(), 1);
    QCOMPARE(import.startingPastEnd, 0);
}

// Runs the tests with a QCoreApplication, so no display is needed. It still supplies the event
// handling that the timer in slowReadCountsAsUnreadable() relies on.
QTEST_GUILESS_MAIN(tst_SegmentStorage)
#include "tst_SegmentStorage.moc"
