/*
 * Checks that the menu follows both the stored list of recent videos and what is on disk. Each
 * test fills the list first and builds the menu afterwards, then finds entries by the path kept in
 * their action data. Choosing an entry is followed through the fileChosen signal, and clearing
 * through the list as well as the menu.
 */
#include "RecentFiles.h"
#include "RecentFilesMenu.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_RecentFilesMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void missingVideosAreShownDisabled();
    void clearingEmptiesTheMenu();
};

namespace {

// Null when no entry carries the path, which the clearing test relies on.
QAction *entryFor(const QMenu &menu, const QString &path)
{
    const auto actions = menu.actions();
    for (QAction *action : actions) {
        if (action->data().toString() == path)
            return action;
    }
    return nullptr;
}

} // namespace

void tst_RecentFilesMenu::missingVideosAreShownDisabled()
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("present.mp4"));
    const QString gone = dir.filePath(QStringLiteral("gone.mp4"));
    QFile file(present);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // The list is shared between tests, so it is emptied before the two paths go in.
    RecentFiles::clear();
    RecentFiles::add(gone);
    RecentFiles::add(present);

    RecentFilesMenu menu;
    QAction *presentEntry = entryFor(menu, present);
    QAction *goneEntry = entryFor(menu, gone);
    QVERIFY(presentEntry && goneEntry);
    QVERIFY(presentEntry->isEnabled());
    // The file was never created, yet its entry was found above: listed, but not to be chosen.
    QVERIFY(!goneEntry->isEnabled());

    QSignalSpy chosen(&menu, &RecentFilesMenu::fileChosen);
    presentEntry->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), present);
}

void tst_RecentFilesMenu::clearingEmptiesTheMenu()
{
    RecentFiles::add(QStringLiteral("/videos/a.mp4"));
    RecentFilesMenu menu;
    auto *clear = menu.findChild<QAction *>(QStringLiteral("clearRecentAction"));
    QVERIFY(clear && clear->isEnabled());
    clear->trigger();
    QVERIFY(RecentFiles::files().isEmpty());
    QVERIFY(!entryFor(menu, QStringLiteral("/videos/a.mp4")));
}

QTEST_MAIN(tst_RecentFilesMenu)
#include "tst_RecentFilesMenu.moc"
