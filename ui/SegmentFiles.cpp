#include "SegmentFiles.h"

#include "EdlReadResult.h"
#include "EdlReader.h"
#include "EdlWriter.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// No more lines than this are listed in a message box; the count says how many there were.
constexpr int maxListedLines = 10;

const QString edlSuffix = QStringLiteral("edl");
// Skip lists exported by hand may carry any name before ".json".
const QString skipListPattern = QStringLiteral("*.json");

QString tr(const char *text)
{
    return QCoreApplication::translate("SegmentFiles", text);
}

QString skipLists()
{
    return tr("Skip lists (%1)").arg(skipListPattern);
}

QString mplayerEdl()
{
    return tr("MPlayer EDL (*.edl)");
}

QString kodiEdl()
{
    return tr("Kodi EDL (*.edl)");
}

} // namespace

namespace SegmentFiles {

QString forImport()
{
    return QStringList { skipLists(), mplayerEdl(), kodiEdl(), allSupported() }.join(
        QStringLiteral(";;"));
}

QString forExport()
{
    return QStringList { skipLists(), mplayerEdl(), kodiEdl() }.join(QStringLiteral(";;"));
}

QString allSupported()
{
    return tr("All supported (%1 *.edl)").arg(skipListPattern);
}

bool isEdl(const QString &path)
{
    return QFileInfo(path).suffix().compare(edlSuffix, Qt::CaseInsensitive) == 0;
}

std::optional<EdlFormat> exportFormat(const QString &path, const QString &selectedFilter)
{
    if (selectedFilter == kodiEdl())
        return EdlFormat::Kodi;
    if (selectedFilter == mplayerEdl() || isEdl(path))
        return EdlFormat::MPlayer;
    return std::nullopt;
}

bool writeEdl(const QString &path, const QList<Segment> &segments, EdlFormat format, QString &note)
{
    const QString named
        = QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + edlSuffix : path;
    const EdlWriteResult written = EdlWriter::writeFile(named, segments, format);
    if (!written.ok()) {
        qCWarning(lcStorage).noquote() << written.error;
        return false;
    }
    note = written.disabledLeftOut > 0
        ? tr("%1 disabled segment(s) left out").arg(written.disabledLeftOut)
        : QString();
    return true;
}

bool readEdl(const QString &path, double framesPerSecond, qint64 lengthMs, QList<Segment> &segments,
             QString &note)
{
    const EdlReadResult result = EdlReader(framesPerSecond, lengthMs).readFile(path);
    if (!result.ok()) {
        qCWarning(lcStorage).noquote() << result.error;
        return false;
    }
    segments = result.segments;
    note = leftOutNote(result);
    return true;
}

QString leftOutNote(const EdlReadResult &result)
{
    if (result.leftOut.isEmpty())
        return {};
    QString note = tr("%1 line(s) not imported:\n%2")
                       .arg(result.leftOut.size())
                       .arg(result.leftOutText(maxListedLines));
    if (result.leftOut.size() > maxListedLines)
        note += QStringLiteral("\n…");
    return note;
}

} // namespace SegmentFiles
