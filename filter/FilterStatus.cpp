/*
 * Turns the filter's stored state into two separate lines for display. The setters only store
 * values, and both texts are built anew at each call, so the order of the setters does not matter.
 * An empty string means there is nothing to say; the header's filterAsSetUp() rests on that for
 * the first text, while the second never affects it.
 */
#include "FilterStatus.h"

#include <QCoreApplication>
#include <QStringList>

void FilterStatus::setSkipList(SkipList state, const QString &why)
{
    skipList = state;
    // A reason passed with another state is dropped, so an old one cannot outlive its list.
    unusableWhy = state == SkipList::Unusable ? why : QString();
}

QString FilterStatus::text() const
{
    // The class is no QObject, so the translation context is named by hand; n fills %n, and -1
    // means no count.
    const auto tr = [](const char *text, const char *disambiguation = nullptr, int n = -1) {
        return QCoreApplication::translate("FilterStatus", text, disambiguation, n);
    };
    QStringList parts;
    if (!autoSkip)
        parts << tr("Auto-skip is off: nothing is skipped or muted");
    switch (skipList) {
    case SkipList::NoVideo:
        break;
    case SkipList::Missing:
        parts << tr("No skip list: this video plays unfiltered");
        break;
    case SkipList::Unusable:
        parts
            << (unusableWhy.isEmpty()
                    ? tr("Skip list not used: this video plays unfiltered")
                    : tr("Skip list not used (%1): this video plays unfiltered").arg(unusableWhy));
        break;
    // The counts are read only here, so stale ones stay silent in the other states. With auto-skip
    // on, 2 disabled and 1 unusable give "2 segments disabled  ·  1 segment cannot be used".
    case SkipList::InUse:
        if (besideListChanged)
            parts << tr("The skip list beside this video was changed outside the player: the "
                        "approved list is in force");
        if (disabledSegments > 0)
            parts << (disabledSegments == 1
                          ? tr("1 segment disabled")
                          : tr("%n segments disabled", nullptr, int(disabledSegments)));
        if (unusableSegments > 0)
            parts << (unusableSegments == 1
                          ? tr("1 segment cannot be used")
                          : tr("%n segments cannot be used", nullptr, int(unusableSegments)));
        break;
    }
    return parts.join(QStringLiteral("  ·  "));
}

QString FilterStatus::homeText() const
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("FilterStatus", text);
    };
    switch (home) {
    case Home::BesideVideo:
        break;
    case Home::LibraryOnly:
        return tr("Skip list from your library: the video's folder has none");
    case Home::LibraryNewer:
        return tr("Skip list from your library: newer than the one beside the video");
    case Home::LibraryBesideUnusable:
        return tr("Skip list from your library: the one beside the video could not be used");
    case Home::SavedReadOnlyFolder:
        return tr("Saved in your library; the video's folder is read-only");
    case Home::SavedBesideKept:
        return tr("Saved in your library; the skip list beside the video is kept as it is");
    case Home::SavedBesideFailed:
        return tr("Saved in your library; the skip list beside the video could not be written");
    case Home::SavedNotInLibrary:
        return tr("Saved beside the video; your library could not be written");
    case Home::Nowhere:
        return tr("The skip list in force is no longer on disk: save it again or export it");
    }
    // Reached for BesideVideo, which has nothing to say.
    return {};
}
