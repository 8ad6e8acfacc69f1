/*
 * Makes a sound file in two steps: espeak-ng reads a fixed text into an intermediate WAV, then
 * ffmpeg mixes that with generated noise and writes the result to the caller's path. The second
 * step reads what the first wrote, so it runs only after espeak-ng has ended with exit code 0.
 */
#pragma once

#include "TestMedia.h"

#include <QFileInfo>
#include <QProcess>

// The sound of a small film for the fitting tests: about 34 s of speech from espeak-ng over a
// faint room tone, in FLAC, made by ffmpeg.
namespace SpeechFilm {

inline const char text[]
    = "The lighthouse keeper climbed the spiral stairs every evening at dusk. Seven gulls "
      "followed the fishing boat back into the harbour. Nobody remembered who had planted the "
      "old walnut tree beside the school. The orchestra tuned their instruments while the hall "
      "slowly filled with people. Twelve red lanterns swung above the market street in the "
      "wind. She counted the steps down to the river and found exactly ninety nine. The "
      "baker's cat slept on the warm flour sacks until the morning bell rang. A thunderstorm "
      "rolled over the hills and the lights in the valley flickered twice.";

inline bool make(const QString &path)
{
    // Lies beside the target under a longer name, so the target's folder must be writable.
    const QString speech = path + QStringLiteral(".speech.wav");
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 { QStringLiteral("-s"), QStringLiteral("150"), QStringLiteral("-w"), speech,
                   QString::fromLatin1(text) });
    // A missing espeak-ng ends here too: waitForFinished() returns false for a process that never
    // started.
    if (!espeak.waitForFinished(60000) || espeak.exitCode() != 0)
        return false;
    // duration=first ends the mix with the speech, input 0, so the 60 s of noise are cut to its
    // length.
    return TestMedia::makeWithFfmpeg(
        { QStringLiteral("-i"), speech, QStringLiteral("-f"), QStringLiteral("lavfi"),
          QStringLiteral("-i"), QStringLiteral("anoisesrc=color=brown:amplitude=0.02:duration=60"),
          QStringLiteral("-filter_complex"),
          QStringLiteral("[0:a]aresample=48000[s];[s][1:a]amix=inputs=2:duration=first"),
          QStringLiteral("-c:a"), QStringLiteral("flac"), path });
}

} // namespace SpeechFilm
