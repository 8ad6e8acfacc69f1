/*
 * Runs the shared Settings object against a real ini file in Qt's test location, which init()
 * empties before each test. The tests compare three views of a value: what the getters return,
 * what another QSettings on the same file sees, and the text on disk. They also check which
 * signals a setter sends and in what order, and what happens when the file cannot be written. The
 * table at the end puts entries of different types through one common check.
 */
#include "Settings.h"

#include "DefaultMuteWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

// One entry of the table reached through get() and set(), whatever its type.
struct EntryProbe
{
    std::function<QVariant()> get;
    std::function<bool(const QVariant &)> set;
};

// Hides the entry's type behind QVariant, so that entries of different types fit in one test
// column. Both lambdas hold a reference to the entry, which therefore has to outlive the probe;
// the rows pass objects of the SettingsTable namespace, which do.
template<typename T> EntryProbe probe(const SettingsTable::Entry<T> &entry)
{
    return { [&entry] { return QVariant::fromValue(Settings::instance()->get(entry)); },
             [&entry](const QVariant &value) {
                 // The variant has to hold a T or something convertible to it; otherwise a default
                 // T would be stored.
                 return Settings::instance()->set(entry, value.value<T>());
             } };
}

// The text after "name=" in the file's group, as an older version of the player wrote it.
QString storedText(const QString &key)
{
    QFile ini(Settings::settingsFilePath());
    if (!ini.open(QIODevice::ReadOnly))
        return {};
    // For "playback/defaultVolume" the group line is "[playback]" and the value's line starts with
    // "defaultVolume=".
    const QString group = QLatin1Char('[') + key.section(QLatin1Char('/'), 0, 0) + QLatin1Char(']');
    const QString name = key.section(QLatin1Char('/'), 1) + QLatin1Char('=');
    bool inGroup = false;
    for (const QString &line : QString::fromUtf8(ini.readAll()).split(QLatin1Char('\n'))) {
        // Each group line switches the search on or off, so the same name in another group is not
        // taken.
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line.trimmed() == group;
        else if (inGroup && line.startsWith(name))
            return line.mid(name.size()).trimmed();
    }
    // A missing key and an unreadable file both give empty text, the same as an empty value.
    return {};
}

} // namespace

// Lets QVariant carry the probe, which a test data column needs.
Q_DECLARE_METATYPE(EntryProbe)

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void filePathIsInTheConfigurationFolder();
    void freshProfileReadsDefaults();
    void settersPersistToTheFile();
    void declinedEdlOffersPersist();
    void volumeIsNotClampedAndSignalsInOrder();
    void speedSignalsInOrder();
    void plainSettersSignalOnlySettingsChanged_data();
    void plainSettersSignalOnlySettingsChanged();
    void windowSettersStoreWithoutSignals();
    void repeatModeKeepsAnyString();
    void valuesWrittenElsewhereAreSeen();
    void unwritableFileIsReported();
    void muteWordsDefaultUntilSavedAndMayBeEmptied();
    void tableReadsAndWritesEachKeyAsBefore_data();
    void tableReadsAndWritesEachKeyAsBefore();

private:
    // Makes a new QSettings at each call. QSettings cannot be copied, so it has to be returned as
    // the unnamed object it is created as.
    static QSettings file()
    {
        return QSettings(Settings::settingsFilePath(), QSettings::IniFormat);
    }
};

void tst_Settings::initTestCase()
{
    // Has to come before a test or init() touches the settings, or init() would clear the user's
    // own file.
    QStandardPaths::setTestModeEnabled(true);
}

