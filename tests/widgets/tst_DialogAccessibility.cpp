/*
 * Shows each dialog in turn and runs two probes over it: walk() goes down the accessibility tree
 * and collects controls whose name holds no word, and tabStepsBackwards() follows the focus chain
 * and collects steps that run against the layout. Both return readable descriptions, so a test
 * passes on an empty list and prints the list when it fails. A dialog has to be shown before it is
 * probed, because both probes skip what is invisible. preferences() uses the name probe alone,
 * page by page. The last test gives both probes a dialog with known faults, which shows that an
 * empty list means something.
 */
#include "CatalogClient.h"
#include "CatalogShareDialog.h"
#include "CatalogTokenStore.h"
#include "PreferencesDialog.h"
#include "ResumeDialog.h"
#include "SegmentEditorDialog.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "SubtitleScanDialog.h"

#include "TestMedia.h"
#include "TestSegments.h"

#include <QAccessible>
#include <QDialog>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// What a screen reader and a keyboard find in each dialog: every control it can act on has a
// name that says what it does, and Tab goes through them as the layout reads.
class tst_DialogAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preferences();
    void segmentManager();
    void segmentEditor();
    void subtitleScan();
    void resume();
    void catalogDialogs();
    void checksCatchTheirFaults();

private:
    static QStringList unnamedControls(QWidget *dialog);
    static QString clip() { return TestMedia::path(QStringLiteral("clip.mp4")); }
};

namespace {

constexpr qint64 clipLength = 120000;

// Widgets on one row may sit a few pixels apart in height.
constexpr int rowTolerance = 6;

// A widget without an object name comes out as its class and a bare mark, for example
// "QPushButton#".
QString describe(const QWidget *widget)
{
    return QString::fromUtf8(widget->metaObject()->className()) + QLatin1Char('#')
        + widget->objectName();
}

// Decides which nodes walk() may report. A role missing from this list is never reported, though
// the node's children are still visited, so a dialog that brings in another kind of control needs
// its role added here.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
        return true;
    default:
        return false;
    }
}

void walk(QAccessibleInterface *node, const QString &path, QStringList &found)
{
    // An invisible node ends its whole branch, which is why the pages of a tab widget that are not
    // current go unseen. The null test covers both a child that cannot be had and a root without
    // an interface.
    if (!node || !node->isValid() || node->state().invisible)
        return;
    // The path grows by one step per level, as in "/QDialog/QPushButton#ok", so a failure tells
    // where the control sits. Nodes that have no QObject behind them show as "?".
    const QString here = path + QLatin1Char('/')
        + (node->object() ? QString::fromUtf8(node->object()->metaObject()->className())
                          : QStringLiteral("?"))
        + (node->object() && !node->object()->objectName().isEmpty()
               ? QLatin1Char('#') + node->object()->objectName()
               : QString());
    // "▲" or "◀" alone says nothing either.
    static const QRegularExpression word(QStringLiteral("\\w"));
    // An empty name has no match and is reported as well. Without the Unicode option \w matches
    // ASCII letters, digits and the underscore only, so the test expects names with at least one
    // of these.
    if (isControl(node->role()) && !node->text(QAccessible::Name).contains(word))
        found << here;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), here, found);
}

// Where Tab goes against the layout: a stop above and not right of the one before it (beside it
// on one row, or the top of the next column, is fine), as "from -> to" pairs.
QStringList tabStepsBackwards(QWidget *dialog)
{
    QStringList backwards;
    QWidget *previous = nullptr;
    QPoint previousAt;
    // The focus chain is a ring through the widgets of the window, whether or not they take Tab,
    // so the walk ends when it comes round to the dialog.
    for (QWidget *widget = dialog->nextInFocusChain(); widget && widget != dialog;
         widget = widget->nextInFocusChain()) {
        // Widgets skipped here leave previous alone, so the comparison is between two neighbouring
        // Tab stops. A widget with a focus proxy hands the focus on and is no stop itself.
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)
            || widget->focusProxy())
            continue;
        // Positions are taken in the dialog's coordinates, since the widgets may have different
        // parents. With the stop before at (10, 100), one at (10, 95) passes because 95 + 6 is not
        // below 100, one at (10, 93) is reported, and one at (200, 40) passes as the top of a next
        // column.
        const QPoint at = widget->mapTo(dialog, QPoint());
        // A spin box's own line edit sits inside it, a few pixels lower.
        if (previous && at.y() + rowTolerance < previousAt.y() && at.x() <= previousAt.x()
            && !previous->isAncestorOf(widget))
            backwards << QStringLiteral("%1 -> %2").arg(describe(previous), describe(widget));
        previous = widget;
        previousAt = at;
    }
    return backwards;
}

} // namespace

QStringList tst_DialogAccessibility::unnamedControls(QWidget *dialog)
{
    QStringList found;
    walk(QAccessible::queryAccessibleInterface(dialog), {}, found);
    return found;
}

