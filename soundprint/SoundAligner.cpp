#include "SoundAligner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

int bitErrors(uint32_t a, uint32_t b)
{
    return __builtin_popcount(a ^ b);
}

// Votes for the offsets (copy index minus list index) at which 16-bit halves of items agree.
std::vector<int> peakOffsets(const std::vector<uint32_t> &list, const std::vector<uint32_t> &copy)
{
    const int listSize = static_cast<int>(list.size());
    const int copySize = static_cast<int>(copy.size());
    std::vector<int> votes(static_cast<size_t>(listSize + copySize + 1), 0);
    for (const int shift : { 0, 16 }) {
        std::vector<int> head(65536, -1);
        std::vector<int> next(static_cast<size_t>(copySize), -1);
        std::vector<int> count(65536, 0);
        for (int j = copySize - 1; j >= 0; --j) {
            const uint32_t key = (copy[static_cast<size_t>(j)] >> shift) & 0xffffu;
            next[static_cast<size_t>(j)] = head[key];
            head[key] = j;
            ++count[key];
        }
        for (int i = 0; i < listSize; ++i) {
            const uint32_t key = (list[static_cast<size_t>(i)] >> shift) & 0xffffu;
            if (count[key] > maxKeyRepeats)
                continue;
            for (int j = head[key]; j >= 0; j = next[static_cast<size_t>(j)])
                ++votes[static_cast<size_t>(j - i + listSize)];
        }
    }
    std::vector<std::pair<int, int>> peaks;
    for (size_t k = 0; k < votes.size(); ++k) {
        const int smoothed
            = votes[k] + (k > 0 ? votes[k - 1] : 0) + (k + 1 < votes.size() ? votes[k + 1] : 0);
        if (smoothed >= minPeakVotes)
            peaks.emplace_back(smoothed, static_cast<int>(k) - listSize);
    }
    std::sort(peaks.begin(), peaks.end(), std::greater<>());
    std::vector<int> chosen;
    for (const auto &[strength, offset] : peaks) {
        const bool near = std::any_of(chosen.begin(), chosen.end(), [offset = offset](int c) {
            return std::abs(c - offset) <= peakNeighbours;
        });
        if (!near)
            chosen.push_back(offset);
        if (static_cast<int>(chosen.size()) == maxPeaks)
            break;
    }
    return chosen;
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

Block matchBlock(const std::vector<uint32_t> &list, const std::vector<uint32_t> &copy, int first,
                 const std::vector<int> &peaks)
{
    Block best;
    best.first = first;
    best.informative = isInformative(list, first);
    if (!best.informative)
        return best;
    const int copySize = static_cast<int>(copy.size());
    for (const int peak : peaks) {
        for (int offset = peak - peakNeighbours; offset <= peak + peakNeighbours; ++offset) {
            const int from = std::max(first, -offset);
            const int to = std::min(first + blockItems, copySize - offset);
            if ((to - from) * 4 < blockItems * 3)
                continue;
            int errors = 0;
            for (int i = from; i < to; ++i)
                errors += bitErrors(list[static_cast<size_t>(i)],
                                    copy[static_cast<size_t>(i + offset)]);
            const double rate = errors / (32.0 * (to - from));
            if (rate < best.bitErrorRate) {
                best.bitErrorRate = rate;
                best.offset = offset;
            }
        }
    }
    best.matched = best.bitErrorRate < matchBitErrorRate
        && isInformative(copy, std::clamp(first + best.offset, 0, copySize - blockItems));
    return best;
}

SoundMap alignStream(const Soundprint &listPrint, const Stream &stream)
{
    const auto &list = listPrint.items();
    const int listSize = static_cast<int>(list.size());
    if (listSize < blockItems || static_cast<int>(stream.items.size()) < blockItems)
        return {};
    const std::vector<int> peaks = peakOffsets(list, stream.items);
    if (peaks.empty())
        return {};

    const double listStep = listPrint.secondsPerItem();
    const auto anchorOf = [&](const Block &block) {
        const double center = block.first + blockItems / 2.0;
        const double time = listPrint.itemTime(center);
        const double copyTime = stream.centre + (center + block.offset) * stream.secondsPerItem;
        return SoundMap::Anchor { time, copyTime - time * stream.secondsPerItem / listStep,
                                  block.bitErrorRate };
    };

    std::vector<SoundMap::Piece> pieces;
    std::vector<Block> run;
    const auto closeRun = [&] {
        if (static_cast<int>(run.size()) >= minPieceBlocks) {
            SoundMap::Piece piece;
            piece.start = listPrint.itemTime(run.front().first);
            piece.end = listPrint.itemTime(run.back().first + blockItems);
            for (const Block &block : run)
                piece.anchors.push_back(anchorOf(block));
            pieces.push_back(std::move(piece));
        }
        run.clear();
    };
    for (int first = 0; first + blockItems <= listSize; first += blockHop) {
        const Block block = matchBlock(list, stream.items, first, peaks);
        if (!block.informative)
            continue;
        if (!block.matched
            || (!run.empty() && std::abs(block.offset - run.back().offset) > pieceOffsetJump))
            closeRun();
        if (block.matched)
            run.push_back(block);
    }
    closeRun();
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
