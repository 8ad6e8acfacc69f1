// Writes the seed corpus: skip lists as the program writes them, for the fuzz fixture's video
// (so that loads match it) and as exports.
#include "FuzzFixture.h"
#include "SegmentStorage.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Segment i starts at i * 10000 and lasts 4000 + i, so i = 2 runs from 20000 to 24002 and no two
// overlap. The flags turn with periods of two, three and four, so six segments hold both values of
// each flag.
QList<Segment> sample(int count, bool duplicates)
{
    QList<Segment> segments;
    for (int i = 0; i < count; ++i) {
        Segment segment(qint64(i) * 10000, qint64(i) * 10000 + 4000 + i,
                        QStringLiteral("Scene %1").arg(i));
        segment.muteAudio = i % 2 == 1;
        segment.enabled = i % 3 != 2;
        segment.locked = i % 4 == 3;
        // The three segments of "duplicates" all end up with the first one's identifier, the case
        // a load has to sort out.
        if (duplicates && i > 0)
            segment.id = segments.first().id;
        segments.append(segment);
    }
    return segments;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    FuzzFixture::setUp();
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(corpus.path());
    SegmentStorage storage(FuzzFixture::noLibrary(), nullptr);
    // Each huge segment fits a qint64, but the two lengths added up, 18'000'000'000'000'000'000,
    // do not.
    const struct
    {
        const char *name;
        QList<Segment> segments;
    } seeds[] = {
        { "empty", {} },
        { "one", sample(1, false) },
        { "several", sample(6, false) },
        { "duplicates", sample(3, true) },
        { "huge-times",
          { Segment(0, 9'000'000'000'000'000'000, QStringLiteral("A")),
            Segment(0, 9'000'000'000'000'000'000, QStringLiteral("B")) } },
    };
    // Each save replaces the fixture's one skip list, so it has to be copied into the corpus
    // before the next turn of the loop.
    for (const auto &seed : seeds) {
        if (!storage.saveSegments(FuzzFixture::videoPath(), seed.segments))
            return 1;
        FuzzFixture::writeFile(corpus.filePath(QString::fromLatin1(seed.name) + ".json"),
                               readFile(FuzzFixture::skipListPath()));
    }
    return 0;
}
