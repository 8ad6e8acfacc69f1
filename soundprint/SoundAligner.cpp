#include "SoundAligner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Blocks of the list's print compared with the copy: 32 items (about 4 s), one every 8.
constexpr int blockItems = 32;
constexpr int blockHop = 8;
// A block matches below this bit error rate; unrelated sound sits near 0.5, the same sound
// encoded again near 0.1.
constexpr double matchBitErrorRate = 0.35;
// Fewer different items than this in a block: silence or a held tone, which match anything.
constexpr int minDistinctItems = blockItems / 3;
// Offsets tried for every block: the strongest vote peaks, each with its neighbours.
constexpr int maxPeaks = 16;
constexpr int minPeakVotes = 4;
constexpr int peakNeighbours = 2;
// And the block's own strongest offsets, where its items' halves agree this often.
constexpr int maxLocalPeaks = 4;
constexpr int minLocalVotes = 2;
// The previous block's offset is kept unless another does better by more than this.
constexpr double continuityMargin = 0.05;
// Between two pieces, a stretch of neither shorter than this is the items that straddle the
// cut, not a scene removed: the cut goes where the two pieces do best.
constexpr int minGapItems = 24;
// A key shared by more items than this is sound that repeats (silence): it casts no votes.
constexpr int maxKeyRepeats = 64;
// Consecutive blocks whose offsets differ by no more than this are one piece.
constexpr int pieceOffsetJump = 2;
// A piece shorter than this many matching blocks is taken as chance.
constexpr int minPieceBlocks = 4;
// A speed this close to the same one is taken only when its score beats the same speed's by
// more than this share.
constexpr double nearSameSpeedRatio = 0.002;
constexpr double sameSpeedPreference = 0.05;

struct Stream
{
    std::vector<uint32_t> items;
    double secondsPerItem = 0.0;
    double centre = 0.0;
    double ratio = 1.0;
    bool pitchKept = false;
    int printIndex = 0;
};

// The copy's own-speed print read as if it ran ratio times slower: the item nearest in time for
// each of the list's item steps, so that both advance alike.
Stream stretched(const Soundprint &print, double ratio, double listSecondsPerItem)
{
    Stream stream;
    stream.secondsPerItem = listSecondsPerItem / ratio;
    stream.centre = print.centreSeconds();
    stream.ratio = ratio;
    stream.pitchKept = ratio != 1.0;
    const auto &items = print.items();
    const double step = stream.secondsPerItem / print.secondsPerItem();
    for (double at = 0.0; std::lround(at) < static_cast<long>(items.size()); at += step)
        stream.items.push_back(items[static_cast<size_t>(std::lround(at))]);
    return stream;
}

// Where in the copy each 16-bit half of an item occurs, for votes on offsets (copy index minus
// list index): an offset at which many halves agree is where the list's sound may be.
class KeyIndex
{
public:
    explicit KeyIndex(const std::vector<uint32_t> &copy)
    {
        const int size = static_cast<int>(copy.size());
        for (int half = 0; half < 2; ++half) {
            head[half].assign(65536, -1);
            next[half].assign(static_cast<size_t>(size), -1);
            count[half].assign(65536, 0);
            for (int j = size - 1; j >= 0; --j) {
                const uint32_t key = keyOf(copy[static_cast<size_t>(j)], half);
                next[half][static_cast<size_t>(j)] = head[half][key];
                head[half][key] = j;
                ++count[half][key];
            }
        }
    }

    // Calls vote(offset) for every place where a half of the list's item i occurs in the copy.
    template<typename Vote> void votesOf(uint32_t item, int i, Vote vote) const
    {
        for (int half = 0; half < 2; ++half) {
            const uint32_t key = keyOf(item, half);
            if (count[half][key] > maxKeyRepeats)
                continue;
            for (int j = head[half][key]; j >= 0; j = next[half][static_cast<size_t>(j)])
                vote(j - i);
        }
    }

private:
    std::vector<int> head[2];
    std::vector<int> next[2];
    std::vector<int> count[2];

    static uint32_t keyOf(uint32_t item, int half) { return (item >> (16 * half)) & 0xffffu; }
};

