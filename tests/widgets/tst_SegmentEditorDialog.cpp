/*
 * Opens a SegmentEditorDialog on a short test clip, works its fields, buttons, keys, wheel and
 * timeline as a user would, and checks what the widgets show and what getSegment() returns. Tests
 * either build the dialog for a new segment through addDialog() or hand it a prepared one from
 * makeSegment(). SegmentEditorProbe then gives them the dialog's widgets, so the dialog has to
 * outlive the probe. The expected texts and times come from three rules: how times are parsed and
 * formatted, in which order OK validates, and where steps are held. Tests that type keys wait
 * until the window is active, because the keys go to the widget that has the focus.
 */
#include "SegmentEditorProbe.h"

#include "ModalAnswerer.h"
#include "TestMedia.h"
#include "TimeFormat.h"
#include "VideoWidget.h"
#include "WheelTurn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// In milliseconds, so 2:00. Many expected results rest on this limit, such as "02:00" being
// accepted and "02:01" refused, so changing it means reworking those rows.
constexpr qint64 clipLength = 120000;
// Also milliseconds. It is long enough that the video's length does not get in the way of tests
// that are about parsing or formatting.
constexpr qint64 tenHours = 36000000;

// The flags and the date are set to the opposite of what a new segment gets (enabled, not locked,
// created just now). A dialog that built a fresh segment instead of keeping the edited one would
// therefore be caught by editKeepsIdentityAndExactTimes(). The label is not one of the kind labels
// either, so it counts as a name of the segment's own.
Segment makeSegment(qint64 start, qint64 end)
{
    Segment segment(start, end, QStringLiteral("Bad words"));
    segment.enabled = false;
    segment.locked = true;
    segment.created = QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30));
    return segment;
}

} // namespace

// Each test builds its own dialog, so no widget state passes from one test to the next. Qt Test
// runs the private slots as tests, but a slot ending in _data only fills the table for the slot of
// the same name, which then runs once for each row.
class tst_SegmentEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parsesFieldText_data();
    void parsesFieldText();
    void germanFieldsUseTheDecimalComma();
    void showsSegmentTimesToTheMillisecond_data();
    void showsSegmentTimesToTheMillisecond();
    void durationText_data();
    void durationText();

    void previewSurfaceLeavesRoomForControls();
    void addModeStartsEmpty();
    void validationOrder_data();
    void validationOrder();
    void passingOkHidesMessage();
    void noMessageWhileTypingFirst();
    void addModeRunsModallyAndBuildsSegment();
    void editKeepsIdentityAndExactTimes();
    void muteBoxSetsMuteOnly();
    void actionCategoryAndSeverityChosen();
    void labelFollowsKind_data();
    void labelFollowsKind();

    void stepButtonsClamp_data();
    void stepButtonsClamp();
    void timelineDragWritesExactTimeToField();

    void pointButtonsSelectOneAtATime();
    void scrubberSteps();
    void startAndEndPointSteps_data();
    void startAndEndPointSteps();
    void pointKeys_data();
    void pointKeys();
    void deselectedPointIgnoresStepsAndKeys();
    void escapeStillClosesWithPointSelected();

private:
    // Builds the dialog in its mode for a new segment, and the caller owns it. Declare the probe
    // after the returned pointer, so that the dialog is destroyed last.
    std::unique_ptr<SegmentEditorDialog> addDialog(qint64 length = clipLength);
    static QString clip() { return TestMedia::path(QStringLiteral("clip.mp4")); }
};

void tst_SegmentEditorDialog::initTestCase()
{
    // Sends QStandardPaths to separate test locations, so the user's own settings and data are not
    // touched. It has to happen before the first dialog is built, and Qt Test runs initTestCase()
    // ahead of all the tests.
    QStandardPaths::setTestModeEnabled(true);
}

std::unique_ptr<SegmentEditorDialog> tst_SegmentEditorDialog::addDialog(qint64 length)
{
    return std::make_unique<SegmentEditorDialog>(clip(), length);
}

// An ms of -1 marks text that must not parse. The other values are worked out from the fields:
// "01:02:03" is 3600 + 120 + 3 = 3723 seconds, so 3723000.
void tst_SegmentEditorDialog::parsesFieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("m:ss") << "1:05" << qint64(65000);
    QTest::newRow("hh:mm:ss") << "01:02:03" << qint64(3723000);
    // Without an hours field the minutes may pass 59: 75 * 60 * 1000 = 4500000. With an hours
    // field they may not, which is why "01:60:00" below is refused.
    QTest::newRow("minutes past an hour") << "75:00" << qint64(4500000);
    QTest::newRow("zero") << "00:00:00" << qint64(0);
    // An empty last field counts as zero, so the time stays readable while the user is still
    // typing: 2 minutes and nothing is 120000.
    QTest::newRow("half typed") << "2:" << qint64(120000);
    QTest::newRow("blanks around fields") << " 1 : 05 " << qint64(65000);
    QTest::newRow("hours past a day") << "30:00:00" << qint64(108000000);
    QTest::newRow("60 seconds") << "1:60" << qint64(-1);
    QTest::newRow("four fields") << "1:2:3:4" << qint64(-1);
    QTest::newRow("60 minutes") << "01:60:00" << qint64(-1);
    QTest::newRow("negative minutes") << "-1:05" << qint64(-1);
    QTest::newRow("plain seconds") << "5" << qint64(5000);
    QTest::newRow("a fraction") << "01:02.5" << qint64(62500);
    QTest::newRow("letters") << "1:0a" << qint64(-1);
}

