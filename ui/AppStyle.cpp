/*
 * Gives the application its names and one dark look. apply() changes the running application,
 * while darkPalette() and applicationStyleSheet() only build values and can be called on their
 * own. The style sheet repeats two palette colours as text, #353535 for 53, 53, 53 and #2a82da for
 * 42, 130, 218, so a change of either has to be made in both places.
 */
#include "AppStyle.h"

#include "ProductInfo.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace AppStyle {

void apply(QApplication &app)
{
    applyIdentity(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app_icon.png")));
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
    app.setStyleSheet(applicationStyleSheet());
}

void applyIdentity(QApplication &app)
{
    app.setApplicationName(QString::fromUtf8(ProductInfo::applicationName));
    // QStringLiteral accepts only a literal, so the build has to define KORVALEN_VERSION as a
    // quoted string.
    app.setApplicationVersion(QStringLiteral(KORVALEN_VERSION));
    // Qt builds its per-application data and settings paths from the organization and application
    // names: changing either makes the program look in other folders.
    app.setOrganizationName(QString::fromUtf8(ProductInfo::organizationName));
    app.setOrganizationDomain(QString::fromUtf8(ProductInfo::organizationDomain));
    // The installed desktop entry, so that the desktop ties the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvalen-player"));
}

QPalette darkPalette()
{
    // Starts from Fusion's own palette so that the roles not named here keep its defaults.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // create() returns null if the style is not available; Qt's default palette is then the
    // starting point. The temporary style is deleted on return, but the palette is a copy.
    QPalette palette = fusion ? fusion->standardPalette() : QPalette();
    const QColor dark(53, 53, 53);
    // QPalette::All sets the active, inactive and disabled groups alike, so the roles below keep
    // their colour in each state.
    palette.setColor(QPalette::All, QPalette::Window, dark);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Base, QColor(25, 25, 25));
    palette.setColor(QPalette::All, QPalette::AlternateBase, dark);
    palette.setColor(QPalette::All, QPalette::Text, Qt::white);
    palette.setColor(QPalette::All, QPalette::Button, dark);
    palette.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::black);
    return palette;
}

QString applicationStyleSheet()
{
    return QStringLiteral("QToolTip { color: white; font-weight: bold; background-color: #2a82da;"
                          " border: 2px solid white; border-radius: 8px; padding: 5px; }"
                          "QPushButton { border-radius: 10px; font-weight: bold; font-size: 11pt; }"
                          "QSlider::groove:horizontal { border-radius: 6px; }"
                          "QSlider::handle:horizontal { border-radius: 12px; }"
                          // Fusion draws the menu titles in a grey barely readable on the bar.
                          "QMenuBar { background-color: #353535; color: white; }"
                          "QMenuBar::item { color: white; background: transparent;"
                          " padding: 4px 10px; }"
                          "QMenuBar::item:selected, QMenuBar::item:pressed {"
                          " background-color: #2a82da; color: white; }");
}

} // namespace AppStyle