// The strongest offsets of a vote count (offset → votes, offsets counted from -base), at most
// `most`, each at least `least` votes with its neighbours, none beside a stronger one.
std::vector<int> strongest(const std::vector<int> &votes, int base, int most, int least)
{
    std::vector<std::pair<int, int>> peaks;
    for (size_t k = 0; k < votes.size(); ++k) {
        const int smoothed
            = votes[k] + (k > 0 ? votes[k - 1] : 0) + (k + 1 < votes.size() ? votes[k + 1] : 0);
        if (smoothed >= least)
            peaks.emplace_back(smoothed, static_cast<int>(k) - base);
    }
    std::sort(peaks.begin(), peaks.end(), std::greater<>());
    std::vector<int> chosen;
    for (const auto &[strength, offset] : peaks) {
        const bool near = std::any_of(chosen.begin(), chosen.end(), [offset = offset](int c) {
            return std::abs(c - offset) <= peakNeighbours;
        });
        if (!near)
            chosen.push_back(offset);
        if (static_cast<int>(chosen.size()) == most)
            break;
    }
    return chosen;
}

// The offsets where the whole list's sound most often agrees with the copy's.
std::vector<int> globalPeaks(const std::vector<uint32_t> &list, const KeyIndex &index, int copySize)
{
    const int listSize = static_cast<int>(list.size());
    std::vector<int> votes(static_cast<size_t>(listSize + copySize + 1), 0);
    for (int i = 0; i < listSize; ++i)
        index.votesOf(list[static_cast<size_t>(i)], i, [&](int offset) {
            const int slot = offset + listSize;
            ++votes[static_cast<size_t>(slot)];
        });
    return strongest(votes, listSize, maxPeaks, minPeakVotes);
}

// The offsets where one block's sound agrees with the copy's: a scene moved or a stretch
// between breaks finds its own place, however many such places the copy has.
std::vector<int> localPeaks(const std::vector<uint32_t> &list, const KeyIndex &index, int first)
{
    std::vector<int> offsets;
    for (int i = first; i < first + blockItems; ++i)
        index.votesOf(list[static_cast<size_t>(i)], i,
                      [&](int offset) { offsets.push_back(offset); });
    std::vector<int> peaks;
    std::sort(offsets.begin(), offsets.end());
    // Runs of offsets within a neighbour of each other, strongest first.
    std::vector<std::pair<int, int>> runs;
    for (size_t k = 0; k < offsets.size();) {
        size_t end = k;
        while (end < offsets.size() && offsets[end] - offsets[k] <= peakNeighbours)
            ++end;
        runs.emplace_back(static_cast<int>(end - k), offsets[(k + end) / 2]);
        k = end;
    }
    std::sort(runs.begin(), runs.end(), std::greater<>());
    for (const auto &[votes, offset] : runs) {
        if (votes < minLocalVotes || static_cast<int>(peaks.size()) == maxLocalPeaks)
            break;
        peaks.push_back(offset);
    }
    return peaks;
}

struct Block
{
    int first = 0;
    int offset = 0;
    double bitErrorRate = 0.5;
    bool informative = false;
    bool matched = false;
};

bool isInformative(const std::vector<uint32_t> &items, int first)
{
    std::vector<uint32_t> block(items.begin() + first, items.begin() + first + blockItems);
    std::sort(block.begin(), block.end());
    return std::unique(block.begin(), block.end()) - block.begin() >= minDistinctItems;
}

// The bit error rate of a block at an offset; none where too little of it overlaps the copy.
std::optional<double> blockErrorRate(const std::vector<uint32_t> &list,
                                     const std::vector<uint32_t> &copy, int first, int offset)
{
    const int from = std::max(first, -offset);
    const int to = std::min(first + blockItems, static_cast<int>(copy.size()) - offset);
    if ((to - from) * 4 < blockItems * 3)
        return std::nullopt;
    int errors = 0;
    for (int i = from; i < to; ++i) {
        const int copyItem = i + offset;
        errors += Soundprint::bitErrors(list[static_cast<size_t>(i)],
                                        copy[static_cast<size_t>(copyItem)]);
    }
    return errors / (32.0 * (to - from));
}

// The block's best offset among the film's strongest and its own; the previous block's offset
// where that does almost as well, since a film runs on and repeated sound (a chorus, a jingle,
// a copy joined from one file twice) matches in several places.
Block matchBlock(const std::vector<uint32_t> &list, const std::vector<uint32_t> &copy,
                 const KeyIndex &index, int first, const std::vector<int> &globalOffsets,
                 const std::optional<int> &previous)
{
    Block best;
    best.first = first;
    best.informative = isInformative(list, first);
    if (!best.informative)
        return best;
    std::vector<int> peaks = globalOffsets;
    const std::vector<int> local = localPeaks(list, index, first);
    peaks.insert(peaks.end(), local.begin(), local.end());
    const auto tryAround = [&](int peak, Block &block) {
        for (int offset = peak - peakNeighbours; offset <= peak + peakNeighbours; ++offset) {
            const std::optional<double> rate = blockErrorRate(list, copy, first, offset);
            if (rate && *rate < block.bitErrorRate) {
                block.bitErrorRate = *rate;
                block.offset = offset;
            }
        }
    };
    for (const int peak : peaks)
        tryAround(peak, best);
    if (previous) {
        Block continued = best;
        continued.bitErrorRate = 0.5;
        tryAround(*previous, continued);
        if (continued.bitErrorRate <= best.bitErrorRate + continuityMargin)
            best = continued;
    }
    const int copySize = static_cast<int>(copy.size());
    best.matched = best.bitErrorRate < matchBitErrorRate
        && isInformative(copy, std::clamp(first + best.offset, 0, copySize - blockItems));
    return best;
}

