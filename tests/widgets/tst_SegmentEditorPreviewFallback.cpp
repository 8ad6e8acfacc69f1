/*
 * Checks that the segment editor stays usable when no preview engine can be created. A local
 * definition of libvlc_new returns null, so the dialogs built here have to manage without a
 * player. One test inspects the disabled controls and the notice; the other moves the scrubber by
 * keyboard, edits the end time and accepts the dialog.
 */
#include "SegmentEditorProbe.h"

#include "TestMedia.h"

#include <vlc/vlc.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// In this test LibVLC refuses to create an instance, as it does when its plug-ins are missing.
extern "C" libvlc_instance_t *libvlc_new(int, const char *const *)
{
    // C linkage gives this function the library's own symbol name, so the editor's call can be
    // linked to it without any change to the editor.
    return nullptr;
}

class tst_SegmentEditorPreviewFallback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewControlsAreDisabledWithNotice();
    void scrubberStillMovesAndOkStillWorks();
};

void tst_SegmentEditorPreviewFallback::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SegmentEditorPreviewFallback::previewControlsAreDisabledWithNotice()
{
    SegmentEditorDialog dialog(TestMedia::path(QStringLiteral("clip.mp4")), 120000);
    SegmentEditorProbe editor(dialog);
    for (const char *name :
         { "previewPlayButton", "previewStopButton", "frameBackButton", "frameForwardButton" }) {
        QPushButton *button = editor.button(name);
        // The null test comes first, so a missing button fails under its name instead of crashing
        // the test.
        QVERIFY2(button && !button->isEnabled(), name);
    }
    QVERIFY(!editor.button("startPointButton")->isEnabled());
    QVERIFY(!editor.button("endPointButton")->isEnabled());
    QVERIFY(editor.button("scrubberPointButton")->isEnabled());

    bool noticeShown = false;
    const auto labels = dialog.findChildren<QLabel *>();
    // The notice is found by its exact text among all labels of the dialog; one match is enough.
    for (const QLabel *label : labels) {
        noticeShown |= label->text()
            == QLatin1String("Preview player initialization failed.\n"
                             "You can still edit segment times manually.");
    }
    QVERIFY(noticeShown);
}

void tst_SegmentEditorPreviewFallback::scrubberStillMovesAndOkStillWorks()
{
    SegmentEditorDialog dialog(TestMedia::path(QStringLiteral("clip.mp4")),
                               Segment(10000, 20000, QString()), 120000);
    SegmentEditorProbe editor(dialog);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    editor.button("scrubberPointButton")->click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // Right adds a second and Left takes off one 40 ms frame: 10000 + 1000 - 40 = 10960.
    QCOMPARE(editor.timeline->getScrubberTime(), qint64(10960));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // no player to start: nothing
    // The keys moved the scrubber only; the segment's start is still 10 s.
    QCOMPARE(editor.startEdit->text(), QStringLiteral("00:10"));

    editor.endEdit->setText(QStringLiteral("00:25"));
    editor.okButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getSegment().endTime, qint64(25000));
}

QTEST_MAIN(tst_SegmentEditorPreviewFallback)
#include "tst_SegmentEditorPreviewFallback.moc"
