// The Help and Support boxes and the two web links.
#include "MainWindow.h"

#include "ProductInfo.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QString developerName()
{
    return QString::fromUtf8(ProductInfo::developerName);
}

QString portfolioAddress()
{
    return QString::fromLatin1(ProductInfo::portfolioUrl);
}

QString supportAddress()
{
    return QString::fromLatin1(ProductInfo::supportUrl);
}

// An information box with the standard Ok after the given action buttons; returns the index of
// the action button chosen, or -1 for Ok, Escape and the close button. Qt gives a box with more
// than one button and none of a reject role no escape, so Ok is made the escape.
int askInformation(QWidget *parent, const QString &title, const QString &text,
                   const QStringList &actionButtons)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> actions;
    for (const QString &buttonText : actionButtons)
        actions << box.addButton(buttonText, QMessageBox::ActionRole);
    box.setEscapeButton(box.addButton(QMessageBox::Ok));
    box.exec();
    return actions.indexOf(box.clickedButton());
}

} // namespace

void MainWindow::openPortfolioSite()
{
    QDesktopServices::openUrl(QUrl(portfolioAddress()));
}

void MainWindow::openSupportSite()
{
    QDesktopServices::openUrl(QUrl(supportAddress()));
}

void MainWindow::showQuickStartGuide()
{
    QMessageBox::information(this, tr("Quick Start Guide"),
                             tr("📖 Korvalen Player - Quick Start Guide\n\n"
                                "1. Opening Videos:\n"
                                "   • File → Open Video (Ctrl+O)\n"
                                "   • Or drag & drop video file onto window\n\n"
                                "2. Basic Playback:\n"
                                "   • Space - Play/Pause\n"
                                "   • S - Stop\n"
                                "   • P / N - Previous / Next video (playlist)\n"
                                "   • → / ← - Jump 10s (0.25s when paused)\n"
                                "   • On-screen ± buttons mirror the quick jumps\n"
                                "   • F - Fullscreen\n\n"
                                "3. Marking Skip Segments:\n"
                                "   • Play your video\n"
                                "   • When bad content starts: Click 'Mark Start' (Ctrl+[)\n"
                                "   • When it ends: Click 'Mark End' (Ctrl+])\n"
                                "   • Segment will auto-skip next time!\n\n"
                                "4. Managing Segments:\n"
                                "   • Click 'Segments' button (Ctrl+S)\n"
                                "   • View, edit, or delete segments\n"
                                "   • Export/import skip lists\n\n"
                                "For more help, visit our website!"));
}

void MainWindow::showKeyboardShortcuts()
{
    QMessageBox box(QMessageBox::Information, tr("Keyboard Shortcuts"), QString(), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::RichText);
    box.setText(
        tr("<h2>⌨️ Keyboard Shortcuts</h2>"
           "<table cellpadding='5'>"
           "<tr><td colspan='2'><b>🎬 Playback Controls</b></td></tr>"
           "<tr><td><b>Space</b></td><td>Play / Pause</td></tr>"
           "<tr><td><b>S</b></td><td>Stop</td></tr>"
           "<tr><td><b>P</b></td><td>Previous video (playlist)</td></tr>"
           "<tr><td><b>N</b></td><td>Next video (playlist)</td></tr>"
           "<tr><td><b>→ / ←</b></td><td>Jump 10s (0.25s when paused/stopped)</td></tr>"
           "<tr><td><b>± Buttons</b></td><td>On-screen quick jumps (same as arrows)</td></tr>"
           "<tr><td colspan='2'>&nbsp;</td></tr>"
           "<tr><td colspan='2'><b>🎥 Video Controls</b></td></tr>"
           "<tr><td><b>F</b></td><td>Toggle fullscreen</td></tr>"
           "<tr><td><b>C</b></td><td>Show/Hide controls (in fullscreen)</td></tr>"
           "<tr><td><b>Esc</b></td><td>Exit fullscreen</td></tr>"
           "<tr><td><b>V</b></td><td>Toggle subtitles</td></tr>"
           "<tr><td><b>Ctrl+1</b></td><td>Normal playback speed (1.0x)</td></tr>"
           "<tr><td colspan='2'>&nbsp;</td></tr>"
           "<tr><td colspan='2'><b>📁 File Operations</b></td></tr>"
           "<tr><td><b>Ctrl+O</b></td><td>Open video file</td></tr>"
           "<tr><td><b>Ctrl+F</b></td><td>Open folder (load playlist)</td></tr>"
           "<tr><td><b>Ctrl+Q</b></td><td>Quit application</td></tr>"
           "<tr><td colspan='2'>&nbsp;</td></tr>"
           "<tr><td colspan='2'><b>✂️ Skip Segments</b></td></tr>"
           "<tr><td><b>Ctrl+[</b></td><td>Mark segment start</td></tr>"
           "<tr><td><b>Ctrl+]</b></td><td>Mark segment end</td></tr>"
           "<tr><td><b>Ctrl+S</b></td><td>Manage skip segments</td></tr>"
           "<tr><td><b>Ctrl+Shift+K</b></td><td>Toggle auto-skip mode</td></tr>"
           "<tr><td colspan='2'>&nbsp;</td></tr>"
           "<tr><td colspan='2'><b>❓ Help</b></td></tr>"
           "<tr><td><b>F1</b></td><td>Quick Start Guide</td></tr>"
           "<tr><td><b>?</b></td><td>Keyboard Shortcuts (this dialog)</td></tr>"
           "</table>"
           "<p><i>Tip: Most shortcuts work in fullscreen mode!</i></p>"));
    box.exec();
}

void MainWindow::showAbout()
{
    const QString text = tr("Korvalen Player\n"
                            "Version 1.0\n\n"
                            "Premium software, completely free.\n"
                            "Quality software that stays free forever. No subscriptions, no "
                            "future costs, no limitations - ever.\n\n"
                            "Developer: %1\n"
                            "Portfolio: %2\n"
                            "Support: %3\n\n"
                            "Built with Qt6 and LibVLC.")
                             .arg(developerName(), portfolioAddress(), supportAddress());
    enum { OpenPortfolio, SupportSite };
    switch (askInformation(this, tr("About Korvalen Player"), text,
                           { tr("Open Portfolio"), tr("Support Site") })) {
    case OpenPortfolio:
        openPortfolioSite();
        break;
    case SupportSite:
        openSupportSite();
        break;
    default:
        break;
    }
}

void MainWindow::showSupportMission()
{
    const QString text
        = tr("Premium software, completely free.\n\n"
             "Quality software that stays free forever. No subscriptions, no future costs, no "
             "limitations - ever.\n\n"
             "Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings "
             "value to you, consider supporting ongoing development so everyone can continue "
             "using it free of charge.\n\n"
             "Support site: %2")
              .arg(developerName(), supportAddress());
    if (askInformation(this, tr("Support the Mission"), text, { tr("Open Support Site") }) == 0)
        openSupportSite();
}

void MainWindow::showOfflineSupportInfo()
{
    const QString text = tr("Need bank transfer or offline payment instructions?\n\n"
                            "The latest details are always available on the support site:\n%1")
                             .arg(supportAddress());
    if (askInformation(this, tr("Offline Support Options"), text, { tr("Open Support Site") }) == 0)
        openSupportSite();
}
