#include "CatalogTokenStore.h"
#include "Settings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString token = QStringLiteral("kvc_family-token");
const QString secretService = QStringLiteral("org.freedesktop.secrets");

bool ownerOnly(const QString &path)
{
    return (QFile::permissions(path)
            & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther))
        == QFile::Permissions();
}

} // namespace

// The catalog token is kept in the system keyring where one answers, and otherwise in a
// settings file that only its owner may read. The test has a session bus of its own, on which
// nothing is started on demand: first no keyring answers, then a real Secret Service does.
class TestCatalogTokenStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keptInAnOwnerOnlyFileWhenNoKeyringAnswers();
    void keptInTheSecretService();

private:
    QTemporaryDir dir;
    QProcess bus;
    QProcess keyring;

    // The token saved and loaded back; inKeyring: where the store said it went.
    void saveAndLoad(bool &inKeyring);
};

void TestCatalogTokenStore::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    const QString dbusDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (dbusDaemon.isEmpty())
        QSKIP("dbus-daemon is not installed (scripts/install-deps.sh --test)");
    // No service directory: a keyring installed on the machine is not started by a call.
    QFile config(dir.filePath(QStringLiteral("session.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<busconfig><type>session</type>"
                                "<listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                                "<policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                "</busconfig>")
                     .arg(dir.filePath(QStringLiteral("bus")))
                     .toUtf8());
    config.close();
    bus.start(dbusDaemon,
              { QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                QStringLiteral("--config-file=") + config.fileName() });
    QVERIFY(bus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
    // Before anything in the process opens the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
}

void TestCatalogTokenStore::cleanupTestCase()
{
    for (QProcess *process : { &keyring, &bus }) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished();
    }
}

void TestCatalogTokenStore::saveAndLoad(bool &inKeyring)
{
    CatalogTokenStore store;
    QSignalSpy saved(&store, &CatalogTokenStore::saved);
    store.save(token);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
    inKeyring = saved[0][0].toBool();
    QCOMPARE(Settings::instance()->get(SettingsTable::catalogTokenInKeyring), inKeyring);

    QSignalSpy loaded(&store, &CatalogTokenStore::loaded);
    store.load();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QCOMPARE(loaded[0][0].toString(), token);
}

void TestCatalogTokenStore::keptInAnOwnerOnlyFileWhenNoKeyringAnswers()
{
    bool inKeyring = true;
    saveAndLoad(inKeyring);
    QVERIFY(!inKeyring);
    QCOMPARE(Settings::instance()->catalogToken(), token);
    QVERIFY(ownerOnly(Settings::settingsFilePath()));
}

void TestCatalogTokenStore::keptInTheSecretService()
{
#ifndef KORVALEN_HAVE_KEYCHAIN
    QSKIP("built without qtkeychain: the token has only the settings file");
#endif
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (daemon.isEmpty())
        QSKIP("gnome-keyring is not installed (scripts/install-deps.sh --test): no Secret "
              "Service to keep the token in");
    // A new login keyring, made and unlocked with the password given on its input.
    keyring.start(daemon,
                  { QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                    QStringLiteral("--components=secrets") });
    QVERIFY(keyring.waitForStarted());
    keyring.write("keyring test password");
    keyring.closeWriteChannel();
    QDBusConnectionInterface *names = QDBusConnection::sessionBus().interface();
    QVERIFY(names);
    QTRY_VERIFY_WITH_TIMEOUT(names->isServiceRegistered(secretService).value(), 20000);

    bool inKeyring = false;
    saveAndLoad(inKeyring);
    QVERIFY(inKeyring);
    // Out of the settings file, which kept it before.
    QCOMPARE(Settings::instance()->catalogToken(), QString());
    QFile settings(Settings::settingsFilePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains(token.toUtf8()));
}

QTEST_GUILESS_MAIN(TestCatalogTokenStore)
#include "tst_CatalogTokenStore.moc"
