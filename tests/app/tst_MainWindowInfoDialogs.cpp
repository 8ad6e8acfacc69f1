/*
 * Triggers the main window's help and support commands and checks the message box each one shows,
 * the keys that open two of them, and the web sites their buttons open. A test queues an answer
 * with answerBox() first and triggers the command second, because the box has to be answered while
 * the trigger is still running. The queued callback copies the box into the test's BoxSeen, which
 * the test compares once the trigger returns. Sites go to a UrlRecorder registered as handler for
 * http and https, so no real browser starts. The window and the recorder are shared by the tests,
 * and the recorder is emptied before each row.
 */
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "KeyText.h"
#include "ProductInfo.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace MainWindowHarness;

namespace {

// What a test learns of a message box before it answers it.
struct BoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMap<QString, int> buttons; // text without '&' -> QMessageBox::ButtonRole
    bool stayedOpen = false; // the answer did not close it
};

// Reads the next message box, then answers it with answer (a button text, or "Escape").
void answerBox(BoxSeen *seen, const QString &answer)
{
    // The callback keeps a bare pointer to the caller's BoxSeen, so that object must live until
    // the box is answered or cleanup() drops the pending answer. The answer text is captured by
    // value.
    ModalAnswerer::onNextModal([seen, answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // On this path seen keeps its defaults, so the caller fails on its title check.
        if (!box) {
            qWarning("not a message box: %s", modal->metaObject()->className());
            return;
        }
        // Everything is read before the answer is given, since the answer may close the box.
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->format = box->textFormat();
        const auto buttons = box->buttons();
        // Keyed by text, so the comparison does not depend on the order of the buttons. The
        // mnemonic mark goes: "&OK" is stored as "OK".
        for (QAbstractButton *button : buttons)
            seen->buttons.insert(button->text().remove(QLatin1Char('&')), box->buttonRole(button));
        // "Escape" is a key press, not a button, so a button with that text could not be chosen
        // here.
        if (answer == QLatin1String("Escape"))
            ModalAnswerer::escaping()(box);
        else
            ModalAnswerer::clickButtonIn(box, answer);
        // A box the answer left open would hold the test forever.
        QTimer::singleShot(2000, box, [seen, box] {
            // The box is the timer's context object: if it is destroyed within the 2000 ms, this
            // never runs and seen is not touched. Otherwise the flag records that the close was
            // forced, which links() treats as a failure.
            seen->stayedOpen = true;
            box->done(QDialog::Rejected);
        });
    });
}

QString portfolio()
{
    return QString::fromLatin1(ProductInfo::portfolioUrl);
}

QString support()
{
    return QString::fromLatin1(ProductInfo::supportUrl);
}

} // namespace

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // In the order of opening. Tests compare the whole list, so a site opened twice fails as well.
    QList<QUrl> opened;

public slots:
    // Must stay a slot with this name: the URL handlers look it up by the string "open" at run
    // time, so a rename would still compile.
    void open(const QUrl &url) { opened << url; }
};

class tst_MainWindowInfoDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void boxes_data();
    void boxes();
    void keyboardShortcutsTable();
    void shortcutsBoxNamesEveryKey();
    void helpKeys_data();
    void helpKeys();
    void links_data();
    void links();

private:
    // Declared before window and therefore destroyed after it.
    UrlRecorder browser;
    // One window for all: each engine start costs the machine a burst of work.
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowInfoDialogs::initTestCase()
{
    // Has to come before the window is built, so that standard paths looked up during its start
    // already point to the test locations and not to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    window = startedWindow();
    // A failure here makes QtTest skip the test functions, which is why they use window without
    // checking it.
    QVERIFY(window);
}

void tst_MainWindowInfoDialogs::init()
{
    browser.opened.clear();
}

void tst_MainWindowInfoDialogs::cleanup()
{
    // An answer no box has used would otherwise meet a later test's box and write through a
    // pointer to a BoxSeen that is gone.
    ModalAnswerer::cancelPending();
}

