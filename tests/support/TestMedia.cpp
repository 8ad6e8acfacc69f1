/*
 * Finds the generated media in the folder named by an environment variable, copies it for tests
 * that write beside it, and runs ffmpeg. A missing file or a failed copy ends the whole test
 * program through qFatal, so callers have no result to check; makeWithFfmpeg reports failure by
 * returning false.
 */
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace TestMedia {

QString path(const QString &fileName)
{
    const QString dir = qEnvironmentVariable("KORVALEN_TEST_MEDIA");
    const QString file = QDir(dir).filePath(fileName);
    // An empty variable is tested by itself, since QDir("") is the current directory and might
    // hold a file of that name.
    if (dir.isEmpty() || !QFileInfo::exists(file))
        qFatal("Test media %s missing: run the tests through ctest", qPrintable(file));
    return file;
}

QString copyTo(const QString &fileName, const QString &dir, const QString &newName)
{
    const QString target = QDir(dir).filePath(newName.isEmpty() ? fileName : newName);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(path(fileName), target))
        qFatal("Cannot copy %s to %s", qPrintable(fileName), qPrintable(target));
    return target;
}

bool makeWithFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                               QStringLiteral("error"), QStringLiteral("-y") }
                     + arguments);
    // Also false when ffmpeg could not be started or ran longer than a minute.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

} // namespace TestMedia
