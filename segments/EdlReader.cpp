/*
 * Turns EDL text into segments in one pass over its lines. The format is settled first for the
 * whole content, since it decides what counts as a comment, how times are parsed and which actions
 * are known. Each line is then split into words, read into a record and checked against the
 * video's length; a failure at either of the last two steps is noted with its line number and
 * reading goes on. Only a file that cannot be opened or is too large ends with an error instead.
 */
#include "EdlReader.h"

#include "EdlTime.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kodiComment = QStringLiteral("##");
// Far above any cut list (some 100 000 lines); a larger file was chosen by mistake, a video
// perhaps, and is not read into memory.
constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

enum Action { Cut = 0, Mute = 1, SceneMarker = 2, CommercialBreak = 3 };

bool isKodiTime(const QString &field)
{
    return field.contains(QLatin1Char(':')) || field.startsWith(QLatin1Char('#'));
}

// An MPlayer comment; a Kodi frame number ("#1234 #1500 0") starts with a hash too.
bool isHashComment(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char('#')) && !(trimmed.size() > 1 && trimmed.at(1).isDigit());
}

} // namespace

EdlReader::EdlReader(double framesPerSecond, qint64 lengthMs)
    : framesPerSecond(framesPerSecond)
    , lengthMs(lengthMs)
{
}

EdlReadResult EdlReader::readFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        EdlReadResult result;
        result.error = tr("Cannot read %1: %2").arg(path, file.errorString());
        return result;
    }
    // Checked before readAll, so an oversized file costs no memory.
    if (file.size() > maxFileBytes) {
        EdlReadResult result;
        result.error = tr("%1 is too large for an EDL file").arg(path);
        return result;
    }
    return read(file.readAll());
}

EdlReadResult EdlReader::read(const QByteArray &content) const
{
    const QStringList lines = splitLines(content);
    EdlReadResult result;
    result.format = detectFormat(lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList words = fields(lines.at(i), result.format);
        if (words.isEmpty())
            continue;
        // Counted over all lines, blank and comment lines included, so the number matches what a
        // text editor shows.
        const int lineNumber = int(i + 1);
        const LineResult line = readLine(words, result.format);
        // Must come before the record is used: a line with a problem has an empty optional.
        if (!line.problem.isEmpty()) {
            result.leftOut.append({ lineNumber, line.problem });
            continue;
        }
        if (const QString problem = checkRecord(*line.record); !problem.isEmpty()) {
            result.leftOut.append({ lineNumber, problem });
            continue;
        }
        // Numbered by the segments kept so far, not by line: if the second of three records is
        // refused, the first and third become "EDL 1" and "EDL 2".
        Segment segment(line.record->start, line.record->end,
                        tr("EDL %1").arg(result.segments.size() + 1));
        segment.muteAudio = line.record->mute;
        result.segments.append(segment);
    }
    return result;
}

// The first line with a Kodi form decides for the whole content; plain lines before it do not
// settle anything.
EdlFormat EdlReader::detectFormat(const QStringList &lines)
{
    for (const QString &line : lines) {
        // Split by the Kodi rules because the MPlayer ones would drop "#1234 #1500 0" as a comment
        // and its frame numbers would go unnoticed.
        const QStringList words = fields(line, EdlFormat::Kodi);
        if (words.isEmpty() || isHashComment(words.first()))
            continue;
        if (words.size() == 2 || std::any_of(words.begin(), words.end(), isKodiTime))
            return EdlFormat::Kodi;
        if (words.size() == 3
            && (words.at(2) == QLatin1String("2") || words.at(2) == QLatin1String("3")))
            return EdlFormat::Kodi;
    }
    return EdlFormat::MPlayer;
}

QStringList EdlReader::splitLines(const QByteArray &content)
{
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF))) // UTF-8 byte-order mark
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// The words of a record line; none for a blank or comment line.
QStringList EdlReader::fields(const QString &line, EdlFormat format)
{
    QString text = line;
    // Keeps what stands before the first "##", so "10 20 0 ## intro" still gives three words.
    if (format == EdlFormat::Kodi)
        text = text.section(kodiComment, 0, 0);
    text = text.trimmed();
    // A hand-written Kodi list comments with '#' too; "#1234" is a frame number.
    const bool comment
        = format == EdlFormat::MPlayer ? text.startsWith(QLatin1Char('#')) : isHashComment(text);
    if (text.isEmpty() || comment)
        return {};
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return text.split(whitespace, Qt::SkipEmptyParts);
}

EdlReader::LineResult EdlReader::readLine(const QStringList &words, EdlFormat format) const
{
    const bool kodi = format == EdlFormat::Kodi;
    if (kodi ? (words.size() < 2 || words.size() > 3) : words.size() != 3)
        return { std::nullopt,
                 kodi ? tr("expected START STOP [ACTION]") : tr("expected START STOP ACTION") };
    const EdlTime::Parsed start = kodi ? EdlTime::fromKodi(words.at(0), framesPerSecond)
                                       : EdlTime::fromSeconds(words.at(0));
    // The start is checked before the end is parsed, so a line with two bad times reports the
    // first.
    if (!start.ms)
        return { std::nullopt, start.problem };
    const EdlTime::Parsed end = kodi ? EdlTime::fromKodi(words.at(1), framesPerSecond)
                                     : EdlTime::fromSeconds(words.at(1));
    if (!end.ms)
        return { std::nullopt, end.problem };

    // A missing action means a cut: "10 20" reads like "10 20 0".
    const QString action = words.size() == 3 ? words.at(2) : QString::number(Cut);
    bool isNumber = false;
    // toInt gives 0 on failure, which equals Cut, so isNumber has to be tested along with the code
    // or a word such as "abc" would pass as a cut.
    const int code = action.toInt(&isNumber);
    const Record record { *start.ms, *end.ms, code == Mute };
    if (isNumber && (code == Cut || code == Mute))
        return { record, {} };
    // The record's mute flag is false here, so a commercial break is skipped like a cut.
    if (kodi && isNumber && code == CommercialBreak)
        return { record, {} };
    if (kodi && isNumber && code == SceneMarker)
        return { std::nullopt, tr("scene marker (action 2), not a segment") };
    return { std::nullopt,
             kodi ? tr("unknown action \"%1\" (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 "
                       "commercial break)")
                        .arg(action)
                  : tr("unknown action \"%1\" (MPlayer knows 0 skip and 1 mute)").arg(action) };
}

QString EdlReader::checkRecord(const Record &record) const
{
    // Equal times are refused too, so a record that is kept lasts at least 1 ms.
    if (record.start >= record.end)
        return tr("starts at %1 s, not before its end at %2 s")
            .arg(EdlTime::toSeconds(record.start), EdlTime::toSeconds(record.end));
    // A record ending exactly at the video's end is kept; a length of 0 turns this check off.
    if (lengthMs > 0 && record.end > lengthMs)
        return tr("ends at %1 s, after the video's end at %2 s")
            .arg(EdlTime::toSeconds(record.end), EdlTime::toSeconds(lengthMs));
    return {};
}
