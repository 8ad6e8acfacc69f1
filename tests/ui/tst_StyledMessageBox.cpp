/*
 * Opens a real modal message box and, while it is open, measures whether each button is wide
 * enough for its text. StyledMessageBox::exec blocks, so the measuring is handed to ModalAnswerer
 * beforehand; the callback notes the clipped buttons and clicks one to close the box. The verdict
 * is given after exec returns.
 */
#include "AppStyle.h"
#include "ModalAnswerer.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class tst_StyledMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyButtonShowsItsWholeText_data();
    void everyButtonShowsItsWholeText();
};

void tst_StyledMessageBox::initTestCase()
{
    // The application's style sheet has a say in button sizes, so it has to be in place before a
    // box is measured.
    AppStyle::apply(*qApp);
}

// Runs after each row, even a failed one, so that no row leaves an answerer behind for the next.
void tst_StyledMessageBox::cleanup()
{
    ModalAnswerer::cancelPending();
}

void tst_StyledMessageBox::everyButtonShowsItsWholeText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");

    const QString longMessage = QStringLiteral(
        "The skip list beside this video could not be used, so nothing in it will be skipped or "
        "muted.\n\nIt was made for a different video file. If this video was moved, renamed or "
        "converted, the list may still fit it.");
    // Three wide buttons under a text that wraps: the box keeps to its usual width.
    QTest::newRow("three under a long text")
        << QStringList { QStringLiteral("Play Unfiltered"), QStringLiteral("Set It Aside"),
                         QStringLiteral("Use It Anyway") }
        << longMessage;
    QTest::newRow("short ones") << QStringList { QStringLiteral("Yes"), QStringLiteral("No") }
                                << QStringLiteral("Delete?");
}

void tst_StyledMessageBox::everyButtonShowsItsWholeText()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);

    QList<StyledMessageBox::Button> buttons;
    // The text is passed twice: the callback finds the first button, and names the clipped ones,
    // by object name.
    for (const QString &text : texts)
        buttons.append({ text, QMessageBox::AcceptRole, Styles::confirmButton(), text });
    QStringList clipped;
    bool seen = false;
    ModalAnswerer::onNextModal([&](QWidget *box) {
        seen = true;
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            // A button narrower than its size hint cannot show its whole text.
            if (button->width() < button->sizeHint().width())
                clipped << button->objectName();
        }
        // Without this click the box would stay open and exec would not return.
        box->findChild<QPushButton *>(texts.constFirst())->click();
    });
    StyledMessageBox::exec(nullptr, QMessageBox::Warning, QStringLiteral("Title"), message,
                           buttons);
    // Had no box appeared, the list of clipped buttons would be empty and the next check would
    // pass for nothing.
    QVERIFY(seen);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_StyledMessageBox)
#include "tst_StyledMessageBox.moc"