// On a German desktop the fields show "01:02,5" and read it back, and a typed point still works.
void tst_SegmentEditorDialog::germanFieldsUseTheDecimalComma()
{
    const QLocale before;
    // The default locale is switched before the dialog is built, so the texts it opens with
    // already follow it. The dialog has a block of its own so that it is gone before the earlier
    // locale comes back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        // 62500 ms is 1 min 2.5 s and 70250 ms is 1 min 10.25 s. The fraction is shown without
        // trailing zeros, hence "01:02,5" and not "01:02,500".
        SegmentEditorDialog dialog(clip(), makeSegment(62500, 70250), tenHours);
        SegmentEditorProbe editor(dialog);
        QVERIFY(editor.complete());
        QCOMPARE(editor.startEdit->text(), QStringLiteral("01:02,5"));
        QCOMPARE(editor.endEdit->text(), QStringLiteral("01:10,25"));
        editor.startEdit->setText(QStringLiteral("1:03,75"));
        QCOMPARE(editor.timeline->getStartTime(), qint64(63750));
        editor.startEdit->setText(QStringLiteral("1:03.5"));
        QCOMPARE(editor.timeline->getStartTime(), qint64(63500));
    }
    QLocale::setDefault(before);
}

// The timeline follows every field that parses; one that does not fails validation.
void tst_SegmentEditorDialog::parsesFieldText()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    // Ten times ten hours is 100 hours, which leaves room for the end time of 99 hours below and
    // for the row that starts at 30 hours.
    auto dialog = addDialog(tenHours * 10);
    SegmentEditorProbe editor(*dialog);
    QVERIFY(editor.complete());

    // The start gets a known value of 7 seconds first. When the text under test does not parse,
    // the timeline must still hold that 7000, which shows that bad text leaves the last good time
    // alone. The end lies far out, so every start in the table comes before it.
    editor.setTimes(QStringLiteral("00:00:07"), QStringLiteral("99:00:00"));
    editor.startEdit->setText(text);
    if (ms >= 0) {
        QCOMPARE(editor.timeline->getStartTime(), ms);
    } else {
        QCOMPARE(editor.timeline->getStartTime(), qint64(7000));
        editor.okButton->click();
        QCOMPARE(editor.errorLabel->text(), QStringLiteral("Invalid start time format"));
    }

    // The same table now goes through the end field, with 9 seconds as the value to fall back on.
    // In the "zero" row the end equals the start and the timeline still takes it, since comparing
    // the two is left to validation.
    editor.setTimes(QStringLiteral("00:00:00"), QStringLiteral("00:00:09"));
    editor.endEdit->setText(text);
    if (ms >= 0) {
        QCOMPARE(editor.timeline->getEndTime(), ms);
    } else {
        QCOMPARE(editor.timeline->getEndTime(), qint64(9000));
        editor.okButton->click();
        QCOMPARE(editor.errorLabel->text(), QStringLiteral("Invalid end time format"));
    }
}

void tst_SegmentEditorDialog::showsSegmentTimesToTheMillisecond_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    // The two rows show when parts of the text appear. 12345 ms needs its fraction and has no
    // hours part, while 3600000 ms gains an hours part and drops the fraction because it is zero.
    QTest::newRow("seconds") << qint64(12345) << qint64(65999) << "00:12.345"
                             << "01:05.999";
    QTest::newRow("hours") << qint64(3600000) << qint64(3723000) << "01:00:00"
                           << "01:02:03";
}

void tst_SegmentEditorDialog::showsSegmentTimesToTheMillisecond()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    SegmentEditorDialog dialog(clip(), makeSegment(start, end), tenHours);
    SegmentEditorProbe editor(dialog);
    QTEST(editor.startEdit->text(), "startText");
    QTEST(editor.endEdit->text(), "endText");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Segment - Video Preview"));
    // A segment opened for editing puts the scrubber at its start and not at the beginning of the
    // video.
    QCOMPARE(editor.timeline->getScrubberTime(), start);
}

// The label gives a length only when both fields parse and the end lies after the start, and "--"
// otherwise. Minutes are not turned into hours: 02:00:00 is 7200 seconds and reads "120m 0.0s".
void tst_SegmentEditorDialog::durationText_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << "00:00"
                             << "00:59"
                             << "Duration: 59.0s";
    QTest::newRow("minutes") << "00:30"
                             << "02:00"
                             << "Duration: 1m 30.0s";
    QTest::newRow("hours stay minutes") << "00:00"
                                        << "02:00:00"
                                        << "Duration: 120m 0.0s";
    QTest::newRow("empty range") << "01:00"
                                 << "01:00"
                                 << "Duration: --";
    QTest::newRow("reversed") << "02:00"
                              << "01:00"
                              << "Duration: --";
    QTest::newRow("start invalid") << "1:60"
                                   << "02:00"
                                   << "Duration: --";
    QTest::newRow("end empty") << "00:10"
                               << ""
                               << "Duration: --";
}

