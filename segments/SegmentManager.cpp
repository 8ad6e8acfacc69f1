/*
 * Keeps a list of segments ordered by start time, changes it through undoable commands, and
 * answers what applies at a given playback time. The public editing calls check their input and
 * hand a command to the CommandManager; the methods ending in Internal change the list directly
 * and emit the signals. setSegments() bypasses the commands and clears the undo history. Each
 * change of the list must keep it sorted, because merging and inserting rely on that, and must set
 * appliedStale, because appliedSegments() serves a cached result until then. Time queries share
 * firstContaining(), which adds the general switch and the viewer profile to the test for the
 * kind.
 */
#include "SegmentManager.h"

#include "AddSegmentCommand.h"
#include "BatchAddCommand.h"
#include "BatchDeleteCommand.h"
#include "ClearAllSegmentsCommand.h"
#include "CommandManager.h"
#include "RemoveSegmentCommand.h"
#include "ReplaceSegmentsCommand.h"
#include "SegmentScan.h"
#include "UpdateSegmentCommand.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

namespace {

// The tests from here on are passed to firstContaining() as plain function pointers, so they can
// capture nothing; the enabled flag and the profile are checked there.
bool anySegment(const Segment &)
{
    return true;
}

bool isMuteSegment(const Segment &segment)
{
    return segment.muteAudio;
}

bool isSkipSegment(const Segment &segment)
{
    return segment.isSkip();
}

bool isBlankSegment(const Segment &segment)
{
    return segment.blank;
}

} // namespace

SegmentManager::SegmentManager(QObject *parent)
    : QObject(parent)
    , commandManager(new CommandManager(this))
{
    // Both notices feed one signal, so a listener has to ask canUndo() and canRedo() to learn
    // which one changed.
    connect(commandManager, &CommandManager::canUndoChanged, this,
            &SegmentManager::undoRedoStateChanged);
    connect(commandManager, &CommandManager::canRedoChanged, this,
            &SegmentManager::undoRedoStateChanged);
}

SegmentManager::~SegmentManager() = default;

void SegmentManager::addSegment(const Segment &segment)
{
    // An invalid segment is dropped without a signal and without leaving an undo step.
    if (!segment.isValid())
        return;
    commandManager->executeCommand(std::make_unique<AddSegmentCommand>(this, segment));
}

void SegmentManager::batchAddSegments(const QList<Segment> &segments)
{
    QList<Segment> valid;
    std::copy_if(segments.cbegin(), segments.cend(), std::back_inserter(valid),
                 [](const Segment &segment) { return segment.isValid(); });
    // With nothing valid left, stopping here avoids an undo step that would change nothing.
    if (valid.isEmpty())
        return;
    commandManager->executeCommand(std::make_unique<BatchAddCommand>(this, valid));
}

void SegmentManager::replaceSegments(const QList<Segment> &segments, const QString &description)
{
    QList<Segment> valid;
    std::copy_if(segments.cbegin(), segments.cend(), std::back_inserter(valid),
                 [](const Segment &segment) { return segment.isValid(); });
    // Unlike the batch add, this goes ahead with an empty list, since replacing everything by
    // nothing is still a change. The command receives the present list as well as the new one.
    commandManager->executeCommand(
        std::make_unique<ReplaceSegmentsCommand>(this, segmentList, valid, description));
}

void SegmentManager::updateSegment(const QString &id, const Segment &segment)
{
    // The pointer leads into segmentList and is good only until the list changes, so the current
    // contents are handed over before the command runs.
    const Segment *current = findSegmentById(id);
    if (!current)
        return;
    commandManager->executeCommand(std::make_unique<UpdateSegmentCommand>(this, *current, segment));
}

void SegmentManager::removeSegment(const QString &id)
{
    const Segment *current = findSegmentById(id);
    if (!current)
        return;
    commandManager->executeCommand(std::make_unique<RemoveSegmentCommand>(this, *current));
}

