#include "ApprovalRule.h"

#include <QMap>

#include <algorithm>
#include <tuple>
#include <vector>

namespace ApprovalRule {

namespace {

struct Range
{
    qint64 start;
    qint64 end;
};

// The segments that hide what `needed` hides.
bool hidesAsMuchAs(Segment::Action action, Segment::Action needed)
{
    return action == needed || action == Segment::Action::Skip;
}

// What a segment does to the viewer; a label, an id or a disabled copy changes nothing of it.
auto effect(const Segment &segment)
{
    return std::make_tuple(segment.startTime, segment.endTime, int(segment.action()),
                           int(segment.category), segment.severity);
}

QList<Segment> filtering(const QList<Segment> &segments)
{
    QList<Segment> applied;
    for (const Segment &segment : segments) {
        if (segment.enabled && segment.isValid())
            applied.append(segment);
    }
    std::sort(applied.begin(), applied.end(),
              [](const Segment &a, const Segment &b) { return effect(a) < effect(b); });
    return applied;
}

// The union of the proposed segments that could stand for one of this action, category and
// severity, as sorted ranges that neither touch nor overlap.
std::vector<Range> coverFor(const QList<Segment> &proposed, Segment::Action action,
                            SegmentCategory category, int severity)
{
    std::vector<Range> ranges;
    for (const Segment &segment : proposed) {
        if (hidesAsMuchAs(segment.action(), action) && segment.category == category
            && segment.severity >= severity)
            ranges.push_back({ segment.startTime, segment.endTime });
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.start < b.start; });
    std::vector<Range> merged;
    for (const Range &range : ranges) {
        if (!merged.empty() && range.start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, range.end);
        else
            merged.push_back(range);
    }
    return merged;
}

bool covers(const std::vector<Range> &cover, const Segment &segment)
{
    // The last range that starts at or before the segment's start.
    auto after
        = std::upper_bound(cover.begin(), cover.end(), segment.startTime,
                           [](qint64 time, const Range &range) { return time < range.start; });
    if (after == cover.begin())
        return false;
    return std::prev(after)->end >= segment.endTime;
}

} // namespace

Change compare(const QList<Segment> &approved, const QList<Segment> &proposed)
{
    const QList<Segment> before = filtering(approved);
    const QList<Segment> after = filtering(proposed);
    // One cover per kind of segment asked about, made once.
    QMap<std::tuple<int, int, int>, std::vector<Range>> coverByKind;
    for (const Segment &segment : before) {
        const auto kind
            = std::make_tuple(int(segment.action()), int(segment.category), segment.severity);
        auto found = coverByKind.find(kind);
        if (found == coverByKind.end())
            found = coverByKind.insert(
                kind, coverFor(after, segment.action(), segment.category, segment.severity));
        if (!covers(*found, segment))
            return Change::FiltersLess;
    }
    const bool same = before.size() == after.size()
        && std::equal(before.cbegin(), before.cend(), after.cbegin(),
                      [](const Segment &a, const Segment &b) { return effect(a) == effect(b); });
    return same ? Change::Same : Change::FiltersMore;
}

} // namespace ApprovalRule
