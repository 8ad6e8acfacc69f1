/*
 * Checks the dialog that offers to resume a video: the texts it builds from a path and a position
 * in milliseconds, the choice each button leaves behind, and the blur it puts on its parent
 * window. Tests that call exec() first queue an answer through ModalAnswerer, because exec()
 * blocks until something closes the dialog. Each test builds its own dialog, so no dialog state
 * passes from one to the next.
 */
#include "ResumeDialog.h"

#include "ModalAnswerer.h"

#include <QCheckBox>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

class tst_ResumeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsFileNameCutAfter50Characters_data();
    void showsFileNameCutAfter50Characters();
    void showsThePosition();
    void eachButtonGivesItsChoice_data();
    void eachButtonGivesItsChoice();
    void escapeMeansOpenNewVideoAndAsksAgain();
    void blursTheParentOnlyWhileShown_data();
    void blursTheParentOnlyWhileShown();
};

namespace {

// Returns an empty string when no label matches, so a missing label fails the caller's comparison
// with both texts printed.
QString labelStartingWith(const QDialog &dialog, const QString &prefix)
{
    const auto labels = dialog.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().startsWith(prefix))
            return label->text();
    }
    return {};
}

} // namespace

void tst_ResumeDialog::initTestCase()
{
    // Points the writable standard locations at test folders, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ResumeDialog::showsFileNameCutAfter50Characters_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shown");
    // 46 + 4 = 50 and 47 + 4 = 51 characters, one name on each side of the limit.
    const QString fifty = QString(46, QLatin1Char('a')) + QStringLiteral(".mp4");
    const QString fiftyOne = QString(47, QLatin1Char('b')) + QStringLiteral(".mp4");
    QTest::newRow("short") << QStringLiteral("holiday.mp4") << QStringLiteral("holiday.mp4");
    QTest::newRow("50 characters, whole") << fifty << fifty;
    // The three dots count towards the limit: 47 characters are kept and 47 + 3 = 50 are shown.
    QTest::newRow("51 characters, cut")
        << fiftyOne << QString(47, QLatin1Char('b')) + QStringLiteral("...");
    QTest::newRow("non-ASCII") << QStringLiteral("my clip #1 100% é.mp4")
                               << QStringLiteral("my clip #1 100% é.mp4");
}

void tst_ResumeDialog::showsFileNameCutAfter50Characters()
{
    QFETCH(QString, fileName);
    QFETCH(QString, shown);
    const ResumeDialog dialog(QStringLiteral("/videos/long folder name/") + fileName, 0);
    QCOMPARE(labelStartingWith(dialog, QStringLiteral("Last video:")),
             QStringLiteral("Last video:\n") + shown);
}

void tst_ResumeDialog::showsThePosition()
{
    // 3723000 ms is 3600000 + 120000 + 3000, so 1 h 2 min 3 s. Below an hour the hours field is
    // left out, as the second check shows.
    const ResumeDialog dialog(QStringLiteral("/videos/a.mp4"), 3723000);
    QCOMPARE(labelStartingWith(dialog, QStringLiteral("You were at:")),
             QStringLiteral("You were at: 01:02:03"));
    QCOMPARE(ResumeDialog::formatTime(65000), QStringLiteral("01:05"));
}

void tst_ResumeDialog::eachButtonGivesItsChoice_data()
{
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("choice");
    const QList<std::pair<const char *, ResumeDialog::ResumeChoice>> buttons = {
        { "Continue Video", ResumeDialog::ContinueVideo },
        { "Start Over", ResumeDialog::StartOver },
        { "Open New Video", ResumeDialog::OpenNewVideo },
        { "Exit App", ResumeDialog::ExitApp },
    };
    for (const auto &[text, choice] : buttons) {
        QTest::addRow("%s", text) << QString::fromLatin1(text) << false << int(choice);
        QTest::addRow("%s, don't ask again", text)
            << QString::fromLatin1(text) << true << int(choice);
    }
}

void tst_ResumeDialog::eachButtonGivesItsChoice()
{
    QFETCH(QString, buttonText);
    QFETCH(bool, ticked);
    QFETCH(int, choice);

    ResumeDialog dialog(QStringLiteral("/videos/a.mp4"), 5000);
    dialog.findChild<QCheckBox *>()->setChecked(ticked);
    ModalAnswerer::clickButton(buttonText);
    // All four buttons accept, even "Exit App"; only choice() tells them apart.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(int(dialog.choice()), choice);
    QCOMPARE(dialog.dontAskAgain(), ticked);
}

void tst_ResumeDialog::escapeMeansOpenNewVideoAndAsksAgain()
{
    ResumeDialog dialog(QStringLiteral("/videos/a.mp4"), 5000);
    // Ticked on purpose: the last check then proves that Escape discards the tick.
    dialog.findChild<QCheckBox *>()->setChecked(true);
    ModalAnswerer::pressEscape();
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.choice(), ResumeDialog::OpenNewVideo);
    QVERIFY(!dialog.dontAskAgain());
}

void tst_ResumeDialog::blursTheParentOnlyWhileShown_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << QStringLiteral("Open New Video");
    QTest::newRow("escape") << QString();
    QTest::newRow("close") << QStringLiteral("close");
}

void tst_ResumeDialog::blursTheParentOnlyWhileShown()
{
    QFETCH(QString, how);

    // Declared before the dialog, its child: locals are destroyed in reverse order, so the dialog
    // is gone before the window would delete its children.
    QWidget window;
    window.resize(800, 600);
    window.show();
    ResumeDialog dialog(QStringLiteral("/videos/a.mp4"), 5000, &window);
    QVERIFY(!window.graphicsEffect());

    // show() returns at once, unlike exec(), so the effect can be examined while the dialog is
    // open.
    dialog.show();
    auto *blur = qobject_cast<QGraphicsBlurEffect *>(window.graphicsEffect());
    QVERIFY(blur);
    QCOMPARE(blur->blurRadius(), 10.0);

    if (how.isEmpty())
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        dialog.close();
    else
        QVERIFY(ModalAnswerer::clickButtonIn(&dialog, how));
    QVERIFY(dialog.isHidden());
    // The window owns its effect and deletes it on removal, so blur must not be used from here on.
    QVERIFY(!window.graphicsEffect());
}

QTEST_MAIN(tst_ResumeDialog)
#include "tst_ResumeDialog.moc"
