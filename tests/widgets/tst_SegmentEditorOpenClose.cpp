#include "SegmentEditorProbe.h"

#include "TestMedia.h"
#include "VLCManager.h"
#include "VLCOptions.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

#ifdef KORVALEN_HAVE_XLIB
#include <X11/Xlib.h>
#endif

// Editors opened and closed in quick succession, each with a preview engine still starting, on
// the xcb outputs and on the OpenGL (GLX) output the player picks where a graphics card draws.
namespace {

constexpr qint64 clipLength = 120000;
constexpr int rounds = 6;

SegmentEditorDialog *newEditor()
{
    return new SegmentEditorDialog(TestMedia::path(QStringLiteral("clip.mp4")),
                                   Segment(30000, 40000, QString()), clipLength);
}

} // namespace

class tst_SegmentEditorOpenClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openAndCloseInQuickSuccession_data();
    void openAndCloseInQuickSuccession();
};

void tst_SegmentEditorOpenClose::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(TestMedia::path(QStringLiteral("clip.mp4")).size() > 0);
}

void tst_SegmentEditorOpenClose::cleanup()
{
    VLCOptions::setHardwareOpenGl(false);
}

void tst_SegmentEditorOpenClose::openAndCloseInQuickSuccession_data()
{
    QTest::addColumn<bool>("openGl");
    QTest::addColumn<int>("closeAfter");
    for (const bool openGl : { false, true }) {
        const char *output = openGl ? "OpenGL" : "xcb";
        for (const int closeAfter : { 0, 30, 120, 400 })
            QTest::addRow("%s, closed after %d ms", output, closeAfter) << openGl << closeAfter;
    }
}

void tst_SegmentEditorOpenClose::openAndCloseInQuickSuccession()
{
    QFETCH(bool, openGl);
    QFETCH(int, closeAfter);
    VLCOptions::setHardwareOpenGl(openGl);
    for (int round = 0; round < rounds; ++round) {
        const std::unique_ptr<SegmentEditorDialog> closing(newEditor());
        // Each round closes a little later, so the close meets the start-up in many places.
        QTimer::singleShot(closeAfter + round * 7, closing.get(), &QDialog::reject);
        QCOMPARE(closing->exec(), int(QDialog::Rejected));
    }

    // The program goes on: the next editor's preview starts and comes up paused.
    const std::unique_ptr<SegmentEditorDialog> last(newEditor());
    last->show();
    auto *player = last->findChild<VLCManager *>();
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPaused(), 15000);
}

int main(int argc, char *argv[])
{
#ifdef KORVALEN_HAVE_XLIB
    // As the player's main() does: without it LibVLC refuses its GLX output.
    XInitThreads();
#endif
    QApplication app(argc, argv);
    tst_SegmentEditorOpenClose test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SegmentEditorOpenClose.moc"
