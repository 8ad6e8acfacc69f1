#include "CatalogTokenStore.h"
#include "Settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// The catalog token is kept in the system keyring where one answers, and otherwise in a
// settings file that only its owner may read.
class TestCatalogTokenStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keptAndReadBack();
};

void TestCatalogTokenStore::keptAndReadBack()
{
    CatalogTokenStore store;
    QSignalSpy saved(&store, &CatalogTokenStore::saved);
    store.save(QStringLiteral("kvc_family-token"));
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 60000);
    const bool inKeyring = saved[0][0].toBool();
    QCOMPARE(Settings::instance()->get(SettingsTable::catalogTokenInKeyring), inKeyring);
    if (!inKeyring) {
        QCOMPARE(Settings::instance()->catalogToken(), QStringLiteral("kvc_family-token"));
        QCOMPARE(
            QFile::permissions(Settings::settingsFilePath())
                & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
    } else {
        QCOMPARE(Settings::instance()->catalogToken(), QString());
    }

    QSignalSpy loaded(&store, &CatalogTokenStore::loaded);
    store.load();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 60000);
    QCOMPARE(loaded[0][0].toString(), QStringLiteral("kvc_family-token"));
}

QTEST_GUILESS_MAIN(TestCatalogTokenStore)
#include "tst_CatalogTokenStore.moc"