// Qt Test calls this before each test function and each data row. The Settings object lives on
// through all of them, so only the emptied file keeps one test's values out of the next.
void tst_Settings::init()
{
    QSettings settings(Settings::settingsFilePath(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
}

void tst_Settings::filePathIsInTheConfigurationFolder()
{
    const QString path = Settings::settingsFilePath();
#ifdef Q_OS_WIN
    const auto location = QStandardPaths::GenericDataLocation;
#else
    const auto location = QStandardPaths::GenericConfigLocation;
#endif
    QCOMPARE(path,
             QStandardPaths::writableLocation(location)
                 + QStringLiteral("/KorvalenPlayer/KorvalenPlayer.ini"));
    // Test mode must redirect it away from the user's real file.
    QVERIFY(path.contains(QStringLiteral("qttest")));
}

// With the file empty, each getter has to fall back to its default. A changed default also needs
// changing in the table rows further down.
void tst_Settings::freshProfileReadsDefaults()
{
    const Settings *settings = Settings::instance();
    QCOMPARE(settings->defaultVolume(), 50);
    QCOMPARE(settings->defaultPlaybackSpeed(), 1.0f);
    QVERIFY(settings->autoPlayOnOpen());
    QVERIFY(settings->enableResumeDialog());
    QVERIFY(settings->rememberWindowSize());
    QVERIFY(settings->fullscreenHideControls());
    QCOMPARE(settings->fullscreenControlTimeout(), 3000);
    QVERIFY(settings->skipModeEnabledByDefault());
    QVERIFY(settings->showSkipNotifications());
    QCOMPARE(settings->lastPlaylistRepeatMode(), QStringLiteral("NoRepeat"));
    QVERIFY(!settings->autoLoadPlaylist());
    QVERIFY(settings->windowGeometry().isEmpty());
    QVERIFY(settings->windowState().isEmpty());
}

void tst_Settings::settersPersistToTheFile()
{
    Settings *settings = Settings::instance();
    // Each value differs from its default, so a setter that stored nothing would show. 1.25 has an
    // exact binary form, which keeps rounding out of the stored text.
    settings->setDefaultVolume(80);
    settings->setDefaultPlaybackSpeed(1.25f);
    settings->setAutoPlayOnOpen(false);
    settings->setEnableResumeDialog(false);
    settings->setRememberWindowSize(false);
    settings->setFullscreenHideControls(false);
    settings->setFullscreenControlTimeout(5000);
    settings->setSkipModeEnabledByDefault(false);
    settings->setShowSkipNotifications(false);
    settings->setLastPlaylistRepeatMode(QStringLiteral("RepeatAll"));
    settings->setAutoLoadPlaylist(true);

    // Read back from disk, not from the shared in-process cache.
    QFile ini(Settings::settingsFilePath());
    // Nothing here calls sync(), so the setters must have written the file by the time they
    // return.
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    const QStringList expected {
        QStringLiteral("[playback]"),
        QStringLiteral("defaultVolume=80"),
        QStringLiteral("defaultSpeed=1.25"),
        QStringLiteral("autoPlay=false"),
        QStringLiteral("[resume]"),
        QStringLiteral("enableDialog=false"),
        QStringLiteral("[ui]"),
        QStringLiteral("rememberWindow=false"),
        QStringLiteral("fullscreenHide=false"),
        QStringLiteral("fullscreenTimeout=5000"),
        QStringLiteral("[segments]"),
        QStringLiteral("skipModeDefault=false"),
        QStringLiteral("showNotifications=false"),
        QStringLiteral("[playlist]"),
        QStringLiteral("repeatMode=RepeatAll"),
        QStringLiteral("autoLoad=true"),
    };
    // Looks only for the presence of each line; neither the order nor the group it stands in is
    // checked.
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(line));

    QCOMPARE(settings->defaultVolume(), 80);
    QCOMPARE(settings->defaultPlaybackSpeed(), 1.25f);
    QVERIFY(!settings->autoPlayOnOpen());
    QVERIFY(!settings->enableResumeDialog());
    QVERIFY(!settings->rememberWindowSize());
    QVERIFY(!settings->fullscreenHideControls());
    QCOMPARE(settings->fullscreenControlTimeout(), 5000);
    QVERIFY(!settings->skipModeEnabledByDefault());
    QVERIFY(!settings->showSkipNotifications());
    QCOMPARE(settings->lastPlaylistRepeatMode(), QStringLiteral("RepeatAll"));
    QVERIFY(settings->autoLoadPlaylist());
}

void tst_Settings::declinedEdlOffersPersist()
{
    Settings *settings = Settings::instance();
    const QString video = QStringLiteral("/videos/holiday, part 1.mp4");
    settings->declineEdlOffer(video);
    // Declining the same video twice must store it once. Its name holds a comma, which also
    // separates list items in an ini file, so it must come back as one entry and not two.
    settings->declineEdlOffer(video);
    settings->declineEdlOffer(QStringLiteral("/videos/other.mkv"));

    QSettings file(Settings::settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("segments/edlOfferDeclined")).toStringList(),
             (QStringList { video, QStringLiteral("/videos/other.mkv") }));
    QCOMPARE(settings->edlOfferDeclinedVideos(),
             file.value(QStringLiteral("segments/edlOfferDeclined")).toStringList());
}