void SegmentManager::batchRemoveSegments(const QList<Segment> &segments)
{
    if (segments.isEmpty())
        return;
    commandManager->executeCommand(std::make_unique<BatchDeleteCommand>(this, segments));
}

void SegmentManager::clearAllSegments()
{
    // Clearing an empty list would only add an undo step without effect.
    if (segmentList.isEmpty())
        return;
    commandManager->executeCommand(std::make_unique<ClearAllSegmentsCommand>(this, segmentList));
}

int SegmentManager::disabledSegmentCount() const
{
    // Counts the segment's own flag alone; segments held back by the viewer profile are not
    // included.
    return int(std::count_if(segmentList.cbegin(), segmentList.cend(),
                             [](const Segment &segment) { return !segment.enabled; }));
}

void SegmentManager::setSegments(const QList<Segment> &segments)
{
    // A list as the player writes it is valid and in order: it is shared as it is, not copied.
    const auto valid = [](const Segment &segment) {
        return segment.isValid();
    };
    if (std::all_of(segments.cbegin(), segments.cend(), valid)) {
        segmentList = segments;
    } else {
        segmentList.clear();
        segmentList.reserve(segments.size());
        std::copy_if(segments.cbegin(), segments.cend(), std::back_inserter(segmentList), valid);
    }
    // The check reads through const iterators, so a list shared with the caller is not copied
    // unless it really needs sorting. The stable sort leaves segments with equal starts in the
    // order given.
    if (!std::is_sorted(segmentList.cbegin(), segmentList.cend()))
        std::stable_sort(segmentList.begin(), segmentList.end());
    appliedStale = true;
    // Steps recorded for the previous list would not fit the new one.
    clearUndoHistory();
    emit segmentsChanged();
}

QList<Segment> SegmentManager::importSegments(const QList<Segment> &incoming)
{
    // Importing a file twice would give two segments one identifier, and every change made by
    // identifier would then hit whichever comes first.
    QSet<QString> ids;
    // Starts with the identifiers already in the list and grows with each accepted segment, so
    // repeats within the incoming list are caught too.
    for (const Segment &segment : std::as_const(segmentList))
        ids.insert(segment.id);
    QList<Segment> added;
    added.reserve(incoming.size());
    // Taken by value, because the identifier may be replaced on the copy.
    for (Segment segment : incoming) {
        if (!segment.isValid())
            continue;
        // If two incoming segments both carry an identifier A that the list lacks, the first keeps
        // A and the second gets a new one.
        if (ids.contains(segment.id))
            segment.id = QUuid::createUuid().toString();
        ids.insert(segment.id);
        added.append(segment);
    }
    if (!added.isEmpty())
        commandManager->executeCommand(std::make_unique<BatchAddCommand>(this, added));
    // Holds the segments with their final identifiers, so the caller can find them in the list
    // even where one was replaced.
    return added;
}

void SegmentManager::addSegmentInternal(const Segment &segment)
{
    // The list is complete before the signals go out, so a slot reading it already sees the new
    // segment.
    insertSorted(segment);
    emit segmentAdded(segment);
    emit segmentsChanged();
}

void SegmentManager::addSegmentsInternal(const QList<Segment> &segments)
{
    if (segments.isEmpty())
        return;
    // Sorted apart and merged behind equal starts: the order one insertion after another gives.
    QList<Segment> arriving = segments;
    std::stable_sort(arriving.begin(), arriving.end());
    // Remembered as an index, because append() may reallocate and leave iterators invalid.
    const qsizetype before = segmentList.size();
    segmentList.append(arriving);
    // Both halves must already be sorted. On equal starts the merge takes the existing segment
    // first: starts 10 and 30 joined by 20 and 30 give 10, 20, 30, 30, with the new 30 last.
    std::inplace_merge(segmentList.begin(), segmentList.begin() + before, segmentList.end());
    appliedStale = true;
    // The signals follow the caller's order, not the sorted one.
    for (const Segment &segment : segments)
        emit segmentAdded(segment);
    emit segmentsChanged();
}