void tst_SegmentEditorDialog::durationText()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, text);
    auto dialog = addDialog(tenHours);
    SegmentEditorProbe editor(*dialog);
    editor.setTimes(start, end);
    QCOMPARE(editor.durationLabel->text(), text);
    // The colour has to change along with the text: grey when there is no duration, the accent
    // colour when there is one. The expected colour is taken from the row's text, so the table
    // needs no column for it.
    const QString colour = text.endsWith(QLatin1String("--")) ? "#888" : "#4ec9b0";
    QVERIFY2(editor.durationLabel->styleSheet().contains(colour),
             qPrintable(editor.durationLabel->styleSheet()));
}

// LibVLC draws over whatever the surface overlaps: the layout must never squeeze it into the
// timeline and the buttons below, neither at the opening size nor at the smallest.
void tst_SegmentEditorDialog::previewSurfaceLeavesRoomForControls()
{
    auto dialog = addDialog();
    SegmentEditorProbe editor(*dialog);
    dialog->show();
    // The positions compared below are settled only once the window is on screen and its layout
    // has run.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *surface = dialog->findChild<VideoWidget *>();
    QVERIFY(surface);
    QPushButton *start = editor.button("startPointButton");
    // The list is filled once, before the loop resizes anything, so its first entry is the size
    // the dialog opened with.
    for (const QSize size : { dialog->size(), dialog->minimumSize() }) {
        dialog->resize(size);
        // The window system may apply a resize later, so the check is retried until the size has
        // arrived. Measuring at once could read the old layout.
        QTRY_COMPARE(dialog->size(), size);
        // The widgets need not share a parent, so their positions are mapped to the dialog before
        // they are compared.
        const QRect surfaceRect(surface->mapTo(dialog.get(), QPoint()), surface->size());
        const int timelineTop = editor.timeline->mapTo(dialog.get(), QPoint()).y();
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. A surface at 0
        // with a height of 225 has its bottom at 224, so a timeline starting at 225 touches it
        // without overlapping and passes the strict comparison.
        QVERIFY2(surfaceRect.bottom() < timelineTop,
                 qPrintable(QStringLiteral("%1 vs %2").arg(surfaceRect.bottom()).arg(timelineTop)));
        QVERIFY(surface->height() >= 225 && surface->width() >= 400);
        QVERIFY(start->mapTo(dialog.get(), QPoint()).y() > timelineTop);
    }
    // Small enough for a 1024 x 768 screen with its title bar and panel.
    QVERIFY2(dialog->minimumWidth() <= 1000 && dialog->minimumHeight() <= 700,
             qPrintable(QDebug::toString(dialog->minimumSize())));
}

void tst_SegmentEditorDialog::addModeStartsEmpty()
{
    auto dialog = addDialog();
    SegmentEditorProbe editor(*dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Segment - Video Preview"));
    QCOMPARE(editor.startEdit->text(), QStringLiteral("00:00:00"));
    QCOMPARE(editor.endEdit->text(), QStringLiteral("00:00:00"));
    QCOMPARE(editor.durationLabel->text(), QStringLiteral("Duration: --"));
    // This dialog is never shown, so isVisible() would be false for all its children. isHidden()
    // tells whether the label itself has been hidden.
    QVERIFY(editor.errorLabel->isHidden());
    QVERIFY(!editor.muteBox->isChecked());

    // Both fields still read 00:00:00. They parse, so the first check to fail is that the end must
    // come after the start.
    editor.okButton->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!editor.errorLabel->isHidden());
    QCOMPARE(editor.errorLabel->text(), QStringLiteral("End time must be after start time"));
}

// Several rows break more than one rule, to pin down which message wins. The order is: start
// present, start readable, end present, end readable, end after start, end within the video.
void tst_SegmentEditorDialog::validationOrder_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("nothing") << ""
                             << ""
                             << "Start time is required";
    QTest::newRow("blank start") << "   "
                                 << "01:00"
                                 << "Start time is required";
    // The start is unreadable and the end is missing. The message is about the start, so the start
    // field is judged completely before the end field is looked at.
    QTest::newRow("bad start before missing end") << "1:60"
                                                  << ""
                                                  << "Invalid start time format";
    QTest::newRow("missing end") << "00:10"
                                 << " "
                                 << "End time is required";
    QTest::newRow("bad end") << "00:10"
                             << "1:2:3:4"
                             << "Invalid end time format";
    QTest::newRow("bad end before order") << "05:00"
                                          << "01:60:00"
                                          << "Invalid end time format";
    QTest::newRow("equal") << "00:10"
                           << "00:10"
                           << "End time must be after start time";
    // Both times lie past the 2:00 of the clip and are also reversed. The order is checked first,
    // so the message about the length does not appear.
    QTest::newRow("order before length") << "03:00"
                                         << "02:59"
                                         << "End time must be after start time";
    QTest::newRow("one second too long") << "00:10"
                                         << "02:01"
                                         << "End time exceeds video duration";
    // 02:00 is 120000 ms, equal to clipLength. The limit is inclusive, so a segment may run to the
    // very end of the video.
    QTest::newRow("exactly the length") << "00:10"
                                        << "02:00"
                                        << "";
}

