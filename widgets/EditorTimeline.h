/*
 * Holds the timeline's state as plain times plus the current drag mode, with the geometry derived
 * from them and the widget's width whenever it is needed. Because no pixel positions are stored, a
 * resize needs no recalculation. Setters bring values in and signals carry the user's changes out.
 */
#pragma once

#include <QRect>
#include <QWidget>

// The segment editor's timeline (the player's is PositionStrip): the edited range with
// draggable "S" and "E" handles, a "P" preview point inside it and a line at the preview's
// current time. It reports every change by signals; its setters never emit.
class EditorTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit EditorTimeline(QWidget *parent = nullptr);

    // Changes the duration alone; the other times are not clamped again, so set them after it.
    void setVideoDuration(qint64 duration);
    void setStartTime(qint64 time);
    void setEndTime(qint64 time);
    void setCurrentTime(qint64 time);
    void setScrubberTime(qint64 time);

    qint64 getVideoDuration() const { return videoDuration; }
    qint64 getStartTime() const { return startTime; }
    qint64 getEndTime() const { return endTime; }
    qint64 getCurrentTime() const { return currentTime; }
    qint64 getScrubberTime() const { return scrubberTime; }

signals:
    void startTimeChanged(qint64 time);
    void endTimeChanged(qint64 time);
    void seekRequested(qint64 time);
    void startMarkerDragging(qint64 time);
    void endMarkerDragging(qint64 time);
    void scrubberDragging(qint64 time);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Set by a left press and back to NoDrag on release; in between it decides what a mouse move
    // does.
    enum DragMode {
        NoDrag = 0,
        DraggingStart = 1,
        DraggingEnd = 2,
        DraggingScrubber = 3,
        ClickSeek = 4
    };

    // 13 pixels, more than the handle's radius, so a handle at time 0 still fits inside the
    // widget.
    int margin() const { return handleRadius + 5; }
    // Zero or negative when the widget is 26 pixels wide or less; pixelToTime() checks for that
    // before dividing.
    int span() const { return width() - 2 * margin(); }
    int timeToPixel(qint64 time) const;
    qint64 pixelToTime(int x) const;
    QRect handleRect(qint64 time) const;
    QRect getStartHandleRect() const;
    QRect getEndHandleRect() const;
    QRect getScrubberHandleRect() const;
    bool isNearStartHandle(const QPoint &pos) const;
    bool isNearEndHandle(const QPoint &pos) const;
    bool isNearScrubberHandle(const QPoint &pos) const;

    void dragStartTo(qint64 time);
    void dragEndTo(qint64 time);
    void dragScrubberTo(qint64 time, const QPoint &globalPos);
    void paintHandle(QPainter &painter, const QRect &box, const QColor &color,
                     const QString &letter) const;
    void paintScrubber(QPainter &painter) const;

    // All five times share one unit, the one TimeFormat::format() is given for the tooltip.
    qint64 videoDuration = 0;
    qint64 startTime = 0;
    qint64 endTime = 0;
    qint64 currentTime = 0;
    qint64 scrubberTime = 0;
    DragMode dragMode = NoDrag;
    const int handleRadius = 8;
    const int trackTop = 20;
    const int trackHeight = 6;
};

// The editor timeline's older name.
using SegmentTimelineWidget = EditorTimeline;
