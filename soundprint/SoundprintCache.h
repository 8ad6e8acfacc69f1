#pragma once

#include "Soundprint.h"
#include "VideoFingerprint.h"

#include <QJsonObject>
#include <QString>

// Sound fingerprints already made, one file a video, found by the video's own fingerprint (its
// size and sampled checksum), so that a film is decoded once however often a list is fitted.
class SoundprintCache final
{
public:
    // The per-user folder: "soundprints" in the application's data folder.
    static QString defaultFolder();

    explicit SoundprintCache(const QString &folder = defaultFolder());

    Soundprint find(const VideoFingerprint &video) const;
    // The same for the video at a path, as a skip list's "soundprint" object; empty when the
    // print is not known (or the path is no local file).
    QJsonObject knownFor(const QString &videoPath) const;
    bool store(const VideoFingerprint &video, const Soundprint &print) const;

private:
    QString folder;

    QString fileOf(const VideoFingerprint &video) const;
};
