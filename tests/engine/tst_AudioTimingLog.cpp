/*
 * Checks which log messages of LibVLC's audio output count as a loss of audio timing, and how far
 * ahead the sound is then said to be. Each row's level, format and drift go through a variadic
 * helper, which packs them into the va_list that AudioTimingLog reads. The drift is in
 * microseconds, negative when early, and the result in milliseconds.
 */
#include "AudioTimingLog.h"

#include <vlc/vlc.h>

#include <QTest>

#include <cinttypes>
#include <cstdarg>

namespace {

// LibVLC hands its messages over unformatted, as a format and its arguments.
std::optional<qint64> soundAheadFor(int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::optional<qint64> ahead = AudioTimingLog::soundAheadAfterLoss(level, format, args);
    va_end(args);
    return ahead;
}

// Stands for an empty result, so it must differ from SoundAheadUnknown and from each figure in the
// table.
constexpr qint64 notALoss = -2;

} // namespace

class tst_AudioTimingLog : public QObject
{
    Q_OBJECT

private slots:
    void readsTheAudioOutputsMessages_data();
    void readsTheAudioOutputsMessages();
};

void tst_AudioTimingLog::readsTheAudioOutputsMessages_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<qint64>("drift");
    QTest::addColumn<qint64>("ahead");

    const QByteArray late = "playback way too late (%" PRId64 "): flushing buffers";
    const QByteArray early = "playback way too early (%" PRId64 "): playing silence";
    // Seen after a seek, when the output's write index had gone wrong.
    QTest::newRow("flushed") << int(LIBVLC_WARNING) << late << qint64(11144749823750747)
                             << AudioTimingLog::SoundAheadUnknown;
    // Part of a millisecond counts as a whole one: 265194 us gives 266, while the even 930000 us
    // below stays 930.
    QTest::newRow("padded with silence")
        << int(LIBVLC_WARNING) << early << qint64(-265194) << qint64(266);
    QTest::newRow("padded by a whole ms")
        << int(LIBVLC_WARNING) << early << qint64(-930000) << qint64(930);
    // Still a loss, but a drift of 0 tells nothing about the distance, so it is unknown rather
    // than 0 ms.
    QTest::newRow("early without a figure")
        << int(LIBVLC_WARNING) << early << qint64(0) << AudioTimingLog::SoundAheadUnknown;
    // Its everyday corrections keep the sound where it belongs.
    QTest::newRow("resampling") << int(LIBVLC_WARNING)
                                << QByteArray("playback too early (%" PRId64 "): down-sampling")
                                << qint64(-67126) << notALoss;
    QTest::newRow("after a discontinuity")
        << int(LIBVLC_DEBUG) << QByteArray("playback too late (%" PRId64 "): flushing buffers")
        << qint64(90000) << notALoss;
    // The same text as in the first row: the level alone rules it out.
    QTest::newRow("at another level") << int(LIBVLC_ERROR) << late << qint64(500000) << notALoss;
}

void tst_AudioTimingLog::readsTheAudioOutputsMessages()
{
    QFETCH(int, level);
    QFETCH(QByteArray, format);
    QFETCH(qint64, drift);
    QFETCH(qint64, ahead);

    // The cast gives the argument the very type PRId64 stands for; through a variadic call nothing
    // would convert it.
    const std::optional<qint64> read = soundAheadFor(level, format.constData(), int64_t(drift));
    QCOMPARE(read.value_or(notALoss), ahead);
}

QTEST_APPLESS_MAIN(tst_AudioTimingLog)
#include "tst_AudioTimingLog.moc"
