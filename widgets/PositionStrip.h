#pragma once

#include "Segment.h"
#include "SegmentStripLayout.h"

#include <QList>
#include <QRect>
#include <QSlider>
#include <QString>

class QPainter;

// The player's position strip: a per-mille slider that paints the video's segments over its
// groove, reports a right click on a segment and the drag of the selected segment's edges. It
// never changes a segment itself.
class PositionStrip final : public QSlider
{
    Q_OBJECT

public:
    enum SegmentEdge { NoEdge = 0, StartEdge = 1, EndEdge = 2 };

    struct EdgeHit
    {
        bool found = false;
        QString segmentId;
        SegmentEdge edge = NoEdge;
    };

    explicit PositionStrip(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setSegments(const QList<Segment> &newSegments);
    // The video's length, and the time the handle stands at.
    qint64 durationMs() const { return videoDuration; }
    qint64 positionMs() const;
    void setVideoDuration(qint64 duration);
    void setCurrentMarkingStart(qint64 startTime);
    void clearCurrentMarking();
    void setSelectedSegmentId(const QString &segmentId);
    void clearSelection();
    QString getSelectedSegmentId() const { return selectedSegmentId; }

    int timeToPosition(qint64 ms) const;
    qint64 positionToTime(int x) const;
    EdgeHit detectEdgeAtPosition(int x, int y) const;

signals:
    void segmentClicked(const QString &segmentId);
    void segmentEdgeAdjusted(const QString &segmentId, qint64 newStartTime, qint64 newEndTime);
    void previewTimeRequested(qint64 timeMs);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where times land on screen: the groove, and the span the handle's centre travels.
    struct StripGeometry
    {
        QRect groove;
        int origin = 0;
        int width = 0;
    };

    bool hasVideo() const { return videoDuration > 0; }
    StripGeometry stripGeometry() const;
    int pixelOffset(qint64 ms, int usableWidth) const;
    const Segment *findSegment(const QString &segmentId) const;

    void moveHandleUnder(const QPoint &point);
    void selectSegmentAt(int x);
    void dragEdgeTo(int x);
    void endEdgeDrag();
    void updateHoverCursor(const QPoint &point);

    void invalidateLayout();
    void paintSegments(QPainter &painter, const StripGeometry &geometry, const QRect &exposed);
    void paintMarking(QPainter &painter, const StripGeometry &geometry) const;

    QList<Segment> segments;
    qint64 videoDuration = 0;
    qint64 currentMarkingStart = -1;
    bool isMarking = false;
    QString selectedSegmentId;
    bool isDraggingEdge = false;
    QString draggingSegmentId;
    SegmentEdge draggingEdge = NoEdge;
    // What the segments fill, for the strip width it was worked out for (-1: out of date).
    SegmentStripLayout layout;
    int layoutWidth = -1;
};

// The strip's older name, which the control panel's accessor keeps.
using SegmentTimeline = PositionStrip;
