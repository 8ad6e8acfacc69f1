/*
 * Opens the dialogs and the main window on screens of fixed sizes and checks that each window and
 * its buttons lie fully on them. dialogFits_data pairs every dialog factory with every size;
 * dialogFits builds the dialog, shows it on the screen of that size and polls offScreen until it
 * returns an empty text. initTestCase must have run first, as the factories use its video,
 * subtitle file and segments. The X server has to offer all three sizes, with the smallest as the
 * primary screen.
 */
#include "MainWindowHarness.h"

#include "PreferencesDialog.h"
#include "ResumeDialog.h"
#include "SegmentEditorDialog.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "SubtitleScanDialog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

using namespace MainWindowHarness;

namespace {

// The X server of this test has one screen of each size families have (see tests/CMakeLists.txt).
QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == size)
            return screen;
    }
    return nullptr;
}

// What of the window is off its screen: the window itself, or a visible button outside a
// scrolled area (off the screen, outside the window, cut or under another button), named;
// empty when everything is on it.
QString offScreen(QWidget *window)
{
    const QRect screen = window->screen()->geometry();
    // frameGeometry() includes the title bar and borders, so a frame that sticks out fails as
    // well.
    if (!screen.contains(window->frameGeometry()))
        return QStringLiteral("the window %1 on %2")
            .arg(QDebug::toString(window->frameGeometry()), QDebug::toString(screen));
    // The buttons passed so far: an overlap shows when the second of the two is reached, whatever
    // their order.
    QList<QRect> placed;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // Leaves out buttons that are hidden within the window, such as those on a page not shown.
        if (!button->isVisibleTo(window))
            continue;
        bool scrolled = false;
        // A scroll area at any level between the button and the window counts.
        for (QWidget *up = button->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea *>(up);
        // In global coordinates, because a button's own position is relative to its parent and
        // could not be compared with the screen.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        // A button cut by its own layout is as bad as one off the screen.
        const bool sizedByHand = button->minimumSize() == button->maximumSize();
        // A button whose minimum and maximum sizes are equal is exempt: its fixed size overrides
        // the hint.
        const bool cut = !sizedByHand && button->width() < button->minimumSizeHint().width();
        // Buttons side by side do not intersect: one covering x 0 to 99 leaves 100 free for the
        // next.
        const bool covered = std::any_of(placed.cbegin(), placed.cend(), [&](const QRect &other) {
            return other.intersects(onScreen);
        });
        // A scrolled button may lie outside the visible part, so it is neither reported nor kept
        // for the overlap test.
        if (scrolled)
            continue;
        if (!screen.contains(onScreen) || !window->geometry().contains(onScreen) || cut || covered)
            return QStringLiteral("button \"%1\" (%2) at %3 in %4")
                .arg(button->text(), button->objectName(), QDebug::toString(onScreen),
                     QDebug::toString(window->geometry()));
        placed << onScreen;
    }
    return {};
}

using Factory = std::function<std::unique_ptr<QDialog>(const QString &videoPath)>;

} // namespace

// Lets the test table hold factories, as its cells are stored by meta type.
Q_DECLARE_METATYPE(Factory)

class tst_DialogsFitScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dialogFits_data();
    void dialogFits();
    void mainWindowAndShortcutsFitTheSmallestScreen();

private:
    QTemporaryDir dir;
    QString video;
    SegmentManager manager;
    SegmentStorage storage;
};

void tst_DialogsFitScreens::initTestCase()
{
    // Comes first, so that what is stored under the standard paths goes to test locations, not to
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    video = dir.filePath(QStringLiteral("film.mp4"));
    QVERIFY(QFile::copy(TestMedia::path(QStringLiteral("clip.mp4")), video));
    QFile subtitles(dir.filePath(QStringLiteral("film.srt")));
    QVERIFY(subtitles.open(QIODevice::WriteOnly));
    subtitles.write("1\n00:00:01,000 --> 00:00:02,000\nWhat the hell\n");
    subtitles.close();
    QList<Segment> segments;
    // The last segment runs from 87000 to 88500 ms, within the 120000 passed to the dialogs.
    for (int i = 0; i < 30; ++i)
        segments << Segment(i * 3000, i * 3000 + 1500, QStringLiteral("Segment %1").arg(i));
    manager.setSegments(segments);
}

