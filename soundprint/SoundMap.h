#pragma once

#include <optional>
#include <vector>

// Where the sound of one copy of a film lies in another copy: a speed ratio and, for each stretch
// of the first copy found in the second, where it went. A stretch the second copy lacks maps
// nowhere.
class SoundMap final
{
public:
    // A stretch of the first copy, [start, end) in its seconds, found in the second copy at
    // time / ratio + shift, with the fingerprints' bit error rate there (0 same, 0.5 unrelated).
    struct Anchor
    {
        double time = 0.0;
        double shift = 0.0;
        double bitErrorRate = 0.5;
    };
    struct Piece
    {
        double start = 0.0;
        double end = 0.0;
        std::vector<Anchor> anchors;
    };
    struct Point
    {
        double time = 0.0;
        double bitErrorRate = 0.5;
        // The piece the moment lies in, in the first copy's seconds: the sound beyond it is
        // elsewhere in the second copy, or not in it.
        double pieceStart = 0.0;
        double pieceEnd = 0.0;
    };

    SoundMap() = default;
    SoundMap(double ratio, bool pitchKept, int printIndex, std::vector<Piece> pieces);

    bool isEmpty() const { return stretches.empty(); }
    // How much faster the second copy runs (25/23.976 for a PAL copy of a film).
    double speedRatio() const { return ratio; }
    // Whether the second copy keeps the pitch at its speed (time-stretched) or plays higher.
    bool keepsPitch() const { return pitchKept; }
    // Which of the second copy's prints matched: 0 its own speed, else the one slowed back.
    int copyPrintIndex() const { return printIndex; }
    const std::vector<Piece> &pieces() const { return stretches; }
    // Seconds of the first copy found in the second.
    double matchedSeconds() const;

    // Where a moment of the first copy is in the second, from the anchors nearest to it; nothing
    // when it lies in no piece.
    std::optional<Point> map(double time) const;

private:
    double ratio = 1.0;
    bool pitchKept = false;
    int printIndex = 0;
    std::vector<Piece> stretches;
};