void tst_MainWindowInfoDialogs::cleanupTestCase()
{
    // Done while browser still exists, so that no handler is left pointing at a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// In textParts the first entry must begin the box's text and the last must end it; entries between
// may stand anywhere. With a single entry, as for "mission", that one must do both. Text between
// the parts is not compared.
void tst_MainWindowInfoDialogs::boxes_data()
{
    using Buttons = QMap<QString, int>;
    QTest::addColumn<QByteArray>("item"); // the command's id
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("textParts");
    QTest::addColumn<Buttons>("buttons");

    const Buttons okOnly { { "OK", QMessageBox::AcceptRole } };
    const Buttons supportSite { { "Open Support Site", QMessageBox::ActionRole },
                                { "OK", QMessageBox::AcceptRole } };
    const QString developer = QString::fromUtf8(ProductInfo::developerName);
    const QString freeLine = "Premium software, completely free.";
    const QString stayFree = "Quality software that stays free forever. No subscriptions, no "
                             "future costs, no limitations - ever.";

    QTest::newRow("quick start guide")
        << QByteArray(ActionId::QuickStartGuide) << "Quick Start Guide"
        << QStringList { "📖 Korvalen Player - Quick Start Guide\n\n1. Opening Videos:\n",
                         "   • P / N - Previous / Next video (playlist)\n",
                         "   • When bad content starts: Click 'Mark Start' (Ctrl+[)\n",
                         "   • Export/import skip lists\n\nFor more help, visit our website!" }
        << okOnly;
    QTest::newRow("about") << QByteArray(ActionId::About) << "About Korvalen Player"
                           << QStringList { "Korvalen Player\nVersion 1.0\n\n" + freeLine + "\n"
                                                + stayFree + "\n\n",
                                            "\nDeveloper: " + developer + "\nPortfolio: "
                                                + portfolio() + "\nSupport: " + support()
                                                + "\n\nBuilt with Qt6 and LibVLC." }
                           << Buttons { { "Open Portfolio", QMessageBox::ActionRole },
                                        { "Support Site", QMessageBox::ActionRole },
                                        { "OK", QMessageBox::AcceptRole } };
    QTest::newRow("mission")
        << QByteArray(ActionId::SupportMission) << "Support the Mission"
        << QStringList { freeLine + "\n\n" + stayFree + "\n\nKorvalen Player is crafted by "
                         + developer
                         + " to help families enjoy media safely. If it brings "
                           "value to you, consider supporting ongoing development so "
                           "everyone can continue using it free of charge.\n\n"
                           "Support site: "
                         + support() }
        << supportSite;
    QTest::newRow("offline support")
        << QByteArray(ActionId::OfflineSupport) << "Offline Support Options"
        << QStringList { "Need bank transfer or offline payment instructions?\n\nThe latest "
                         "details are always available on the support site:\n"
                         + support() }
        << supportSite;
}

void tst_MainWindowInfoDialogs::boxes()
{
    using Buttons = QMap<QString, int>;
    QFETCH(QByteArray, item);
    QFETCH(QString, title);
    QFETCH(QStringList, textParts);
    // The alias is needed here: the comma in QMap<QString, int> would split the macro's arguments.
    QFETCH(Buttons, buttons);
    BoxSeen seen;
    answerBox(&seen, QStringLiteral("OK"));

    command(*window, item.constData())->trigger();

    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, buttons);
    // The expected texts break their lines with \n, which rich text would collapse into spaces.
    QVERIFY(seen.format != Qt::RichText);
    for (const QString &part : textParts)
        QVERIFY2(seen.text.contains(part), qPrintable(part));
    QCOMPARE(seen.text.startsWith(textParts.first()), true);
    QCOMPARE(seen.text.endsWith(textParts.last()), true);
    QCOMPARE(browser.opened, QList<QUrl>());
}

