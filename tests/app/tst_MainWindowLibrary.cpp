// The list library as a parent meets it: segments marked on a video in a folder that cannot be
// written are kept and in force the next time; a copy, a link or a URL of a video finds its
// list; the top bar says where the list in force is kept, also after the video's folder went;
// and a question about one video's list never answers for the next video opened.
#include "JsonFile.h"
#include "MainWindowHarness.h"
#include "ReadOnlyFolder.h"
#include "SegmentStorage.h"
#include "StandInGate.h"
#include "TestLibrary.h"
#include "TestMedia.h"
#include "TestSegments.h"
#include "VideoLoadingController.h"

#include <QDir>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

QList<Segment> scenes()
{
    using TestSegments::skip;
    return { skip(20000, 25000), skip(40000, 45000) };
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString labelText(const MainWindow &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisible() ? label->text() : QString();
}

// Where the top bar says the list in force is kept; empty while it says nothing.
QString skipListHome(const MainWindow &window)
{
    return labelText(window, "skipListHomeLabel");
}

QString filterStatus(const MainWindow &window)
{
    return labelText(window, "filterStatusLabel");
}

bool unsavedBarShown(const MainWindow &window)
{
    return window.findChild<QWidget *>(QStringLiteral("unsavedSegmentsWarning"))->isVisible();
}

} // namespace

// Takes the desktop's file URLs instead of the file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class tst_MainWindowLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readOnlyFolderKeepsWhatIsMarked();
    void listFoundByAnyPath_data();
    void listFoundByAnyPath();
    void topBarFollowsAFolderThatWent();
    void damagedLibraryCopyIsSaidAndKept();
    void newerLibraryCopyIsUsedAndToldOnce();
    void libraryFolderShownBehindThePassword_data();
    void libraryFolderShownBehindThePassword();
    void unsavedSegmentsQuestionNeverOpensItsVideoLate();
    void staleQuestionNeverAnswersForTheNextVideo_data();
    void staleQuestionNeverAnswersForTheNextVideo();

private:
    // Opens the video and counts the segments in force when the first time is reported.
    bool playCountingFirstTick(const QString &path, qsizetype &atFirstTick);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowLibrary::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowLibrary::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_MainWindowLibrary::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

bool tst_MainWindowLibrary::playCountingFirstTick(const QString &path, qsizetype &atFirstTick)
{
    atFirstTick = -1;
    const QMetaObject::Connection first
        = connect(player(*window), &VLCManager::timeChanged, this, [&](qint64 time) {
              if (atFirstTick < 0 && time > 0)
                  atFirstTick = segments(*window)->segments().size();
          });
    // The tick comes queued, possibly after the engine already answers with a time.
    const bool playing = playVideo(*window, path, PlayTimeout)
        && QTest::qWaitFor([&] { return atFirstTick >= 0; }, PlayTimeout);
    disconnect(first);
    return playing;
}

void tst_MainWindowLibrary::readOnlyFolderKeepsWhatIsMarked()
{
    const QString folder = dir->filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(folder));
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), folder);
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.isReadOnly())
        QSKIP("the folder could not be made read-only (neither mode 0555 nor a bind mount)");
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(playVideo(*window, video, PlayTimeout));

    VLCManager *engine = player(*window);
    const qint64 from = engine->getTime();
    window->markSegmentStart();
    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() > from + 1000, PlayTimeout);
    window->markSegmentEnd();

    QTRY_COMPARE(skipListHome(*window),
                 QStringLiteral("Saved in your library; the video's folder is read-only"));
    QVERIFY(!unsavedBarShown(*window));
    QVERIFY(!statusText(*window).contains(QStringLiteral("NOT saved")));
    // Nothing is lost, so quitting asks nothing.
    window->close();
    QTRY_VERIFY(!window->isVisible());
    window.reset();

    window = startedWindow(StartupPrompt::Skipped, ListLibraryAtStart::Kept);
    QVERIFY(window);
    qsizetype atFirstTick = -1;
    QVERIFY(playCountingFirstTick(video, atFirstTick));
    QCOMPARE(atFirstTick, 1);
    QCOMPARE(segments(*window)->segments().size(), 1);
    QCOMPARE(skipListHome(*window),
             QStringLiteral("Skip list from your library: the video's folder has none"));
    QCOMPARE(filterStatus(*window), QString());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("clip.mp4") });
    window.reset(); // lets go of the video before the folder is writable again
    readOnly.release();
}

