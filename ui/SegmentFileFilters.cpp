/*
 * Builds the filter strings for the import and export file dialogs, works out the EDL format from
 * the filter the user picked, and words the notes about what was left out. The helpers in the
 * unnamed namespace supply each filter text both when a list is built and when the chosen filter
 * is compared, so the two match. Nothing here opens a file: paths are judged by their suffix
 * alone.
 */
#include "SegmentFileFilters.h"

#include "EdlReadResult.h"
#include "EdlWriteResult.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// No more lines than this are listed in a message box; the count says how many there were.
constexpr int maxListedLines = 10;

const QString edlSuffix = QStringLiteral("edl");

QString tr(const char *text)
{
    return QCoreApplication::translate("SegmentFileFilters", text);
}

QString skipLists(const QString &pattern)
{
    return tr("Skip lists (%1)").arg(pattern);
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

namespace SegmentFileFilters {

QString forImport(const QString &skipListPattern)
{
    // Qt's file dialogs split the list at ";;".
    return QStringList { skipLists(skipListPattern), mplayerEdl(), kodiEdl(),
                         allSupported(skipListPattern) }
        .join(QStringLiteral(";;"));
}

QString forExport(const QString &skipListPattern)
{
    return QStringList { skipLists(skipListPattern), mplayerEdl(), kodiEdl() }.join(
        QStringLiteral(";;"));
}

QString allSupported(const QString &skipListPattern)
{
    return tr("All supported (%1 *.edl)").arg(skipListPattern);
}

bool isEdl(const QString &path)
{
    return QFileInfo(path).suffix().compare(edlSuffix, Qt::CaseInsensitive) == 0;
}

std::optional<EdlFormat> exportFormat(const QString &path, const QString &selectedFilter)
{
    // Kodi's filter is tested first: both EDL filters share the suffix, so the name "a.edl" alone
    // cannot tell them apart.
    if (selectedFilter == kodiEdl())
        return EdlFormat::Kodi;
    if (selectedFilter == mplayerEdl() || isEdl(path))
        return EdlFormat::MPlayer;
    return std::nullopt;
}

QString withEdlSuffix(const QString &path)
{
    // "night" becomes "night.edl", while "night.txt" keeps its name.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + edlSuffix : path;
}

QString leftOutNote(const EdlReadResult &result)
{
    if (result.leftOut.isEmpty())
        return {};
    // With 12 lines left out the count says 12, at most ten are listed and an ellipsis follows.
    QString note = tr("%1 line(s) not imported:\n%2")
                       .arg(result.leftOut.size())
                       .arg(result.leftOutText(maxListedLines));
    if (result.leftOut.size() > maxListedLines)
        note += QStringLiteral("\n…");
    return note;
}

QString exportNote(const EdlWriteResult &result)
{
    return result.disabledLeftOut > 0
        ? tr("%1 disabled segment(s) left out").arg(result.disabledLeftOut)
        : QString();
}

} // namespace SegmentFileFilters
