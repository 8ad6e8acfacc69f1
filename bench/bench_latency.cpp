// How long LibVLC takes to carry out a seek and a mute, measured where the viewer sees and hears
// it, relative to the playback time the player estimates from LibVLC's time reports. The lead of
// the scheduled filtering (FilterTiming::startLeadMs) is chosen from these figures and from
// bench_exactness.
//
// The generated clip carries its own time: every frame shows its number as 16 black or white
// stripes, and the sound is a 440 Hz tone for the first 800 ms of every second and silence for
// the rest. Frames are taken through LibVLC's memory output at the moment it presents them;
// sound is recorded from the monitor of the PulseAudio null sink "capture" that
// scripts/with-display.sh sets up.

#include <vlc/vlc.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int width = 320;
constexpr int height = 240;
constexpr int stripeWidth = 20;
constexpr qint64 frameMs = 40;
constexpr int sampleRate = 48000;
constexpr qint64 toneMs = 800; // tone in [n * 1000, n * 1000 + 800), silence after it

QElapsedTimer wall;

double wallMs()
{
    return static_cast<double>(wall.nsecsElapsed()) / 1e6;
}

struct Sample
{
    double wall;
    qint64 value;
};

// What LibVLC reported and presented, in arrival order.
struct Recording
{
    std::mutex mutex;
    std::vector<Sample> ticks; // time reports
    std::vector<Sample> frames; // presented frames, as media time
    std::vector<Sample> sound; // monitor level per millisecond: 1 tone, 0 silence
    // Arrival of each burst of the capture and the stream position (ms) it ended at.
    std::vector<Sample> bursts;

    std::vector<Sample> copy(std::vector<Sample> Recording::*series)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Sample> result = this->*series;
        if (series == &Recording::sound)
            placeSound(result);
        return result;
    }

    // A millisecond of sound reached the monitor no later than any burst that carried it or a
    // later part of the stream, less the stream between: the least delayed burst of the next
    // second bounds it.
    void placeSound(std::vector<Sample> &sound) const
    {
        size_t first = 0;
        for (Sample &ms : sound) {
            const double position = ms.wall;
            while (first < bursts.size() && double(bursts[first].value) <= position)
                ++first;
            double bound = std::numeric_limits<double>::max();
            for (size_t b = first; b < bursts.size() && double(bursts[b].value) < position + 1000;
                 ++b)
                bound = std::min(bound, bursts[b].wall - (double(bursts[b].value) - position - 1));
            ms.wall = bound;
        }
    }
    void add(std::vector<Sample> Recording::*series, Sample sample)
    {
        std::lock_guard<std::mutex> lock(mutex);
        (this->*series).push_back(sample);
    }
};

Recording recording;
std::vector<uint32_t> pixels(width *height);

void *lockFrame(void *, void **planes)
{
    planes[0] = pixels.data();
    return nullptr;
}

void unlockFrame(void *, void *, void *const *) { }

void displayFrame(void *, void *)
{
    const double now = wallMs();
    int number = 0;
    for (int bit = 0; bit < width / stripeWidth; ++bit) {
        const uint32_t pixel = pixels[(height / 2) * width + bit * stripeWidth + stripeWidth / 2];
        if ((pixel & 0xff) > 128)
            number |= 1 << bit;
    }
    recording.add(&Recording::frames, { now, number * frameMs });
}

void onEvent(const libvlc_event_t *event, void *)
{
    if (event->type == libvlc_MediaPlayerTimeChanged)
        recording.add(&Recording::ticks, { wallMs(), event->u.media_player_time_changed.new_time });
}

