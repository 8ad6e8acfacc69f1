/*
 * Draws segments over a slider's groove and turns mouse input into seeks, selections and edge
 * drags. Times become per-mille steps and then pixels inside the span given by stripGeometry(),
 * and positionToTime() goes back from a pixel to a time. Setters that change what the segments
 * fill mark the cached layout as out of date, and the next paint rebuilds it. A left press on an
 * edge of the selected segment starts a drag that takes the mouse events away from the base slider
 * until the release. Edits leave as signals; the new times show once the owner passes in an
 * updated list.
 */
#include "PositionStrip.h"

#include "SegmentColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

constexpr int perMille = 1000;
// How far from an edge, in pixels, a press still grabs it.
constexpr int edgeReach = 8;
// An edge drag never makes a segment shorter than this.
constexpr qint64 minimumLengthMs = 100;
constexpr int minimumPaintWidth = SegmentStripLayout::minimumWidth;

const QColor selectedFill(0, 120, 255, 180);
const QColor selectedOutline(0, 100, 220);
constexpr int segmentFillAlpha = 150;
const QColor markingFill(255, 165, 0, 200);
const QColor markingOutline(255, 255, 0);

QColor fillColor(SegmentStripLayout::Fill fill)
{
    // There is no default case, so a compiler can warn when a new Fill value is left out. Skip
    // shares the return after the switch.
    switch (fill) {
    case SegmentStripLayout::Fill::Mute:
        return SegmentColors::of(Segment::Action::Mute, segmentFillAlpha);
    case SegmentStripLayout::Fill::Blank:
        return SegmentColors::of(Segment::Action::Blank, segmentFillAlpha);
    case SegmentStripLayout::Fill::Selected:
        return selectedFill;
    case SegmentStripLayout::Fill::Skip:
        break;
    }
    return SegmentColors::of(Segment::Action::Skip, segmentFillAlpha);
}

// Colour is not the only thing telling the kinds apart: a mute is hatched, a hidden picture
// dotted, a skip solid.
Qt::BrushStyle fillPattern(SegmentStripLayout::Fill fill)
{
    switch (fill) {
    case SegmentStripLayout::Fill::Mute:
        return Qt::BDiagPattern;
    case SegmentStripLayout::Fill::Blank:
        return Qt::Dense5Pattern;
    case SegmentStripLayout::Fill::Skip:
    case SegmentStripLayout::Fill::Selected:
        break;
    }
    return Qt::NoBrush;
}

// Leaves the painter without a pen, as paintEvent set it up, so later shapes get no border by
// accident.
void outline(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setPen(Qt::NoPen);
}

} // namespace

PositionStrip::PositionStrip(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    // paintMarking() divides value() by perMille directly, so it relies on this range starting at
    // 0 and ending at 1000.
    setRange(0, perMille);
    // Hovering must reach mouseMoveEvent to show the resize cursor over an edge.
    setMouseTracking(true);
}

void PositionStrip::setSegments(const QList<Segment> &newSegments)
{
    segments = newSegments;
    invalidateLayout();
}

void PositionStrip::setVideoDuration(qint64 duration)
{
    // The cached pixel runs depend on the duration as well as on the width, so a new length must
    // discard them even if the strip keeps its size.
    videoDuration = duration;
    invalidateLayout();
}

void PositionStrip::setCurrentMarkingStart(qint64 startTime)
{
    currentMarkingStart = startTime;
    isMarking = true;
    // The marking is painted straight from these fields and is not in the cached layout, so a
    // repaint is enough.
    update();
}

void PositionStrip::clearCurrentMarking()
{
    isMarking = false;
    currentMarkingStart = -1;
    update();
}

void PositionStrip::setSelectedSegmentId(const QString &segmentId)
{
    // The selected id is an input of the layout's rebuild, so a repaint alone would still show the
    // old selection.
    selectedSegmentId = segmentId;
    invalidateLayout();
}

void PositionStrip::clearSelection()
{
    selectedSegmentId.clear();
    invalidateLayout();
}

int PositionStrip::timeToPosition(qint64 ms) const
{
    if (!hasVideo())
        return 0;
    // A segment may reach past the end of the video (an imported list, a nudged end): it is
    // drawn up to the end of the strip, not beyond it.
    const double fraction = std::clamp(double(ms) / double(videoDuration), 0.0, 1.0);
    // The fraction is cut down to a whole step: 90000 ms of 600000 ms is 0.15, so step 150.
    return int(fraction * perMille);
}

qint64 PositionStrip::positionToTime(int x) const
{
    if (!hasVideo())
        return 0;
    const StripGeometry geometry = stripGeometry();
    // With origin 10 and width 400, x = 110 gives 0.25, which is 150000 ms of a 600000 ms video. A
    // pointer outside the span is held to the start or the end of the video.
    double ratio = double(x - geometry.origin) / double(geometry.width);
    if (ratio > 1.0)
        ratio = 1.0;
    if (!(ratio > 0.0)) // also catches NaN
        ratio = 0.0;
    return qint64(double(videoDuration) * ratio);
}

