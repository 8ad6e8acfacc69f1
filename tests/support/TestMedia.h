#pragma once

#include <QString>
#include <QStringList>

// Paths of the media files generated for the tests (see scripts/make-test-media.sh).
namespace TestMedia {

// clip.mp4: 120 s, 320x240, 25 fps, 440 Hz tone. subs.mkv: 30 s with a subtitle track.
// silent.mp4: 10 s, video only. truncated.mp4, empty.mp4, notmedia.mp4: unplayable.
// "my clip #1 100% é.mp4": a copy of clip.mp4.
QString path(const QString &fileName);

// Copies a generated file into dir (so skip lists written beside it stay in the test's folder).
QString copyTo(const QString &fileName, const QString &dir, const QString &newName = {});

// Runs ffmpeg quietly with these arguments (inputs, encoding, output file) for media a test
// makes itself; whether it succeeded.
bool makeWithFfmpeg(const QStringList &arguments);

} // namespace TestMedia