void tst_Settings::volumeIsNotClampedAndSignalsInOrder()
{
    Settings *settings = Settings::instance();
    QStringList order;
    QList<int> volumes;
    // Sender and receiver share a thread, so the lambdas run inside the setter and record the true
    // order of the signals.
    const QMetaObject::Connection a
        = connect(settings, &Settings::volumeChanged, this, [&](int volume) {
              order << QStringLiteral("volume");
              volumes << volume;
          });
    const QMetaObject::Connection b = connect(settings, &Settings::settingsChanged, this,
                                              [&] { order << QStringLiteral("settings"); });
    settings->setDefaultVolume(150);
    // The lambdas refer to local variables while the Settings object outlives this function; left
    // connected, they would write to dead variables in later tests.
    disconnect(a);
    disconnect(b);

    QCOMPARE(order, (QStringList { QStringLiteral("volume"), QStringLiteral("settings") }));
    QCOMPARE(volumes, QList<int> { 150 });
    QCOMPARE(settings->defaultVolume(), 150);
    QCOMPARE(file().value(QStringLiteral("playback/defaultVolume")).toInt(), 150);
}

void tst_Settings::speedSignalsInOrder()
{
    Settings *settings = Settings::instance();
    QStringList order;
    const QMetaObject::Connection a
        = connect(settings, &Settings::playbackSpeedChanged, this,
                  [&](float speed) { order << QStringLiteral("speed %1").arg(speed); });
    const QMetaObject::Connection b = connect(settings, &Settings::settingsChanged, this,
                                              [&] { order << QStringLiteral("settings"); });
    // 0.5 is exact as a float, so it prints as "0.5" and the text can be compared.
    settings->setDefaultPlaybackSpeed(0.5f);
    disconnect(a);
    disconnect(b);
    QCOMPARE(order, (QStringList { QStringLiteral("speed 0.5"), QStringLiteral("settings") }));
}

