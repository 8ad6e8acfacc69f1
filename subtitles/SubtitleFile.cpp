#include "SubtitleFile.h"

#include "LineSplitter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What is read at a time, and how often the cancel flag is looked at.
constexpr qint64 pieceBytes = 256 * 1024;
// Far above any real cue; a longer line would be held whole, so it is not read.
constexpr qsizetype maximumLineCharacters = 32 * 1024 * 1024;

} // namespace

const QStringList &SubtitleFile::extensions()
{
    static const QStringList list { QStringLiteral("srt"), QStringLiteral("ass"),
                                    QStringLiteral("ssa"), QStringLiteral("vtt") };
    return list;
}

QStringList SubtitleFile::filesBeside(const QString &videoPath)
{
    const QFileInfo video(videoPath);
    QStringList found;
    // Compared by hand, not by wildcard, so that brackets or stars in the name are plain text.
    const QFileInfoList entries = video.dir().entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Only the last suffix is cut off, so "trip.one.srt" belongs to "trip.one.mp4", while
        // "trip.one.en.srt" does not.
        if (entry.completeBaseName() == video.completeBaseName()
            && extensions().contains(entry.suffix().toLower()))
            found << entry.absoluteFilePath();
    }
    return found;
}

SubtitleFile SubtitleFile::read(const QString &path, const SubtitleLineParser::CueHandler &onCue,
                                const std::atomic_bool &cancel, std::atomic_int &percent)
{
    SubtitleFile file;
    const auto fail = [&file](const QString &reason) {
        file.problems.append({ 0, reason });
        return file;
    };
    const std::unique_ptr<SubtitleLineParser> parser = SubtitleLineParser::forFile(path, onCue);
    if (!parser)
        return fail(
            QCoreApplication::translate("SubtitleFile", "not a subtitle format that can be read"));
    // A FIFO or a device would block the reader for good, or never end.
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("not a regular file"));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    // Both readings count toward the percentage; the first is the quicker.
    const qint64 total = std::max<qint64>(1, 2 * source.size());
    qint64 done = 0;

    const QByteArray head = source.peek(SubtitleDecoder::headBytes);
    SubtitleDecoder decoder(head);
    while (!cancel && !source.atEnd()) {
        const QByteArray piece = source.read(pieceBytes);
        decoder.check(piece);
        done += piece.size();
        percent = int(done * 100 / total);
    }
    file.encoding = decoder.encoding();
    if (cancel)
        return file;
    if (file.encoding == SubtitleDecoder::Encoding::Unreadable)
        return fail(QStringLiteral("not text in UTF-8, UTF-16, UTF-32 or Latin-1"));

    source.seek(decoder.markSize());
    QStringDecoder text = decoder.textDecoder();
    LineSplitter lines([&parser](const QString &line) { parser->addLine(line); });
    while (!cancel && !source.atEnd()) {
        const QByteArray piece = source.read(pieceBytes);
        lines.add(QString(text.decode(piece)));
        if (lines.pendingSize() > maximumLineCharacters)
            return fail(QCoreApplication::translate("SubtitleFile",
                                                    "a line is too long for a subtitle file"));
        done += piece.size();
        percent = int(std::min<qint64>(100, done * 100 / total));
    }
    if (cancel)
        return file;
    lines.finish();
    parser->finish();
    file.problems = parser->problems();
    file.readable = true;
    return file;
}

SubtitleParse SubtitleFile::parse(const QString &text, const QString &fileName)
{
    SubtitleParse parsed;
    const std::unique_ptr<SubtitleLineParser> parser = SubtitleLineParser::forFile(
        fileName, [&parsed](SubtitleCue &&cue) { parsed.cues.append(std::move(cue)); });
    if (!parser)
        return parsed;
    LineSplitter lines([&parser](const QString &line) { parser->addLine(line); });
    lines.add(text);
    lines.finish();
    parser->finish();
    parsed.problems = parser->problems();
    return parsed;
}
