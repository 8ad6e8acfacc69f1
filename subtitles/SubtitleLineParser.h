#pragma once

#include "SubtitleCue.h"
#include "SubtitleProblem.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Reads a subtitle format a line at a time and hands each cue on as soon as it is complete, so
// that a file is never held whole: what a parser keeps is the cue being read and the problems.
class SubtitleLineParser
{
public:
    using CueHandler = std::function<void(SubtitleCue &&)>;

    explicit SubtitleLineParser(CueHandler onCue);
    virtual ~SubtitleLineParser();
    SubtitleLineParser(const SubtitleLineParser &) = delete;
    SubtitleLineParser &operator=(const SubtitleLineParser &) = delete;

    // The parser the extension of the name calls for; none for another extension.
    static std::unique_ptr<SubtitleLineParser> forFile(const QString &fileName, CueHandler onCue);

    // The file's next line, without its line end.
    void addLine(const QString &line);
    // After the last line.
    virtual void finish() { }
    const QList<SubtitleProblem> &problems() const { return found; }

protected:
    virtual void readLine(const QString &line, int lineNumber) = 0;
    void addCue(SubtitleCue &&cue) { onCue(std::move(cue)); }
    void addProblem(int lineNumber, const QString &reason) { found.append({ lineNumber, reason }); }

private:
    CueHandler onCue;
    QList<SubtitleProblem> found;
    int lineCount = 0;
};