void tst_SegmentEditorDialog::validationOrder()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    auto dialog = addDialog();
    SegmentEditorProbe editor(*dialog);
    // isVisible() on the message label below is true only if the dialog around it is shown too.
    dialog->show();
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    editor.setTimes(start, end);
    editor.okButton->click();
    if (message.isEmpty()) {
        QCOMPARE(accepted.count(), 1);
        QVERIFY(editor.errorLabel->isHidden());
    } else {
        // A refused OK must not close the dialog, or the user would lose what was typed and never
        // see the message.
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(editor.errorLabel->isVisible());
        QCOMPARE(editor.errorLabel->text(), message);
    }
}

void tst_SegmentEditorDialog::passingOkHidesMessage()
{
    auto dialog = addDialog();
    SegmentEditorProbe editor(*dialog);
    dialog->show();
    // 02:10 is 130 seconds, past the 120 of the clip, so the first OK is refused and the message
    // appears. From then on the edits below update it without another click.
    editor.setTimes(QStringLiteral("00:30"), QStringLiteral("02:10"));
    editor.okButton->click();
    QCOMPARE(editor.errorLabel->text(), QStringLiteral("End time exceeds video duration"));
    // A message already shown follows the fields while they are still wrong...
    editor.endEdit->setText(QStringLiteral("00:10"));
    QVERIFY(editor.errorLabel->isVisible());
    QCOMPARE(editor.errorLabel->text(), QStringLiteral("End time must be after start time"));
    // ...and goes as soon as they are valid, before the next OK.
    editor.endEdit->setText(QStringLiteral("00:40"));
    QVERIFY(editor.errorLabel->isHidden());
    editor.okButton->click();
    QVERIFY(editor.errorLabel->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

// No message comes while typing before the first OK.
void tst_SegmentEditorDialog::noMessageWhileTypingFirst()
{
    auto dialog = addDialog();
    SegmentEditorProbe editor(*dialog);
    dialog->show();
    // 09:00 is far past the clip's 2:00 and OK would refuse it. The label must stay hidden all the
    // same, since OK has not been pressed yet.
    editor.setTimes(QStringLiteral("00:30"), QStringLiteral("09:00"));
    QVERIFY(editor.errorLabel->isHidden());
}

// The caller's road: exec(), a rejected OK, corrected fields, an accepted OK.
void tst_SegmentEditorDialog::addModeRunsModallyAndBuildsSegment()
{
    SegmentEditorDialog dialog(clip(), clipLength);
    SegmentEditorProbe editor(dialog);
    QString firstMessage;
    // This has to be set up before exec(), which does not return until the dialog is closed. The
    // function runs while exec() is waiting, and the locals it captures by reference are still
    // alive then.
    ModalAnswerer::onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, &dialog);
        // The fields are still at their opening zeros, so this OK is refused and exec() goes on
        // running. The message is kept in a local because the accepted OK that follows hides it.
        editor.okButton->click();
        firstMessage = editor.errorLabel->text();
        editor.setTimes(QStringLiteral("00:05"), QStringLiteral("01:15"));
        QTest::keyClick(editor.endEdit, Qt::Key_Return); // Enter presses the default "OK"
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(firstMessage, QStringLiteral("End time must be after start time"));

    const Segment result = dialog.getSegment();
    QCOMPARE(result.startTime, qint64(5000));
    QCOMPARE(result.endTime, qint64(75000));
    QCOMPARE(result.label, QStringLiteral("Skip Segment"));
    QVERIFY(result.enabled);
    QVERIFY(!result.locked);
    QVERIFY(!result.muteAudio);
    // 38 characters is the length of a QUuid written with braces: 32 hexadecimal digits, 4 hyphens
    // and 2 braces.
    QCOMPARE(result.id.size(), 38);
    // The creation time cannot be known exactly, so it only has to be less than a minute old.
    QVERIFY(result.created.secsTo(QDateTime::currentDateTime()) < 60);
}

void tst_SegmentEditorDialog::editKeepsIdentityAndExactTimes()
{
    const Segment original = makeSegment(12345, 47890);
    SegmentEditorDialog dialog(clip(), original, clipLength);
    SegmentEditorProbe editor(dialog);
    QCOMPARE(editor.startEdit->text(), QStringLiteral("00:12.345"));
    editor.okButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Opening and accepting unchanged moves nothing.
    const Segment result = dialog.getSegment();
    QCOMPARE(result.startTime, qint64(12345));
    QCOMPARE(result.endTime, qint64(47890));
    // Identity, flags and creation date have no part in editing times, so they must come back as
    // they went in.
    QCOMPARE(result.label, original.label); // a name of its own stays
    QCOMPARE(result.id, original.id);
    QCOMPARE(result.enabled, original.enabled);
    QCOMPARE(result.locked, original.locked);
    QCOMPARE(result.created, original.created);
}

void tst_SegmentEditorDialog::muteBoxSetsMuteOnly()
{
    // Every pass opens a new dialog on an unmuted segment, so the second pass does not depend on
    // the first. The times are checked too, because the box must change the action and nothing
    // else.
    for (const bool mute : { false, true }) {
        SegmentEditorDialog dialog(clip(), makeSegment(10000, 20000), clipLength);
        SegmentEditorProbe editor(dialog);
        editor.muteBox->setChecked(mute);
        editor.okButton->click();
        const Segment result = dialog.getSegment();
        QCOMPARE(result.muteAudio, mute);
        QCOMPARE(result.startTime, qint64(10000));
        QCOMPARE(result.endTime, qint64(20000));
    }
    // A mute segment opened for editing shows its box ticked and stays a mute segment.
    Segment muted = makeSegment(10000, 20000);
    muted.muteAudio = true;
    SegmentEditorDialog dialog(clip(), muted, clipLength);
    SegmentEditorProbe editor(dialog);
    QVERIFY(editor.muteBox->isChecked());
    editor.okButton->click();
    QVERIFY(dialog.getSegment().muteAudio);
}

// One action a segment: ticking one box clears the other; an edited segment keeps what it was.
void tst_SegmentEditorDialog::actionCategoryAndSeverityChosen()
{
    Segment stored = makeSegment(10000, 20000);
    // Blank, Frightening and severity 1 are stored first, so the checks below can tell that the
    // dialog loads the segment's own choices into its widgets.
    stored.setAction(Segment::Action::Blank);
    stored.category = SegmentCategory::Frightening;
    stored.severity = 1;
    SegmentEditorDialog dialog(clip(), stored, clipLength);
    SegmentEditorProbe editor(dialog);
    auto *blankBox = dialog.findChild<QCheckBox *>(QStringLiteral("blankCheckBox"));
    auto *category = dialog.findChild<QComboBox *>(QStringLiteral("categoryCombo"));
    auto *severity = dialog.findChild<QComboBox *>(QStringLiteral("severityCombo"));
    QVERIFY(blankBox && category && severity);
    QVERIFY(blankBox->isChecked());
    QVERIFY(!editor.muteBox->isChecked());
    QCOMPARE(category->currentText(), QStringLiteral("Frightening"));
    QCOMPARE(severity->currentText(), QStringLiteral("1 mild"));

    // The boxes are ticked in both directions, each time looking at the other one. The test ends
    // with blank ticked and mute cleared, which is the action the result must carry.
    editor.muteBox->setChecked(true);
    QVERIFY(!blankBox->isChecked());
    blankBox->setChecked(true);
    QVERIFY(!editor.muteBox->isChecked());
    // findText() gives -1 when the text is not in the list, and that index leaves the box without
    // a selection. A renamed entry therefore shows up in the checks on the result.
    category->setCurrentIndex(category->findText(QStringLiteral("Violence")));
    severity->setCurrentIndex(severity->findText(QStringLiteral("2 moderate")));
    editor.okButton->click();

    const Segment result = dialog.getSegment();
    QCOMPARE(result.action(), Segment::Action::Blank);
    QVERIFY(!result.muteAudio);
    QCOMPARE(result.category, SegmentCategory::Violence);
    QCOMPARE(result.severity, 2);
}

// The rows separate a kind's own label from a name. "Skip Segment" turns into "Mute Segment" when
// the box is ticked, while "Muted: darn" survives the same change. Typed names lose the blanks
// around them, and an emptied name falls back to the label of the kind.
void tst_SegmentEditorDialog::labelFollowsKind_data()
{
    QTest::addColumn<QString>("label"); // empty: a new segment
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QString>("typed"); // into the name field; "-": left as it opened
    QTest::addColumn<QString>("result");
    QTest::newRow("new skip") << QString() << false << "-"
                              << "Skip Segment";
    QTest::newRow("new mute") << QString() << true << "-"
                              << "Mute Segment";
    QTest::newRow("skip made mute") << "Skip Segment" << true << "-"
                                    << "Mute Segment";
    QTest::newRow("mute made skip") << "Mute Segment" << false << "-"
                                    << "Skip Segment";
    QTest::newRow("named, made mute") << "Muted: darn" << true << "-"
                                      << "Muted: darn";
    QTest::newRow("named in the field") << "Skip Segment" << false << "Car chase"
                                        << "Car chase";
    QTest::newRow("new, named") << QString() << true << " Bad word "
                                << "Bad word";
    QTest::newRow("name emptied") << "Muted: darn" << true << ""
                                  << "Mute Segment";
}

void tst_SegmentEditorDialog::labelFollowsKind()
{
    QFETCH(QString, label);
    QFETCH(bool, mute);
    QFETCH(QString, typed);
    std::unique_ptr<SegmentEditorDialog> dialog;
    if (label.isEmpty())
        dialog = addDialog();
    else
        dialog = std::make_unique<SegmentEditorDialog>(clip(), Segment(10000, 20000, label),
                                                       clipLength);
    SegmentEditorProbe editor(*dialog);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("labelEdit"));
    QVERIFY(name);
    // A kind's own label is no name: the field stays empty, and the label follows the kind.
    QCOMPARE(name->text(), Segment::isKindLabel(label) ? QString() : label);
    // "-" means the field is not touched. An empty string cannot serve for that, because emptying
    // the field is a case of its own in the table.
    if (typed != QLatin1String("-"))
        name->setText(typed);
    // A new segment opens with both times at zero and OK would refuse it. An edited one already
    // has these times, so setting them changes nothing there.
    editor.setTimes(QStringLiteral("00:10"), QStringLiteral("00:20"));
    editor.muteBox->setChecked(mute);
    editor.okButton->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QTEST(dialog->getSegment().label, "result");
}

