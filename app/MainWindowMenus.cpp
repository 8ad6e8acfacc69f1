// The main window's menu bar and the small commands that live only there: playback speed,
// subtitles, always-on-top and the preferences.
#include "MainWindow.h"

#include "BoundaryScheduler.h"
#include "FilterEnforcer.h"
#include "PasswordManager.h"
#include "PreferencesDialog.h"
#include "ProductInfo.h"
#include "RecentFilesMenu.h"
#include "VLCManager.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QWindow>

namespace {

struct SpeedItem
{
    const char *text;
    float speed;
    const char *shortcut; // null: none
};

constexpr SpeedItem speedItems[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "0.5x (Slow)"), 0.5f, nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "0.75x"), 0.75f, nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "1.0x (Normal)"), 1.0f, "Ctrl+1" },
    { QT_TRANSLATE_NOOP("MainWindow", "1.25x"), 1.25f, nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "1.5x"), 1.5f, nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "1.75x"), 1.75f, nullptr },
    { QT_TRANSLATE_NOOP("MainWindow", "2.0x (Fast)"), 2.0f, nullptr },
};

QKeySequence keys(const char *text)
{
    return QKeySequence(QString::fromLatin1(text));
}

QAction *addCheckableAction(QMenu *menu, const QString &text, bool checked)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

void MainWindow::setupMenus()
{
    setupFileMenu();
    setupPlaybackMenu();
    setupVideoMenu();
    setupSubtitlesMenu();
    setupSegmentsMenu();
    setupSupportMenu();
    setupHelpMenu();
}

void MainWindow::setupFileMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&File"));
    menu->addAction(tr("&Open Video..."), keys("Ctrl+O"), this, &MainWindow::openFile);
    menu->addAction(tr("Open &Folder..."), keys("Ctrl+F"), this, &MainWindow::openFolder);
    auto *recent = new RecentFilesMenu(menu);
    menu->addMenu(recent);
    connect(recent, &RecentFilesMenu::fileChosen, this,
            [this](const QString &path) { openPaths({ path }); });
    menu->addSeparator();
    menu->addAction(tr("&Preferences..."), keys("Ctrl+,"), this, &MainWindow::showPreferences);
    menu->addSeparator();
    menu->addAction(tr("&Quit"), keys("Ctrl+Q"), this, &MainWindow::quit);
}

// The keys named in these texts are application shortcuts (setupShortcuts), not the actions'.
void MainWindow::setupPlaybackMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Playback"));
    menu->addAction(tr("Play/Pause (Space)"), this, &MainWindow::playPause);
    menu->addAction(tr("Stop (S)"), this, &MainWindow::stop);
    menu->addAction(tr("Previous (P)"), this, &MainWindow::previous);
    menu->addAction(tr("Next (N)"), this, &MainWindow::next);
    menu->addSeparator();
    menu->addAction(tr("Jump Forward 10s (→)"), this, &MainWindow::jumpForward);
    menu->addAction(tr("Jump Backward 10s (←)"), this, &MainWindow::jumpBackward);
}

void MainWindow::setupVideoMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Video"));
    QAction *fullscreen = addCheckableAction(menu, tr("&Fullscreen (F)"), false);
    connect(fullscreen, &QAction::triggered, this, &MainWindow::toggleFullscreen);
    menu->addSeparator();
    QAction *onTop = addCheckableAction(menu, tr("Always on Top"), false);
    connect(onTop, &QAction::triggered, this, &MainWindow::toggleAlwaysOnTop);
    menu->addSeparator();

    QMenu *speedMenu = menu->addMenu(tr("Playback Speed"));
    for (const SpeedItem &item : speedItems) {
        QAction *action = speedMenu->addAction(tr(item.text));
        if (item.shortcut)
            action->setShortcut(keys(item.shortcut));
        const float speed = item.speed;
        connect(action, &QAction::triggered, this, [this, speed] { changePlaybackSpeed(speed); });
    }
}

void MainWindow::setupSubtitlesMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Subtitles"));
    menu->addAction(tr("Open Subtitle File..."), this, &MainWindow::openSubtitleFile);
    QAction *show = addCheckableAction(menu, tr("Show Subtitles"), true);
    show->setShortcut(keys("V"));
    connect(show, &QAction::triggered, this, &MainWindow::toggleSubtitles);
}