void tst_DialogAccessibility::initTestCase()
{
    // Sends QStandardPaths to separate test locations, so that whatever is kept there by the user
    // stays untouched.
    QStandardPaths::setTestModeEnabled(true);
}

// Every tab, as the reader reaches each page.
void tst_DialogAccessibility::preferences()
{
    PreferencesDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    for (int page = 0; page < tabs->count(); ++page) {
        // walk() sees the current page only, so each page is brought up before it is probed. The
        // tab's text goes into the message because the path does not tell the pages apart.
        tabs->setCurrentIndex(page);
        const QStringList unnamed = unnamedControls(&dialog);
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(tabs->tabText(page) + QLatin1String(": ")
                            + unnamed.join(QLatin1String(", "))));
    }
}

void tst_DialogAccessibility::segmentManager()
{
    QTemporaryDir dir;
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    // The dialog gets pointers to the manager and the storage. Both are declared before it and so
    // are destroyed after it.
    SegmentManager manager;
    manager.addSegment(TestSegments::skip(1000, 5000));
    manager.addSegment(TestSegments::mute(10000, 15000));
    SegmentStorage storage;
    SegmentManagerDialog dialog(&manager, &storage, video, clipLength);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList unnamed = unnamedControls(&dialog);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    const QStringList backwards = tabStepsBackwards(&dialog);
    QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QLatin1String(", "))));
}

void tst_DialogAccessibility::segmentEditor()
{
    SegmentEditorDialog dialog(clip(), clipLength);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList unnamed = unnamedControls(&dialog);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    const QStringList backwards = tabStepsBackwards(&dialog);
    QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QLatin1String(", "))));
}

void tst_DialogAccessibility::subtitleScan()
{
    QTemporaryDir dir;
    const QString subtitles = dir.filePath(QStringLiteral("film.srt"));
    QFile file(subtitles);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One complete SubRip cue: number, time range, text and the blank line that ends it.
    file.write("1\n00:00:01,000 --> 00:00:02,000\nA damn line\n\n");
    // Closing flushes the text to disk before the dialog is given the path.
    file.close();
    SubtitleScanDialog dialog(subtitles);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList unnamed = unnamedControls(&dialog);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    const QStringList backwards = tabStepsBackwards(&dialog);
    QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QLatin1String(", "))));
}

void tst_DialogAccessibility::resume()
{
    ResumeDialog dialog(clip(), 30000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList unnamed = unnamedControls(&dialog);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    const QStringList backwards = tabStepsBackwards(&dialog);
    QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QLatin1String(", "))));
}

void tst_DialogAccessibility::catalogDialogs()
{
    CatalogClient client;
    CatalogTokenStore tokens;
    PreferencesDialog account(nullptr, nullptr, &client, &tokens);
    account.showCatalogPage();
    CatalogShareDialog share(&client, QJsonObject(), QStringLiteral("Harbour"), 0);
    // The casts give the braced list one element type; two different dialog classes would not
    // deduce.
    for (QDialog *dialog : { static_cast<QDialog *>(&account), static_cast<QDialog *>(&share) }) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QStringList unnamed = unnamedControls(dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
        const QStringList backwards = tabStepsBackwards(dialog);
        QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QLatin1String(", "))));
        dialog->hide();
    }
}

// The checks themselves: an arrow-only button and a Tab order running upwards are found.
void tst_DialogAccessibility::checksCatchTheirFaults()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *top = new QPushButton(QStringLiteral("Top"));
    auto *middle = new QPushButton(QStringLiteral("Middle"));
    auto *bottom = new QPushButton(QStringLiteral("▼"));
    layout->addWidget(top);
    layout->addWidget(middle);
    layout->addWidget(bottom);
    // Makes the order Top, arrow, Middle. The step from the arrow up to Middle, in the same
    // column, is the one fault tabStepsBackwards() has to find.
    QWidget::setTabOrder(top, bottom);
    QWidget::setTabOrder(bottom, middle);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Top and Middle are named by their texts, so only the arrow is left without a word.
    QCOMPARE(unnamedControls(&dialog).size(), 1);
    QCOMPARE(tabStepsBackwards(&dialog).size(), 1);

    // The accessible name takes the place of the button's text for a reader, so the arrow can stay
    // on screen. With the order mended too, both lists must come back empty.
    bottom->setAccessibleName(QStringLiteral("Move down"));
    QWidget::setTabOrder(top, middle);
    QWidget::setTabOrder(middle, bottom);
    QVERIFY(unnamedControls(&dialog).isEmpty());
    QVERIFY(tabStepsBackwards(&dialog).isEmpty());
}

QTEST_MAIN(tst_DialogAccessibility)
#include "tst_DialogAccessibility.moc"