PositionStrip::EdgeHit PositionStrip::detectEdgeAtPosition(int x, int y) const
{
    if (!hasVideo() || selectedSegmentId.isEmpty())
        return {};
    const StripGeometry geometry = stripGeometry();
    if (!geometry.groove.contains(x, y))
        return {};
    for (const Segment &segment : segments) {
        if (segment.id != selectedSegmentId)
            continue;
        const int start = geometry.origin + pixelOffset(segment.startTime, geometry.width);
        const int end = geometry.origin + pixelOffset(segment.endTime, geometry.width);
        // The start is tested first, so it wins where both edges are within reach: with edges at
        // 100 and 106, a press at 104 takes the start.
        if (qAbs(x - start) <= edgeReach)
            return { true, segment.id, StartEdge };
        if (qAbs(x - end) <= edgeReach)
            return { true, segment.id, EndEdge };
    }
    return {};
}

void PositionStrip::mousePressEvent(QMouseEvent *event)
{
    if (!hasVideo()) {
        // Without a video there is nothing to select or drag; the left button still works the
        // plain slider, and other buttons are left to the parent widget.
        if (event->button() == Qt::LeftButton)
            QSlider::mousePressEvent(event);
        else
            event->ignore();
        return;
    }

    const QPoint point = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton: {
        const EdgeHit hit = detectEdgeAtPosition(point.x(), point.y());
        if (!hit.found) {
            moveHandleUnder(point);
            QSlider::mousePressEvent(event);
            return;
        }
        // The base slider is not told of this press, so its handle stays put while the edge moves.
        // The id is kept rather than a pointer because the segment list may be replaced during the
        // drag.
        isDraggingEdge = true;
        draggingSegmentId = hit.segmentId;
        draggingEdge = hit.edge;
        event->accept();
        return;
    }
    case Qt::RightButton:
        selectSegmentAt(point.x());
        event->accept();
        return;
    default:
        event->ignore();
        return;
    }
}

void PositionStrip::mouseReleaseEvent(QMouseEvent *event)
{
    // The base slider gets a release only if it also got the press.
    if (!isDraggingEdge) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    endEdgeDrag();
    event->accept();
}

void PositionStrip::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (isDraggingEdge) {
        dragEdgeTo(point.x());
        event->accept();
        return;
    }
    updateHoverCursor(point);
    QSlider::mouseMoveEvent(event);
}

qint64 PositionStrip::positionMs() const
{
    const int steps = maximum() - minimum();
    // Multiplying before dividing keeps the whole-number result from collapsing to 0: 600000 * 250
    // / 1000 is 150000 ms.
    return steps > 0 ? videoDuration * (value() - minimum()) / steps : 0;
}

void PositionStrip::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    // The block also ends this painter before the next one opens, since a widget can have only one
    // active painter at a time.
    if (hasFocus()) {
        // The style sheet draws no focus frame; a keyboard user must see where the keys go.
        QPainter frame(this);
        frame.setPen(QPen(palette().color(QPalette::Highlight), 2));
        frame.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (!hasVideo())
        return;

    const StripGeometry geometry = stripGeometry();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    paintSegments(painter, geometry, event->rect());
    // Painted last, so the marking in progress lies over the segments.
    if (isMarking && currentMarkingStart >= 0)
        paintMarking(painter, geometry);
}

PositionStrip::StripGeometry PositionStrip::stripGeometry() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int thickness = style()->pixelMetric(QStyle::PM_SliderThickness, &option, this);
    // The handle's centre cannot reach the groove's ends, so the span is inset by half a thickness
    // on each side: a groove from 0, 420 wide, with thickness 20 gives origin 10 and width 400.
    return { groove, groove.left() + thickness / 2, groove.width() - thickness };
}

int PositionStrip::pixelOffset(qint64 ms, int usableWidth) const
{
    // Going through per-mille steps puts segments on the same grid as the handle: step 150 on a
    // width of 400 is pixel 60. Times within one step share a pixel.
    return timeToPosition(ms) * usableWidth / perMille;
}

const Segment *PositionStrip::findSegment(const QString &segmentId) const
{
    const auto found
        = std::find_if(segments.cbegin(), segments.cend(),
                       [&](const Segment &segment) { return segment.id == segmentId; });
    // The pointer leads into the segments list and is good only until that list is replaced.
    return found == segments.cend() ? nullptr : &*found;
}

// A click beside the handle seeks to the click, not a page on: the handle jumps under the
// pointer first, so the slider's own press grabs it, follows a drag and reports the release.
void PositionStrip::moveHandleUnder(const QPoint &point)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // A press on the handle itself must not shift it, or grabbing it off centre would already
    // seek.
    if (handle.contains(point))
        return;
    const QRect groove
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // Taking off half the handle's width puts its centre under the pointer: in a groove from 0,
    // 420 wide, with a handle of 20, a click at 110 gives offset 100 of 400, so step 250.
    const int offset = point.x() - groove.left() - handle.width() / 2;
    setSliderPosition(QStyle::sliderValueFromPosition(
        minimum(), maximum(), offset, groove.width() - handle.width(), option.upsideDown));
}

