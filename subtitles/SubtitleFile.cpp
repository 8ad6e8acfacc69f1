#include "SubtitleFile.h"

#include <QCoreApplication>

#include "AssParser.h"
#include "SrtParser.h"
#include "VttParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Far above any real subtitle file; a larger file is not read into memory.
constexpr qint64 maximumFileSize = 32 * 1024 * 1024;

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
        if (entry.completeBaseName() == video.completeBaseName()
            && extensions().contains(entry.suffix().toLower()))
            found << entry.absoluteFilePath();
    }
    return found;
}

SubtitleFile SubtitleFile::read(const QString &path)
{
    SubtitleFile file;
    QFile source(path);
    if (!extensions().contains(QFileInfo(path).suffix().toLower())) {
        file.parsed.problems.append(
            { 0,
              QCoreApplication::translate("SubtitleFile",
                                          "not a subtitle format that can be read") });
        return file;
    }
    // A FIFO or a device would block the reader for good, or never end.
    if (!QFileInfo(path).isFile()) {
        file.parsed.problems.append({ 0, QStringLiteral("not a regular file") });
        return file;
    }
    if (source.size() > maximumFileSize) {
        file.parsed.problems.append(
            { 0, QCoreApplication::translate("SubtitleFile", "the file is too large") });
        return file;
    }
    if (!source.open(QIODevice::ReadOnly)) {
        file.parsed.problems.append({ 0, source.errorString() });
        return file;
    }
    const QString text = SubtitleDecoder::decode(source.readAll(), &file.encoding);
    if (file.encoding == SubtitleDecoder::Encoding::Unreadable) {
        file.parsed.problems.append(
            { 0, QStringLiteral("not text in UTF-8, UTF-16, UTF-32 or Latin-1") });
        return file;
    }
    file.parsed = parse(text, path);
    file.readable = true;
    return file;
}

SubtitleParse SubtitleFile::parse(const QString &text, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("srt"))
        return SrtParser::parse(text);
    if (suffix == QLatin1String("vtt"))
        return VttParser::parse(text);
    if (suffix == QLatin1String("ass") || suffix == QLatin1String("ssa"))
        return AssParser::parse(text);
    return {};
}
