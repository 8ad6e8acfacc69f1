/*
 * Checks that menu titles and standard dialog buttons appear in the system locale's language, and
 * that a language chosen by code takes precedence over it. main() fixes a German environment
 * before the application exists. initTestCase() then installs the translation, and only afterwards
 * builds the one window that the menu tests read.
 */
#include "MainWindowHarness.h"
#include "TranslationLoader.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace MainWindowHarness;

// Started as on a German desktop: the locale comes from the environment, as main() reads it.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menusFollowTheDesktopsLanguage_data();
    void menusFollowTheDesktopsLanguage();
    void standardButtonsFollowToo();
    void chosenLanguageWinsOverTheDesktops();

private:
    std::unique_ptr<MainWindow> window;
};

void tst_Translations::initTestCase()
{
    // If the environment set in main() had no effect, this stops the run here instead of in each
    // title comparison.
    QCOMPARE(QLocale::system().language(), QLocale::German);
    QVERIFY(TranslationLoader::install(*qApp, TranslationLoader::localeFor(QString())));
    window = startedWindow();
    QVERIFY(window);
}

void tst_Translations::menusFollowTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::newRow("file") << "fileMenu"
                          << "&Datei";
    QTest::newRow("playback") << "playbackMenu"
                              << "&Wiedergabe";
    QTest::newRow("help") << "helpMenu"
                          << "&Hilfe";
}

void tst_Translations::menusFollowTheDesktopsLanguage()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    const auto *found = window->menuBar()->findChild<QMenu *>(menu);
    QVERIFY(found);
    QCOMPARE(found->title(), title);
}

void tst_Translations::standardButtonsFollowToo()
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void tst_Translations::chosenLanguageWinsOverTheDesktops()
{
    QCOMPARE(TranslationLoader::localeFor(QStringLiteral("fr")).language(), QLocale::French);
    QCOMPARE(TranslationLoader::localeFor(QStringLiteral("en")).language(), QLocale::English);
    // A code that names no language falls back to the system locale, so "xx" gives German.
    QCOMPARE(TranslationLoader::localeFor(QStringLiteral("xx")).language(), QLocale::German);
}

int main(int argc, char *argv[])
{
    // This has to come before QApplication, so that the locale is not read too early. LC_ALL and
    // LC_MESSAGES outrank LANG, and LANGUAGE can change the preferred interface languages, so they
    // are removed.
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    tst_Translations test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Translations.moc"