void PositionStrip::selectSegmentAt(int x)
{
    const qint64 time = positionToTime(x);
    for (const Segment &segment : std::as_const(segments)) {
        // Both ends count as inside, and where segments overlap the first in list order is chosen.
        if (segment.startTime <= time && time <= segment.endTime) {
            // A copy: the receiver may replace the list while the signal runs.
            const QString segmentId = segment.id;
            emit segmentClicked(segmentId);
            return;
        }
    }
}

void PositionStrip::dragEdgeTo(int x)
{
    const Segment *current = findSegment(draggingSegmentId);
    // The segment may have been removed during the drag; moves then do nothing until the release
    // ends it.
    if (!current)
        return;

    const qint64 time = positionToTime(x);
    // Copied, because the receivers hand the strip a new list before the signals return.
    const QString segmentId = current->id;
    qint64 start = current->startTime;
    qint64 end = current->endTime;
    qint64 previewTime = 0;
    if (draggingEdge == StartEdge) {
        // With the end at 5000, a pointer at 4950 gives a start of 4900.
        start = std::max<qint64>(0, std::min(time, end - minimumLengthMs));
        previewTime = start;
    } else {
        // With the start at 2000, a pointer dragged back to 1500 gives an end of 2100.
        end = std::max(start + minimumLengthMs, time);
        previewTime = end;
    }

    // Every report becomes an undo step and a write of the skip list; a move that changes
    // nothing (a vertical wiggle, a move within one pixel) must not push real steps out of the
    // bounded history.
    if (start == current->startTime && end == current->endTime)
        return;

    emit previewTimeRequested(previewTime);
    emit segmentEdgeAdjusted(segmentId, start, end);
}

void PositionStrip::endEdgeDrag()
{
    isDraggingEdge = false;
    draggingSegmentId.clear();
    draggingEdge = NoEdge;
    setCursor(Qt::ArrowCursor);
}

void PositionStrip::updateHoverCursor(const QPoint &point)
{
    const bool overEdge = detectEdgeAtPosition(point.x(), point.y()).found;
    const Qt::CursorShape shape = overEdge ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void PositionStrip::invalidateLayout()
{
    // The rebuild waits for the next paint, so several setters called in a row cost one rebuild.
    layoutWidth = -1;
    update();
}

void PositionStrip::paintSegments(QPainter &painter, const StripGeometry &geometry,
                                  const QRect &exposed)
{
    // Comparing widths also catches a resize, which does not go through invalidateLayout().
    if (layoutWidth != geometry.width) {
        layout.rebuild(segments, selectedSegmentId,
                       [this, &geometry](qint64 ms) { return pixelOffset(ms, geometry.width); });
        layoutWidth = geometry.width;
    }
    const auto rectOf = [&geometry](const SegmentStripLayout::Run &run) {
        return QRect(geometry.origin + run.left, geometry.groove.top(), run.width,
                     geometry.groove.height());
    };
    // Runs are measured from the span's origin, so the exposed area is shifted to match: a left of
    // 110 with origin 10 becomes 100.
    const int left = exposed.left() - geometry.origin;
    for (const SegmentStripLayout::Run &run : layout.visible(left, left + exposed.width())) {
        painter.fillRect(rectOf(run), fillColor(run.fill));
        if (const Qt::BrushStyle pattern = fillPattern(run.fill); pattern != Qt::NoBrush)
            painter.fillRect(rectOf(run), QBrush(QColor(0, 0, 0, 150), pattern));
    }
    // Drawn after the other runs, so a neighbour that overlaps the selection cannot hide its
    // outline.
    if (const SegmentStripLayout::Run *selected = layout.selectedRun()) {
        painter.fillRect(rectOf(*selected), selectedFill);
        outline(painter, rectOf(*selected), selectedOutline);
    }
}

void PositionStrip::paintMarking(QPainter &painter, const StripGeometry &geometry) const
{
    const int start = pixelOffset(currentMarkingStart, geometry.width);
    // The marking ends at the handle: on a width of 400, a start at step 150 and a value of 250
    // give pixels 60 to 100.
    const int position = geometry.width * value() / perMille;
    // Nothing is drawn while the handle stands at or before the start, as after seeking back.
    if (start >= position)
        return;
    // A marking one pixel wide is widened so that it can be seen as soon as it begins.
    const int width = position - start == 1 ? minimumPaintWidth : position - start;
    const QRect rect(geometry.origin + start, geometry.groove.top(), width,
                     geometry.groove.height());
    painter.fillRect(rect, markingFill);
    outline(painter, rect, markingOutline);
}
