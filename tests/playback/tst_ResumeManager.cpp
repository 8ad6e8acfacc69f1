/*
 * Checks that one resume point, a video path with a position in milliseconds, is stored by one
 * ResumeManager and read back by another. A restart is played by building a new ResumeManager, so
 * what it reports has to come from storage. The tests share one INI file, which init() empties
 * before each of them and which some open directly to write or read single keys. initTestCase()
 * turns on Qt's test locations before any of this.
 */
#include "ResumeManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class tst_ResumeManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void freshProfileHasNothingToResume();
    void savedPointSurvivesARestart();
    void positionOnlyForTheSameVideo_data();
    void positionOnlyForTheSameVideo();
    void bothKeysAreNeeded();
    void askOnStartupIsStoredApartFromThePoint();
    void fileIsTheResumeIniBesideTheSettings();
};

void tst_ResumeManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ResumeManager::init()
{
    // Scope, organisation and application name have to match the store ResumeManager uses, or
    // points from one test would leak into the next.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KorvalenPlayer"),
                       QStringLiteral("resume"));
    settings.clear();
    settings.sync();
}

void tst_ResumeManager::freshProfileHasNothingToResume()
{
    const ResumeManager resume;
    QVERIFY(!resume.hasResumeData());
    QVERIFY(resume.getLastVideoPath().isEmpty());
    QCOMPARE(resume.getResumePosition(QString()), 0);
    QCOMPARE(resume.getResumePosition(QStringLiteral("/videos/a.mp4")), 0);
    QVERIFY(resume.shouldAskOnStartup());
}

void tst_ResumeManager::savedPointSurvivesARestart()
{
    // Longer than 2^31 ms, so a 32-bit round trip would show.
    const qint64 position = Q_INT64_C(5000000123);
    const QString path = QStringLiteral("/videos/my clip #1 100% é.mp4");
    // The temporary is gone at the end of this statement, so the next object cannot lean on its
    // memory.
    ResumeManager(this).saveResumePosition(path, position);

    const ResumeManager later;
    QVERIFY(later.hasResumeData());
    QCOMPARE(later.getLastVideoPath(), path);
    QCOMPARE(later.getResumePosition(path), position);

    // One point is kept, not one per video: saving b.mp4 replaces the first, so asking for the old
    // path gives 0.
    ResumeManager(this).saveResumePosition(QStringLiteral("/videos/b.mp4"), 42);
    QCOMPARE(ResumeManager().getLastVideoPath(), QStringLiteral("/videos/b.mp4"));
    QCOMPARE(ResumeManager().getResumePosition(path), 0);
}

void tst_ResumeManager::positionOnlyForTheSameVideo_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("same path") << QStringLiteral("/videos/Holiday.mp4") << qint64(61000);
    // Paths are matched with regard to case, so this counts as another video.
    QTest::newRow("other case") << QStringLiteral("/videos/holiday.mp4") << qint64(0);
    QTest::newRow("other video") << QStringLiteral("/videos/Other.mp4") << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
}

void tst_ResumeManager::positionOnlyForTheSameVideo()
{
    QFETCH(QString, asked);
    QFETCH(qint64, expected);
    ResumeManager resume;
    resume.saveResumePosition(QStringLiteral("/videos/Holiday.mp4"), 61000);
    QCOMPARE(resume.getResumePosition(asked), expected);
}

void tst_ResumeManager::bothKeysAreNeeded()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KorvalenPlayer"),
                       QStringLiteral("resume"));
    // The path goes in alone, which saveResumePosition() cannot do because it stores both keys.
    settings.setValue(QStringLiteral("lastVideo"), QStringLiteral("/videos/a.mp4"));
    settings.sync();
    ResumeManager resume;
    QVERIFY(!resume.hasResumeData());
    QCOMPARE(resume.getResumePosition(QStringLiteral("/videos/a.mp4")), 0);

    // Zero is a valid position: the presence of the key decides, not its value. The existing
    // resume object must also notice this change made behind its back.
    settings.setValue(QStringLiteral("lastPosition"), 0);
    settings.sync();
    QVERIFY(resume.hasResumeData());
}

void tst_ResumeManager::askOnStartupIsStoredApartFromThePoint()
{
    ResumeManager resume;
    resume.saveResumePosition(QStringLiteral("/videos/a.mp4"), 1000);
    resume.setShouldAskOnStartup(false);
    QVERIFY(!ResumeManager().shouldAskOnStartup());
    QCOMPARE(ResumeManager().getResumePosition(QStringLiteral("/videos/a.mp4")), 1000);

    // Saving a new point must not bring the startup question back.
    resume.saveResumePosition(QStringLiteral("/videos/b.mp4"), 2000);
    QVERIFY(!ResumeManager().shouldAskOnStartup());
    resume.setShouldAskOnStartup(true);
    QVERIFY(ResumeManager().shouldAskOnStartup());
}

void tst_ResumeManager::fileIsTheResumeIniBesideTheSettings()
{
#ifdef Q_OS_WIN
    QSKIP("Qt keeps user INI files in the roaming application data on Windows");
#endif
    ResumeManager().saveResumePosition(QStringLiteral("/videos/a.mp4"), 1000);
    const QString file
        = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
              .filePath(QStringLiteral("KorvalenPlayer/resume.ini"));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    // Opened by its path, so the location and the key names are checked without help from
    // ResumeManager.
    const QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("lastVideo")).toString(), QStringLiteral("/videos/a.mp4"));
    QCOMPARE(raw.value(QStringLiteral("lastPosition")).toLongLong(), 1000);
}

QTEST_GUILESS_MAIN(tst_ResumeManager)
#include "tst_ResumeManager.moc"
