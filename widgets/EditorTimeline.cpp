/*
 * Draws a track for a video's length and turns mouse actions on it into a new start, end or
 * scrubber time, or a seek request. A press picks the drag mode by hit-testing the handles, moves
 * turn the pointer into a time for the matching drag method, and the release ends the mode.
 * Hit-testing and handle painting share the same rectangles, so a handle is grabbed where it is
 * drawn. The duration has to be set before the other times, because they are clamped against it.
 */
#include "EditorTimeline.h"

#include "TimeFormat.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>

#include <algorithm>

namespace {

// Segments are never shorter than this while a handle is dragged.
constexpr qint64 minimumSegmentLength = 1000;

// The scrubber's hit box is this much larger on every side, so it is easy to grab.
constexpr int scrubberGrabMargin = 5;

} // namespace

EditorTimeline::EditorTimeline(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(50);
    // Without tracking, Qt sends move events only while a button is held, and the open hand would
    // not appear when the pointer merely passes over a handle.
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::ArrowCursor);
}

void EditorTimeline::setVideoDuration(qint64 duration)
{
    if (duration == videoDuration)
        return;
    videoDuration = duration;
    update();
}

void EditorTimeline::setStartTime(qint64 time)
{
    if (time == startTime)
        return;
    // The limit is the duration held at this moment. With 10000, a time of 12000 is stored as
    // 10000 and -5 as 0; while the duration is still 0, a positive time is stored as 0.
    startTime = std::max<qint64>(0, std::min(time, videoDuration));
    update();
}

void EditorTimeline::setEndTime(qint64 time)
{
    if (time == endTime)
        return;
    endTime = std::max<qint64>(0, std::min(time, videoDuration));
    update();
}

void EditorTimeline::setCurrentTime(qint64 time)
{
    if (time == currentTime)
        return;
    currentTime = std::max<qint64>(0, std::min(time, videoDuration));
    update();
}

void EditorTimeline::setScrubberTime(qint64 time)
{
    if (time == scrubberTime)
        return;
    // The limits here are the segment's ends, not the video's, so start and end must be set first.
    // In a segment from 2000 to 6000, 9000 becomes 6000.
    scrubberTime = std::max(startTime, std::min(time, endTime));
    update();
}

int EditorTimeline::timeToPixel(qint64 time) const
{
    if (videoDuration <= 0)
        return 0;
    // A width of 226 leaves a span of 200 between margins of 13, so 2500 of 10000 lands at 13 + 50
    // = 63.
    return margin() + int(float(span()) * (float(time) / float(videoDuration)));
}

qint64 EditorTimeline::pixelToTime(int x) const
{
    // A widget narrower than its margins has no track to map onto.
    if (videoDuration <= 0 || span() <= 0)
        return 0;
    // Pulling x onto the track first keeps a drag that leaves the widget at 0 or at the full
    // duration. std::clamp needs its lower bound not above the upper one, which the span() check
    // above ensures.
    const int clamped = std::clamp(x, margin(), margin() + span());
    // The inverse of timeToPixel(): with a span of 200 and a duration of 10000, x = 63 gives 50 /
    // 200 of it, 2500.
    return qint64(float(clamped - margin()) / float(span()) * float(videoDuration));
}

QRect EditorTimeline::handleRect(qint64 time) const
{
    const int cx = timeToPixel(time);
    const int cy = trackTop + trackHeight / 2;
    // A 16 by 16 box around the track's middle line, y = 23, so it covers rows 15 to 30.
    return QRect(cx - handleRadius, cy - handleRadius, 2 * handleRadius, 2 * handleRadius);
}

QRect EditorTimeline::getStartHandleRect() const
{
    return handleRect(startTime);
}

QRect EditorTimeline::getEndHandleRect() const
{
    return handleRect(endTime);
}

QRect EditorTimeline::getScrubberHandleRect() const
{
    return handleRect(scrubberTime);
}

bool EditorTimeline::isNearStartHandle(const QPoint &pos) const
{
    return getStartHandleRect().contains(pos);
}

bool EditorTimeline::isNearEndHandle(const QPoint &pos) const
{
    return getEndHandleRect().contains(pos);
}

bool EditorTimeline::isNearScrubberHandle(const QPoint &pos) const
{
    return getScrubberHandleRect()
        .adjusted(-scrubberGrabMargin, -scrubberGrabMargin, scrubberGrabMargin, scrubberGrabMargin)
        .contains(pos);
}

void EditorTimeline::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || videoDuration <= 0)
        return;

    const QPoint pos = event->position().toPoint();
    // The test order settles overlaps: the scrubber wins over both handles, and the start handle
    // over the end one.
    if (isNearScrubberHandle(pos)) {
        dragMode = DraggingScrubber;
    } else if (isNearStartHandle(pos)) {
        dragMode = DraggingStart;
    } else if (isNearEndHandle(pos)) {
        dragMode = DraggingEnd;
    } else {
        dragMode = ClickSeek;
        // This asks for a seek and leaves currentTime alone; the white line moves when
        // setCurrentTime() is called.
        emit seekRequested(pixelToTime(pos.x()));
        return;
    }
    setCursor(Qt::ClosedHandCursor);
}

