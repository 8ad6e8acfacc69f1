#pragma once

#include <QString>

// What the top bar says while the filter is not doing what the parent set up: auto-skip off,
// a video without a skip list or with one that could not be used, disabled segments. Nothing
// while the filter works as set up.
class FilterStatus
{
public:
    enum class SkipList {
        NoVideo, // nothing is open
        Missing, // the video has no skip list beside it
        Unusable, // there is one, but it could not be used
        InUse,
    };

    // Where the list in force is kept, when it is not simply the file beside the video: said
    // quietly beside the amber box, since nothing is lost.
    enum class Home {
        BesideVideo, // or no list at all: nothing to say
        LibraryOnly,
        LibraryNewer,
        LibraryBesideUnusable,
        SavedReadOnlyFolder,
        SavedBesideKept,
        SavedBesideFailed,
        SavedNotInLibrary,
        Nowhere, // in force, but on neither disk any more
    };

    void setHome(Home where) { home = where; }
    QString homeText() const;

    void setAutoSkip(bool on) { autoSkip = on; }
    void setSkipList(SkipList state, const QString &why = {});
    void setDisabledSegments(int count) { disabledSegments = count; }
    // Segments the filter cannot apply: no range, an unknown action, or past the video's end.
    void setUnusableSegments(int count) { unusableSegments = count; }
    // Under family protection: the file beside the video is not the approved list in force.
    void setBesideListChanged(bool changed) { besideListChanged = changed; }

    bool filterAsSetUp() const { return text().isEmpty(); }
    QString text() const;

private:
    bool autoSkip = true;
    SkipList skipList = SkipList::NoVideo;
    QString unusableWhy;
    Home home = Home::BesideVideo;
    int disabledSegments = 0;
    int unusableSegments = 0;
    bool besideListChanged = false;
};
