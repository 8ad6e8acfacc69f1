/*
 * Checks how PlaylistController fills its playlist and which file it picks next. Each test gets a
 * new temporary folder and a new controller from init(), then usually opens a folder of three
 * empty videos and sets the current index by hand. The step and end-of-file tests are driven by
 * tables whose rows give the starting index, the repeat mode and the expected result. File names
 * in the tables are relative and are joined to the temporary folder just before they are compared.
 */
#include "Playlist.h"
#include "PlaylistController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Repeat = PlaylistController::Repeat;
using AfterEnd = PlaylistController::AfterEnd;

// QTest keeps table cells as QVariant, so the enum needs a metatype before addColumn<Repeat>() and
// QFETCH can use it. The alias names the same type and needs no declaration of its own.
Q_DECLARE_METATYPE(PlaylistController::Repeat)

class tst_PlaylistController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void repeatFromSetting_data();
    void repeatFromSetting();
    void openFolderStartsAtItsFirstVideo();
    void stepsAtTheEnds_data();
    void stepsAtTheEnds();
    void afterEnd_data();
    void afterEnd();
    void afterEndWithEmptyList();
    void openedFileBringsItsFolder();
    void openedFileAloneReplacesTheList();
    void openedFileAlreadyListedBecomesCurrent();

private:
    // a.mp4, b.mp4 and c.mp4 in the folder, and a text file.
    QString folderOfThree();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PlaylistController> controller;
};

void tst_PlaylistController::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    controller = std::make_unique<PlaylistController>();
}

// The files are empty, so the controller has only their names to tell videos from the text file.
// If one cannot be created the result is an empty path, and the caller's checks on the playlist
// then fail.
QString tst_PlaylistController::folderOfThree()
{
    for (const char *name : { "a.mp4", "b.mp4", "c.mp4", "notes.txt" }) {
        QFile file(dir->filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly))
            return {};
    }
    return dir->path();
}

void tst_PlaylistController::repeatFromSetting_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Repeat>("repeat");
    QTest::newRow("one") << "RepeatOne" << Repeat::One;
    QTest::newRow("all") << "RepeatAll" << Repeat::All;
    QTest::newRow("none") << "NoRepeat" << Repeat::Off;
    // An unknown setting falls back to no repeat instead of failing.
    QTest::newRow("unknown") << "Sometimes" << Repeat::Off;
}

void tst_PlaylistController::repeatFromSetting()
{
    QFETCH(QString, mode);
    QFETCH(Repeat, repeat);
    QCOMPARE(PlaylistController::repeatFromSetting(mode), repeat);
}

void tst_PlaylistController::openFolderStartsAtItsFirstVideo()
{
    // Four files are in the folder and three are counted, because notes.txt is left out.
    QCOMPARE(controller->openFolder(folderOfThree()), 3);
    QCOMPARE(controller->playlist()->currentFile(), dir->filePath("a.mp4"));
}

void tst_PlaylistController::stepsAtTheEnds_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<Repeat>("repeat");
    QTest::addColumn<QString>("expected"); // empty: no step
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("next inside") << 1 << true << Repeat::Off << "c.mp4" << 2;
    QTest::newRow("previous inside") << 1 << false << Repeat::Off << "a.mp4" << 0;
    QTest::newRow("next at the last") << 2 << true << Repeat::Off << "" << 2;
    QTest::newRow("previous at the first") << 0 << false << Repeat::Off << "" << 0;
    // A step asked for by hand does not replay the file under repeat one: at the last file it
    // behaves as with repeat off and stays at index 2.
    QTest::newRow("next at the last, repeat one") << 2 << true << Repeat::One << "" << 2;
    // Only repeat all wraps: from index 2, the last of three, a step forward lands on index 0.
    QTest::newRow("next at the last, repeat all") << 2 << true << Repeat::All << "a.mp4" << 0;
    QTest::newRow("previous at the first, repeat all") << 0 << false << Repeat::All << "c.mp4" << 2;
}

