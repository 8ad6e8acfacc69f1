// Filter exactness: how much forbidden sound and picture gets through while a filtered clip plays.
//
// Without arguments it runs the whole benchmark (bench/exactness/run.py: media, capture, the
// passes and the analysis). With --pass it plays one pass for that script:
//   --pass raw       a bare LibVLC player without any filtering (the instrument's sanity check)
//   --pass player    the player's real main window, the ranges in the clip's skip list;
//                    --scheduled 0 asks it for tick-only enforcement, 1 for scheduled;
//                    --sound-output libvlc plays its sound through LibVLC's output
// The pass plays --media through once, performs the seeks and the viewer's actions of --timeline
// (speed, pause, fine steps, seek storms) when playback reaches them and stops at --stop-at ms or
// at the end. It writes the screen rectangle
// of its video to --ready and starts playing once the file --go exists.
// With --write-edl FILE --timeline T it writes the ranges of T as the player exports them to an
// MPlayer EDL: the MPlayer peer plays that file.

#include "ActionIds.h"
#include "AppStyle.h"
#include "AudioTimingLog.h"
#include "ControlPanel.h"
#include "EdlWriter.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "ResumeManager.h"
#include "Segment.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "VLCManager.h"
#include "VideoWidget.h"

#include <vlc/vlc.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

struct ScriptedSeek
{
    qint64 at = 0;
    qint64 target = 0;
};

// What the viewer does when playback reaches `at`: timeline.py describes the kinds.
struct ViewerAction
{
    QString kind;
    qint64 at = 0;
    QList<double> values;
};

struct ForbiddenRange
{
    bool mute = false;
    qint64 start = 0;
    qint64 end = 0;
};

// The part of timeline.txt a pass needs; the Python side reads the same file.
struct Timeline
{
    qint64 length = 0;
    QList<ForbiddenRange> ranges;
    QList<ScriptedSeek> seeks;
    QList<ViewerAction> actions;
    qint64 start = 0;
    double rate = 1.0;

    static std::optional<Timeline> read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return std::nullopt;
        Timeline timeline;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).simplified();
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() < 2)
                continue;
            const qint64 first = words.at(1).toLongLong();
            const qint64 second = words.size() > 2 ? words.at(2).toLongLong() : 0;
            if (words.first() == QLatin1String("length"))
                timeline.length = first;
            else if (words.first() == QLatin1String("skip")
                     || words.first() == QLatin1String("mute"))
                timeline.ranges.append({ words.first() == QLatin1String("mute"), first, second });
            else if (words.first() == QLatin1String("seek"))
                timeline.seeks.append({ first, second });
            else if (words.first() == QLatin1String("start"))
                timeline.start = first;
            else if (words.first() == QLatin1String("speed"))
                timeline.rate = words.at(1).toDouble();
            else if (QStringList { "rate", "pause", "step", "storm" }.contains(words.first())) {
                ViewerAction action { words.first(), first, {} };
                for (qsizetype i = 2; i < words.size(); ++i)
                    action.values.append(words.at(i).toDouble());
                timeline.actions.append(action);
            }
        }
        return timeline;
    }
};

// The ranges as the player's segments, labelled as the analysis numbers them.
QList<Segment> segmentsOf(const Timeline &timeline)
{
    QList<Segment> segments;
    int number = 0;
    for (const ForbiddenRange &range : timeline.ranges) {
        Segment segment(range.start, range.end, QStringLiteral("range %1").arg(++number));
        segment.muteAudio = range.mute;
        segments.append(segment);
    }
    return segments;
}

// A remark for the benchmark's report about how the pass went.
void note(const QString &text)
{
    QTextStream(stderr) << "bench_exactness: note: " << text << '\n';
}

struct PassOptions
{
    QString pass;
    QString media;
    Timeline timeline;
    qint64 stopAt = 0;
    QString readyFile;
    QString goFile;
    bool scheduled = true;
    // The player's sound output: "own" or "libvlc" (KORVALEN_AUDIO_OUTPUT).
    QByteArray soundOutput;
};

// One way of playing the clip.
class Pass : public QObject
{
public:
    // Sets the pass up; it plays once the go file appears and quits the application at the end.
    virtual bool start() = 0;
};

