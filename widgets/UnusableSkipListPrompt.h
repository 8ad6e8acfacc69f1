#pragma once

#include "SegmentStorage.h"

#include <QString>

class QWidget;

// Asks the parent what to do with a skip list beside a video that could not be used, before the
// video starts. Nothing is changed on disk by asking.
namespace UnusableSkipListPrompt {

enum class Choice {
    PlayUnfiltered, // the file stays untouched; the video plays without it
    SetAside, // the file is renamed, a new list can start
    UseAnyway, // a list made for another file is used for this one
    FitToCopy, // a list made for another copy is fitted to this one by the sound
};

// Why, in a few words for the top bar ("damaged").
QString shortReason(SegmentStorage::LoadResult result);

// "Use It Anyway" and "Fit to This Copy…" are offered only for a list made for another file.
// inLibrary: the list is the video's copy in the list library, not the file beside it.
Choice ask(QWidget *parent, const QString &skipListPath, SegmentStorage::LoadResult result,
           bool inLibrary = false);

} // namespace UnusableSkipListPrompt