void SegmentManager::updateSegmentInternal(const QString &id, const Segment &segment)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // Taking the segment out and inserting the new contents keeps the order without a sort.
    segmentList.removeAt(index);
    // Also marks the applied list stale. A segment whose start is unchanged moves behind the
    // others with that same start.
    insertSorted(segment);
    emit segmentUpdated(segment);
    emit segmentsChanged();
}

void SegmentManager::removeSegmentInternal(const QString &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // Taking one element out leaves the rest in order, so no sort is needed.
    segmentList.removeAt(index);
    appliedStale = true;
    emit segmentRemoved(id);
    emit segmentsChanged();
}

void SegmentManager::removeSegmentsInternal(const QList<Segment> &segments)
{
    // Counts how many segments to remove for each identifier. If the list holds A, A, B and A is
    // given once, one A goes and the other stays.
    QHash<QString, int> pending;
    pending.reserve(segments.size());
    for (const Segment &segment : segments)
        ++pending[segment.id];
    QStringList removed;
    // One pass moves the kept segments forward in their order. The lambda captures by reference,
    // so the counts stay shared even if the algorithm copies it.
    const auto gone
        = std::remove_if(segmentList.begin(), segmentList.end(), [&](const Segment &segment) {
              const auto found = pending.find(segment.id);
              if (found == pending.end() || found.value() == 0)
                  return false;
              --found.value();
              // The identifier is saved now, because the elements behind the new end have
              // unspecified contents after remove_if.
              removed.append(segment.id);
              return true;
          });
    if (removed.isEmpty())
        return;
    segmentList.erase(gone, segmentList.end());
    appliedStale = true;
    // Emitted after the erase, so that slots see the shortened list.
    for (const QString &id : std::as_const(removed))
        emit segmentRemoved(id);
    emit segmentsChanged();
}

void SegmentManager::clearAllSegmentsInternal()
{
    segmentList.clear();
    appliedStale = true;
    // No segmentRemoved is sent for the single segments; listeners have to take this signal as a
    // change of the whole list.
    emit segmentsChanged();
}

void SegmentManager::undo()
{
    commandManager->undo();
}

void SegmentManager::redo()
{
    commandManager->redo();
}

bool SegmentManager::canUndo() const
{
    return commandManager->canUndo();
}

bool SegmentManager::canRedo() const
{
    return commandManager->canRedo();
}

QString SegmentManager::undoDescription() const
{
    return commandManager->undoDescription();
}

QString SegmentManager::redoDescription() const
{
    return commandManager->redoDescription();
}

void SegmentManager::clearUndoHistory()
{
    commandManager->clear();
}

QList<Segment> SegmentManager::segments() const
{
    // QList shares its data until one side changes, so returning it by value is cheap and later
    // edits do not reach the caller's list.
    return segmentList;
}

void SegmentManager::setSkipEnabled(bool enabled)
{
    // The applied cache stays good, because isApplied() does not look at this switch;
    // firstContaining() reads it on each query.
    skipEnabled = enabled;
}

void SegmentManager::setViewerProfile(const ViewerProfile &viewerProfile)
{
    // Setting an equal profile again neither discards the cache nor emits a signal.
    if (viewerProfile == profile)
        return;
    profile = viewerProfile;
    appliedStale = true;
    emit viewerProfileChanged();
}

bool SegmentManager::isApplied(const Segment &segment) const
{
    return segment.enabled && profile.applies(segment);
}

QList<Segment> SegmentManager::appliedSegments() const
{
    // Rebuilt only on the first call after a change; later calls return the cache. Anything new
    // that influences isApplied() must set appliedStale as well, or this list goes out of date.
    if (appliedStale) {
        const auto applied = [this](const Segment &segment) {
            return isApplied(segment);
        };
        // Most often every segment is applied: the list is then shared, not copied.
        if (std::all_of(segmentList.cbegin(), segmentList.cend(), applied)) {
            appliedCache = segmentList;
        } else {
            appliedCache.clear();
            std::copy_if(segmentList.cbegin(), segmentList.cend(), std::back_inserter(appliedCache),
                         applied);
        }
        appliedStale = false;
    }
    return appliedCache;
}

