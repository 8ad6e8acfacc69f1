#pragma once

#include "AdminGate.h"
#include "Segment.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

class ActionRegistry;
class BoundaryScheduler;
class CatalogClient;
class CatalogTokenStore;
class ControlPanel;
class FilterEnforcer;
class FullscreenController;
class MarkingController;
class PlaybackFilter;
class Playlist;
class PlaylistController;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class ResumeManager;
class SegmentLock;
class SegmentManager;
class SegmentStorage;
class SkipListFilesController;
class StoredListController;
class VLCInitializer;
class VLCManager;
class VideoLoadingController;
class VideoWidget;

// The player's one window: owns the engine, the segments and the stores, lays out the controls
// and wires them to the controllers that own the work (the loading of videos, the skip list's
// files, fullscreen, marking, the playlist, the filter); the top bar's word on the skip list in
// force, the lock's button, the catalog and the menus are still its own.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Every way of opening a video ends in one of these; they return at once.
    void loadVideo(const QString &path);
    void loadVideo(const QString &path, qint64 startPosition);
    void loadVideoAsync(const QString &path, qint64 startPosition);

    // Outside requests (MainWindowDesktop.cpp): videos and folders from the command line, a
    // second start or the recent list, opened as from the menu; given before the engine is
    // ready, they wait for it and take the place of the start-up prompt.
    void openPaths(const QStringList &paths);
    void bringToFront();
    // A seek asked for from outside the window, through the seek bar's lock-aware path.
    void seekFromOutside(qint64 ms);
    // The main player; null until the engine has started.
    VLCManager *engine() const { return vlcManager; }
    // Every password request of the window and its dialogs goes through this one gate; a test
    // may put a stand-in in its place.
    AdminGate &adminGate() const { return *gate; }
    void setAdminGate(std::unique_ptr<AdminGate> replacement);

    // Preferences (MainWindowPreferences.cpp)
    // Shows the window as it was when it last closed, or maximised.
    void showAsRemembered();

    // The one path of every seek, for whoever seeks: it knows the lock and tells the filter.
    SegmentLock *segmentLock() const { return filterLock; }

signals:
    // The engine has started and the window is wired; it may be shown now.
    void loadingComplete();
    // The engine could not start; the error has been shown and the window closed.
    void loadingFailed();

public slots:
    void openFile();
    void quit();
    void playPause();
    void stop();

    // Lock and protected seeking (MainWindowLock.cpp)
    void jumpForward();
    void jumpBackward();

    // Segment manager (MainWindowSegmentManager.cpp)
    void openSegmentManager();

    // Folder playlist (MainWindowPlaylist.cpp)
    void openFolder();
    void previous();
    void next();

    // Fullscreen (MainWindowFullscreen.cpp)
    void toggleFullscreen();

    // Menus: preferences, window, speed and subtitle commands, information boxes and links
    void showPreferences();
    // The dialog itself, after the password; onCatalogPage: opened on the catalog's address and
    // account.
    void openPreferences(bool onCatalogPage);
    // Behind the password (MainWindowProfiles.cpp)
    void chooseViewerProfile();
    void toggleAlwaysOnTop();
    void changePlaybackSpeed(float speed);
    void openSubtitleFile();
    void toggleSubtitles();
    void showSupportMission();
    void openPortfolioSite();
    void openSupportSite();
    void showOfflineSupportInfo();
    void showQuickStartGuide();
    void showKeyboardShortcuts();
    void showAbout();

    // Marking and skip mode
    void markSegmentStart();
    void markSegmentEnd();
    void markMuteSegmentEnd();
    void toggleSkipMode();

private slots:
    void onMediaChanged(const QString &filePath);
    void onStateChanged(int state);
    void onPositionChanged(float position);
    void onTimeChanged(qint64 time);
    void onLengthChanged(qint64 length);
    void onVolumeChanged(int volume);
    void onError(const QString &error);

    // Lock and protected seeking (MainWindowLock.cpp)
    void onSeekRequested(float position);

    // Fullscreen and the mouse on the video (MainWindowFullscreen.cpp)
    void onVideoClicked();
    void onVideoDoubleClicked();
    void onVideoMouseMoved();
    void hideFullscreenControls();
    void checkMousePosition();

