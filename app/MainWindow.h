#pragma once

#include "AdminGate.h"
#include "BoundaryPlanner.h"
#include "PlaybackClock.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <memory>

class ControlPanel;
class Playlist;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
class ResumeManager;
class SegmentManager;
class SegmentStorage;
class VLCInitializer;
class VLCManager;
class VideoLoader;
class VideoWidget;

// The player's one window: owns the engine, the segments, the stores and every control, and
// decides what each user action and engine event does.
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

    // Every password request of the window and its dialogs goes through this one gate; a test
    // may put a stand-in in its place.
    AdminGate &adminGate() const { return *gate; }
    void setAdminGate(std::unique_ptr<AdminGate> replacement) { gate = std::move(replacement); }

    // Preferences (MainWindowPreferences.cpp)
    // Shows the window as it was when it last closed, or maximised.
    void showAsRemembered();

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
    // Window frame: layout, top bar, status bar
    void setupUI();
    QWidget *createTopBar(int barHeight);
    void setupConnections();
    void showMessage(const QString &text, int timeout);
    void updateWindowTitle(const QString &name);
    static QString formatTime(qint64 ms);

    std::unique_ptr<AdminGate> gate = std::make_unique<AdminGate>();

    QLabel *titleLabel = nullptr;

    // Engine and loading (MainWindowLoading.cpp)
    void startEngine();
    void onEngineStarted(VLCInitializer *initializer, bool success);
    void failStart(const QString &message, VLCInitializer *initializer);
    void connectEngine();
    void onVideoLoaded(VideoLoader *loader, const QString &path, qint64 startPosition, bool success,
                       const QString &errorMessage);
    void startLoadedVideo(const QString &path, qint64 startPosition);
    void loadStoredSegments(const QString &path);
    void discardLoader(VideoLoader *loader);
    void reportOpenFailure(const QString &message);
    bool currentVideoIsUnplayable() const;
    void forgetCurrentVideo();
    void showLoadingMessage(const QString &fileName);
    void hideLoadingMessage();

    VLCManager *vlcManager = nullptr;
    VideoWidget *videoWidget = nullptr;
    QLabel *loadingOverlay = nullptr;
    VideoLoader *currentLoader = nullptr;
    bool loadInProgress = false;
    QString currentVideoPath;
    // The current video has reported a length or a time: LibVLC found something to play in it.
    bool currentVideoPlayed = false;

    // Control bar and enforcement (MainWindowEnforcement.cpp)
    void clearSegmentSelection();
    void connectControlPanel();
    void changeVolume(int volume);
    void toggleMute();
    void setPlayerMuted(bool muted);
    bool skipCooldownPassed(qint64 now) const;
    void runSkipStep(qint64 time, qint64 now);
    void runMuteStep(qint64 time);

    ControlPanel *controlPanel = nullptr;
    SegmentManager *segmentManager = nullptr;
    SegmentStorage *segmentStorage = nullptr;
    bool skipModeEnabled = true;
    bool audioMutedBySegment = false;
    int subtitleTrackBeforeMute = -1;

    // Lock and protected seeking (MainWindowLock.cpp)
    struct JumpThrottle
    {
        qint64 lastSeekTime = 0; // last accepted jump, ms since the epoch
        qint64 lastThrottleMessageTime = 0; // last "too fast" notice, ms since the epoch
    };

    void connectLockControls();
    void toggleSegmentLock();
    void unlockSegments();
    void lockSegments();
    qint64 findSafeSeekPosition(qint64 position, bool forward) const;
    bool acceptJump(JumpThrottle &throttle);
    void seekForJump(qint64 time, bool playing);
    void seekToResumePosition(qint64 position);

    QPushButton *lockButton = nullptr;
    bool segmentLockEnabled = true;
    // Stamped by every seek made for the user and every automatic skip; the automatic skip
    // waits a little after it.
    qint64 lastSeekOrSkipTime = 0;
    JumpThrottle forwardJumps;
    JumpThrottle backwardJumps;

    // Import and export (MainWindowImportExport.cpp)
    enum class ImportChoice { Replace, Add, Cancel };

    void exportSegments();
    void importSegments();
    ImportChoice askImportChoice(qsizetype count);
    // Writes the skip list; when that fails, says so in the status bar, naming the file.
    bool saveSegmentsOrWarn();

    // Marking and adjusting segments (MainWindowMarking.cpp)
    void connectSegmentTimeline();
    void onSegmentClicked(const QString &segmentId);
    void onSegmentEdgeAdjusted(const QString &segmentId, qint64 newStartTime, qint64 newEndTime);
    void onPreviewTimeRequested(qint64 timeMs);
    void onSegmentSelectionTimeout();
    void onSegmentsChanged();
    // Up/Down and Ctrl(+Shift)+Left/Right on the strip's segments; true when the key was used.
    bool handleSegmentKey(QKeyEvent *event);
    bool selectNeighbourSegment(bool next);
    bool nudgeSelectedSegment(bool endEdge, bool later);
    void showEditedTime(qint64 time);

    QTimer *segmentSelectionTimer = nullptr;
    bool isMarkingSegment = false;
    qint64 markStartTime = 0;
    // The edit of the edge drag under way is the newest step of the history.
    bool edgeDragRecorded = false;
    QString edgeDragSegmentId;

    // Scheduled enforcement (MainWindowScheduling.cpp): the skip and mute steps timed for the
    // next segment boundary from the estimated playback time, between the engine's reports.
    void setupScheduledEnforcement();
    // Returns the time the skip and mute steps are to run at for this report.
    qint64 noteTimeReport(qint64 time);
    qint64 stepTimeFor(qint64 time) const;
    // The time the mute step is to run at for a report at this step time.
    qint64 muteStepTimeFor(qint64 time) const;
    void notePlaybackState(int state);
    // Every seek the window makes: the estimate continues from the target.
    void notePlaybackSeek(qint64 target);
    void notePlaybackRate(float rate);
    void notePlaybackReset();
    void scheduleNextBoundary();
    void onBoundaryReached();
    // The audio output lost its timing: the sound may be heard well ahead of the reported time.
    void onAudioTimingLost(qint64 soundAheadMs);
    bool retrySeekAfterLostTiming();
    // The next skip or mute start, due where the sound may have run ahead to it already.
    BoundaryPlanner::Boundary forbiddenSoundWithinResyncReach() const;
    bool resyncHoldWanted() const;
    // Holds the sound off now, or times the hold for where the sound will reach a segment.
    void planSoundResyncHold();
    void releaseSoundHeldForResync();
    void onSoundResyncWaitOver();
    void endSoundResyncHold();

    PlaybackClock playbackClock;
    QTimer *boundaryTimer = nullptr;
    BoundaryPlanner::Boundary scheduledBoundary;
    // Where the timer last muted or unmuted, until a report reaches it; -1 for none.
    qint64 steppedBoundary = -1;
    // Wall-clock ms since the epoch of the last seek the window made; the lead before a start
    // shrinks with the time since.
    qint64 lastPlaybackSeekWallTime = 0;
    qint64 lastPlaybackSeekTarget = -1;
    // The last seek was made again after the audio output lost its timing at it.
    bool seekRetried = false;
    bool scheduledEnforcementEnabled = true;
    // Runs for the wait after the audio output lost its timing.
    QTimer *resyncHoldTimer = nullptr;
    // How far ahead of the estimate the sound may be heard during that wait, in wall-clock ms.
    qint64 resyncSoundAheadMs = BoundaryPlanner::resyncAheadMs;
    // The output said how far its sound went, for the wait that runs.
    bool resyncFigureKnown = false;
    // The output told how far its sound went and the wait for it to come back in step is over.
    bool soundBackInStep = false;
    QTimer *resyncHoldStartTimer = nullptr;
    // That wait keeps the sound off; it comes back when the wait ends, not at the mute button.
    bool soundHeldForResync = false;

    // Fullscreen
    void connectFullscreenControls();
    void enterFullscreen();
    void leaveFullscreen();
    // Any mouse activity in fullscreen brings the controls back for another 3 s.
    void revealFullscreenControls();
    // The C key in fullscreen.
    void toggleFullscreenControls();

    bool isFullscreen = false;
    QPushButton *exitAppButton = nullptr;
    QTimer *controlsHideTimer = nullptr;
    QTimer *mouseCheckTimer = nullptr;
    QPoint lastMousePosition;

    // Resume and playlist
    void saveResumePoint();
    void showResumeDialog();
    void showWelcome();
    void showVideoNotFound();
    void connectPlaylistControls();
    void loadPlaylistFile(const QString &path);

    ResumeManager *resumeManager = nullptr;
    Playlist *playlist = nullptr;

    // Menus, shortcuts and keys (MainWindowMenus.cpp, MainWindowKeys.cpp)
    void setupMenus();
    void setupFileMenu();
    void setupPlaybackMenu();
    void setupVideoMenu();
    void setupSubtitlesMenu();
    void setupSegmentsMenu();
    void setupSupportMenu();
    void setupHelpMenu();
    void setupShortcuts();
    void leaveFullscreenByKey();
    void showSubtitlesHeldNotice();

    bool alwaysOnTop = false;

    // Preferences (MainWindowPreferences.cpp)
    void applyPlaybackPreferences(qint64 startPosition);
    void holdOnFirstFrame(qint64 startPosition);
    void pauseWhenPast(qint64 start);
    void addToPlaylist(const QString &path);
    bool startAgainIfRepeatingOne();
    bool wrapPlaylistAround(int index);
    void showSegmentNotice(const QString &text, int timeout);
    void saveWindowLayout();

    // Pauses a video that should not play by itself once it shows its first picture.
    QMetaObject::Connection firstFrameHold;
};
