#pragma once

#include <QString>
#include <QStringList>

// What the player was started with: `korvalen-player [options] [FILE|FOLDER|URL...]`. Read
// before the application exists, so that --help and --version work without a display.
class CommandLine final
{
public:
    CommandLine(int argc, char *argv[]);

    // --help, --version or a wrong option: the text is printed and the program ends with this.
    bool shouldExit() const { return exitNow; }
    int exitCode() const { return code; }

    // The videos and folders given, as absolute paths (local URLs become paths), in order.
    QStringList paths() const { return givenPaths; }

    // A path or URL as another process gave it, made independent of its working folder.
    static QString absolutePath(const QString &argument);

private:
    // --fit-list: fits a list to a video without a window; the exit code.
    static int runFitList(const QString &list, const QString &original, const QStringList &videos,
                          const QString &output);

    QStringList givenPaths;
    bool exitNow = false;
    int code = 0;
};
