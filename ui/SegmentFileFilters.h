#pragma once

#include "EdlFormat.h"

#include <QString>

#include <optional>

struct EdlReadResult;
struct EdlWriteResult;

// The file types import and export offer, skip lists beside the two EDL formats, and what the
// parent is told about an EDL's lines and segments left out.
namespace SegmentFileFilters {

// skipListPattern: the name pattern of skip lists where the caller looks ("*.json").
QString forImport(const QString &skipListPattern);
QString forExport(const QString &skipListPattern);
// The filter a dialog starts on: for import, all supported files.
QString allSupported(const QString &skipListPattern);

bool isEdl(const QString &path);
// The EDL format to export to, from the filter chosen, or for an ".edl" name under another
// filter MPlayer's (Kodi reads it too); none for a skip list.
std::optional<EdlFormat> exportFormat(const QString &path, const QString &selectedFilter);
// The path with ".edl" added where an EDL filter was chosen and the name has no suffix.
QString withEdlSuffix(const QString &path);

// "3 line(s) not imported:" and each line with its reason; empty when every line came in.
QString leftOutNote(const EdlReadResult &result);
// "2 disabled segment(s) left out"; empty when none was.
QString exportNote(const EdlWriteResult &result);

} // namespace SegmentFileFilters