// Bit errors of list item i against the copy at an offset; a stretch no piece covers costs
// what a match may cost at most, so that it is chosen only where both pieces do worse.
double itemErrors(const std::vector<uint32_t> &list, const std::vector<uint32_t> &copy, int i,
                  const std::optional<int> &offset)
{
    const double unmatched = 32.0 * matchBitErrorRate;
    if (!offset)
        return unmatched;
    const int j = i + *offset;
    if (j < 0 || j >= static_cast<int>(copy.size()))
        return 32.0;
    return Soundprint::bitErrors(list[static_cast<size_t>(i)], copy[static_cast<size_t>(j)]);
}

// Where, item by item, one piece ends and the next begins between two blocks (a block is
// seconds long and may straddle the cut): the split [from, end) | [end, start) | [start, to)
// into the first piece, nothing, and the second that costs the fewest bit errors.
std::pair<int, int> edgeBetween(const std::vector<uint32_t> &list,
                                const std::vector<uint32_t> &copy, int from, int to,
                                const std::optional<int> &before, const std::optional<int> &after)
{
    const int n = to - from;
    std::vector<double> first(static_cast<size_t>(n + 1), 0.0);
    std::vector<double> second(static_cast<size_t>(n + 1), 0.0);
    for (int k = 0; k < n; ++k) {
        first[static_cast<size_t>(k) + 1]
            = first[static_cast<size_t>(k)] + itemErrors(list, copy, from + k, before);
        second[static_cast<size_t>(k) + 1]
            = second[static_cast<size_t>(k)] + itemErrors(list, copy, from + k, after);
    }
    const double gap = 32.0 * matchBitErrorRate;
    // cost(e, s) = first[e] + gap * (s - e) + second[n] - second[s], with e <= s.
    double bestCost = 0.0;
    std::pair<int, int> best { 0, 0 };
    int bestEnd = 0;
    double bestEndCost = first[0];
    for (int k = 0; k <= n; ++k) {
        const double endCost = first[static_cast<size_t>(k)] - gap * k;
        if (endCost < bestEndCost) {
            bestEndCost = endCost;
            bestEnd = k;
        }
        const double cost = bestEndCost + gap * k + second[static_cast<size_t>(n)]
            - second[static_cast<size_t>(k)];
        if (k == 0 || cost < bestCost) {
            bestCost = cost;
            best = { bestEnd, k };
        }
    }
    return { from + best.first, from + best.second };
}

// Where one piece ends and the next begins when nothing lies between them: the item from which
// the second piece's offset does better than the first's.
int cutBetween(const std::vector<uint32_t> &list, const std::vector<uint32_t> &copy, int from,
               int to, int before, int after)
{
    double cost = 0.0;
    for (int i = from; i < to; ++i)
        cost += itemErrors(list, copy, i, after);
    double bestCost = cost;
    int best = from;
    for (int i = from; i < to; ++i) {
        cost += itemErrors(list, copy, i, before) - itemErrors(list, copy, i, after);
        if (cost < bestCost) {
            bestCost = cost;
            best = i + 1;
        }
    }
    return best;
}