// Each click moves one second. The start is held between 0 and one second before the end, and the
// end between one second after the start and the video's length. From 00:57 with the end at 01:00,
// five clicks later give 00:58 and 00:59, and the remaining three change nothing.
void tst_SegmentEditorDialog::stepButtonsClamp_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("startAfter");
    QTest::addColumn<QString>("endAfter");
    const QString startEarlier = "startEarlierButton";
    const QString startLater = "startLaterButton";
    const QString endEarlier = "endEarlierButton";
    const QString endLater = "endLaterButton";
    QTest::newRow("start stays at zero") << clipLength << "00:00"
                                         << "01:00" << startEarlier << 2 << "00:00"
                                         << "01:00";
    QTest::newRow("start moves later") << clipLength << "00:10"
                                       << "01:00" << startLater << 3 << "00:13"
                                       << "01:00";
    QTest::newRow("start stops 1 s before end") << clipLength << "00:57"
                                                << "01:00" << startLater << 5 << "00:59"
                                                << "01:00";
    // With no end to stop at, the length takes its place: 120 - 1 = 119 seconds, or 01:59. The
    // empty end field must stay empty.
    QTest::newRow("start without an end stops before the video's end")
        << clipLength << "01:58"
        << "" << startLater << 5 << "01:59"
        << "";
    QTest::newRow("unparsable start counts as zero") << clipLength << "1:60"
                                                     << "01:00" << startLater << 1 << "00:01"
                                                     << "01:00";
    QTest::newRow("end stops at video length") << clipLength << "00:10"
                                               << "01:58" << endLater << 5 << "00:10"
                                               << "02:00";
    QTest::newRow("end stops 1 s after start") << clipLength << "00:10"
                                               << "00:13" << endEarlier << 5 << "00:10"
                                               << "00:11";
    QTest::newRow("end moves earlier") << clipLength << "00:10"
                                       << "00:30" << endEarlier << 2 << "00:10"
                                       << "00:28";
    // The end counts from zero, so one click gives 00:01. The empty start field is not rewritten
    // by a step of the end.
    QTest::newRow("unparsable end counts as zero") << clipLength << ""
                                                   << "abc" << endLater << 1 << ""
                                                   << "00:01";
    // The video's length need not be a whole second; the end stops exactly at it.
    QTest::newRow("end at a fractional length") << qint64(90500) << "00:10"
                                                << "01:29" << endLater << 3 << "00:10"
                                                << "01:30.5";
}