void tst_MainWindowLibrary::listFoundByAnyPath_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("home");
    QTest::newRow("a copy elsewhere") << "copy"
                                      << "Skip list from your library: the video's folder has none";
    QTest::newRow("a renamed copy") << "renamed"
                                    << "Skip list from your library: the video's folder has none";
    QTest::newRow("a link to it") << "link" << QString();
    QTest::newRow("a file URL") << "url" << QString();
}

void tst_MainWindowLibrary::listFoundByAnyPath()
{
    QFETCH(QString, how);
    QFETCH(QString, home);
    const QString original = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(SegmentStorage().saveSegments(original, scenes()));
    const QString elsewhere = dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));

    QString path;
    if (how == QLatin1String("copy"))
        path = TestMedia::copyTo(QStringLiteral("clip.mp4"), elsewhere);
    else if (how == QLatin1String("renamed"))
        path = TestMedia::copyTo(QStringLiteral("clip.mp4"), elsewhere,
                                 QStringLiteral("Holiday.mp4"));
    else if (how == QLatin1String("link"))
        QVERIFY(QFile::link(original, path = QDir(elsewhere).filePath(QStringLiteral("x.mp4"))));
    else
        path = QUrl::fromLocalFile(original).toString();

    qsizetype atFirstTick = -1;
    QVERIFY(playCountingFirstTick(path, atFirstTick));

    QCOMPARE(atFirstTick, 2);
    QCOMPARE(filterStatus(*window), QString());
    QCOMPARE(skipListHome(*window), home);
}

void tst_MainWindowLibrary::topBarFollowsAFolderThatWent()
{
    const QString folder = dir->filePath(QStringLiteral("videos"));
    QVERIFY(QDir().mkpath(folder));
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), folder);
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(SegmentStorage().saveSegments(video, scenes()));
    QVERIFY(playVideo(*window, video, PlayTimeout));
    QCOMPARE(skipListHome(*window), QString());
    QCOMPARE(filterStatus(*window), QString());

    // The video plays on from the open file; its folder and the list beside it are gone.
    QVERIFY(QDir(folder).removeRecursively());

    QTRY_COMPARE(skipListHome(*window),
                 QStringLiteral("Skip list from your library: the video's folder has none"));
    QCOMPARE(filterStatus(*window), QString()); // not "No skip list"
    QCOMPARE(segments(*window)->segments().size(), 2);

    // And when the library's copy goes too, it says so.
    TestLibrary::clear();
    QTRY_COMPARE(
        skipListHome(*window),
        QStringLiteral("The skip list in force is no longer on disk: save it again or export it"));
}

// With nothing beside the video, the parent is asked about the library's copy as about a list
// beside it, and it is not written over.
void tst_MainWindowLibrary::damagedLibraryCopyIsSaidAndKept()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window = startedWindow();
    QVERIFY(window);
    SegmentStorage storage;
    QVERIFY(storage.saveSegments(video, scenes()));
    QVERIFY(QFile::remove(storage.getSkipListPath(video)));
    const QString kept = storage.libraryListPath(video);
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    const QByteArray damaged = contents(kept);
    QString asked;
    ModalAnswerer::onNextModal([&asked](QWidget *box) {
        if (const auto *question = qobject_cast<QMessageBox *>(box))
            asked = question->text();
        if (auto *button = box->findChild<QPushButton *>(QStringLiteral("playUnfilteredButton")))
            button->click();
    });

    QVERIFY(playVideo(*window, video, PlayTimeout));

    QVERIFY2(asked.contains(QStringLiteral("in your library")), qPrintable(asked));
    QVERIFY(segments(*window)->segments().isEmpty());
    QVERIFY(filterStatus(*window).contains(QStringLiteral("Skip list not used (damaged)")));
    // A new segment goes beside the video; the library's copy stays as it is.
    window->markSegmentStart();
    const qint64 from = player(*window)->getTime();
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > from + 1000, PlayTimeout);
    window->markSegmentEnd();
    QTRY_VERIFY(QFileInfo::exists(storage.getSkipListPath(video)));
    QCOMPARE(contents(kept), damaged);
}

