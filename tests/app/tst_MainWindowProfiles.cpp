/*
 * Drives the profile choice through real main windows, with scripted answers standing in for the
 * user at each modal dialog. Both tests store a "Teen" profile beside "Everyone" first, then
 * trigger the menu action and check what the label, the settings and the segment filter report.
 * Password and settings are process-wide singletons, so cleanup() puts both back between tests.
 * Answers have to be queued before the action is triggered, because the checks right after
 * trigger() expect the dialogs to be over.
 */
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "Settings.h"

#include <QInputDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace MainWindowHarness;

// The viewer profile chosen from the menu: behind the password, shown in the top bar, stored,
// and followed by the filter.
class tst_MainWindowProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void chosenProfileIsShownStoredAndApplied();
    void refusedPasswordChangesNothing();

private:
    static void storeTeen();
};

void tst_MainWindowProfiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
}

void tst_MainWindowProfiles::cleanup()
{
    // Drops answers a failed test left queued, so that they cannot reach the next test's dialogs.
    ModalAnswerer::cancelPending();
    PasswordManager::instance()->clearPassword();
    Settings::instance()->setActiveViewerProfile(ViewerProfile::everyoneName());
}

void tst_MainWindowProfiles::storeTeen()
{
    ViewerProfile teen(QStringLiteral("Teen"));
    // This threshold is what makes the two profiles differ for the segment used below.
    teen.setThreshold(SegmentCategory::Violence, Segment::strongSeverity);
    QVERIFY(Settings::instance()->setViewerProfiles({ ViewerProfile::everyone(), teen }));
}

void tst_MainWindowProfiles::chosenProfileIsShownStoredAndApplied()
{
    storeTeen();
    PasswordManager::instance()->clearPassword();
    auto window = startedWindow();
    QVERIFY(window);
    auto *label = window->findChild<QLabel *>(QStringLiteral("viewerProfileLabel"));
    QVERIFY(label);
    QVERIFY(label->text().endsWith(QStringLiteral("Everyone")));
    Segment fight(10000, 20000, QStringLiteral("fight"));
    fight.category = SegmentCategory::Violence;
    // Below Teen's strong threshold, yet skipped for Everyone: the same segment at 15000, inside
    // 10000 to 20000, gives true before the switch and false after it.
    fight.severity = 2;
    segments(*window)->addSegment(fight);
    QVERIFY(segments(*window)->shouldSkip(15000));

    QStringList seen;
    ModalAnswerer::answerInTurn(
        { ModalAnswerer::clicking(QStringLiteral("No")), // no password yet: none is created
          [](QWidget *modal) {
              auto *dialog = qobject_cast<QInputDialog *>(modal);
              QVERIFY(dialog);
              QCOMPARE(dialog->comboBoxItems(), (QStringList { "Everyone", "Teen" }));
              dialog->setTextValue(QStringLiteral("Teen"));
              dialog->accept();
          } },
        &seen);
    command(*window, ActionId::ViewerProfile)->trigger();

    QVERIFY(label->text().endsWith(QStringLiteral("Teen")));
    QCOMPARE(Settings::instance()->activeViewerProfile().name(), QStringLiteral("Teen"));
    QVERIFY(!segments(*window)->shouldSkip(15000));
    // A window started later follows the stored profile.
    window.reset();
    // The old window is destroyed first, so the name can only come from the stored setting.
    window = startedWindow();
    QCOMPARE(segments(*window)->viewerProfile().name(), QStringLiteral("Teen"));
}

void tst_MainWindowProfiles::refusedPasswordChangesNothing()
{
    storeTeen();
    PasswordManager::instance()->setPassword(QStringLiteral("secret"));
    auto window = startedWindow();
    QVERIFY(window);

    // With a password set, the first dialog is the request for it; Escape refuses it.
    ModalAnswerer::pressEscape();
    command(*window, ActionId::ViewerProfile)->trigger();

    QCOMPARE(segments(*window)->viewerProfile().name(), ViewerProfile::everyoneName());
    QCOMPARE(Settings::instance()->activeViewerProfile().name(), ViewerProfile::everyoneName());
}

QTEST_MAIN(tst_MainWindowProfiles)
#include "tst_MainWindowProfiles.moc"
