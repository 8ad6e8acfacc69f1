#pragma once

#include "Segment.h"
#include "ViewerProfile.h"

#include <QList>
#include <QObject>
#include <QString>

class CommandManager;

// The segments of the open video, kept in start order: the playback-time queries and the one
// place where the list changes. Public changes are undoable commands.
class SegmentManager final : public QObject
{
    Q_OBJECT

public:
    explicit SegmentManager(QObject *parent = nullptr);
    ~SegmentManager() override;

    // Undoable changes; each is one step of the history.
    void addSegment(const Segment &segment);
    // The valid ones of the segments, as one step.
    void batchAddSegments(const QList<Segment> &segments);
    void updateSegment(const QString &id, const Segment &segment);
    void removeSegment(const QString &id);
    void batchRemoveSegments(const QList<Segment> &segments);
    void clearAllSegments();
    // The valid ones of the segments in place of the present list, as one step.
    void replaceSegments(const QList<Segment> &segments, const QString &description);
    // A video's stored list, in one step and one change signal; not a step of the history.
    void setSegments(const QList<Segment> &segments);
    // Segments from a skip list made elsewhere, added as one step; one whose identifier is
    // already taken gets a new one. Returns the segments as added.
    QList<Segment> importSegments(const QList<Segment> &incoming);

    // Used by the commands only: change the list without recording anything.
    void addSegmentInternal(const Segment &segment);
    // A batch is one change: one sort and one segmentsChanged, however many segments it holds.
    void addSegmentsInternal(const QList<Segment> &segments);
    void updateSegmentInternal(const QString &id, const Segment &segment);
    void removeSegmentInternal(const QString &id);
    // Each identifier removes the first segment that has it, as removeSegmentInternal does.
    void removeSegmentsInternal(const QList<Segment> &segments);
    void clearAllSegmentsInternal();

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    QString undoDescription() const;
    QString redoDescription() const;
    void clearUndoHistory();

    QList<Segment> segments() const;
    int disabledSegmentCount() const;
    void setSkipEnabled(bool enabled);

    // The viewer the filter acts for; "Everyone" until one is chosen.
    const ViewerProfile &viewerProfile() const { return profile; }
    void setViewerProfile(const ViewerProfile &viewerProfile);
    // Whether the filter acts on the segment: enabled, and at or above the viewer's threshold.
    // The one rule every query, the boundary plan and the lock follow.
    bool isApplied(const Segment &segment) const;
    // The applied segments, in start order.
    QList<Segment> appliedSegments() const;

    // The pointers stay valid until the list next changes.
    const Segment *findSegmentById(const QString &id) const;
    const Segment *findSegmentAtTime(qint64 timeMs) const;
    const Segment *findMuteSegmentAtTime(qint64 timeMs) const;
    const Segment *findBlankSegmentAtTime(qint64 timeMs) const;

    bool shouldSkip(qint64 timeMs) const;
    qint64 getSkipToTime(qint64 timeMs) const;
    bool shouldMuteAudio(qint64 timeMs) const;
    bool shouldHidePicture(qint64 timeMs) const;

    // Saturates at the largest qint64 rather than overflow on times near the integer range.
    qint64 totalSkipDuration() const;
    double percentageSkipped(qint64 videoDurationMs) const;

signals:
    void segmentAdded(const Segment &segment);
    void segmentUpdated(const Segment &segment);
    void segmentRemoved(const QString &id);
    void segmentsChanged();
    void undoRedoStateChanged();
    // Other segments may now be applied, the list itself is unchanged.
    void viewerProfileChanged();

private:
    qsizetype indexOf(const QString &id) const;
    void insertSorted(const Segment &segment);
    const Segment *firstContaining(qint64 timeMs, bool (*accept)(const Segment &)) const;

    QList<Segment> segmentList;
    bool skipEnabled = true;
    ViewerProfile profile = ViewerProfile::everyone();
    // Worked out again on first use after the list or the profile changed.
    mutable QList<Segment> appliedCache;
    mutable bool appliedStale = true;
    CommandManager *commandManager = nullptr;
};