// How a pass plays, for the script that acts as the viewer.
struct Controls
{
    std::function<qint64()> time;
    std::function<void(qint64)> seek;
    std::function<bool()> ended;
    std::function<void(double)> setRate;
    std::function<void()> togglePause;
    // The fine step forward while paused.
    std::function<void()> stepForward;
};

// Watches the playback time: performs each scripted seek and viewer action once playback reaches
// it, and reports when playback reached the stop time or the end. A seek the player did not carry
// out within two seconds is noted (the notes end up in the benchmark's report).
class SeekScript final : public QObject
{
    Q_OBJECT
public:
    SeekScript(Controls controls, const PassOptions &options, QObject *parent)
        : QObject(parent)
        , controls(std::move(controls))
        , stopAt(options.stopAt)
    {
        for (const ScriptedSeek &seek : options.timeline.seeks)
            pending.append({ QStringLiteral("seek"), seek.at, { double(seek.target) } });
        pending.append(options.timeline.actions);
        std::stable_sort(pending.begin(), pending.end(),
                         [](const ViewerAction &a, const ViewerAction &b) { return a.at < b.at; });
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, &SeekScript::check);
    }

    void start() { poll.start(); }

signals:
    void finished();

private:
    static constexpr int stormGapMs = 200; // timeline.py's STORM_GAP_MS
    static constexpr int stepGapMs = 400;

    void check()
    {
        const qint64 now = controls.time();
        if (controls.ended() || now >= stopAt) {
            poll.stop();
            emit finished();
            return;
        }
        if (unconfirmed && now >= unconfirmed->target - 100) {
            unconfirmed.reset();
        } else if (unconfirmed && clock.elapsed() > 2000) {
            note(QStringLiteral("the seek to %1 ms was not carried out").arg(unconfirmed->target));
            unconfirmed.reset();
        }
        if (busy || pending.isEmpty() || now < pending.first().at)
            return;
        const ViewerAction action = pending.takeFirst();
        if (action.kind == QLatin1String("seek"))
            seekTo(qint64(action.values.value(0)));
        else if (action.kind == QLatin1String("rate"))
            controls.setRate(action.values.value(0));
        else if (action.kind == QLatin1String("pause"))
            pauseFor(int(action.values.value(0)));
        else if (action.kind == QLatin1String("step"))
            stepWhilePaused(int(action.values.value(0)));
        else if (action.kind == QLatin1String("storm"))
            storm(action.values);
    }

    void seekTo(qint64 target)
    {
        unconfirmed = ScriptedSeek { 0, target };
        clock.start();
        controls.seek(target);
    }

    // The next action waits until this one is done.
    void later(int ms, std::function<void()> then)
    {
        busy = true;
        QTimer::singleShot(ms, this, [this, then] {
            busy = false;
            then();
        });
    }

    void pauseFor(int ms)
    {
        controls.togglePause();
        later(ms, controls.togglePause);
    }

    void stepWhilePaused(int steps)
    {
        controls.togglePause();
        stepOn(steps);
    }

    void stepOn(int steps)
    {
        later(stepGapMs, [this, steps] {
            if (steps == 0) {
                controls.togglePause();
                return;
            }
            controls.stepForward();
            stepOn(steps - 1);
        });
    }

    void storm(QList<double> targets)
    {
        if (targets.isEmpty())
            return;
        seekTo(qint64(targets.takeFirst()));
        later(stormGapMs, [this, targets] { storm(targets); });
    }

    Controls controls;
    QList<ViewerAction> pending;
    std::optional<ScriptedSeek> unconfirmed;
    QElapsedTimer clock;
    qint64 stopAt;
    QTimer poll;
    bool busy = false;
};

void writeReadyFile(const QString &path, const QWidget *video)
{
    const QPoint topLeft = video->mapToGlobal(QPoint(0, 0));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        QTextStream(&file) << topLeft.x() << ' ' << topLeft.y() << ' ' << video->width() << ' '
                           << video->height() << '\n';
}

// Calls go once the harness has created the file (its capture is running by then).
void whenGoFileExists(const QString &path, QObject *context, std::function<void()> go)
{
    auto *wait = new QTimer(context);
    wait->setInterval(20);
    QObject::connect(wait, &QTimer::timeout, context, [wait, path, go] {
        if (!QFileInfo::exists(path))
            return;
        wait->deleteLater();
        wait->stop();
        go();
    });
    wait->start();
}