const Segment *SegmentManager::findSegmentById(const QString &id) const
{
    const qsizetype index = indexOf(id);
    // The address of an element inside the list: it must not be kept across a change of segments.
    return index < 0 ? nullptr : &segmentList.at(index);
}

const Segment *SegmentManager::findSegmentAtTime(qint64 timeMs) const
{
    return firstContaining(timeMs, anySegment);
}

const Segment *SegmentManager::findMuteSegmentAtTime(qint64 timeMs) const
{
    return firstContaining(timeMs, isMuteSegment);
}

const Segment *SegmentManager::findBlankSegmentAtTime(qint64 timeMs) const
{
    return firstContaining(timeMs, isBlankSegment);
}

bool SegmentManager::shouldSkip(qint64 timeMs) const
{
    return firstContaining(timeMs, isSkipSegment) != nullptr;
}

qint64 SegmentManager::getSkipToTime(qint64 timeMs) const
{
    const Segment *skip = firstContaining(timeMs, isSkipSegment);
    // Without a skip segment the given time comes back unchanged, which tells the caller there is
    // nothing to jump over. The result is the end of the one segment found; a further segment
    // starting there is not joined to it.
    return skip ? skip->endTime : timeMs;
}

bool SegmentManager::shouldMuteAudio(qint64 timeMs) const
{
    return findMuteSegmentAtTime(timeMs) != nullptr;
}

bool SegmentManager::shouldHidePicture(qint64 timeMs) const
{
    return findBlankSegmentAtTime(timeMs) != nullptr;
}

qint64 SegmentManager::totalSkipDuration() const
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Adds up enabled segments of every kind, mute and blank included, without asking the viewer
    // profile. Overlaps count twice: 0 to 1000 and 500 to 1500 give 2000.
    qint64 total = 0;
    for (const Segment &segment : segmentList) {
        // A valid segment has 0 <= start < end, so its length fits; the sum may not.
        if (!segment.enabled || !segment.isValid())
            continue;
        const qint64 length = segment.endTime - segment.startTime;
        // Tested by subtraction before adding, because signed overflow is undefined; a sum that
        // would not fit is reported as the largest value.
        if (total > largest - length)
            return largest;
        total += length;
    }
    return total;
}

double SegmentManager::percentageSkipped(qint64 videoDurationMs) const
{
    // An unknown or zero duration gives 0 instead of a division by zero. The result can pass 100
    // when segments overlap or run beyond the video.
    if (videoDurationMs <= 0)
        return 0.0;
    return static_cast<double>(totalSkipDuration()) / static_cast<double>(videoDurationMs) * 100.0;
}

qsizetype SegmentManager::indexOf(const QString &id) const
{
    // A linear search, since the list is ordered by time and not by identifier; the first match
    // wins.
    const auto found = std::find_if(segmentList.cbegin(), segmentList.cend(),
                                    [&id](const Segment &segment) { return segment.id == id; });
    return found == segmentList.cend() ? -1 : found - segmentList.cbegin();
}

void SegmentManager::insertSorted(const Segment &segment)
{
    // Needs a sorted list. upper_bound lands behind equal starts, so segments with the same start
    // stay in order of insertion.
    const auto position = std::upper_bound(segmentList.cbegin(), segmentList.cend(), segment);
    // Passed as an index, which remains valid when the insertion detaches or reallocates the list.
    segmentList.insert(position - segmentList.cbegin(), segment);
    appliedStale = true;
}

const Segment *SegmentManager::firstContaining(qint64 timeMs, bool (*accept)(const Segment &)) const
{
    // With the switch off, every time query finds nothing, so muting and blanking stop along with
    // skipping.
    if (!skipEnabled)
        return nullptr;
    return firstSegmentContaining(segmentList, timeMs, [this, accept](const Segment &segment) {
        // The kind is tested first, so the profile is consulted only for segments the query is
        // about.
        return accept(segment) && isApplied(segment);
    });
}