void tst_MainWindowInfoDialogs::keyboardShortcutsTable()
{
    BoxSeen seen;
    answerBox(&seen, QStringLiteral("OK"));

    command(*window, ActionId::KeyboardShortcuts)->trigger();

    QCOMPARE(seen.title, QStringLiteral("Keyboard Shortcuts"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.format, Qt::RichText);
    // The outer parentheses keep the preprocessor from splitting the argument at the comma, which
    // braces do not prevent.
    QCOMPARE(seen.buttons, (QMap<QString, int> { { "OK", QMessageBox::AcceptRole } }));
    QVERIFY(seen.text.startsWith("<h2>⌨️ Keyboard Shortcuts</h2><table>"));
    QVERIFY(
        seen.text.endsWith("</table><p><i>Tip: Most shortcuts work in fullscreen mode!</i></p>"));
    const QStringList sections { "🎬 Playback Controls", "🎥 Video Controls", "📁 File Operations",
                                 "✂️ Skip Segments", "❓ Help" };
    // Each search starts at the previous heading, so the sections must also appear in this order.
    qsizetype from = 0;
    for (const QString &section : sections) {
        const QString heading = "<tr><td colspan='2'><b>" + section + "</b></td></tr>";
        from = seen.text.indexOf(heading, from);
        QVERIFY2(from >= 0, qPrintable(section));
    }
    // Two columns of sections, each section apart from the next in its column.
    QCOMPARE(seen.text.count("<td valign='top'><table cellpadding='3'>"), 2);
    // Five sections in two columns leave 5 - 2 = 3 gaps between neighbours.
    QCOMPARE(seen.text.count("<tr><td colspan='2'>&nbsp;</td></tr>"), 3);
    QVERIFY(
        seen.text.contains("<tr><td><b>Ctrl+Shift+K</b></td><td>Toggle auto-skip mode</td></tr>"));
}

// The box lists the key of every command that has one, and names no key that no command has.
void tst_MainWindowInfoDialogs::shortcutsBoxNamesEveryKey()
{
    BoxSeen seen;
    answerBox(&seen, QStringLiteral("OK"));
    command(*window, ActionId::KeyboardShortcuts)->trigger();
    QSet<QString> named;
    // Section headings do not match, because their cell carries a colspan attribute.
    static const QRegularExpression keyCell(QStringLiteral("<tr><td><b>([^<]+)</b></td>"));
    for (const QRegularExpressionMatch &match : keyCell.globalMatch(seen.text)) {
        // One row may name several keys: "→ / ←" gives "→" and "←". The spaces are part of the
        // separator, so a slash inside a key's own text does not split it.
        const QStringList keys = match.captured(1).split(QStringLiteral(" / "));
        named.unite(QSet<QString>(keys.cbegin(), keys.cend()));
    }
    named.remove(QStringLiteral("± Buttons")); // the on-screen buttons, not a key

    QSet<QString> working;
    // Only actions the window itself owns; those belonging to child widgets are left out.
    const auto actions = window->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    for (const QAction *action : actions) {
        // Escaped because the names taken from the box are still HTML source, where "<" reads
        // "&lt;".
        if (!action->shortcut().isEmpty())
            working.insert(KeyText::of(action->shortcut()).toHtmlEscaped());
    }

    QCOMPARE(named, working);
    // The comparison above would also hold for two empty sets; these fixed keys rule that out.
    QVERIFY(named.contains(QStringLiteral("M")));
    QVERIFY(named.contains(QStringLiteral("Ctrl+Shift+→")));
    QVERIFY(seen.text.contains(QStringLiteral(
        "<tr><td><b>↑ / ↓</b></td><td>Select previous / next segment (unlocked)</td></tr>")));
    QVERIFY(seen.text.contains(QStringLiteral(
        "<tr><td><b>→ / ←</b></td><td>Jump 10s (0.25s when paused/stopped)</td></tr>")));
}

void tst_MainWindowInfoDialogs::helpKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("F1") << int(Qt::Key_F1) << "Quick Start Guide";
    QTest::newRow("?") << int(Qt::Key_Question) << "Keyboard Shortcuts";
}

void tst_MainWindowInfoDialogs::helpKeys()
{
    QFETCH(int, key);
    QFETCH(QString, title);
    window->activateWindow();
    // Shortcuts are matched only in the active window, and an earlier box may have taken the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    BoxSeen seen;
    answerBox(&seen, QStringLiteral("OK"));

    QTest::keyClick(window.get(), Qt::Key(key));

    QCOMPARE(seen.title, title);
}

void tst_MainWindowInfoDialogs::links_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("answer"); // empty: the item opens no box
    QTest::addColumn<QString>("opened"); // empty: no site

    // Stands for "no box" in the answer column and "no site" in the opened column.
    const QString none;
    QTest::newRow("about, portfolio")
        << QByteArray(ActionId::About) << "Open Portfolio" << portfolio();
    QTest::newRow("about, support") << QByteArray(ActionId::About) << "Support Site" << support();
    QTest::newRow("about, OK") << QByteArray(ActionId::About) << "OK" << none;
    QTest::newRow("about, Escape") << QByteArray(ActionId::About) << "Escape" << none;
    QTest::newRow("mission, support")
        << QByteArray(ActionId::SupportMission) << "Open Support Site" << support();
    QTest::newRow("mission, OK") << QByteArray(ActionId::SupportMission) << "OK" << none;
    QTest::newRow("mission, Escape") << QByteArray(ActionId::SupportMission) << "Escape" << none;
    QTest::newRow("offline, support")
        << QByteArray(ActionId::OfflineSupport) << "Open Support Site" << support();
    QTest::newRow("offline, OK") << QByteArray(ActionId::OfflineSupport) << "OK" << none;
    // These two commands go straight to their site, so no answer is queued for them.
    QTest::newRow("portfolio item") << QByteArray(ActionId::Portfolio) << none << portfolio();
    QTest::newRow("support item") << QByteArray(ActionId::SupportDevelopment) << none << support();
}

void tst_MainWindowInfoDialogs::links()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, answer);
    QFETCH(QString, opened);
    BoxSeen seen;
    if (!answer.isEmpty())
        answerBox(&seen, answer);

    command(*window, item.constData())->trigger();

    // The title is filled in only by the callback, so this proves that a box really appeared.
    if (!answer.isEmpty())
        QVERIFY(!seen.title.isEmpty());
    QVERIFY(!seen.stayedOpen);
    QCOMPARE(browser.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
    QVERIFY(!QApplication::activeModalWidget());
}

// Widgets need the QApplication this macro creates. The moc output is included below it because
// classes with Q_OBJECT are declared in this source file.
QTEST_MAIN(tst_MainWindowInfoDialogs)
#include "tst_MainWindowInfoDialogs.moc"