void tst_SegmentEditorDialog::stepButtonsClamp()
{
    QFETCH(qint64, length);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, button);
    QFETCH(int, clicks);
    auto dialog = addDialog(length);
    SegmentEditorProbe editor(*dialog);
    editor.setTimes(start, end);
    QPushButton *step = editor.button(qPrintable(button));
    QVERIFY(step);
    for (int i = 0; i < clicks; ++i)
        step->click();
    QTEST(editor.startEdit->text(), "startAfter");
    QTEST(editor.endEdit->text(), "endAfter");
}

void tst_SegmentEditorDialog::timelineDragWritesExactTimeToField()
{
    auto dialog = addDialog(100000);
    SegmentEditorProbe editor(*dialog);
    editor.setTimes(QStringLiteral("00:10"), QStringLiteral("00:50"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    EditorTimeline *timeline = editor.timeline;
    // Leaves out 13 pixels at each side of the timeline. This has to match the way EditorTimeline
    // places its times, or the press below misses the start. With a width of 626 the span is 600,
    // and 10000 ms lies at 13 + 60 = 73.
    const int span = timeline->width() - 26;
    const auto xOf = [span](qint64 ms) {
        return 13 + int(span * (ms / 100000.0));
    };
    QTest::mousePress(timeline, Qt::LeftButton, {}, QPoint(xOf(10000), 23));
    QTest::mouseMove(timeline, QPoint(xOf(30500), 23));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, QPoint(xOf(30500), 23));

    // The field shows the dragged time exactly, and reads back to the same time.
    const qint64 dragged = timeline->getStartTime();
    // A pixel stands for many milliseconds, about 167 with a span of 600, so the drag can only
    // come near 30500. The later checks use the time actually reached and not the one aimed at.
    QVERIFY2(qAbs(dragged - 30500) < 400, qPrintable(QString::number(dragged)));
    QCOMPARE(editor.startEdit->text(), TimeFormat::formatPrecise(dragged));
    QCOMPARE(timeline->getStartTime(), dragged);
    QCOMPARE(editor.durationLabel->text(),
             QStringLiteral("Duration: %1").arg(TimeFormat::formatDuration(50000 - dragged)));
}

namespace {

// Sends a key to whatever has the keyboard focus, as typing does.
void type(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

// Shows the dialog and asks for it to be activated, but does not wait until that has happened.
// Tests that send keys must call qWaitForWindowActive() themselves.
struct ActiveEditor
{
    ActiveEditor(const Segment &segment)
        : dialog(TestMedia::path(QStringLiteral("clip.mp4")), segment, clipLength)
        , probe(dialog)
    {
        dialog.show();
        dialog.activateWindow();
    }

    // Members are built in the order they are declared, and the probe is built from the dialog.
    // Keep the dialog first; it is then also destroyed last.
    SegmentEditorDialog dialog;
    SegmentEditorProbe probe;
};

} // namespace

void tst_SegmentEditorDialog::pointButtonsSelectOneAtATime()
{
    ActiveEditor editor(makeSegment(10000, 50000));
    QPushButton *start = editor.probe.button("startPointButton");
    QPushButton *scrubber = editor.probe.button("scrubberPointButton");
    QPushButton *end = editor.probe.button("endPointButton");
    QVERIFY(start && scrubber && end);
    // Taken before any button is pressed, so it is the look that every unselected button must
    // return to.
    const QString neutral = start->styleSheet();
    QVERIFY(neutral.contains(QLatin1String("#3f3f46")));

    struct Step
    {
        QPushButton *click;
        QPushButton *selected; // null: none
        const char *colour;
    };
    // The first three steps move the selection from point to point. The last one clicks the
    // selected button again, which leaves nothing selected.
    const Step steps[] = { { start, start, "#76B947" },
                           { scrubber, scrubber, "#FFC107" },
                           { end, end, "#F44336" },
                           { end, nullptr, nullptr } };
    for (const Step &step : steps) {
        step.click->click();
        // All three buttons are checked after every click, so a button that kept its tick or its
        // colour after losing the selection is noticed.
        for (QPushButton *button : { start, scrubber, end }) {
            const bool selected = button == step.selected;
            QCOMPARE(button->isChecked(), selected);
            if (selected)
                QVERIFY(button->styleSheet().contains(QLatin1String(step.colour)));
            else
                QCOMPARE(button->styleSheet(), neutral);
        }
    }
}

void tst_SegmentEditorDialog::scrubberSteps()
{
    ActiveEditor editor(makeSegment(10000, 50000));
    QVERIFY(QTest::qWaitForWindowActive(&editor.dialog));
    EditorTimeline *timeline = editor.probe.timeline;
    QCOMPARE(timeline->getScrubberTime(), qint64(10000));

    // Selecting a point must take the focus away from the field and give it to the preview. The
    // arrow keys below would otherwise move the text cursor.
    editor.probe.startEdit->setFocus(); // keys must not end up in a field
    editor.probe.button("scrubberPointButton")->click();
    QCOMPARE(QApplication::focusWidget(), editor.dialog.findChild<SegmentPreview *>());

    QPushButton *frameBack = editor.probe.button("frameBackButton");
    QPushButton *frameForward = editor.probe.button("frameForwardButton");
    // Each step starts where the one before ended, so the order matters. Right adds 1000 ms, but
    // Left takes back only one frame of 40 ms; Down and Up move 5000. Up from 10960 would reach
    // 5960 and is held at the start's 10000. A wheel turn of 120 goes one frame back, -120 one
    // forward, and 0 does nothing.
    const std::pair<std::function<void()>, qint64> steps[] = {
        { [] { type(Qt::Key_Right); }, 11000 },
        { [] { type(Qt::Key_Left); }, 10960 },
        { [] { type(Qt::Key_Down); }, 15960 },
        { [] { type(Qt::Key_Up); }, 10960 },
        { [] { type(Qt::Key_Up); }, 10000 }, // held at the start field's time
        { [&] { frameForward->click(); }, 10040 },
        { [&] { frameForward->click(); }, 10080 },
        { [&] { frameBack->click(); }, 10040 },
        { [&] { turnWheel(&editor.dialog, 120); }, 10000 },
        { [&] { turnWheel(&editor.dialog, -120); }, 10040 },
        { [&] { turnWheel(&editor.dialog, 0); }, 10040 },
    };
    for (const auto &[act, expected] : steps) {
        act();
        QCOMPARE(timeline->getScrubberTime(), expected);
    }
    editor.probe.endEdit->setText(QStringLiteral("00:12"));
    // The scrubber point is still selected, so the first click deselects it and the second selects
    // it again.
    editor.probe.button("scrubberPointButton")->click();
    editor.probe.button("scrubberPointButton")->click();
    for (int i = 0; i < 3; ++i)
        type(Qt::Key_Down);
    // From 10040 the first Down would reach 15040. It is held at 12000, and so are the other two.
    QCOMPARE(timeline->getScrubberTime(), qint64(12000)); // held at the end field's time
    // Moving the scrubber must not write to the start field.
    QCOMPARE(editor.probe.startEdit->text(), QStringLiteral("00:10"));
}

// The rows start from 10 and 50 seconds. Frame buttons and wheel move 40 ms, Right 1 second, Up
// and Down 5 seconds, and Left a single frame.
void tst_SegmentEditorDialog::startAndEndPointSteps_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("input"); // f/b: frame buttons, w/W: wheel away/toward, else a key
    QTest::addColumn<QString>("startAfter");
    QTest::addColumn<QString>("endAfter");
    QTest::newRow("start +1 frame") << "startPointButton"
                                    << "f"
                                    << "00:10.04"
                                    << "00:50";
    QTest::newRow("start -1 frame") << "startPointButton"
                                    << "b"
                                    << "00:09.96"
                                    << "00:50";
    QTest::newRow("start wheel away") << "startPointButton"
                                      << "w"
                                      << "00:09.96"
                                      << "00:50";
    QTest::newRow("start wheel toward") << "startPointButton"
                                        << "W"
                                        << "00:10.04"
                                        << "00:50";
    QTest::newRow("start Right") << "startPointButton"
                                 << "R"
                                 << "00:11"
                                 << "00:50";
    QTest::newRow("start Down") << "startPointButton"
                                << "D"
                                << "00:15"
                                << "00:50";
    // 10, then 5, then 0; the third press stays at 0.
    QTest::newRow("start Up x3 stops at 0") << "startPointButton"
                                            << "UUU"
                                            << "00:00"
                                            << "00:50";
    QTest::newRow("end +1 frame") << "endPointButton"
                                  << "f"
                                  << "00:10"
                                  << "00:50.04";
    QTest::newRow("end -1 frame") << "endPointButton"
                                  << "b"
                                  << "00:10"
                                  << "00:49.96";
    QTest::newRow("end Left") << "endPointButton"
                              << "L"
                              << "00:10"
                              << "00:49.96";
    // Seven presses take the end from 50 to 15 seconds. The eighth would reach 10, the start
    // itself, and is held one second after it; the ninth changes nothing.
    QTest::newRow("end Up x9 stops after start") << "endPointButton"
                                                 << "UUUUUUUUU"
                                                 << "00:10"
                                                 << "00:11";
    // Fourteen presses reach 120 seconds, the clip's length, and the other six are held there.
    QTest::newRow("end Down x20 stops at length") << "endPointButton"
                                                  << "DDDDDDDDDDDDDDDDDDDD"
                                                  << "00:10"
                                                  << "02:00";
}

void tst_SegmentEditorDialog::startAndEndPointSteps()
{
    QFETCH(QString, point);
    QFETCH(QString, input);
    ActiveEditor editor(makeSegment(10000, 50000));
    QVERIFY(QTest::qWaitForWindowActive(&editor.dialog));
    editor.probe.button(qPrintable(point))->click();
    // The letters are played in order on the same dialog, so a row such as "UUU" adds up its
    // steps. Upper and lower case differ: 'w' and 'W' turn the wheel in opposite directions.
    for (const QChar c : input) {
        switch (c.toLatin1()) {
        case 'f':
            editor.probe.button("frameForwardButton")->click();
            break;
        case 'b':
            editor.probe.button("frameBackButton")->click();
            break;
        case 'w':
            turnWheel(&editor.dialog, 120);
            break;
        case 'W':
            turnWheel(&editor.dialog, -120);
            break;
        case 'L':
            type(Qt::Key_Left);
            break;
        case 'R':
            type(Qt::Key_Right);
            break;
        case 'U':
            type(Qt::Key_Up);
            break;
        case 'D':
            type(Qt::Key_Down);
            break;
        }
    }
    QTEST(editor.probe.startEdit->text(), "startAfter");
    QTEST(editor.probe.endEdit->text(), "endAfter");
}

void tst_SegmentEditorDialog::pointKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("S") << int(Qt::Key_S) << "startPointButton";
    QTest::newRow("P") << int(Qt::Key_P) << "scrubberPointButton";
    QTest::newRow("E") << int(Qt::Key_E) << "endPointButton";
}

