/*
 * Chooses a parser by file extension and numbers the lines given to it. A line passes from addLine
 * to the subclass's readLine, and the handler given at construction receives the cues.
 */
#include "SubtitleLineParser.h"

#include "AssParser.h"
#include "SrtParser.h"
#include "VttParser.h"

#include <QFileInfo>

SubtitleLineParser::SubtitleLineParser(CueHandler onCue)
    : onCue(std::move(onCue))
{
}

SubtitleLineParser::~SubtitleLineParser() = default;

std::unique_ptr<SubtitleLineParser> SubtitleLineParser::forFile(const QString &fileName,
                                                                CueHandler onCue)
{
    // The part after the last dot, in lower case: "Film.EN.SRT" gives "srt".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("srt"))
        return std::make_unique<SrtParser>(std::move(onCue));
    if (suffix == QLatin1String("vtt"))
        return std::make_unique<VttParser>(std::move(onCue));
    if (suffix == QLatin1String("ass") || suffix == QLatin1String("ssa"))
        return std::make_unique<AssParser>(std::move(onCue));
    return nullptr;
}

void SubtitleLineParser::addLine(const QString &line)
{
    // Counted before the call, so the first line is number 1.
    ++lineCount;
    readLine(line, lineCount);
}
