// The kill test's helper (tests/kill/kill-save.sh): writes a video and its skip list of 20 000
// segments labelled "old", saves one labelled "new" over it (the save the script kills), and
// tells which whole list the file holds afterwards.
#include "SegmentStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

constexpr int segmentCount = 20000;

QString videoIn(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("film.mkv"));
}

// The test's own list library, never the user's.
QString libraryIn(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("library"));
}

QList<Segment> segments(const QString &label)
{
    QList<Segment> list;
    list.reserve(segmentCount);
    for (int i = 0; i < segmentCount; ++i)
        list.append(Segment(qint64(i) * 10000, qint64(i) * 10000 + 5000, label));
    return list;
}

// "old" or "new" for a whole list of one kind, anything else for a broken file.
QString labelOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("damaged: ") + error.errorString();
    const QJsonArray array = document.object().value(QStringLiteral("segments")).toArray();
    if (array.size() != segmentCount)
        return QStringLiteral("incomplete: %1 segments").arg(array.size());
    const QString label = array.first().toObject().value(QStringLiteral("label")).toString();
    for (const QJsonValue &value : array) {
        if (value.toObject().value(QStringLiteral("label")).toString() != label)
            return QStringLiteral("mixed");
    }
    return label;
}

// The list beside the video, and its copy in the library, each whole.
QString check(const QString &dir)
{
    SegmentStorage storage(libraryIn(dir), nullptr);
    const QString beside = labelOf(storage.getSkipListPath(videoIn(dir)));
    const QString kept = labelOf(storage.libraryListPath(videoIn(dir)));
    if (kept != QLatin1String("old") && kept != QLatin1String("new"))
        return QStringLiteral("library: ") + kept;
    if (storage.loadSegments(videoIn(dir)).size() != segmentCount)
        return QStringLiteral("not loadable");
    return beside;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s prepare|save|check DIR\n", argv[0]);
        return 2;
    }
    const QString mode = arguments.at(1);
    const QString dir = arguments.at(2);
    SegmentStorage storage(libraryIn(dir), nullptr);
    if (mode == QLatin1String("prepare")) {
        QFile video(videoIn(dir));
        if (!video.open(QIODevice::WriteOnly) || video.write("kill test video") < 0)
            return 1;
        video.close();
        return storage.saveSegments(videoIn(dir), segments(QStringLiteral("old"))) ? 0 : 1;
    }
    if (mode == QLatin1String("save")) {
        // The script times its kill from "ready": the save itself, not the start-up before it.
        const QList<Segment> list = segments(QStringLiteral("new"));
        std::printf("ready\n");
        std::fflush(stdout);
        QElapsedTimer timer;
        timer.start();
        const bool saved = storage.saveSegments(videoIn(dir), list);
        std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed() / 1000));
        return saved ? 0 : 1;
    }
    if (mode == QLatin1String("check")) {
        std::printf("%s\n", qPrintable(check(dir)));
        return 0;
    }
    return 2;
}
