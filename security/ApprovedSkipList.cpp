/*
 * Decides which segments apply to a video by weighing the guard's approved copy against the file
 * beside the video. The video's fingerprint is the key under which the guard is asked and offered
 * lists. find starts from the approved copy and lets the file beside it take over only if it
 * compares the same or approveWritten gets it approved.
 */
#include "ApprovedSkipList.h"

#include "ApprovalRule.h"
#include "FamilyProtection.h"
#include "RegularFileRead.h"
#include "SkipListReader.h"
#include "VideoFingerprint.h"

#include <QJsonDocument>

ApprovedSkipList::ApprovedSkipList(FamilyProtection &protection, SegmentStorage &storage)
    : protection(protection)
    , storage(storage)
{
}

QString ApprovedSkipList::keyOf(const QString &videoPath) const
{
    const VideoFingerprint fingerprint = VideoFingerprint::ofFile(videoPath);
    return fingerprint.isValid() ? fingerprint.key() : QString();
}

ApprovedSkipList::Found ApprovedSkipList::find(const QString &videoPath)
{
    Found found;
    found.beside = storage.loadSegments(videoPath, found.besideSegments);
    const bool besideExists = storage.skipListExists(videoPath);
    const QString key = keyOf(videoPath);
    // Without a fingerprint the guard cannot be asked; the caller still gets what was read beside
    // the video.
    if (key.isEmpty())
        return found;
    const QByteArray approved = protection.approvedList(key);
    const bool besideUsable = besideExists && found.beside == SegmentStorage::LoadResult::Loaded;
    // Also empty when the guard did not answer. The proposal below then fails too, and the result
    // stays not approved.
    if (approved.isEmpty()) {
        // A list beside a video the guard does not know yet counts only once approved.
        if (besideUsable && approveWritten(videoPath)) {
            found.approved = true;
            found.segments = found.besideSegments;
        }
        return found;
    }
    found.approved = true;
    found.segments
        = SegmentStorage::readSegments(QJsonDocument::fromJson(approved).object()).usable;
    // An equal list needs no proposal to the guard.
    if (besideUsable
        && ApprovalRule::compare(found.segments, found.besideSegments)
            == ApprovalRule::Change::Same) {
        found.segments = found.besideSegments;
        return found;
    }
    // Edited beside the video: in force if it filters at least as much.
    if (besideUsable && approveWritten(videoPath)) {
        found.segments = found.besideSegments;
        return found;
    }
    found.besideDiffers = true;
    return found;
}

bool ApprovedSkipList::approveWritten(const QString &videoPath)
{
    const QString key = keyOf(videoPath);
    // The file's own bytes are offered, not the parsed segments, and only up to the size limit.
    const RegularFileRead::Result written = RegularFileRead::read(
        storage.getSkipListPath(videoPath), SkipListReader::maxWholeDocumentBytes);
    if (key.isEmpty() || written.outcome != RegularFileRead::Outcome::Read)
        return false;
    // A missing password, an invalid document and an absent guard all count as not approved.
    return protection.propose(key, written.data) == GuardClient::Proposal::Approved;
}
