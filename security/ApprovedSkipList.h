#pragma once

#include "Segment.h"
#include "SegmentStorage.h"

#include <QList>
#include <QString>

class FamilyProtection;

// Under family protection, the skip list in force for a video: the copy the guard approved, found
// by the video's fingerprint whatever became of the file beside it (deleted, edited, damaged,
// unreadable, the video copied or renamed). A file beside it that filters more is approved on the
// way, as marking elsewhere would be.
class ApprovedSkipList final
{
public:
    ApprovedSkipList(FamilyProtection &protection, SegmentStorage &storage);

    struct Found
    {
        bool approved = false; // false: the guard has no list for this video
        QList<Segment> segments; // the approved ones, when approved
        // The file beside the video is not the approved copy.
        bool besideDiffers = false;
        // How the file beside the video read.
        SegmentStorage::LoadResult beside = SegmentStorage::LoadResult::Loaded;
        QList<Segment> besideSegments;
    };
    Found find(const QString &videoPath);

    // Offers what the player wrote beside the video to the guard (with the admin token while one
    // is held); false when the guard did not approve it.
    bool approveWritten(const QString &videoPath);

private:
    QString keyOf(const QString &videoPath) const;

    FamilyProtection &protection;
    SegmentStorage &storage;
};