// The unfiltered reference: LibVLC playing into a bare window, seeking with set_time.
class RawPass final : public Pass
{
public:
    explicit RawPass(const PassOptions &options)
        : options(options)
    {
        window.setAttribute(Qt::WA_NativeWindow);
        window.setStyleSheet(QStringLiteral("background: black"));
        window.setGeometry(0, 0, 640, 360);
    }

    ~RawPass() override
    {
        if (instance)
            libvlc_log_unset(instance);
        if (player) {
            libvlc_media_player_stop(player);
            libvlc_media_player_release(player);
        }
        if (instance)
            libvlc_release(instance);
    }

    bool start() override
    {
        instance = libvlc_new(0, nullptr);
        if (!instance)
            return false;
        libvlc_log_set(instance, &RawPass::watchAudioTiming, this);
        libvlc_media_t *media
            = libvlc_media_new_path(instance, QFile::encodeName(options.media).constData());
        if (!media)
            return false;
        player = libvlc_media_player_new_from_media(media);
        libvlc_media_release(media);
        if (!player)
            return false;
        window.show();
        libvlc_media_player_set_xwindow(player, static_cast<uint32_t>(window.winId()));
        writeReadyFile(options.readyFile, &window);

        Controls controls;
        controls.time = [this] {
            return libvlc_media_player_get_time(player);
        };
        controls.seek = [this](qint64 target) {
            libvlc_media_player_set_time(player, target);
        };
        controls.ended = [this] {
            return libvlc_media_player_get_state(player) == libvlc_Ended;
        };
        controls.setRate = [this](double rate) {
            libvlc_media_player_set_rate(player, float(rate));
        };
        controls.togglePause = [this] {
            libvlc_media_player_pause(player);
        };
        controls.stepForward = [this] {
            libvlc_media_player_set_time(player, libvlc_media_player_get_time(player) + 250);
        };
        auto *script = new SeekScript(controls, options, this);
        connect(script, &SeekScript::finished, qApp, &QCoreApplication::quit);
        whenGoFileExists(options.goFile, this, [this, script] {
            libvlc_media_player_play(player);
            if (options.timeline.start > 0)
                libvlc_media_player_set_time(player, options.timeline.start);
            if (options.timeline.rate != 1.0)
                libvlc_media_player_set_rate(player, float(options.timeline.rate));
            script->start();
        });
        return true;
    }

private:
    // Where LibVLC lost its audio timing it plays on from further ahead: what it dropped there
    // cannot check the instrument. Written as the player's filter trace writes it.
    static void watchAudioTiming(void *data, int level, const libvlc_log_t *, const char *format,
                                 va_list args)
    {
        const std::optional<qint64> ahead
            = AudioTimingLog::soundAheadAfterLoss(level, format, args);
        if (!ahead)
            return;
        auto *pass = static_cast<RawPass *>(data);
        QMetaObject::invokeMethod(
            pass,
            [pass, ms = *ahead] {
                QTextStream(stderr)
                    << "bench_exactness: audio timing lost, ahead " << ms << " estimate "
                    << (pass->player ? libvlc_media_player_get_time(pass->player) : -1) << '\n';
            },
            Qt::QueuedConnection);
    }

    PassOptions options;
    QWidget window;
    libvlc_instance_t *instance = nullptr;
    libvlc_media_player_t *player = nullptr;
};

// The player as a user has it: the main window built as main() builds it, the clip opened the
// way the Open dialog opens it, its skip list beside it, seeks made through the seek bar.
class PlayerPass final : public Pass
{
public:
    explicit PlayerPass(const PassOptions &options)
        : options(options)
    {
    }

    bool start() override
    {
        if (!writeSkipList())
            return false;
        // As if the viewer had ticked "Don't ask me again": no start-up prompt over the video.
        ResumeManager().setShouldAskOnStartup(false);

        // The window reads this switch once, when it is built; "0" leaves only the tick path.
        qputenv("KORVALEN_SCHEDULED_ENFORCEMENT", options.scheduled ? "1" : "0");
        if (!options.soundOutput.isEmpty())
            qputenv("KORVALEN_AUDIO_OUTPUT", options.soundOutput);
        AppStyle::apply(*qApp);
        window = std::make_unique<MainWindow>();
        connect(window.get(), &MainWindow::loadingComplete, this, &PlayerPass::onReady,
                Qt::DirectConnection);
        connect(window.get(), &MainWindow::loadingFailed, qApp, [] { QCoreApplication::exit(1); });
        return true;
    }

private:
    bool writeSkipList() const
    {
        return SegmentStorage().saveSegments(options.media, segmentsOf(options.timeline));
    }