void EditorTimeline::mouseReleaseEvent(QMouseEvent *)
{
    // A plain click never changed the cursor, so it is left alone here. After a drag the open hand
    // stays until the next hover move tests the handles again.
    if (dragMode == DraggingStart || dragMode == DraggingEnd || dragMode == DraggingScrubber)
        setCursor(Qt::OpenHandCursor);
    if (dragMode == DraggingScrubber)
        QToolTip::hideText();
    dragMode = NoDrag;
}

void EditorTimeline::mouseMoveEvent(QMouseEvent *event)
{
    if (videoDuration <= 0)
        return;

    const QPoint pos = event->position().toPoint();
    const qint64 time = pixelToTime(pos.x());
    switch (dragMode) {
    case NoDrag: {
        const bool overHandle
            = isNearScrubberHandle(pos) || isNearStartHandle(pos) || isNearEndHandle(pos);
        setCursor(overHandle ? Qt::OpenHandCursor : Qt::ArrowCursor);
        break;
    }
    case DraggingStart:
        dragStartTo(time);
        break;
    case DraggingEnd:
        dragEndTo(time);
        break;
    case DraggingScrubber:
        dragScrubberTo(time, event->globalPosition().toPoint());
        break;
    case ClickSeek:
        // The seek happened on the press; holding the button does not keep seeking.
        break;
    }
}

void EditorTimeline::dragStartTo(qint64 time)
{
    // The start stays 1000 before the end: with the end at 5000, a pointer at 4800 gives 4000. The
    // outer max keeps the result from going below 0 when the end itself is under 1000.
    const qint64 newStart = std::max<qint64>(0, std::min(time, endTime - minimumSegmentLength));
    if (newStart == startTime)
        return;
    // Stored before the signals go out, so a slot that passes the same value back to
    // setStartTime() meets its early return.
    startTime = newStart;
    emit startTimeChanged(startTime);
    emit startMarkerDragging(startTime);
    update();
}

void EditorTimeline::dragEndTo(qint64 time)
{
    // The mirror of dragStartTo(): with the start at 5000, a pointer at 5200 gives 6000.
    const qint64 newEnd = std::max(startTime + minimumSegmentLength, std::min(time, videoDuration));
    if (newEnd == endTime)
        return;
    endTime = newEnd;
    emit endTimeChanged(endTime);
    emit endMarkerDragging(endTime);
    update();
}

void EditorTimeline::dragScrubberTo(qint64 time, const QPoint &globalPos)
{
    // The preview point cannot leave the segment, however far the pointer goes.
    const qint64 newScrubber = std::max(startTime, std::min(time, endTime));
    if (newScrubber == scrubberTime)
        return;
    scrubberTime = newScrubber;
    emit scrubberDragging(scrubberTime);
    update();
    QToolTip::showText(globalPos, TimeFormat::format(scrubberTime), this);
}

void EditorTimeline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A QRect built from two corners includes both of them, hence the - 1 terms: at width 226 the
    // track runs from x = 13 to 212, 200 pixels.
    const QRect track(QPoint(margin(), trackTop),
                      QPoint(width() - 1 - margin(), trackTop + trackHeight - 1));
    painter.fillRect(track, QColor(100, 100, 100));
    // An empty track is all that can be drawn without a duration, and offset() below would divide
    // by it.
    if (videoDuration < 1)
        return;

    const auto offset = [this](qint64 time) {
        return int(float(span()) * float(time) / float(videoDuration));
    };
    const int rangeStart = offset(startTime);
    const int rangeEnd = offset(endTime);
    if (rangeStart < rangeEnd) {
        painter.fillRect(QRect(QPoint(margin() + rangeStart, trackTop),
                               QPoint(margin() + rangeEnd - 1, trackTop + trackHeight - 1)),
                         QColor(0, 120, 212, 180));
    }

    // At time 0 no line is drawn.
    if (currentTime >= 1) {
        const int x = timeToPixel(currentTime);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(x, trackTop - 5, x, trackTop + trackHeight + 5);
    }

    paintHandle(painter, getStartHandleRect(), QColor(76, 175, 80), QStringLiteral("S"));
    paintHandle(painter, getEndHandleRect(), QColor(244, 67, 54), QStringLiteral("E"));
    // Painted last, so the scrubber lies on top of the handles, matching its priority in
    // mousePressEvent(). It is left out while a moved start or end has put it outside the segment.
    if (startTime <= scrubberTime && scrubberTime <= endTime)
        paintScrubber(painter);
}

void EditorTimeline::paintHandle(QPainter &painter, const QRect &box, const QColor &color,
                                 const QString &letter) const
{
    painter.setBrush(color);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(box);
    painter.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    painter.drawText(box, Qt::AlignCenter, letter);
}

void EditorTimeline::paintScrubber(QPainter &painter) const
{
    const QRect box = getScrubberHandleRect();
    // The box is an even 16 wide, so the halved sum rounds down: a box from 55 to 70 gives 62.
    const int mx = (box.left() + box.right()) / 2;
    const int my = (box.top() + box.bottom()) / 2;
    const int r = handleRadius;
    const QPolygon diamond(
        { QPoint(mx, my - r), QPoint(mx + r, my), QPoint(mx, my + r), QPoint(mx - r, my) });
    painter.setBrush(QColor(255, 193, 7));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPolygon(diamond, Qt::OddEvenFill);
    // Text takes the pen's colour, so the pen changes from the white outline to black before the
    // letter.
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("P"));
}