void tst_MainWindowLibrary::newerLibraryCopyIsUsedAndToldOnce()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window = startedWindow();
    QVERIFY(window);
    SegmentStorage storage;
    QVERIFY(storage.saveSegments(video, scenes()));
    // Edited later where the folder could not be written: the library's copy is newer.
    QJsonObject newer
        = storage.createSkipListJson(video, scenes() << TestSegments::skip(60000, 61000));
    QJsonObject metadata = newer.value(QStringLiteral("metadata")).toObject();
    metadata.insert(QStringLiteral("modified"),
                    QDateTime::currentDateTime().addSecs(3600).toString(Qt::ISODate));
    newer.insert(QStringLiteral("metadata"), metadata);
    QVERIFY(JsonFile::write(storage.libraryListPath(video), newer));
    const QString beside = storage.getSkipListPath(video);
    const QByteArray older = contents(beside);
    QStringList notices;
    connect(window->statusBar(), &QStatusBar::messageChanged, this,
            [&notices](const QString &text) { notices << text; });

    QVERIFY(playVideo(*window, video, PlayTimeout));

    QCOMPARE(segments(*window)->segments().size(), 3);
    QCOMPARE(skipListHome(*window),
             QStringLiteral("Skip list from your library: newer than the one beside the video"));
    QCOMPARE(notices.filter(QStringLiteral("is newer than the one beside the video")).size(), 1);
    QCOMPARE(contents(beside), older);

    // Told once: opened again, the same two copies are not announced again.
    notices.clear();
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path()),
                      PlayTimeout));
    QVERIFY(playVideo(*window, video, PlayTimeout));
    QCOMPARE(segments(*window)->segments().size(), 3);
    QVERIFY2(notices.filter(QStringLiteral("is newer")).isEmpty(),
             qPrintable(notices.join(QLatin1Char('\n'))));
    QCOMPARE(contents(beside), older);
}

void tst_MainWindowLibrary::libraryFolderShownBehindThePassword_data()
{
    QTest::addColumn<bool>("passwordGiven");
    QTest::newRow("password given") << true;
    QTest::newRow("password refused") << false;
}

void tst_MainWindowLibrary::libraryFolderShownBehindThePassword()
{
    QFETCH(bool, passwordGiven);
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    window->setAdminGate(std::make_unique<StandInGate>(passwordGiven, &reasons));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

    command(*window, ActionId::ShowLibraryFolder)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(reasons, QStringList { QStringLiteral("Show Library Folder") });
    QCOMPARE(catcher.urls,
             passwordGiven ? QList<QUrl> { QUrl::fromLocalFile(ListLibrary::defaultFolder()) }
                           : QList<QUrl>());
}

// Segments that could not be kept anywhere: opening another video asks first. A second start
// meanwhile opens a third video; the first question, answered late, opens nothing.
void tst_MainWindowLibrary::unsavedSegmentsQuestionNeverOpensItsVideoLate()
{
    const QString first = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    const QString second = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                             QStringLiteral("second.mp4"));
    const QString third
        = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("third.mp4"));
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(playVideo(*window, first, PlayTimeout));
    QVERIFY(QDir().mkpath(SegmentStorage().getSkipListPath(first)));
    QVERIFY(TestLibrary::block());
    window->markSegmentStart();
    const qint64 from = player(*window)->getTime();
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > from + 1000, PlayTimeout);
    window->markSegmentEnd();
    QTRY_VERIFY(unsavedBarShown(*window));
    QStringList titles;
    connect(window.get(), &QWidget::windowTitleChanged, this,
            [&titles](const QString &title) { titles << title; });

    QStringList seen;
    ModalAnswerer::answerInTurn({ [&](QWidget *question) {
                                     QAbstractButton *openAnyway = nullptr;
                                     for (QAbstractButton *button :
                                          question->findChildren<QAbstractButton *>()) {
                                         if (button->text() == QLatin1String("Open Anyway"))
                                             openAnyway = button;
                                     }
                                     window->openPaths({ third });
                                     if (openAnyway)
                                         openAnyway->click();
                                 },
                                  ModalAnswerer::clicking(QStringLiteral("Open Anyway")) },
                                &seen);
    window->loadVideo(second);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying()
                                 && window->windowTitle().contains(QStringLiteral("third.mp4")),
                             PlayTimeout);
    QCOMPARE(seen.size(), 2);
    // Only a load under way could still take the third video's place, and none is.
    const auto *loading = window->findChild<VideoLoadingController *>();
    QVERIFY(!loading->isLoading());
    QCOMPARE(loading->currentVideoPath(), third);
    QVERIFY(window->windowTitle().contains(QStringLiteral("third.mp4")));
    QVERIFY2(titles.filter(QStringLiteral("second.mp4")).isEmpty(),
             qPrintable(titles.join(QStringLiteral(", "))));
}