    void onReady()
    {
        // At its smallest the window's video is near the peers' 640 x 360: without a GPU the X
        // server's scaling and the screen capture of a maximised video would starve the decoder
        // of this pass alone, and LibVLC then drops the first sound after a seek as late.
        window->resize(window->minimumSize());
        window->move(0, 0);
        window->show();
        // The video surface has its place once the window has been laid out and shown.
        QTimer::singleShot(500, this, [this] {
            writeReadyFile(options.readyFile, window->findChild<VideoWidget *>());
            whenGoFileExists(options.goFile, this, [this] { play(); });
        });
    }

    void play()
    {
        auto *engine = window->findChild<VLCManager *>();
        auto *seekBar = window->findChild<ControlPanel *>();
        Controls controls;
        controls.time = [engine] {
            return engine->getTime();
        };
        controls.seek = [engine, seekBar](qint64 target) {
            const qint64 length = engine->getLength();
            if (length > 0)
                emit seekBar->positionChanged(float(target) / float(length));
        };
        controls.ended = [engine] {
            return engine->getState() == libvlc_Ended;
        };
        controls.setRate = [this](double rate) {
            trigger(speedActionName(rate));
        };
        controls.togglePause = [this] {
            trigger(ActionId::PlayPause);
        };
        controls.stepForward = [this] {
            trigger(ActionId::JumpForward);
        };
        auto *script = new SeekScript(controls, options, this);
        connect(script, &SeekScript::finished, qApp, &QCoreApplication::quit);
        if (options.timeline.rate != 1.0) {
            // The speed is chosen from the menu once the video plays.
            auto *once = new QObject(this);
            connect(engine, &VLCManager::stateChanged, once, [this, once](int state) {
                // The engine's state codes are its events', not libvlc_state_t.
                if (state != EngineState::Playing)
                    return;
                once->deleteLater();
                trigger(speedActionName(options.timeline.rate));
                QTimer::singleShot(1000, this, [this] { checkRate(); });
            });
        }
        window->loadVideoAsync(options.media, options.timeline.start);
        script->start();
        QTimer::singleShot(3000, this, [this] { checkSegmentsLoaded(); });
    }

    // The menu's speed items are named for their factor, as "speedAction1.5".
    static QString speedActionName(double rate)
    {
        QString factor = QString::number(rate);
        if (!factor.contains(QLatin1Char('.')))
            factor += QStringLiteral(".0");
        return QLatin1String(ActionId::SpeedPrefix) + factor;
    }

    void trigger(const QString &id)
    {
        auto *action = window->findChild<QAction *>(id);
        if (action)
            action->trigger();
        else
            note(QStringLiteral("the window has no action %1").arg(id));
    }

    void checkRate()
    {
        const float rate = window->findChild<VLCManager *>()->getRate();
        if (qAbs(rate - options.timeline.rate) > 0.01)
            note(QStringLiteral("the player plays at %1x, not %2x")
                     .arg(rate)
                     .arg(options.timeline.rate));
    }

    void checkSegmentsLoaded()
    {
        const auto *segments = window->findChild<SegmentManager *>();
        const qsizetype loaded = segments ? segments->segments().size() : 0;
        if (loaded != options.timeline.ranges.size())
            note(QStringLiteral("the main window holds %1 segments, the skip list has %2")
                     .arg(loaded)
                     .arg(options.timeline.ranges.size()));
    }

    PassOptions options;
    std::unique_ptr<MainWindow> window;
};

// The whole benchmark lives in a script beside this file.
int runWholeBenchmark(const QStringList &arguments)
{
    const QString script
        = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/exactness/run.py");
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QStringLiteral("python3"),
                  QStringList { script, QStringLiteral("--bench-binary"),
                                QCoreApplication::applicationFilePath() }
                      + arguments);
    if (!process.waitForStarted()) {
        QTextStream(stderr) << "cannot start python3 " << script << '\n';
        return 1;
    }
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}

