/*
 * Checks the look that AppStyle::apply gives the whole application: its identity, base style,
 * palette and style sheet. It is applied once, in initTestCase, and the tests read the shared
 * QApplication afterwards, so a test that changes something there has to put it back, as
 * usesFusion does. The menu bar is judged by its rendered pixels, with a contrast ratio computed
 * from them, and the bundled images are loaded straight from the resources.
 */
#include "AppStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>

class tst_AppStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setsIdentityAndIcon();
    void usesFusion();
    void paletteIsDarkInEveryGroup_data();
    void paletteIsDarkInEveryGroup();
    void otherRolesKeepFusionDefaults();
    void styleSheetCoversToolTipsButtonsAndSliders();
    void menuTitlesStandOutFromTheBar();
    void bundledImagesLoad_data();
    void bundledImagesLoad();
};

// Qt Test runs this once, before the other slots, so they all see the application already styled.
void tst_AppStyle::initTestCase()
{
    AppStyle::apply(*qApp);
}

void tst_AppStyle::setsIdentityAndIcon()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Korvalen Player"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Korvalen"));
    // The domain and the icon only have to be set; which ones they are is not pinned down here.
    QVERIFY(!QApplication::organizationDomain().isEmpty());
    QVERIFY(!QApplication::windowIcon().isNull());
}

void tst_AppStyle::usesFusion()
{
    // With a style sheet set, style() is the sheet's proxy; the base style shows without it.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    const QString name = QApplication::style()->name().toLower();
    // Restored before the comparison, because a failing QCOMPARE leaves the function at once and
    // the later tests would find no style sheet.
    qApp->setStyleSheet(sheet);
    QCOMPARE(name, QStringLiteral("fusion"));
}

// Makes 27 rows, three groups times nine roles, each named after the group and the role's number,
// as "active 10" for Window. The disabled group expects the same colours as the active one, so
// disabled text is not greyed by the palette.
void tst_AppStyle::paletteIsDarkInEveryGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    const QList<std::pair<QPalette::ColorRole, QColor>> roles = {
        { QPalette::Window, QColor(53, 53, 53) },
        { QPalette::WindowText, Qt::white },
        { QPalette::Base, QColor(25, 25, 25) },
        { QPalette::AlternateBase, QColor(53, 53, 53) },
        { QPalette::Text, Qt::white },
        { QPalette::Button, QColor(53, 53, 53) },
        { QPalette::ButtonText, Qt::white },
        { QPalette::Highlight, QColor(42, 130, 218) },
        { QPalette::HighlightedText, Qt::black },
    };
    const QList<std::pair<QPalette::ColorGroup, const char *>> groups = {
        { QPalette::Active, "active" },
        { QPalette::Inactive, "inactive" },
        { QPalette::Disabled, "disabled" },
    };
    for (const auto &[group, groupName] : groups) {
        for (const auto &[role, color] : roles) {
            QTest::addRow("%s %d", groupName, int(role)) << int(group) << int(role) << color;
        }
    }
}

void tst_AppStyle::paletteIsDarkInEveryGroup()
{
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    const QPalette palette = QApplication::palette();
    // The enums travel through the table as ints and are cast back here.
    QCOMPARE(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
}

void tst_AppStyle::otherRolesKeepFusionDefaults()
{
    // A fresh Fusion style tells which colours it would use by itself. The factory hands over
    // ownership, hence the unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette defaults = fusion->standardPalette();
    const QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : { QPalette::Link, QPalette::Mid, QPalette::Shadow }) {
        QCOMPARE(palette.color(QPalette::Active, role), defaults.color(QPalette::Active, role));
        QCOMPARE(palette.color(QPalette::Disabled, role), defaults.color(QPalette::Disabled, role));
    }
}

// Looks for pieces of the sheet's text, not for their effect. The colour #2a82da is the palette's
// highlight written in hex: 2a is 42, 82 is 130 and da is 218.
void tst_AppStyle::styleSheetCoversToolTipsButtonsAndSliders()
{
    const QString sheet = qApp->styleSheet();
    QVERIFY(sheet.contains(QStringLiteral("QToolTip")));
    QVERIFY(sheet.contains(QStringLiteral("#2a82da")));
    QVERIFY(sheet.contains(QStringLiteral("QPushButton")));
    QVERIFY(sheet.contains(QStringLiteral("QSlider::groove:horizontal")));
    QVERIFY(sheet.contains(QStringLiteral("QSlider::handle:horizontal")));
}

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Undoes the sRGB curve: values up to 10 (10 / 255 = 0.0392) take the straight part,
        // higher ones the power. 0 stays 0 and 255 becomes 1.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

// The brightest pixel of a title's text against the bar behind it: at least the 7:1 that the
// white text on the dark window has elsewhere, not grey on grey.
void tst_AppStyle::menuTitlesStandOutFromTheBar()
{
    QMainWindow window;
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    menu->addAction(QStringLiteral("Quit"));
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage bar = window.menuBar()->grab().toImage();
    const QRect title = window.menuBar()->actionGeometry(menu->menuAction());
    // Taken near the right end at half height, far from the only title, which sits at the left of
    // a 400 pixel wide window.
    const QRgb background = bar.pixel(bar.width() - 2, bar.height() / 2);
    // 1 is the lowest ratio there is, so any text pixel can only raise it.
    double best = 1.0;
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    // Smoothed glyph edges have less contrast than the full text colour, which is why the best
    // pixel counts.
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x)
            best = qMax(best, contrast(bar.pixel(x, y), background));
    }
    QVERIFY2(best >= 7.0, qPrintable(QStringLiteral("contrast %1:1").arg(best)));
}

void tst_AppStyle::bundledImagesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("icon") << QStringLiteral(":/icons/app_icon.png");
    QTest::newRow("splash") << QStringLiteral(":/images/splash.png");
}

void tst_AppStyle::bundledImagesLoad()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(512, 512));
    QVERIFY(image.hasAlphaChannel());
    // A clear corner and a solid centre show that the transparency is really there, not just an
    // alpha channel that is opaque throughout.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(256, 256)), 255);
}

// Supplies main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class lives in a .cpp file.
QTEST_MAIN(tst_AppStyle)
#include "tst_AppStyle.moc"