// Reads the null sink's monitor and keeps one tone-or-silence value per millisecond.
class MonitorRecorder final
{
public:
    bool start()
    {
        parec.start(QStringLiteral("parec"),
                    { QStringLiteral("-d"), QStringLiteral("capture.monitor"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--latency-msec=5") });
        if (!parec.waitForStarted())
            return false;
        reader = std::thread([this] { read(); });
        return true;
    }
    void stop()
    {
        running = false;
        reader.join();
        parec.kill();
        parec.waitForFinished();
    }

private:
    // Keeps the stream position of each millisecond; Recording::placeSound turns it into a
    // moment, since the capture arrives in bursts.
    void read()
    {
        constexpr int perMs = sampleRate / 1000;
        std::vector<int16_t> pending;
        qint64 done = 0; // whole milliseconds recorded
        while (running) {
            if (!parec.waitForReadyRead(50))
                continue;
            const QByteArray bytes = parec.readAll();
            const double arrived = wallMs();
            const auto *samples = reinterpret_cast<const int16_t *>(bytes.constData());
            pending.insert(pending.end(), samples, samples + bytes.size() / 2);
            const qint64 whole = qint64(pending.size()) / perMs;
            std::lock_guard<std::mutex> lock(recording.mutex);
            for (qint64 ms = 0; ms < whole; ++ms) {
                int peak = 0;
                for (int i = 0; i < perMs; ++i)
                    peak = std::max(peak, std::abs(int(pending[ms * perMs + i])));
                recording.sound.push_back({ double(done + ms), peak > 1000 ? 1 : 0 });
            }
            recording.bursts.push_back({ arrived, done + whole });
            pending.erase(pending.begin(), pending.begin() + qsizetype(whole * perMs));
            done += whole;
        }
    }

    QProcess parec;
    std::thread reader;
    std::atomic<bool> running { true };
};

// The player's estimate at a wall moment: the last report before it, run on at the rate.
std::optional<double> estimateAt(const std::vector<Sample> &ticks, double at, double rate = 1.0)
{
    const Sample *last = nullptr;
    for (const Sample &tick : ticks) {
        if (tick.wall > at)
            break;
        last = &tick;
    }
    if (!last)
        return std::nullopt;
    return double(last->value) + (at - last->wall) * rate;
}

struct Figures
{
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
    void print(const char *what, const char *unit = "ms") const
    {
        if (values.empty()) {
            std::printf("%-58s no data\n", what);
            return;
        }
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-58s min %7.1f  median %7.1f  max %7.1f %s  (n=%zu)\n", what, sorted.front(),
                    sorted[sorted.size() / 2], sorted.back(), unit, sorted.size());
    }
};

QString makeClip(const QString &dir)
{
    const QString path = dir + QStringLiteral("/latency.mp4");
    const QString video = QStringLiteral("color=black:size=%1x%2:rate=25:duration=60,format=gray,"
                                         "geq=lum='255*mod(floor(N/pow(2\\,floor(X/%3)))\\,2)'")
                              .arg(width)
                              .arg(height)
                              .arg(stripeWidth);
    const QString audio
        = QStringLiteral("aevalsrc='if(lt(mod(t\\,1)\\,%1)\\,0.5*sin(2*PI*440*t)\\,0)'"
                         ":s=%2:d=60")
              .arg(double(toneMs) / 1000.0)
              .arg(sampleRate);
    const int status = QProcess::execute(
        QStringLiteral("ffmpeg"),
        { "-hide_banner", "-loglevel", "error", "-y",   "-f",   "lavfi",     "-i",
          video,          "-f",        "lavfi", "-i",   audio,  "-c:v",      "libx264",
          "-preset",      "ultrafast", "-g",    "25",   "-crf", "12",        "-pix_fmt",
          "yuv420p",      "-c:a",      "aac",   "-b:a", "128k", "-shortest", path });
    return status == 0 ? path : QString();
}

void sleepMs(double ms)
{
    QThread::usleep(static_cast<unsigned long>(std::max(0.0, ms) * 1000.0));
}

// Waits until the estimate, taken modulo a second, reaches the given phase.
double waitForPhase(double phase, double rate = 1.0)
{
    for (const double deadline = wallMs() + 5000; wallMs() < deadline;) {
        const auto estimate = estimateAt(recording.copy(&Recording::ticks), wallMs(), rate);
        if (estimate && std::fmod(*estimate, 1000.0) >= phase
            && std::fmod(*estimate, 1000.0) < phase + 20.0)
            return wallMs();
        sleepMs(1);
    }
    std::fprintf(stderr, "LibVLC stopped reporting the time\n");
    std::exit(1);
}

// The first change of the monitor to the given level after a wall moment.
std::optional<double> soundBecomes(int level, double after)
{
    // The new level must hold for a few milliseconds to count as a change.
    constexpr size_t hold = 3;
    const auto sound = recording.copy(&Recording::sound);
    for (size_t i = 1; i + hold < sound.size(); ++i) {
        if (sound[i].wall < after - 5 || sound[i - 1].value == level)
            continue;
        const auto held
            = std::all_of(sound.begin() + qsizetype(i), sound.begin() + qsizetype(i + hold),
                          [level](const Sample &ms) { return ms.value == level; });
        if (held)
            return sound[i].wall;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    wall.start();

    QTemporaryDir dir;
    const QString clip = makeClip(dir.path());
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    MonitorRecorder monitor;
    if (!monitor.start()) {
        std::fprintf(stderr, "parec could not record capture.monitor\n");
        return 1;
    }

    const char *const args[] = { "--no-xlib", "--quiet", "--no-video-title-show" };
    libvlc_instance_t *instance = libvlc_new(3, args);
    libvlc_media_t *media = libvlc_media_new_path(instance, clip.toUtf8().constData());
    libvlc_media_player_t *player = libvlc_media_player_new_from_media(media);
    libvlc_video_set_callbacks(player, lockFrame, unlockFrame, displayFrame, nullptr);
    libvlc_video_set_format(player, "RV32", width, height, width * 4);
    libvlc_event_attach(libvlc_media_player_event_manager(player), libvlc_MediaPlayerTimeChanged,
                        onEvent, nullptr);
    libvlc_media_player_play(player);
    sleepMs(8000);

    // Steady playback: report spacing and how far presentation lags the estimate.
    Figures tickSpacing, videoLag, soundLag;
    {
        const auto ticks = recording.copy(&Recording::ticks);
        for (size_t i = 1; i < ticks.size(); ++i)
            tickSpacing.add(double(ticks[i].value - ticks[i - 1].value));
        for (const Sample &frame : recording.copy(&Recording::frames))
            if (const auto estimate = estimateAt(ticks, frame.wall); estimate && frame.value > 1000)
                videoLag.add(*estimate - double(frame.value));
        const auto sound = recording.copy(&Recording::sound);
        for (size_t i = 1; i < sound.size(); ++i) {
            if (sound[i].value == sound[i - 1].value)
                continue;
            const auto estimate = estimateAt(ticks, sound[i].wall);
            // The first seconds, while the audio output starts, are left out.
            if (!estimate || *estimate < 4000)
                continue;
            // Tone starts at a whole second, silence at 800 ms past it.
            const double phase = sound[i].value == 1 ? 0.0 : double(toneMs);
            double lag = std::fmod(*estimate - phase, 1000.0);
            if (lag > 500)
                lag -= 1000;
            soundLag.add(lag);
        }
    }

    // Mute and unmute, commanded in the middle of the tone.
    Figures muteDelay, unmuteDelay, muteHeardAfter;
    for (int trial = 0; trial < 6; ++trial) {
        const double muteAt = waitForPhase(250);
        const double estimate = *estimateAt(recording.copy(&Recording::ticks), muteAt);
        libvlc_audio_set_mute(player, 1);
        sleepMs(200);
        const double unmuteAt = wallMs();
        libvlc_audio_set_mute(player, 0);
        sleepMs(400);
        if (const auto silent = soundBecomes(0, muteAt)) {
            muteDelay.add(*silent - muteAt);
            if (!soundLag.values.empty()) {
                const double heard
                    = *estimateAt(recording.copy(&Recording::ticks), *silent) - soundLag.median();
                muteHeardAfter.add(heard - estimate);
            }
        }
        if (const auto loud = soundBecomes(1, unmuteAt))
            unmuteDelay.add(*loud - unmuteAt);
    }

    // Seeks commanded in the tone, to 850 ms past a whole second (silence there).
    Figures firstTick, firstTickOffset, firstFrame, oldFrameAfter, oldSoundAfter, staleTicks;
    const qint64 targets[] = { 30850, 20850, 40850, 25850, 45850, 35850, 50850, 22850 };
    for (qint64 target : targets) {
        const double seekAt = waitForPhase(300);
        const auto before = recording.copy(&Recording::ticks);
        const double estimate = *estimateAt(before, seekAt);
        libvlc_media_player_set_time(player, target);
        sleepMs(900);
        const auto ticks = recording.copy(&Recording::ticks);
        int stale = 0;
        for (const Sample &tick : ticks) {
            if (tick.wall < seekAt)
                continue;
            if (std::abs(double(tick.value) - double(target)) > 400) {
                ++stale;
                continue;
            }
            firstTick.add(tick.wall - seekAt);
            firstTickOffset.add(double(tick.value - target));
            break;
        }
        staleTicks.add(stale);
        double lastOld = -1;
        for (const Sample &frame : recording.copy(&Recording::frames)) {
            if (frame.wall < seekAt)
                continue;
            if (frame.value >= target - frameMs && frame.value < target + 1000) {
                firstFrame.add(frame.wall - seekAt);
                break;
            }
            lastOld = double(frame.value);
        }
        if (lastOld >= 0)
            oldFrameAfter.add(lastOld - estimate);
        if (const auto silent = soundBecomes(0, seekAt); silent && !soundLag.values.empty()) {
            const double heard = *estimateAt(before, *silent) - soundLag.median();
            oldSoundAfter.add(heard - estimate);
        }
    }

    // Reports at double speed.
    Figures fastSpacing, fastWallSpacing;
    libvlc_media_player_set_rate(player, 2.0f);
    sleepMs(500);
    const size_t fastFrom = recording.copy(&Recording::ticks).size();
    sleepMs(3000);
    {
        const auto ticks = recording.copy(&Recording::ticks);
        for (size_t i = fastFrom + 1; i < ticks.size(); ++i) {
            fastSpacing.add(double(ticks[i].value - ticks[i - 1].value));
            fastWallSpacing.add(ticks[i].wall - ticks[i - 1].wall);
        }
    }

    // How late a precise single-shot timer fires while the engine plays.
    Figures timerLate;
    for (int shot = 0; shot < 40; ++shot) {
        const double due = wallMs() + 37.0;
        QTimer::singleShot(37, Qt::PreciseTimer, &app, [&] {
            timerLate.add(wallMs() - due);
            app.quit();
        });
        app.exec();
    }

    libvlc_media_player_stop(player);
    libvlc_media_player_release(player);
    libvlc_media_release(media);
    libvlc_release(instance);
    monitor.stop();

    std::printf("LibVLC %s\n", libvlc_get_version());
    tickSpacing.print("time report spacing at 1.0x (media time)");
    fastSpacing.print("time report spacing at 2.0x (media time)");
    fastWallSpacing.print("time report spacing at 2.0x (wall time)");
    videoLag.print("estimate minus presented frame time");
    soundLag.print("estimate minus heard time (null sink monitor)");
    muteDelay.print("setMute(true) -> silence at the monitor (wall)");
    unmuteDelay.print("setMute(false) -> sound at the monitor (wall)");
    muteHeardAfter.print("sound heard after setMute(true), past the estimate");
    firstTick.print("setTime -> first report near the target (wall)");
    firstTickOffset.print("that first report minus the target");
    staleTicks.print("old-position reports after setTime", "reports");
    firstFrame.print("setTime -> first frame of the target (wall)");
    oldFrameAfter.print("last old frame shown after setTime, past the estimate");
    oldSoundAfter.print("old sound heard after setTime, past the estimate");
    timerLate.print("precise 37 ms single-shot timer, lateness");
    return 0;
}