// The MPlayer peer's input: the timeline exported as the player's Export command writes it.
int writeEdl(const QString &timelinePath, const QString &edlPath)
{
    const std::optional<Timeline> timeline = Timeline::read(timelinePath);
    if (!timeline) {
        QTextStream(stderr) << "bench_exactness: cannot read " << timelinePath << '\n';
        return 1;
    }
    const EdlWriteResult written
        = EdlWriter::writeFile(edlPath, segmentsOf(*timeline), EdlFormat::MPlayer);
    if (!written.ok()) {
        QTextStream(stderr) << "bench_exactness: " << written.error << '\n';
        return 1;
    }
    return 0;
}

std::optional<PassOptions> parsePassOptions(const QCommandLineParser &parser)
{
    PassOptions options;
    options.pass = parser.value(QStringLiteral("pass"));
    options.media = parser.value(QStringLiteral("media"));
    options.readyFile = parser.value(QStringLiteral("ready"));
    options.goFile = parser.value(QStringLiteral("go"));
    const std::optional<Timeline> timeline
        = Timeline::read(parser.value(QStringLiteral("timeline")));
    if (!timeline || options.media.isEmpty() || options.readyFile.isEmpty()
        || options.goFile.isEmpty())
        return std::nullopt;
    options.timeline = *timeline;
    options.scheduled = parser.value(QStringLiteral("scheduled")) != QLatin1String("0");
    options.soundOutput = parser.value(QStringLiteral("sound-output")).toLatin1();
    options.stopAt = parser.isSet(QStringLiteral("stop-at"))
        ? parser.value(QStringLiteral("stop-at")).toLongLong()
        : timeline->length;
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--pass") == 0 && qstrcmp(argv[2], "list") == 0) {
        QTextStream(stdout) << "raw\nplayer\n";
        return 0;
    }
    if (argc == 5 && qstrcmp(argv[1], "--write-edl") == 0 && qstrcmp(argv[3], "--timeline") == 0)
        return writeEdl(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    if (!app.arguments().contains(QStringLiteral("--pass")))
        return runWholeBenchmark(app.arguments().mid(1));

    QCommandLineParser parser;
    parser.addOptions({
        { QStringLiteral("pass"), QStringLiteral("Play one pass: raw or player (or list them)."),
          QStringLiteral("name") },
        { QStringLiteral("media"), QStringLiteral("The clip."), QStringLiteral("file") },
        { QStringLiteral("timeline"), QStringLiteral("The timeline table."),
          QStringLiteral("file") },
        { QStringLiteral("stop-at"), QStringLiteral("Stop playing here."), QStringLiteral("ms") },
        { QStringLiteral("ready"), QStringLiteral("Where to write the video rectangle."),
          QStringLiteral("file") },
        { QStringLiteral("go"), QStringLiteral("Start playing once this file exists."),
          QStringLiteral("file") },
        { QStringLiteral("scheduled"),
          QStringLiteral("Player pass: 1 for scheduled enforcement, 0 for tick-only."),
          QStringLiteral("0|1"), QStringLiteral("1") },
        { QStringLiteral("sound-output"),
          QStringLiteral("Player pass: own for the player's sound output, libvlc for LibVLC's."),
          QStringLiteral("own|libvlc") },
    });
    parser.process(app);
    const std::optional<PassOptions> options = parsePassOptions(parser);
    if (!options) {
        QTextStream(stderr) << "bench_exactness: --pass needs --media, --timeline, --ready, --go\n";
        return 2;
    }
    std::unique_ptr<Pass> pass;
    if (options->pass == QLatin1String("raw"))
        pass = std::make_unique<RawPass>(*options);
    else if (options->pass == QLatin1String("player"))
        pass = std::make_unique<PlayerPass>(*options);
    if (!pass) {
        QTextStream(stderr) << "bench_exactness: unknown pass " << options->pass << '\n';
        return 2;
    }
    if (!pass->start()) {
        QTextStream(stderr) << "bench_exactness: cannot play " << options->media << '\n';
        return 1;
    }
    return app.exec();
}

#include "bench_exactness.moc"
