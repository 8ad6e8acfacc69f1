#pragma once

#include "EdlFormat.h"
#include "EdlReadResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// Reads MPlayer and Kodi EDL files into segments labelled "EDL 1", "EDL 2", …: a line that
// cannot be read, and a record that cannot apply to the video, is left out and reported; the
// rest comes in. Overlapping records are kept, as both formats allow.
class EdlReader final
{
    Q_DECLARE_TR_FUNCTIONS(EdlReader)

public:
    // framesPerSecond and lengthMs are 0 where the video's figure is not known: frame numbers
    // are then refused, and no record is refused for running past the end.
    explicit EdlReader(double framesPerSecond = 0, qint64 lengthMs = 0);

    EdlReadResult read(const QByteArray &content) const;
    EdlReadResult readFile(const QString &path) const;

    // Kodi where a line has one of its own forms (a time code, a frame number, no action, a
    // scene marker or commercial break), MPlayer otherwise: on plain "START STOP 0|1" lines
    // the two agree.
    static EdlFormat detectFormat(const QStringList &lines);

private:
    struct Record
    {
        qint64 start = 0;
        qint64 end = 0;
        bool mute = false;
    };
    // A record, or (problem set) why the line gives none.
    struct LineResult
    {
        std::optional<Record> record;
        QString problem;
    };

    static QStringList splitLines(const QByteArray &content);
    static QStringList fields(const QString &line, EdlFormat format);
    LineResult readLine(const QStringList &fields, EdlFormat format) const;
    QString checkRecord(const Record &record) const;

    double framesPerSecond;
    qint64 lengthMs;
};
