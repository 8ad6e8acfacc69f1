#pragma once

#include "BoundaryScheduler.h"
#include "ActionIds.h"
#include "ControlPanel.h"
#include "FilterEnforcer.h"
#include "MainWindow.h"
#include "ModalAnswerer.h"
#include "Playlist.h"
#include "ResumeManager.h"
#include "SegmentManager.h"
#include "PositionStrip.h"
#include "TestLibrary.h"
#include "TestMedia.h"
#include "VLCManager.h"
#include "VideoLoadingController.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

// Drives a real main window (real LibVLC) the way main() and a user would.
namespace MainWindowHarness {

enum class StartupPrompt { Skipped, Shown };

// A window whose engine has started, shown as main() shows it; null when the engine never came.
// The start-up prompt is switched off unless asked for: its modal box would wait for an answer.
// Emptied: the lists an earlier test kept for its copy of the media are not found for this one's.
enum class ListLibraryAtStart { Emptied, Kept };

inline std::unique_ptr<MainWindow> startedWindow(StartupPrompt prompt = StartupPrompt::Skipped,
                                                 ListLibraryAtStart library
                                                 = ListLibraryAtStart::Emptied)
{
    if (prompt == StartupPrompt::Skipped)
        ResumeManager().setShouldAskOnStartup(false);
    if (library == ListLibraryAtStart::Emptied)
        TestLibrary::clear();
    auto window = std::make_unique<MainWindow>();
    // Shown the moment the engine is ready, before the prompt comes, as main() shows it.
    QObject::connect(window.get(), &MainWindow::loadingComplete, window.get(),
                     [shown = window.get()] { shown->showAsRemembered(); });
    QSignalSpy ready(window.get(), &MainWindow::loadingComplete);
    if (!ready.wait(30000))
        return nullptr;
    // With the prompt, the window may be gone by the time it is exposed: the answer was Exit.
    if (prompt == StartupPrompt::Skipped && !QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

inline VLCManager *player(const MainWindow &window)
{
    return window.findChild<VLCManager *>();
}

// The filter at play time; its time reports are the window's.
inline FilterEnforcer *enforcer(const MainWindow &window)
{
    return window.findChild<FilterEnforcer *>(QStringLiteral("filterEnforcer"));
}

inline BoundaryScheduler *scheduler(const MainWindow &window)
{
    return window.findChild<BoundaryScheduler *>(QStringLiteral("boundaryScheduler"));
}

inline SegmentManager *segments(const MainWindow &window)
{
    return window.findChild<SegmentManager *>();
}

inline Playlist *playlist(const MainWindow &window)
{
    return window.findChild<Playlist *>();
}

inline ControlPanel *controls(const MainWindow &window)
{
    return window.findChild<ControlPanel *>();
}

// The segment lock's button in the top bar.
inline QPushButton *lockButton(const MainWindow &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("lockButton"));
}

inline QPushButton *exitAppButton(const MainWindow &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("exitAppButton"));
}

// The window's command with this id (ActionIds.h); null when there is none.
inline QAction *command(const MainWindow &window, const char *id)
{
    return window.findChild<QAction *>(QLatin1String(id), Qt::FindDirectChildrenOnly);
}

// Switches the segment lock off with its button; no admin password may be set (the offer to
// create one is declined).
inline bool unlockWithoutPassword(MainWindow &window)
{
    ModalAnswerer::clickButton(QStringLiteral("No"));
    lockButton(window)->click();
    return !lockButton(window)->isChecked();
}

inline PositionStrip *strip(const MainWindow &window)
{
    return window.findChild<PositionStrip *>();
}

// The control-bar button with that object name.
inline QPushButton *namedButton(const MainWindow &window, const char *objectName)
{
    return controls(window)->findChild<QPushButton *>(QLatin1String(objectName));
}

// The point on the strip's groove where the time is drawn (the first pixel at or after it).
inline QPoint stripPoint(const PositionStrip &timeline, qint64 ms)
{
    int x = 0;
    while (x < timeline.width() - 1 && timeline.positionToTime(x) < ms)
        ++x;
    return { x, timeline.height() / 2 };
}

// The timer that ends a segment selection after 30 s.
inline QTimer *selectionTimer(const MainWindow &window)
{
    return window.findChild<QTimer *>(QStringLiteral("segmentSelectionTimer"));
}

// Loads the video and waits until it plays, reports its time and the window shows it playing.
inline bool playVideo(MainWindow &window, const QString &path, int timeoutMs = 15000)
{
    window.loadVideo(path);
    const VLCManager *engine = player(window);
    const auto *loading = window.findChild<VideoLoadingController *>();
    const QString wanted = QFileInfo(path).canonicalFilePath();
    // The video before it may still be playing while this one loads.
    return QTest::qWaitFor(
        [&window, engine, loading, &wanted] {
            return loading && !loading->isLoading()
                && QFileInfo(loading->currentVideoPath()).canonicalFilePath() == wanted
                && engine->isPlaying() && engine->getLength() > 0 && engine->getTime() > 0
                && namedButton(window, "playPauseButton")
                       ->toolTip()
                       .startsWith(QLatin1String("Pause"));
        },
        timeoutMs);
}

// Seeks the player as if playback had arrived there, and waits until it reports the time.
inline bool playFrom(MainWindow &window, qint64 time, int timeoutMs = 10000)
{
    VLCManager *engine = player(window);
    engine->setTime(time);
    return QTest::qWaitFor([engine, time] { return engine->getTime() >= time; }, timeoutMs);
}

inline QString statusText(MainWindow &window)
{
    return window.statusBar()->currentMessage();
}

// The status bar's lasting "Video N of M"; null when the window has none.
inline QLabel *playlistPosition(const MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("playlistPositionLabel"));
}

// Whether the engine reported a time in [from, to): playback went through there.
inline bool anyTickIn(const QSignalSpy &ticks, qint64 from, qint64 to)
{
    for (const QList<QVariant> &arguments : ticks) {
        const qint64 time = arguments.at(0).toLongLong();
        if (time >= from && time < to)
            return true;
    }
    return false;
}

// Every notice the window's status bar shows, in order (the clearing of one is left out).
class NoticeLog
{
public:
    explicit NoticeLog(MainWindow &window)
        : spy(window.statusBar(), &QStatusBar::messageChanged)
    {
    }

    QStringList texts() const
    {
        QStringList result;
        for (const QList<QVariant> &arguments : spy) {
            const QString text = arguments.first().toString();
            if (!text.isEmpty())
                result << text;
        }
        return result;
    }

    void clear() { spy.clear(); }

private:
    QSignalSpy spy;
};

// A started window, a fresh folder holding a copy of clip.mp4, and the window's notices: what
// the window tests that play that clip set up in init() and take down in cleanup().
struct ClipWindowFixture
{
    bool startClipWindow()
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
        window = startedWindow();
        if (!window)
            return false;
        noticeLog = std::make_unique<NoticeLog>(*window);
        return true;
    }

    // Answers still waiting go first, so none can reach the next test's dialogs.
    void stopClipWindow()
    {
        ModalAnswerer::cancelPending();
        noticeLog.reset();
        window.reset();
        dir.reset();
    }

    QStringList notices() const { return noticeLog->texts(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<NoticeLog> noticeLog;
    QString video;
};

inline QString titleFor(const QString &fileName)
{
    return fileName + QStringLiteral(" - Korvalen Player");
}

struct DropResult
{
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Drags the file onto the window and drops it there, as a file manager would.
inline DropResult dropFile(MainWindow &window, const QString &path)
{
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return { enter.isAccepted(), drop.isAccepted() };
}

} // namespace MainWindowHarness
