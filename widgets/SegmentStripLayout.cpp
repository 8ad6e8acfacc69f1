/*
 * Turns a segment list into the pixel runs of the position strip. A rebuild sorts the segments by
 * start, converts their times through toPixel and passes the runs to append, which merges narrow
 * ones; the selected segment is held apart. Queries then cut the sorted runs down by binary search
 * over reach, which is kept in step with runs.
 */
#include "SegmentStripLayout.h"

#include <algorithm>
#include <iterator>

namespace {

SegmentStripLayout::Fill fillOf(const Segment &segment)
{
    switch (segment.action()) {
    case Segment::Action::Mute:
        return SegmentStripLayout::Fill::Mute;
    case Segment::Action::Blank:
        return SegmentStripLayout::Fill::Blank;
    case Segment::Action::Skip:
        break;
    }
    return SegmentStripLayout::Fill::Skip;
}

} // namespace

void SegmentStripLayout::rebuild(const QList<Segment> &segments, const QString &selectedId,
                                 const std::function<int(qint64)> &toPixel)
{
    runs.clear();
    reach.clear();
    // Width 0 makes selectedRun return null when no listed segment has the selected id.
    selected = Run();

    std::vector<const Segment *> byStart(size_t(segments.size()));
    std::transform(segments.cbegin(), segments.cend(), byStart.begin(),
                   [](const Segment &segment) { return &segment; });
    // The searches in visible need ascending left edges, so toPixel must not map a later time to a
    // smaller pixel. Equal starts keep their list order.
    std::stable_sort(byStart.begin(), byStart.end(), [](const Segment *a, const Segment *b) {
        return a->startTime < b->startTime;
    });

    for (const Segment *segment : byStart) {
        const int start = toPixel(segment->startTime);
        const int span = toPixel(segment->endTime) - start;
        const Run run { start, std::max(minimumWidth, span), fillOf(*segment) };
        if (!selectedId.isEmpty() && segment->id == selectedId)
            selected = { run.left, run.width, Fill::Selected };
        else
            append(run, span < minimumWidth);
    }
}

void SegmentStripLayout::append(const Run &run, bool narrow)
{
    // A narrow run joins the newest run of its fill when they touch; wider ones overlap visibly
    // and stay apart. Runs come by left edge, so only the newest of each fill can touch it.
    const auto sameFill = std::find_if(runs.rbegin(), runs.rend(),
                                       [&run](const Run &other) { return other.fill == run.fill; });
    if (narrow && sameFill != runs.rend() && sameFill->right() >= run.left) {
        // A run from 10 to 12 joined by a narrow one from 11 to 13 becomes 10 to 13, width 3. Its
        // reach entry and those after it must rise too, or visible could pass over it.
        sameFill->width = std::max(sameFill->right(), run.right()) - sameFill->left;
        for (auto i = reach.size() - size_t(sameFill - runs.rbegin()) - 1; i < reach.size(); ++i)
            reach[i] = std::max(reach[i], sameFill->right());
        return;
    }
    runs.push_back(run);
    reach.push_back(reach.empty() ? run.right() : std::max(reach.back(), run.right()));
}

std::vector<SegmentStripLayout::Run> SegmentStripLayout::visible(int left, int right) const
{
    // reach only grows and left edges are sorted, so both ends are binary searches.
    const auto first = std::upper_bound(reach.cbegin(), reach.cend(), left);
    const auto from = runs.cbegin() + (first - reach.cbegin());
    const auto to = std::lower_bound(from, runs.cend(), right,
                                     [](const Run &run, int x) { return run.left < x; });
    std::vector<Run> shown;
    // A short run can hide behind the reach of a longer one: with runs 0 to 100 and 10 to 12 and
    // left 50, both pass the search and the second is dropped here.
    std::copy_if(from, to, std::back_inserter(shown),
                 [left](const Run &run) { return run.right() > left; });
    return shown;
}
