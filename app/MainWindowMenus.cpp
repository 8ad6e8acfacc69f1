// The window's commands and its menu bar, and the small commands that live only there: playback
// speed, subtitles, always-on-top and the preferences.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "BoundaryScheduler.h"
#include "FullscreenController.h"
#include "FilterEnforcer.h"
#include "PreferencesDialog.h"
#include "ProductInfo.h"
#include "RecentFilesMenu.h"
#include "SettingsTable.h"
#include "VLCManager.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QWindow>

namespace {

// Ctrl+1 puts the speed back to normal.
constexpr const char *normalSpeedShortcut = "Ctrl+1";

// "speedAction0.75", "speedAction1.0": the speed's command id.
QString speedId(float speed)
{
    // Two decimals with at most one trailing zero dropped: 0.75 stays "0.75", 1.5 becomes "1.50"
    // and then "1.5", 1 becomes "1.00" and then "1.0". QString::number ignores the user's locale,
    // so the ids have a point in every language. Speeds that agree to two decimals would share an
    // id.
    QString number = QString::number(double(speed), 'f', 2);
    if (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    return QStringLiteral("speedAction") + number;
}

QKeySequence keys(const char *text)
{
    return QKeySequence(QString::fromLatin1(text));
}

QString id(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// The window's commands, each made once; the menus below only place them.
void MainWindow::registerCommands()
{
    // Must come first, because each call below adds its commands to this registry. The fullscreen
    // controller and the filter enforcer must exist by now too, as the video and segment commands
    // connect to them.
    actions = new ActionRegistry(this);
    registerFileCommands();
    registerPlaybackCommands();
    registerVideoCommands();
    registerSegmentCommands();
    registerCatalogCommands();
    registerHelpCommands();
}

void MainWindow::registerFileCommands()
{
    // Each command is given its id, menu text, help line and keys in that order. The id is what
    // the menus later look it up by, and an ampersand in the menu text marks the letter that works
    // with Alt.
    connect(actions->add(id(ActionId::OpenVideo), tr("&Open Video..."), tr("Open video file"),
                         keys("Ctrl+O")),
            &QAction::triggered, this, &MainWindow::openFile);
    connect(actions->add(id(ActionId::OpenFolder), tr("Open &Folder..."),
                         tr("Open folder (load playlist)"), keys("Ctrl+F")),
            &QAction::triggered, this, &MainWindow::openFolder);
    connect(actions->add(id(ActionId::Preferences), tr("&Preferences..."),
                         tr("Open the preferences"), keys("Ctrl+,")),
            &QAction::triggered, this, &MainWindow::showPreferences);
    connect(actions->add(id(ActionId::Quit), tr("&Quit"), tr("Quit application"), keys("Ctrl+Q")),
            &QAction::triggered, this, &MainWindow::quit);
}

// The single keys work in every window of the application, as a player's keys should.
void MainWindow::registerPlaybackCommands()
{
    connect(actions->addPlayerKey(id(ActionId::PlayPause), tr("Play/Pause"), tr("Play / Pause"),
                                  QKeySequence(Qt::Key_Space)),
            &QAction::triggered, this, &MainWindow::playPause);
    connect(
        actions->addPlayerKey(id(ActionId::Stop), tr("Stop"), tr("Stop"), QKeySequence(Qt::Key_S)),
        &QAction::triggered, this, &MainWindow::stop);
    connect(actions->addPlayerKey(id(ActionId::Previous), tr("Previous"),
                                  tr("Previous video (playlist)"), QKeySequence(Qt::Key_P)),
            &QAction::triggered, this, &MainWindow::previous);
    connect(actions->addPlayerKey(id(ActionId::Next), tr("Next"), tr("Next video (playlist)"),
                                  QKeySequence(Qt::Key_N)),
            &QAction::triggered, this, &MainWindow::next);
    // One help line for the pair: the help box shows them in one row.
    const QString jumpHelp = tr("Jump 10s (0.25s when paused/stopped)");
    connect(actions->addPlayerKey(id(ActionId::JumpForward), tr("Jump Forward 10s"), jumpHelp,
                                  QKeySequence(Qt::Key_Right)),
            &QAction::triggered, this, &MainWindow::jumpForward);
    connect(actions->addPlayerKey(id(ActionId::JumpBackward), tr("Jump Backward 10s"), jumpHelp,
                                  QKeySequence(Qt::Key_Left)),
            &QAction::triggered, this, &MainWindow::jumpBackward);
    connect(actions->addPlayerKey(id(ActionId::Mute), tr("Mute/Unmute"), tr("Mute / Unmute"),
                                  QKeySequence(Qt::Key_M)),
            &QAction::triggered, this, &MainWindow::toggleMute);
}

void MainWindow::registerVideoCommands()
{
    QAction *fullscreenAction
        = actions->addPlayerKey(id(ActionId::Fullscreen), tr("&Fullscreen"),
                                tr("Toggle fullscreen"), QKeySequence(Qt::Key_F));
    fullscreenAction->setCheckable(true);
    connect(fullscreenAction, &QAction::triggered, this, &MainWindow::toggleFullscreen);
    // Connected straight to the fullscreen controller, without a window method in between.
    connect(actions->addPlayerKey(id(ActionId::FullscreenControls), tr("Show/Hide Controls"),
                                  tr("Show/Hide controls (in fullscreen)"),
                                  QKeySequence(Qt::Key_C)),
            &QAction::triggered, fullscreen, &FullscreenController::toggleControls);
    connect(actions->addPlayerKey(id(ActionId::LeaveFullscreen), tr("Exit Fullscreen"),
                                  tr("Exit fullscreen"), QKeySequence(Qt::Key_Escape)),
            &QAction::triggered, this, [this] {
                // Escape may only leave fullscreen. Without this test toggleFullscreen() would
                // enter it when the key is pressed in a normal window.
                if (fullscreen->isActive())
                    toggleFullscreen();
            });
    QAction *onTop = actions->add(id(ActionId::AlwaysOnTop), tr("Always on Top"),
                                  tr("Keep the window above the others"));
    onTop->setCheckable(true);
    connect(onTop, &QAction::triggered, this, &MainWindow::toggleAlwaysOnTop);

    // One command for each speed in the settings table, so a speed added there gets its command
    // here and its entry in the speed menu, which runs through the same table.
    for (const SettingsTable::Speed &item : SettingsTable::speeds) {
        const float speed = item.speed;
        // Normal speed is recognised by its id and not by comparing floats. That entry alone gets
        // Ctrl+1 and its own help line; the others get an empty key sequence, which means no
        // shortcut.
        const bool normal = speedId(speed) == id(ActionId::NormalSpeed);
        // The table's texts are looked up in the "SettingsTable" translation context; tr() would
        // search the window's own context and miss them.
        const QString help = normal
            ? tr("Normal playback speed (1.0x)")
            : tr("Playback speed %1").arg(QCoreApplication::translate("SettingsTable", item.text));
        QAction *action
            = actions->add(speedId(speed), QCoreApplication::translate("SettingsTable", item.text),
                           help, normal ? keys(normalSpeedShortcut) : QKeySequence());
        // The speed is captured by value, as the lambda runs long after this pass of the loop has
        // ended.
        connect(action, &QAction::triggered, this, [this, speed] { changePlaybackSpeed(speed); });
    }

    connect(actions->add(id(ActionId::OpenSubtitleFile), tr("Open Subtitle File..."),
                         tr("Open a subtitle file")),
            &QAction::triggered, this, &MainWindow::openSubtitleFile);
    QAction *show = actions->add(id(ActionId::ShowSubtitles), tr("Show Subtitles"),
                                 tr("Toggle subtitles"), QKeySequence(Qt::Key_V));
    show->setCheckable(true);
    // Subtitles count as shown from the start. setChecked() does not emit triggered, so setting
    // the mark does not run toggleSubtitles().
    show->setChecked(true);
    connect(show, &QAction::triggered, this, &MainWindow::toggleSubtitles);
}

void MainWindow::registerSegmentCommands()
{
    connect(actions->add(id(ActionId::MarkStart), tr("Mark Start"), tr("Mark segment start"),
                         keys("Ctrl+[")),
            &QAction::triggered, this, &MainWindow::markSegmentStart);
    connect(
        actions->add(id(ActionId::MarkEnd), tr("Mark End"), tr("Mark segment end"), keys("Ctrl+]")),
        &QAction::triggered, this, &MainWindow::markSegmentEnd);
    connect(actions->add(id(ActionId::MarkMuteEnd), tr("Mark End as Mute"),
                         tr("Mark segment end as a mute (the picture runs on)"), keys("Ctrl+M")),
            &QAction::triggered, this, &MainWindow::markMuteSegmentEnd);
    connect(actions->add(id(ActionId::ManageSegments), tr("Manage Segments..."),
                         tr("Manage skip segments"), keys("Ctrl+S")),
            &QAction::triggered, this, &MainWindow::openSegmentManager);
    QAction *autoSkip = actions->add(id(ActionId::AutoSkip), tr("Enable Auto-Skip"),
                                     tr("Toggle auto-skip mode"), keys("Ctrl+Shift+K"));
    autoSkip->setCheckable(true);
    // The starting mark is taken from the enforcer, which holds the real state.
    autoSkip->setChecked(filterEnforcer->isSkipModeEnabled());
    // Qt flips a checkable action's mark before it emits triggered, so the mark is first put back
    // and only then is the change requested. With skipping on, a click clears the mark, this line
    // sets it again, and a refused password leaves it set. The order matters: resetting after
    // toggleSkipMode() would be too late to show the true state while the password is being asked.
    connect(autoSkip, &QAction::triggered, this, [this, autoSkip] {
        // Switching off may be refused at the password: the mark shows what is in force.
        autoSkip->setChecked(filterEnforcer->isSkipModeEnabled());
        toggleSkipMode();
    });
    // A change that does go through reaches the mark by this signal, and so does one that was
    // started somewhere other than this command. As setChecked() emits no triggered, this cannot
    // set off another toggle.
    connect(filterEnforcer, &FilterEnforcer::skipModeChanged, autoSkip, &QAction::setChecked);
    connect(actions->add(id(ActionId::ViewerProfile), tr("Viewer Profile..."),
                         tr("Choose whom the segments are applied for")),
            &QAction::triggered, this, &MainWindow::chooseViewerProfile);
    connect(actions->add(id(ActionId::ShowLibraryFolder), tr("Show Library Folder"),
                         tr("Show the folder where every skip list is also kept")),
            &QAction::triggered, this, &MainWindow::showLibraryFolder);
    registerStripKeys();
}

// The strip's selection and nudges on keys. A nudge that is not made (the lock is on, nothing is
// selected, the segment would become empty) is the plain arrow's jump, modifiers ignored.
void MainWindow::registerStripKeys()
{
    const QString selectHelp = tr("Select previous / next segment (unlocked)");
    // Unlike the nudges below, Up and Down have no fallback: with the lock on,
    // selectSegmentByKey() does nothing.
    connect(actions->add(id(ActionId::SelectPreviousSegment), tr("Select Previous Segment"),
                         selectHelp, QKeySequence(Qt::Key_Up)),
            &QAction::triggered, this, [this] { selectSegmentByKey(false); });
    connect(actions->add(id(ActionId::SelectNextSegment), tr("Select Next Segment"), selectHelp,
                         QKeySequence(Qt::Key_Down)),
            &QAction::triggered, this, [this] { selectSegmentByKey(true); });
    const QString startHelp = tr("Move the selected segment's start by 1s");
    // The first argument picks the edge, false for the start and true for the end; the second
    // picks the direction, false for earlier and true for later. Ctrl alone moves the start, and
    // Ctrl+Shift moves the end.
    connect(actions->add(id(ActionId::StartEarlier), tr("Start Earlier"), startHelp,
                         QKeySequence(Qt::CTRL | Qt::Key_Left)),
            &QAction::triggered, this, [this] { nudgeSegmentByKey(false, false); });
    connect(actions->add(id(ActionId::StartLater), tr("Start Later"), startHelp,
                         QKeySequence(Qt::CTRL | Qt::Key_Right)),
            &QAction::triggered, this, [this] { nudgeSegmentByKey(false, true); });
    const QString endHelp = tr("Move the selected segment's end by 1s");
    connect(actions->add(id(ActionId::EndEarlier), tr("End Earlier"), endHelp,
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)),
            &QAction::triggered, this, [this] { nudgeSegmentByKey(true, false); });
    connect(actions->add(id(ActionId::EndLater), tr("End Later"), endHelp,
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)),
            &QAction::triggered, this, [this] { nudgeSegmentByKey(true, true); });
}

void MainWindow::registerHelpCommands()
{
    connect(actions->add(id(ActionId::SupportMission), tr("About This Mission"),
                         tr("Why Korvalen Player is free")),
            &QAction::triggered, this, &MainWindow::showSupportMission);
    // Only the host of the address goes into the menu text, without scheme or path, so the text
    // follows the constant when that changes.
    const QString portfolioDomain = QUrl(QString::fromLatin1(ProductInfo::portfolioUrl)).host();
    connect(actions->add(id(ActionId::Portfolio), tr("Portfolio (%1)").arg(portfolioDomain),
                         tr("Open the developer's portfolio")),
            &QAction::triggered, this, &MainWindow::openPortfolioSite);
    connect(actions->add(id(ActionId::SupportDevelopment), tr("Support Development"),
                         tr("Open the support site")),
            &QAction::triggered, this, &MainWindow::openSupportSite);
    connect(actions->add(id(ActionId::OfflineSupport), tr("Offline Support Info"),
                         tr("How to support without a card")),
            &QAction::triggered, this, &MainWindow::showOfflineSupportInfo);
    connect(actions->add(id(ActionId::QuickStartGuide), tr("📖 Quick Start Guide"),
                         tr("Quick Start Guide"), keys("F1")),
            &QAction::triggered, this, &MainWindow::showQuickStartGuide);
    connect(actions->add(id(ActionId::KeyboardShortcuts), tr("⌨️ Keyboard Shortcuts"),
                         tr("Keyboard Shortcuts (this dialog)"), keys("?")),
            &QAction::triggered, this, &MainWindow::showKeyboardShortcuts);
    connect(
        actions->add(id(ActionId::About), tr("About Korvalen Player"), tr("Version and developer")),
        &QAction::triggered, this, &MainWindow::showAbout);
}

// The commands have to be registered before any menu is built, since the menus fetch them from the
// registry by id. The order of the setup calls is the order of the menus in the menu bar.
void MainWindow::setupMenus()
{
    registerCommands();
    setupFileMenu();
    setupPlaybackMenu();
    setupVideoMenu();
    setupSubtitlesMenu();
    setupSegmentsMenu();
    setupSupportMenu();
    setupHelpMenu();
}

// Places the named commands in a new menu; a null id is a separator.
QMenu *MainWindow::addCommandMenu(const char *name, const QString &title,
                                  std::initializer_list<const char *> ids)
{
    QMenu *menu = menuBar()->addMenu(title);
    // The object name stays the same in every language, whereas the title is translated, so the
    // menu can be found by this name.
    menu->setObjectName(QLatin1String(name));
    addCommands(menu, ids);
    return menu;
}

// Appends to whatever the menu already holds, so it can be called again for the same menu once
// something else has been put in between, as the File menu does.
void MainWindow::addCommands(QMenu *menu, std::initializer_list<const char *> ids)
{
    for (const char *commandId : ids) {
        // The same action object is placed here that carries the shortcut, so its text, check mark
        // and enabled state agree wherever it appears. The id must already be registered.
        if (commandId)
            menu->addAction(actions->action(id(commandId)));
        else
            menu->addSeparator();
    }
}

// In two parts, so that what belongs after the open commands (a submenu) has its place.
void MainWindow::setupFileMenu()
{
    QMenu *menu
        = addCommandMenu("fileMenu", tr("&File"), { ActionId::OpenVideo, ActionId::OpenFolder });
    // The submenu has the File menu as its parent and is deleted with it.
    auto *recent = new RecentFilesMenu(menu);
    menu->addMenu(recent);
    // A chosen recent file goes through openPaths() as a list of one.
    connect(recent, &RecentFilesMenu::fileChosen, this,
            [this](const QString &path) { openPaths({ path }); });
    // The leading null draws the line between the recent files and the preferences.
    addCommands(menu, { nullptr, ActionId::Preferences, nullptr, ActionId::Quit });
}

void MainWindow::setupPlaybackMenu()
{
    addCommandMenu("playbackMenu", tr("&Playback"),
                   { ActionId::PlayPause, ActionId::Stop, ActionId::Previous, ActionId::Next,
                     nullptr, ActionId::JumpForward, ActionId::JumpBackward });
}

void MainWindow::setupVideoMenu()
{
    // The null at the end of the list separates the commands from the speed submenu, which is
    // appended after it.
    QMenu *menu = addCommandMenu("videoMenu", tr("&Video"),
                                 { ActionId::Fullscreen, nullptr, ActionId::AlwaysOnTop, nullptr });
    QMenu *speedMenu = menu->addMenu(tr("Playback Speed"));
    speedMenu->setObjectName(QStringLiteral("speedMenu"));
    // The id is built by the same function as at registration. A different spelling of the number
    // in either place would break the lookup.
    for (const SettingsTable::Speed &item : SettingsTable::speeds)
        speedMenu->addAction(actions->action(speedId(item.speed)));
}

void MainWindow::setupSubtitlesMenu()
{
    addCommandMenu("subtitlesMenu", tr("&Subtitles"),
                   { ActionId::OpenSubtitleFile, ActionId::ShowSubtitles });
}

void MainWindow::setupSegmentsMenu()
{
    addCommandMenu("segmentsMenu", tr("Skip &Segments"),
                   { ActionId::MarkStart, ActionId::MarkEnd, ActionId::MarkMuteEnd, nullptr,
                     ActionId::ManageSegments, ActionId::ShowLibraryFolder, nullptr,
                     ActionId::FindSkipListsOnline, ActionId::ShareSkipList,
                     ActionId::CatalogAccount, nullptr, ActionId::AutoSkip,
                     ActionId::ViewerProfile });
}

void MainWindow::setupSupportMenu()
{
    addCommandMenu("supportMenu", tr("&Support"),
                   { ActionId::SupportMission, nullptr, ActionId::Portfolio,
                     ActionId::SupportDevelopment, nullptr, ActionId::OfflineSupport });
}

void MainWindow::setupHelpMenu()
{
    addCommandMenu(
        "helpMenu", tr("&Help"),
        { ActionId::QuickStartGuide, ActionId::KeyboardShortcuts, nullptr, ActionId::About });
}

void MainWindow::changePlaybackSpeed(float speed)
{
    if (vlcManager) {
        vlcManager->setRate(speed);
        // The rate is read back from the player instead of passing on the requested one, so the
        // scheduler works with the speed the player reports, even if it did not accept the
        // request.
        filterScheduler->notePlaybackRate(vlcManager->getRate());
    }
    // For display the number follows the user's locale, so 1.25 reads "1,25" in German; speedId()
    // deliberately differs from this, as ids must not change with the language.
    const QString factor = QLocale().toString(speed, 'f', 2);
    // An exact comparison is enough, because 1.0 has an exact float value and the speed arrives
    // here unchanged from the table. 0.75 is reported as slow and 1.5 as fast.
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
    // A cancelled dialog returns an empty name.
    if (file.isEmpty() || !vlcManager)
        return;
    // Tested after the dialog has closed, because a mute may have begun or ended while the user
    // was choosing. The chosen file is not remembered: once the muted part is over, it has to be
    // opened again.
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
    // The player's current track decides, with -1 for none, and not the action's check mark.
    // Switching off is handled before the mute test, so it stays possible at any time; only
    // switching on has to wait for the end of a muted part.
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
    // Asking for the track again tells whether enabling had any effect. If it is still -1, the
    // video has no subtitle track to show.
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
    // This updates the flags kept by the widget without touching the native window. The next call
    // then starts from the current flags in windowFlags().
    overrideWindowFlags(flags);
    // The handle is null until the native window has been created. In that case the flags stored
    // above are enough, as they are used when it is created.
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}

void MainWindow::showPreferences()
{
    // A refused or cancelled password opens nothing. openPreferences() does not ask for one
    // itself, so this test has to come first.
    if (gate->requestPassword(this, tr("Preferences Access")))
        openPreferences(false);
}

void MainWindow::openPreferences(bool onCatalogPage)
{
    // Must precede the dialog, which is handed the catalogue client when it is constructed.
    makeCatalogClient();
    PreferencesDialog dialog(this, gate.get(), catalogClient, catalogTokens);
    // The page has to be chosen before exec(), which does not return until the dialog is closed.
    if (onCatalogPage)
        dialog.showCatalogPage();
    // As exec() blocks, the profile is applied below only after all changes have been made, and it
    // is applied however the dialog was closed.
    dialog.exec();
    // The active profile may have been changed or removed there.
    applyActiveViewerProfile();
}