protected:
    // Fullscreen and the mouse on the video (MainWindowFullscreen.cpp)
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Keys and the mouse filter on the video (MainWindowKeys.cpp)
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Ends the marked range as a segment doing action, with the parent's defaults.
    void endMarkedSegment(Segment::Action action);
    // Window frame: layout, top bar, status bar
    void setupUI();
    QWidget *createTopBar(int barHeight);
    void setupConnections();
    void showMessage(const QString &text, int timeout);
    void updateWindowTitle(const QString &name);
    static QString formatTime(qint64 ms);

    std::unique_ptr<AdminGate> gate = std::make_unique<AdminGate>();

    QLabel *titleLabel = nullptr;

    // The skip list in force and the top bar's word on it (StoredListController).
    StoredListController *storedList = nullptr;
    // The library's folder in the file manager, behind the password.
    void showLibraryFolder();

    // Engine and loading (MainWindowLoading.cpp)
    void startEngine();
    void onEngineStarted(VLCInitializer *initializer, bool success);
    void failStart(const QString &message, VLCInitializer *initializer);
    void connectEngine();
    void setupLoading();
    // The loaded video plays once its skip list is in force.
    void startLoadedVideo(const QString &path, qint64 startPosition);
    void refuseLoadedVideo();
    void showVideoClosed();
    // No picture, time or segments of a video that is no longer open.
    void clearVideoShown();
    void showLoadingMessage(const QString &fileName);
    void hideLoadingMessage();
    QString currentVideoPath() const;

    VLCManager *vlcManager = nullptr;
    VideoWidget *videoWidget = nullptr;
    VideoLoadingController *loading = nullptr;

    // Control bar and the filter's wiring (MainWindowEnforcement.cpp)
    void clearSegmentSelection();
    void connectControlPanel();
    void changeVolume(int volume);
    void toggleMute();
    void setPlayerMuted(bool muted);
    void setupFilter();
    void connectFilter();
    void showSkipMode(bool enabled);

    ControlPanel *controlPanel = nullptr;
    SegmentManager *segmentManager = nullptr;
    SegmentStorage *segmentStorage = nullptr;
    // The filter and its parts, which the window shows and asks.
    PlaybackFilter *playbackFilter = nullptr;
    SegmentLock *filterLock = nullptr;
    BoundaryScheduler *filterScheduler = nullptr;
    FilterEnforcer *filterEnforcer = nullptr;

    // Lock and protected seeking (MainWindowLock.cpp)
    void connectLockControls();
    void toggleSegmentLock();
    void unlockSegments();
    void showLockState(bool locked);
    void showPausedSeek(qint64 time, qint64 length);
    void redrawHaltedPicture();
    void seekToResumePosition(qint64 position);
    // Seeks to the resume point a moment after a resumed video starts.
    QTimer *resumeSeekTimer = nullptr;

    QPushButton *lockButton = nullptr;

    // The skip list's files (MainWindowImportExport.cpp): the controllers decide and ask.
    void setupSkipListFiles();
    void setupStoredList();
    bool exportSegments();
    void importSegments();

    SkipListFilesController *skipListFiles = nullptr;
    bool closeConfirmed = false;
    // The skip-list catalog (MainWindowCatalog.cpp): finding, fetching and publishing lists.
    void findSkipListsOnline();
    void shareSkipList();
    void publishSkipList(CatalogClient *client);
    void openCatalogAccount();
    void makeCatalogClient();
    // The client on the address of the preferences; null, after saying why, when there is none.
    CatalogClient *catalog();
    CatalogClient *catalogClient = nullptr;
    CatalogTokenStore *catalogTokens = nullptr;

    // Marking and adjusting segments (MainWindowMarking.cpp)
    void connectSegmentTimeline();
    void onSegmentClicked(const QString &segmentId);
    void onSegmentEdgeAdjusted(const QString &segmentId, qint64 newStartTime, qint64 newEndTime);
    void onPreviewTimeRequested(qint64 timeMs);
    void onSegmentSelectionTimeout();
    void onSegmentsChanged();
    // Up/Down and Ctrl(+Shift)+Left/Right on the strip's segments, while the lock is off.
    void selectSegmentByKey(bool next);
    void nudgeSegmentByKey(bool endEdge, bool later);
    bool selectNeighbourSegment(bool next);
    bool nudgeSelectedSegment(bool endEdge, bool later);
    void showEditedTime(qint64 time);

    MarkingController *marking = nullptr;

    // Fullscreen (MainWindowFullscreen.cpp)
    void setupFullscreen();
    void connectFullscreenControls();

    FullscreenController *fullscreen = nullptr;

    // Resume and playlist
    void saveResumePoint();
    void showResumeDialog();
    void showWelcome();
    void showVideoNotFound(const QString &path);
    void connectPlaylistControls();
    void setupPlaylistPosition();
    void showPlaylistPosition();
    void loadPlaylistFile(const QString &path);
    void loadFolder(const QString &folder);

    // Waiting for the engine (MainWindowDesktop.cpp).
    QStringList pendingPaths;
    void addToPlaylist(const QString &path);
    // At the end of a video: the same again, the next one, or the end of the list.
    void continueAfterEnd();
    void playFromStart();

    ResumeManager *resumeManager = nullptr;
    PlaylistController *playlistController = nullptr;
    // The controller's list, which the loading flow adds to and counts.
    Playlist *playlist = nullptr;
    QLabel *playlistPositionLabel = nullptr;

    // Commands, menus, shortcuts and keys (MainWindowMenus.cpp, MainWindowKeys.cpp)
    void registerCommands();
    void registerFileCommands();
    void registerPlaybackCommands();
    void registerVideoCommands();
    void registerSegmentCommands();
    void registerCatalogCommands();
    void registerStripKeys();
    void registerHelpCommands();
    QMenu *addCommandMenu(const char *name, const QString &title,
                          std::initializer_list<const char *> ids);
    void addCommands(QMenu *menu, std::initializer_list<const char *> ids);
    void setupMenus();
    void setupFileMenu();
    void setupPlaybackMenu();
    void setupVideoMenu();
    void setupSubtitlesMenu();
    void setupSegmentsMenu();
    void setupSupportMenu();
    void setupHelpMenu();
    void setupShortcuts();
    void showSubtitlesHeldNotice();

    ActionRegistry *actions = nullptr;
    bool alwaysOnTop = false;

    // The stored active viewer profile, to the filter (MainWindowProfiles.cpp).
    void applyActiveViewerProfile();
    // Preferences (MainWindowPreferences.cpp)
    void applyPlaybackPreferences(qint64 startPosition);
    void holdOnFirstFrame(qint64 startPosition);
    void pauseWhenPast(qint64 start);
    void showSegmentNotice(const QString &text, int timeout);
    void saveWindowLayout();

    // Pauses a video that should not play by itself once it shows its first picture.
    QMetaObject::Connection firstFrameHold;
};