void MainWindow::setupSegmentsMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Skip &Segments"));
    menu->addAction(tr("Mark Start"), keys("Ctrl+["), this, &MainWindow::markSegmentStart);
    menu->addAction(tr("Mark End"), keys("Ctrl+]"), this, &MainWindow::markSegmentEnd);
    menu->addSeparator();
    menu->addAction(tr("Manage Segments..."), keys("Ctrl+S"), this,
                    &MainWindow::openSegmentManager);
    menu->addSeparator();
    QAction *autoSkip = addCheckableAction(menu, tr("Enable Auto-Skip"),
                                           filterEnforcer->isSkipModeEnabled());
    autoSkip->setShortcut(keys("Ctrl+Shift+K"));
    connect(autoSkip, &QAction::triggered, this, [this, autoSkip] {
        // Switching off may be refused at the password: the mark shows what is in force.
        autoSkip->setChecked(filterEnforcer->isSkipModeEnabled());
        toggleSkipMode();
    });
    connect(filterEnforcer, &FilterEnforcer::skipModeChanged, autoSkip, &QAction::setChecked);
}

void MainWindow::setupSupportMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Support"));
    menu->addAction(tr("About This Mission"), this, &MainWindow::showSupportMission);
    menu->addSeparator();
    const QString portfolioDomain = QUrl(QString::fromLatin1(ProductInfo::portfolioUrl)).host();
    menu->addAction(tr("Portfolio (%1)").arg(portfolioDomain), this,
                    &MainWindow::openPortfolioSite);
    menu->addAction(tr("Support Development"), this, &MainWindow::openSupportSite);
    menu->addSeparator();
    menu->addAction(tr("Offline Support Info"), this, &MainWindow::showOfflineSupportInfo);
}

void MainWindow::setupHelpMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Help"));
    menu->addAction(tr("📖 Quick Start Guide"), keys("F1"), this, &MainWindow::showQuickStartGuide);
    menu->addAction(tr("⌨️ Keyboard Shortcuts"), keys("?"), this,
                    &MainWindow::showKeyboardShortcuts);
    menu->addSeparator();
    menu->addAction(tr("About Korvalen Player"), this, &MainWindow::showAbout);
}

void MainWindow::changePlaybackSpeed(float speed)
{
    if (vlcManager) {
        vlcManager->setRate(speed);
        filterScheduler->notePlaybackRate(vlcManager->getRate());
    }
    const QString factor = QString::number(speed, 'f', 2);
    if (speed == 1.0f)
        showMessage(tr("Normal speed"), 3000);
    else if (speed < 1.0f)
        showMessage(tr("Speed: %1x (Slow)").arg(factor), 3000);
    else
        showMessage(tr("Speed: %1x (Fast)").arg(factor), 3000);
}

void MainWindow::openSubtitleFile()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open Subtitle File"), QDir::homePath(),
        tr("Subtitle Files (*.srt *.ass *.ssa *.sub *.vtt);;All Files (*.*)"));
    if (file.isEmpty() || !vlcManager)
        return;
    if (filterEnforcer->isMutedBySegment()) {
        // LibVLC shows an added subtitle file at once, through the mute's silence.
        showSubtitlesHeldNotice();
        return;
    }
    if (!vlcManager->addSubtitleFile(file)) {
        showMessage(tr("Failed to load subtitle file"), 3000);
        return;
    }
    vlcManager->setSubtitleEnabled(true);
    showMessage(tr("Subtitle file loaded"), 3000);
}

void MainWindow::toggleSubtitles()
{
    if (!vlcManager)
        return;
    if (vlcManager->getSubtitleTrack() != -1) {
        vlcManager->setSubtitleEnabled(false);
        showMessage(tr("Subtitles disabled"), 3000);
        return;
    }
    // A mute segment has switched them off; they come back when it ends.
    if (filterEnforcer->isMutedBySegment()) {
        showSubtitlesHeldNotice();
        return;
    }
    vlcManager->setSubtitleEnabled(true);
    if (vlcManager->getSubtitleTrack() == -1)
        showMessage(tr("No subtitle tracks available"), 3000);
    else
        showMessage(tr("Subtitles enabled"), 3000);
}

void MainWindow::showSubtitlesHeldNotice()
{
    showMessage(tr("🔇 Subtitles stay off until the muted part ends"), 3000);
}

// QWidget::setWindowFlags would destroy the native windows and create them anew, and LibVLC,
// left without the window it draws into, would open one of its own. So the flag goes to the
// window system through the existing window.
void MainWindow::toggleAlwaysOnTop()
{
    alwaysOnTop = !alwaysOnTop;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, alwaysOnTop);
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}

void MainWindow::showPreferences()
{
    if (!PasswordManager::instance()->requestPassword(this, tr("Preferences Access")))
        return;
    PreferencesDialog dialog(this);
    dialog.exec();
}