void tst_PlaylistController::stepsAtTheEnds()
{
    QFETCH(int, current);
    QFETCH(bool, forward);
    QFETCH(Repeat, repeat);
    QFETCH(QString, expected);
    QFETCH(int, currentAfter);
    controller->openFolder(folderOfThree());
    controller->playlist()->setCurrentIndex(current);

    const QString file = forward ? controller->next(repeat) : controller->previous(repeat);

    // filePath() of an empty name would give the folder itself, so "no step" has to be compared
    // with an empty string instead.
    QCOMPARE(file, expected.isEmpty() ? QString() : dir->filePath(expected));
    QCOMPARE(controller->playlist()->currentIndex(), currentAfter);
}

void tst_PlaylistController::afterEnd_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<Repeat>("repeat");
    // The kind travels as an int, which QTest already knows how to store and print, so it needs no
    // metatype.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("middle: the next one") << 1 << Repeat::Off << int(AfterEnd::PlayFile) << "c.mp4";
    QTest::newRow("middle, repeat all: the next one")
        << 1 << Repeat::All << int(AfterEnd::PlayFile) << "c.mp4";
    QTest::newRow("last: finished") << 2 << Repeat::Off << int(AfterEnd::Finish) << "";
    QTest::newRow("last, repeat all: the first")
        << 2 << Repeat::All << int(AfterEnd::PlayFile) << "a.mp4";
    // Repeat one comes before the position in the list, so the middle and the last file both give
    // PlayAgain. No file name is returned with it.
    QTest::newRow("middle, repeat one: again")
        << 1 << Repeat::One << int(AfterEnd::PlayAgain) << "";
    QTest::newRow("last, repeat one: again") << 2 << Repeat::One << int(AfterEnd::PlayAgain) << "";
}

void tst_PlaylistController::afterEnd()
{
    QFETCH(int, current);
    QFETCH(Repeat, repeat);
    QFETCH(int, kind);
    QFETCH(QString, file);
    controller->openFolder(folderOfThree());
    controller->playlist()->setCurrentIndex(current);

    const AfterEnd after = controller->afterEnd(repeat);

    QCOMPARE(int(after.kind), kind);
    QCOMPARE(after.file, file.isEmpty() ? QString() : dir->filePath(file));
}

// No folder is opened here. With nothing to wrap to, even repeat all has to report the end instead
// of an index into an empty list.
void tst_PlaylistController::afterEndWithEmptyList()
{
    QCOMPARE(int(controller->afterEnd(Repeat::All).kind), int(AfterEnd::Finish));
    QCOMPARE(int(controller->afterEnd(Repeat::Off).kind), int(AfterEnd::Finish));
}

void tst_PlaylistController::openedFileBringsItsFolder()
{
    const QString b = QDir(folderOfThree()).filePath("b.mp4");

    // With true as second argument the file's neighbours are listed too, and the opened file
    // becomes the current one, not the first of the folder.
    controller->addOpened(b, true);

    QCOMPARE(controller->playlist()->count(), 3);
    QCOMPARE(controller->playlist()->currentFile(), b);
}

// One file opened while a playlist runs opens alone, as the README says.
void tst_PlaylistController::openedFileAloneReplacesTheList()
{
    const QString folder = folderOfThree();
    controller->openFolder(folder);
    controller->playlist()->setCurrentIndex(1);
    // The extra video goes into a subfolder made after the listing, so it is not yet part of the
    // playlist.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("other")));
    const QString other = QDir(folder).filePath("other/elsewhere.mp4");
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // With false the three listed files are dropped and the opened one is all that remains.
    controller->addOpened(other, false);

    QCOMPARE(controller->playlist()->count(), 1);
    QCOMPARE(controller->playlist()->currentFile(), other);
}

void tst_PlaylistController::openedFileAlreadyListedBecomesCurrent()
{
    controller->openFolder(folderOfThree());
    controller->playlist()->setCurrentIndex(2);

    // The file is found in the list and not added twice: the count stays 3 while the current index
    // goes from 2 to 0.
    controller->addOpened(dir->filePath("a.mp4"), true);

    QCOMPARE(controller->playlist()->count(), 3);
    QCOMPARE(controller->playlist()->currentIndex(), 0);
}

QTEST_GUILESS_MAIN(tst_PlaylistController)
#include "tst_PlaylistController.moc"