void tst_MainWindowLibrary::staleQuestionNeverAnswersForTheNextVideo_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("a list made for another file") << "unusable";
    QTest::newRow("an EDL beside the video") << "edl";
}

void tst_MainWindowLibrary::staleQuestionNeverAnswersForTheNextVideo()
{
    QFETCH(QString, question);
    const QString first = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    const QString second
        = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("copy.mp4"));
    window = startedWindow();
    QVERIFY(window);
    const QString firstList = SegmentStorage().getSkipListPath(first);
    const QString edl = dir->filePath(QStringLiteral("clip.edl"));
    if (question == QLatin1String("unusable")) {
        // Made for another file: the parent is asked whether to use it anyway.
        QTemporaryDir other;
        SegmentStorage storage;
        const QString source = TestMedia::copyTo(QStringLiteral("silent.mp4"), other.path(),
                                                 QStringLiteral("clip.mp4"));
        QList<Segment> five;
        for (int i = 0; i < 5; ++i)
            five << Segment(5000 * (i + 1), 5000 * (i + 1) + 1000, QStringLiteral("S%1").arg(i));
        QVERIFY(storage.saveSegments(source, five));
        QVERIFY(QFile::copy(storage.getSkipListPath(source), firstList));
        TestLibrary::clear();
    } else {
        QFile file(edl);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("10 11 0\n11.5 12.5 1\n");
    }
    const QByteArray before = contents(firstList);
    QStringList reasons;
    window->setAdminGate(std::make_unique<StandInGate>(true, &reasons));

    // While the question is up, a second start opens the other video; then the answer that
    // would use the first video's list is clicked as the question goes.
    bool asked = false;
    QPointer<QWidget> questionBox;
    ModalAnswerer::onNextModal([&](QWidget *box) {
        questionBox = box;
        QAbstractButton *use = box->findChild<QPushButton *>(QStringLiteral("useAnywayButton"));
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (!use && button->text() == QLatin1String("Import"))
                use = button;
        }
        asked = use != nullptr;
        window->openPaths({ second });
        if (use)
            use->click();
    });
    window->loadVideo(first);

    QTRY_VERIFY_WITH_TIMEOUT(asked, PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying()
                                 && window->windowTitle().contains(QStringLiteral("copy.mp4")),
                             PlayTimeout);
    QTRY_VERIFY(filterStatus(*window).contains(
        QStringLiteral("No skip list: this video plays unfiltered")));
    QVERIFY(segments(*window)->segments().isEmpty());
    QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral(", "))));
    QCOMPARE(contents(firstList), before);
    // The answer is dealt with by the time its box has gone and no other box is up, and no
    // load that could bring the first video back is under way.
    QTRY_VERIFY(!questionBox && !QApplication::activeModalWidget());
    QVERIFY(!window->findChild<VideoLoadingController *>()->isLoading());
    QCOMPARE(window->findChild<VideoLoadingController *>()->currentVideoPath(), second);
    QVERIFY(segments(*window)->segments().isEmpty());
    QVERIFY(!QFileInfo::exists(SegmentStorage().getSkipListPath(second)));
}

QTEST_MAIN(tst_MainWindowLibrary)
#include "tst_MainWindowLibrary.moc"