// The keys the point buttons' tooltips name select those points, and again deselect them.
void tst_SegmentEditorDialog::pointKeys()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    ActiveEditor editor(makeSegment(10000, 50000));
    QVERIFY(QTest::qWaitForWindowActive(&editor.dialog));
    QPushButton *point = editor.probe.button(qPrintable(button));
    // Takes the focus off the text fields, so that the letter selects a point and is not typed as
    // text.
    editor.dialog.setFocus();

    QTest::keyClick(&editor.dialog, Qt::Key(key));
    QVERIFY(point->isChecked());
    QTest::keyClick(&editor.dialog, Qt::Key(key));
    QVERIFY(!point->isChecked());

    // Typed into a time field, the letter stays the field's.
    editor.probe.startEdit->setFocus();
    QTest::keyClick(editor.probe.startEdit, Qt::Key(key));
    QVERIFY(!point->isChecked());
}

void tst_SegmentEditorDialog::deselectedPointIgnoresStepsAndKeys()
{
    ActiveEditor editor(makeSegment(10000, 50000));
    QVERIFY(QTest::qWaitForWindowActive(&editor.dialog));
    QPushButton *start = editor.probe.button("startPointButton");
    // The first click selects the start point and the second deselects it.
    start->click();
    start->click();
    QVERIFY(!start->isChecked());
    // If the start were still selected, these four inputs would add up to 10000 + 40 - 40 + 5000 -
    // 40 = 14960. All three times must stay as they were.
    editor.probe.button("frameForwardButton")->click();
    editor.probe.button("frameBackButton")->click();
    QTest::keyClick(&editor.dialog, Qt::Key_Down);
    turnWheel(&editor.dialog, 120);
    QCOMPARE(editor.probe.startEdit->text(), QStringLiteral("00:10"));
    QCOMPARE(editor.probe.endEdit->text(), QStringLiteral("00:50"));
    QCOMPARE(editor.probe.timeline->getScrubberTime(), qint64(10000));
}

void tst_SegmentEditorDialog::escapeStillClosesWithPointSelected()
{
    ActiveEditor editor(makeSegment(10000, 50000));
    QVERIFY(QTest::qWaitForWindowActive(&editor.dialog));
    editor.probe.button("endPointButton")->click();
    // The key goes to whatever has the focus after the point was selected, and it still has to
    // reach the dialog and close it.
    type(Qt::Key_Escape);
    QVERIFY(!editor.dialog.isVisible());
    // Rejected is also the result a dialog begins with, so it is the visibility check above that
    // shows the dialog has closed.
    QCOMPARE(editor.dialog.result(), int(QDialog::Rejected));
}

// Supplies main() with the application object that widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_SegmentEditorDialog)
#include "tst_SegmentEditorDialog.moc"