SoundMap alignStream(const Soundprint &listPrint, const Stream &stream)
{
    const auto &list = listPrint.items();
    const int listSize = static_cast<int>(list.size());
    if (listSize < blockItems || static_cast<int>(stream.items.size()) < blockItems)
        return {};
    const KeyIndex index(stream.items);
    const std::vector<int> peaks = globalPeaks(list, index, static_cast<int>(stream.items.size()));

    const double listStep = listPrint.secondsPerItem();
    const auto anchorOf = [&](const Block &block) {
        const double center = block.first + blockItems / 2.0;
        const double time = listPrint.itemTime(center);
        const double copyTime = stream.centre + (center + block.offset) * stream.secondsPerItem;
        return SoundMap::Anchor { time, copyTime - time * stream.secondsPerItem / listStep,
                                  block.bitErrorRate };
    };

    std::vector<std::vector<Block>> runs;
    std::vector<Block> run;
    const auto closeRun = [&] {
        if (static_cast<int>(run.size()) >= minPieceBlocks)
            runs.push_back(run);
        run.clear();
    };
    for (int first = 0; first + blockItems <= listSize; first += blockHop) {
        const Block block
            = matchBlock(list, stream.items, index, first, peaks,
                         run.empty() ? std::nullopt : std::optional<int>(run.back().offset));
        if (!block.informative)
            continue;
        if (!block.matched
            || (!run.empty() && std::abs(block.offset - run.back().offset) > pieceOffsetJump))
            closeRun();
        if (block.matched)
            run.push_back(block);
    }
    closeRun();
    if (runs.empty())
        return {};

    // Each piece's edges to the item, from the middle of its first and last block on.
    const auto middle = [](const Block &block) {
        return block.first + blockItems / 2;
    };
    std::vector<SoundMap::Piece> pieces(runs.size());
    for (size_t r = 0; r <= runs.size(); ++r) {
        const std::vector<Block> *before = r > 0 ? &runs[r - 1] : nullptr;
        const std::vector<Block> *after = r < runs.size() ? &runs[r] : nullptr;
        const int from
            = before ? middle(before->back()) : std::max(0, middle(after->front()) - blockItems);
        const int to = after ? middle(after->front())
                             : std::min(listSize, middle(before->back()) + blockItems);
        const std::optional<int> beforeOffset
            = before ? std::optional<int>(before->back().offset) : std::nullopt;
        const std::optional<int> afterOffset
            = after ? std::optional<int>(after->front().offset) : std::nullopt;
        auto [end, start]
            = edgeBetween(list, stream.items, from, std::max(from, to), beforeOffset, afterOffset);
        if (before && after && start - end < minGapItems)
            end = start = cutBetween(list, stream.items, from, std::max(from, to),
                                     before->back().offset, after->front().offset);
        // A piece that reaches the list's first or last item runs on to the film's start or end.
        if (before)
            pieces[r - 1].end
                = end >= listSize ? std::numeric_limits<double>::max() : listPrint.edgeTime(end);
        if (after)
            pieces[r].start
                = start <= 0 ? std::numeric_limits<double>::lowest() : listPrint.edgeTime(start);
    }
    for (size_t r = 0; r < runs.size(); ++r)
        for (const Block &block : runs[r])
            pieces[r].anchors.push_back(anchorOf(block));
    return SoundMap(listStep / stream.secondsPerItem, stream.pitchKept, stream.printIndex,
                    std::move(pieces));
}

} // namespace

const std::vector<double> &SoundAligner::speedRatios()
{
    static const std::vector<double> ratios { 1.0, 25.0 / 23.976, 23.976 / 25.0, 24.0 / 23.976,
                                              23.976 / 24.0 };
    return ratios;
}

SoundMap SoundAligner::align(const Soundprint &listPrint, const std::vector<Soundprint> &copyPrints)
{
    if (listPrint.isEmpty() || copyPrints.empty())
        return {};
    std::vector<Stream> streams;
    const std::vector<double> &ratios = speedRatios();
    streams.reserve(ratios.size());
    for (const double ratio : ratios)
        streams.push_back(stretched(copyPrints.front(), ratio, listPrint.secondsPerItem()));
    for (size_t i = 1; i < copyPrints.size() && i < ratios.size(); ++i) {
        Stream stream;
        stream.items = copyPrints[i].items();
        stream.secondsPerItem = copyPrints[i].secondsPerItem();
        stream.centre = copyPrints[i].centreSeconds();
        stream.ratio = ratios[i];
        stream.printIndex = static_cast<int>(i);
        streams.push_back(std::move(stream));
    }

    std::vector<SoundMap> maps;
    std::vector<double> scores;
    for (const Stream &stream : streams) {
        maps.push_back(alignStream(listPrint, stream));
        // The most sound matched wins, each stretch weighed by how well it matched.
        double score = 0.0;
        for (const SoundMap::Piece &piece : maps.back().pieces())
            for (const SoundMap::Anchor &anchor : piece.anchors)
                score += 0.5 - anchor.bitErrorRate;
        scores.push_back(score);
    }
    const auto best = std::max_element(scores.begin(), scores.end()) - scores.begin();
    // Over a short film 24/23.976 (0.1 %) is barely told from the same speed: the same speed
    // unless that one is clearly better.
    const bool nearSameSpeed
        = std::abs(streams[static_cast<size_t>(best)].ratio - 1.0) < nearSameSpeedRatio;
    if (nearSameSpeed
        && scores.front() >= (1.0 - sameSpeedPreference) * scores[static_cast<size_t>(best)])
        return maps.front();
    return maps[static_cast<size_t>(best)];
}
