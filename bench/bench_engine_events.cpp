// How quickly the engine reports: play() to the Playing state, the spacing of time ticks, and
// the time a loader takes to open a file, all as seen by a receiver on the GUI thread.
#include "EngineState.h"
#include "VLCInitializer.h"
#include "VLCManager.h"
#include "VideoLoader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes the samples by value, so sorting them leaves the caller's vector in arrival order. The
// median is the element at size / 2: of five samples the third smallest, of four also the third,
// with no averaging.
void printFigures(const char *name, std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    // Must come before front() and back(), which are undefined on an empty vector.
    if (values.empty()) {
        std::printf("%-32s no samples\n", name);
        return;
    }
    std::printf("%-32s n=%zu min=%lld median=%lld max=%lld ms\n", name, values.size(),
                static_cast<long long>(values.front()),
                static_cast<long long>(values[values.size() / 2]),
                static_cast<long long>(values.back()));
}

// Runs the event loop until done() holds or the timeout passes.
template<typename Done> void waitUntil(Done done, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    // A timeout returns just as success does, so the caller sees the difference only in what its
    // handlers recorded.
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString media = qEnvironmentVariable("KORVALEN_TEST_MEDIA");
    const QString clip = QDir(media).filePath(QStringLiteral("clip.mp4"));

    QWidget window;
    window.resize(640, 360);
    window.show();

    QElapsedTimer clock;
    clock.start();
    VLCInitializer initializer;
    initializer.start();
    initializer.wait();
    std::printf("%-32s %lld ms\n", "engine start (libvlc_new)",
                static_cast<long long>(clock.elapsed()));

    VLCManager manager;
    manager.initializeWithInstance(initializer.releaseInstance());
    manager.setVideoWidget(reinterpret_cast<void *>(window.winId()));

    // -1 stands for "not yet playing", since 0 ms is a valid latency.
    qint64 playingAt = -1;
    std::vector<qint64> tickTimes;
    QObject::connect(&manager, &VLCManager::stateChanged, &app, [&](int state) {
        if (state == EngineState::Playing)
            playingAt = clock.elapsed();
    });
    // Ticks are stamped with their arrival on the wall clock; the media time they carry is
    // ignored.
    QObject::connect(&manager, &VLCManager::timeChanged, &app,
                     [&](qint64) { tickTimes.push_back(clock.elapsed()); });

    std::vector<qint64> openTimes;
    std::vector<qint64> playLatencies;
    std::vector<qint64> tickGaps;
    for (int run = 0; run < 5; ++run) {
        bool loaded = false;
        auto *loader = new VideoLoader(&manager, clip, &app);
        // Connected before start(), so the completion cannot be missed.
        QObject::connect(loader, &VideoLoader::loadingComplete, &app, [&] { loaded = true; });
        clock.restart();
        loader->start();
        waitUntil([&] { return loaded; });
        openTimes.push_back(clock.elapsed());
        // Deleting the loader drops its connection, whose lambda refers to this run's local flag.
        delete loader;

        // Clear what loading may have reported; both handlers read the restarted clock, so play()
        // is time zero.
        playingAt = -1;
        tickTimes.clear();
        clock.restart();
        manager.play();
        waitUntil([&] { return playingAt >= 0; });
        playLatencies.push_back(playingAt);
        // The condition never holds: this just runs the event loop for three seconds to gather
        // ticks.
        waitUntil([] { return false; }, 3000);
        // Ticks at 40, 290 and 550 ms give gaps of 250 and 260; fewer than two ticks give none.
        for (size_t i = 1; i < tickTimes.size(); ++i)
            tickGaps.push_back(tickTimes[i] - tickTimes[i - 1]);
        manager.stop();
    }
    printFigures("loader open (start to complete)", openTimes);
    printFigures("play() to Playing (260)", playLatencies);
    printFigures("gap between time ticks", tickGaps);
    return 0;
}
