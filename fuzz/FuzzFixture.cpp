#include "FuzzFixture.h"

#include "SegmentStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Fixed bytes: the seeds carry this video's size and checksum, so that loads get past matching.
const QByteArray videoBytes = QByteArrayLiteral("korvalen fuzz video");

QTemporaryDir &folder()
{
    // In memory where the machine has it: the input is written to a file on every run.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                 ? QStringLiteral("/dev/shm/korvalen-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/korvalen-fuzz-XXXXXX"));
    return dir;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

namespace FuzzFixture {

void setUp()
{
    qInstallMessageHandler(quiet);
    if (!folder().isValid())
        std::abort();
    writeFile(videoPath(), videoBytes);
}

QString videoPath()
{
    return folder().filePath(QStringLiteral("film.mkv"));
}

QString skipListPath()
{
    return folder().filePath(SegmentStorage::getSkipListFileName(videoPath()));
}

QString noLibrary()
{
    return folder().filePath(QStringLiteral("film.mkv/lists"));
}

QString importPath()
{
    return folder().filePath(QStringLiteral("shared.json"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace FuzzFixture