void tst_Settings::plainSettersSignalOnlySettingsChanged_data()
{
    QTest::addColumn<int>("setter");
    // The position of a name is the case number in the switch of the test, so both have to be kept
    // in the same order.
    const char *names[]
        = { "autoPlay", "resumeDialog",  "rememberWindow", "fullscreenHide", "timeout",
            "skipMode", "notifications", "repeatMode",     "autoLoad" };
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

void tst_Settings::plainSettersSignalOnlySettingsChanged()
{
    QFETCH(int, setter);
    Settings *settings = Settings::instance();
    QSignalSpy changed(settings, &Settings::settingsChanged);
    QSignalSpy volume(settings, &Settings::volumeChanged);
    QSignalSpy speed(settings, &Settings::playbackSpeedChanged);
    switch (setter) {
    case 0:
        settings->setAutoPlayOnOpen(false);
        break;
    case 1:
        settings->setEnableResumeDialog(false);
        break;
    case 2:
        settings->setRememberWindowSize(false);
        break;
    case 3:
        settings->setFullscreenHideControls(false);
        break;
    case 4:
        // A negative timeout is signalled like the other values.
        settings->setFullscreenControlTimeout(-1);
        break;
    case 5:
        settings->setSkipModeEnabledByDefault(false);
        break;
    case 6:
        settings->setShowSkipNotifications(false);
        break;
    case 7:
        settings->setLastPlaylistRepeatMode(QStringLiteral("RepeatOne"));
        break;
    case 8:
        settings->setAutoLoadPlaylist(true);
        break;
    }
    // Exactly one general signal for a call, and none of the two that belong to volume and speed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(volume.count(), 0);
    QCOMPARE(speed.count(), 0);
}

void tst_Settings::windowSettersStoreWithoutSignals()
{
    Settings *settings = Settings::instance();
    QSignalSpy changed(settings, &Settings::settingsChanged);
    // The lengths are given because the bytes include NUL. Taken as plain C strings, the geometry
    // would end after four bytes and the state would be empty.
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
    const QByteArray state("\x00\xff\x00", 3);
    settings->setWindowGeometry(geometry);
    settings->setWindowState(state);
    // Storing the window's geometry and state must not tell listeners that the settings changed.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(settings->windowGeometry(), geometry);
    QCOMPARE(settings->windowState(), state);
    QVERIFY(QFile(Settings::settingsFilePath()).size() > 0);
    QCOMPARE(file().value(QStringLiteral("window/geometry")).toByteArray(), geometry);
}

void tst_Settings::repeatModeKeepsAnyString()
{
    // Neither an unknown mode nor the comma may matter: an ini file separates list items by
    // commas, but this has to come back as one string.
    Settings::instance()->setLastPlaylistRepeatMode(QStringLiteral("Shuffle, please"));
    QCOMPARE(Settings::instance()->lastPlaylistRepeatMode(), QStringLiteral("Shuffle, please"));
}

void tst_Settings::valuesWrittenElsewhereAreSeen()
{
    // The password store keeps its own QSettings on the same file.
    QSettings other(Settings::settingsFilePath(), QSettings::IniFormat);
    // No sync() is needed: QSettings objects on the same file within one program share their
    // values.
    other.setValue(QStringLiteral("ui/fullscreenTimeout"), 1234);
    QCOMPARE(Settings::instance()->fullscreenControlTimeout(), 1234);
}

void tst_Settings::unwritableFileIsReported()
{
    // Root writes through file permissions: a folder where the file goes stops every writer.
    const QString path = Settings::settingsFilePath();
    // A file left at this path would keep the folder of the same name from being made.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    Settings *settings = Settings::instance();
    QSignalSpy volume(settings, &Settings::volumeChanged);
    // Besides hiding the expected warning, this fails the test when the warning does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Failed to write the setting "
                                            "playback/defaultVolume to "));

    // The setter reports the failed write by returning false, yet keeps the value and sends its
    // signal.
    QVERIFY(!settings->setDefaultVolume(70));

    QCOMPARE(volume.size(), 1); // it applies while the program runs
    QCOMPARE(settings->defaultVolume(), 70);
    QVERIFY(QFileInfo(path).isDir());

    // Once the file can be written again, the next write reports success and takes the value
    // that did not reach the file along.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(settings->setAutoPlayOnOpen(false));
    QCOMPARE(file().value(QStringLiteral("playback/defaultVolume")).toInt(), 70);
    QCOMPARE(file().value(QStringLiteral("playback/autoPlay")).toBool(), false);
}

void tst_Settings::muteWordsDefaultUntilSavedAndMayBeEmptied()
{
    Settings *settings = Settings::instance();
    QCOMPARE(settings->subtitleMuteWords(), DefaultMuteWords::words());
    const QStringList own { QStringLiteral("darn*"), QStringLiteral("son of a gun") };
    settings->setSubtitleMuteWords(own);
    // The words are stored as one string with a line feed between them, so an entry such as "son
    // of a gun" keeps its spaces.
    QCOMPARE(file().value(QStringLiteral("subtitles/muteWords")).toString(),
             QStringLiteral("darn*\nson of a gun"));
    QCOMPARE(settings->subtitleMuteWords(), own);
    // A list the parent emptied stays empty instead of coming back as the built-in one.
    settings->setSubtitleMuteWords({});
    // A stored empty list has to be told apart from a key that is missing, since only the missing
    // key brings the built-in words.
    QCOMPARE(settings->subtitleMuteWords(), QStringList());
}

