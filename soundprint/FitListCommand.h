#pragma once

#include <QString>

class QTextStream;

// `korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO --output OUT`: fits a skip list
// made on another copy of a film to VIDEO without a window, prints one line a segment and a
// summary, and writes the fitted list to OUT only when the fit is confident.
class FitListCommand final
{
public:
    enum ExitCode { Confident = 0, LowConfidence = 1, Failed = 2 };

    FitListCommand(const QString &listPath, const QString &originalVideo, const QString &video,
                   const QString &outputPath);

    ExitCode run(QTextStream &out, QTextStream &err) const;

private:
    QString listPath;
    QString originalVideo;
    QString video;
    QString outputPath;
};
