/*
 * Gives an ElidedLabel one long notice, once in a bar too narrow for it and once at its full size
 * hint. shownText() may be shortened to fit, while text() has to stay whole.
 */
#include "ElidedLabel.h"

#include <QHBoxLayout>
#include <QTest>

class tst_ElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void crowdedBarShortensTheTextNotTheWindow();
    void roomyBarShowsTheWholeText();
};

namespace {
const QString longNotice = QStringLiteral(
    "Skip list from your library: the one beside the video was not found in its folder");
}

void tst_ElidedLabel::crowdedBarShortensTheTextNotTheWindow()
{
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    auto *label = new ElidedLabel(&bar);
    label->setText(longNotice);
    layout->addWidget(label);
    // A plain label holds the bar at its whole text's width.
    QVERIFY(label->minimumSizeHint().width() < label->sizeHint().width() / 4);
    // A third of the full width is more than the minimum just checked, so the label can be
    // squeezed this far and its text has to be cut.
    bar.resize(label->sizeHint().width() / 3, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QVERIFY(label->width() < label->sizeHint().width());
    // U+2026 is the single ellipsis character, not three dots.
    QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->shownText()) <= label->width());
    QCOMPARE(label->text(), longNotice);
}

void tst_ElidedLabel::roomyBarShowsTheWholeText()
{
    ElidedLabel label;
    label.setText(longNotice);
    label.resize(label.sizeHint());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(label.shownText(), longNotice);
}

QTEST_MAIN(tst_ElidedLabel)
#include "tst_ElidedLabel.moc"