void tst_Settings::tableReadsAndWritesEachKeyAsBefore_data()
{
    QTest::addColumn<EntryProbe>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");
    using namespace SettingsTable;
    // Takes the entry as auto because the entries differ in type. The last argument is the value
    // as it stands in the ini file, escapes included, and the key also names the row.
    const auto row = [](const auto &entry, const QVariant &defaultValue, const QVariant &value,
                        const char *stored) {
        QTest::newRow(entry.key.data()) << probe(entry) << QString(entry.key) << defaultValue
                                        << value << QString::fromUtf8(stored);
    };
    row(defaultVolume, 50, 150, "150");
    row(defaultSpeed, 1.0f, 1.25f, "1.25");
    row(autoPlay, true, false, "false");
    row(resumeDialog, true, false, "false");
    row(rememberWindow, true, false, "false");
    row(fullscreenHide, true, false, "false");
    row(fullscreenTimeout, 3000, 4500, "4500");
    row(skipModeDefault, true, false, "false");
    row(showNotifications, true, false, "false");
    row(repeatMode, QStringLiteral("NoRepeat"), QStringLiteral("RepeatAll"), "RepeatAll");
    row(autoLoadPlaylist, false, true, "true");
    // The line feed is written in the file as a backslash and an n, so the value stays on one
    // line.
    row(subtitleMuteWords, QString(), QStringLiteral("darn\nheck"), "darn\\nheck");
    // QSettings puts a backslash before each quotation mark, which the JSON text is full of.
    row(viewerProfiles, QString(), QStringLiteral("[{\"name\":\"Kids\"}]"),
        "[{\\\"name\\\":\\\"Kids\\\"}]");
    row(activeViewerProfile, QStringLiteral("Everyone"), QStringLiteral("Kids"), "Kids");
    // A list is written with a comma and a space between its items; a space inside an item needs
    // no quotes.
    row(recentFiles, QStringList(),
        QStringList { QStringLiteral("/v/a.mp4"), QStringLiteral("/v/b b.mp4") },
        "/v/a.mp4, /v/b b.mp4");
    row(catalogAddress, QString(), QStringLiteral("http://127.0.0.1:8080"),
        "http://127.0.0.1:8080");
    row(catalogAccount, QString(), QStringLiteral("parent"), "parent");
    row(catalogToken, QString(), QStringLiteral("k3y"), "k3y");
    row(catalogTokenInKeyring, false, true, "true");
    // A list of one item looks the same in the file as a plain string, and must still be read as a
    // list.
    row(edlOfferDeclined, QStringList(), QStringList { QStringLiteral("/v/a.mp4") }, "/v/a.mp4");
    row(interfaceLanguage, QString(), QStringLiteral("de"), "de");
    row(newSegmentCategory, QStringLiteral("Other"), QStringLiteral("Violence"), "Violence");
    row(newSegmentSeverity, 3, 2, "2");
    row(adminIdleMinutes, 5, 30, "30");
    // QSettings marks bytes with @ByteArray( ) and escapes those that are not printable: 0x01
    // becomes \x1 and NUL becomes \0. The length of 4 keeps the letter after the NUL.
    row(windowGeometry, QByteArray(), QByteArray("\x01\xd9\x00g", 4), "@ByteArray(\\x1\\xd9\\0g)");
    row(windowState, QByteArray(), QByteArray("st"), "@ByteArray(st)");
}

// Stored files rely on the keys and on how each value is written: the table reads a fresh file
// as the defaults, writes each value as the file has always held it, and reads that text back.
void tst_Settings::tableReadsAndWritesEachKeyAsBefore()
{
    QFETCH(EntryProbe, entry);
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, value);
    QFETCH(QString, stored);
    QCOMPARE(entry.get(), defaultValue);

    QVERIFY(entry.set(value));
    // Reads the file itself, so values that QSettings holds in memory cannot hide a wrong or
    // missing write.
    QCOMPARE(storedText(key), stored);
    QCOMPARE(entry.get(), value);

    // The text alone, as a file written before holds it.
    QSettings other(Settings::settingsFilePath(), QSettings::IniFormat);
    // Removes the value just set, so that the last comparison can succeed only by reading the text
    // written below. The default coming back shows that it is gone.
    other.clear();
    other.sync();
    QCOMPARE(entry.get(), defaultValue);
    QFile ini(Settings::settingsFilePath());
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Writes the smallest file that holds the key, past QSettings: for the volume, "[playback]"
    // and then "defaultVolume=150".
    ini.write(
        QStringLiteral("[%1]\n%2=%3\n")
            .arg(key.section(QLatin1Char('/'), 0, 0), key.section(QLatin1Char('/'), 1), stored)
            .toUtf8());
    // Closing writes the buffered text out, which has to happen before sync() reads the file.
    ini.close();
    // Makes QSettings load the changed file. The Settings object sees the result too, because both
    // share their values for this path.
    other.sync();
    QCOMPARE(entry.get(), value);
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
