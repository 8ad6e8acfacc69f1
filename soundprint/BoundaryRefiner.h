#pragma once

#include "SoundMap.h"
#include "Soundprint.h"

#include <QString>

// Places a boundary of the list's copy in another copy more finely than one fingerprint item
// (an eighth of a second): fingerprints the other copy's sound around the rough place at many
// phases of an item and takes the shift at which its items agree best with the list's items
// around the boundary.
class BoundaryRefiner final
{
public:
    struct Result
    {
        double time = 0.0;
        // The fingerprints' bit error rate at the best shift (0 same sound, 0.5 unrelated).
        double bitErrorRate = 0.5;
        // False where the list's sound there says nothing (silence, a held tone): time is then
        // the rough place.
        bool placed = false;
    };

    BoundaryRefiner(const Soundprint &listPrint, const QString &copyPath, const SoundMap &map);

    // Only the list's sound within the rough place's piece is compared.
    Result refine(double listTime, const SoundMap::Point &rough) const;

private:
    const Soundprint &listPrint;
    QString copyPath;
    double ratio;
    // The speed the copy's sound is slowed back by before it is fingerprinted.
    double printRatio;
};
