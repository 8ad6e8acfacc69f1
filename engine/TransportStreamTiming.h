#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// How far LibVLC's reported time runs ahead of what an MPEG-TS file presents. LibVLC 3 counts a
// TS file's time from its first clock reference (PCR), while the pictures and the sound keep to
// their presentation dates (PTS), which muxers put later: ffmpeg by 0.7 s and the encoder's
// delay. So the time reported leads the picture and the sound heard by the first PTS less the
// first PCR, 0.75 s in a file ffmpeg muxed, for the whole of playback and again after every seek.
namespace TransportStreamTiming {

// The lead in milliseconds for the file at path; 0 for anything that is not MPEG-TS.
qint64 reportLeadMs(const QString &path);
// The same from the first bytes of a file.
qint64 reportLeadMs(const QByteArray &start);

} // namespace TransportStreamTiming