void tst_DialogsFitScreens::cleanup()
{
    // Runs after each row, so an answer left over from a failed one cannot reach the next dialog.
    ModalAnswerer::cancelPending();
}

void tst_DialogsFitScreens::dialogFits_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<Factory>("factory");
    // Factories, not dialogs: the table is filled before the first row runs, and each row then
    // builds a fresh dialog.
    const QList<std::pair<const char *, Factory>> dialogs = {
        { "segment editor",
          [](const QString &path) {
              return std::make_unique<SegmentEditorDialog>(
                  path, Segment(5000, 9000, QStringLiteral("x")), 120000);
          } },
        { "segment manager",
          [this](const QString &path) {
              // The dialog gets pointers to members of the test object, which outlive it:
              // dialogFits destroys the dialog when its row ends.
              auto dialog
                  = std::make_unique<SegmentManagerDialog>(&manager, &storage, path, 120000);
              // With the commands the main window adds, whose texts are the longest.
              for (const QString &text : { QStringLiteral("Find Skip Lists Online…"),
                                           QStringLiteral("Share This List…") }) {
                  // Owned by the dialog, so the action goes with it.
                  auto *action = new QAction(text, dialog.get());
                  action->setObjectName(text.first(4));
                  dialog->addCommandButton(action);
              }
              return dialog;
          } },
        { "preferences",
          [](const QString &) {
              return std::make_unique<PreferencesDialog>(nullptr);
          } },
        { "subtitle scan",
          [this](const QString &) {
              return std::make_unique<SubtitleScanDialog>(dir.filePath(QStringLiteral("film.srt")));
          } },
        { "resume",
          [](const QString &path) {
              return std::make_unique<ResumeDialog>(path, 65000);
          } },
    };
    // Five dialogs on three screens make 15 rows, with names like "resume at 1366x768".
    for (const QSize size : { QSize(1024, 768), QSize(1280, 800), QSize(1366, 768) }) {
        for (const auto &[name, factory] : dialogs)
            QTest::addRow("%s at %dx%d", name, size.width(), size.height()) << size << factory;
    }
}

void tst_DialogsFitScreens::dialogFits()
{
    QFETCH(QSize, screenSize);
    QFETCH(Factory, factory);
    QScreen *screen = screenOfSize(screenSize);
    QVERIFY2(screen, "the test's X server lacks the screen");
    std::unique_ptr<QDialog> dialog = factory(video);
    // Set before show(), so that the dialog opens on this screen instead of being moved there
    // later.
    dialog->setScreen(screen);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->screen(), screen);
    // Polled, since layout and placement may still settle after the window is exposed; on failure
    // the comparison prints what was off the screen.
    QTRY_COMPARE(offScreen(dialog.get()), QString());
}

void tst_DialogsFitScreens::mainWindowAndShortcutsFitTheSmallestScreen()
{
    QScreen *small = screenOfSize(QSize(1024, 768));
    QVERIFY(small);
    // The main window is not given a screen below, so the test relies on the primary one being the
    // smallest.
    QVERIFY(QGuiApplication::primaryScreen() == small);
    auto window = startedWindow();
    QVERIFY(window);
    QVERIFY2(window->minimumWidth() <= 1000, qPrintable(QString::number(window->minimumWidth())));
    // A maximized or full-screen window would not keep the size set next.
    window->showNormal();
    // Leaves 24 pixels of width and 28 of height on the 1024x768 screen for the window's frame.
    window->resize(1000, 740);
    QTRY_COMPARE(window->width(), 1000);
    QTRY_COMPARE(offScreen(window.get()), QString());

    // Starts as a text that is not empty, so the last comparison fails if the box never comes.
    QString shortcutsOff = QStringLiteral("never shown");
    // Registered before trigger(), which may not return while a modal box is open. The box is
    // measured while it is up and closed afterwards, and the result is compared outside the
    // callback.
    ModalAnswerer::onNextModal([&](QWidget *box) {
        QTRY_VERIFY(box->isVisible());
        shortcutsOff = offScreen(box);
        ModalAnswerer::clickButtonIn(box, QStringLiteral("OK"));
    });
    command(*window, ActionId::KeyboardShortcuts)->trigger();
    QTRY_COMPARE(shortcutsOff, QString());
}

QTEST_MAIN(tst_DialogsFitScreens)
#include "tst_DialogsFitScreens.moc"
