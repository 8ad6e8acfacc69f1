// The skip list of the open video: read and in force before the video plays; one that cannot be
// used is left untouched until the parent decides; the top bar says whenever the filter is not
// doing what the parent set up, for as long as that lasts.
#include "MainWindow.h"

#include "FilterEnforcer.h"
#include "SegmentManager.h"
#include "UnusableSkipListPrompt.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

void MainWindow::loadStoredSegments(const QString &path)
{
    segmentStorage->releaseUntouched();
    unusableSkipListReason.clear();
    QList<Segment> stored;
    SegmentStorage::LoadResult result = segmentStorage->loadSegments(path, stored);
    if (result != SegmentStorage::LoadResult::Loaded)
        result = resolveUnusableSkipList(path, result, stored);
    if (result != SegmentStorage::LoadResult::Loaded) {
        segmentStorage->keepUntouched(path);
        unusableSkipListReason = UnusableSkipListPrompt::shortReason(result);
        stored.clear();
    }
    // One step: a large list is not handed round once per segment, and undoing past this point
    // would put the previous video's segments into this one.
    segmentManager->setSegments(stored);
}

SegmentStorage::LoadResult MainWindow::resolveUnusableSkipList(const QString &path,
                                                               SegmentStorage::LoadResult result,
                                                               QList<Segment> &stored)
{
    const QString skipList = segmentStorage->skipListLocationForUser(path);
    switch (UnusableSkipListPrompt::ask(this, skipList, result)) {
    case UnusableSkipListPrompt::Choice::PlayUnfiltered:
        break;
    case UnusableSkipListPrompt::Choice::UseAnyway:
        if (gate->requestPassword(this, tr("Use Skip List Anyway"))
            && segmentStorage->loadSegmentsOfAnyVideo(path, stored)
                == SegmentStorage::LoadResult::Loaded) {
            showMessage(tr("Using the skip list made for another file"), 5000);
            return SegmentStorage::LoadResult::Loaded;
        }
        break;
    case UnusableSkipListPrompt::Choice::FitToCopy:
        if (gate->requestPassword(this, tr("Fit Skip List to This Copy"))
            && fitStoredList(path, stored))
            return SegmentStorage::LoadResult::Loaded;
        break;
    case UnusableSkipListPrompt::Choice::SetAside: {
        if (!gate->requestPassword(this, tr("Set Skip List Aside")))
            break;
        const QString aside = segmentStorage->setSkipListAside(path);
        if (aside.isEmpty()) {
            showMessage(tr("⚠️ The skip list could not be set aside: it stays as it is"), 8000);
            break;
        }
        showMessage(tr("The unusable skip list is kept as %1").arg(QFileInfo(aside).fileName()),
                    8000);
        stored.clear();
        return SegmentStorage::LoadResult::Loaded;
    }
    }
    return result;
}

void MainWindow::updateFilterStatus()
{
    filterStatus.setAutoSkip(filterEnforcer->isSkipModeEnabled());
    if (currentVideoPath.isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::NoVideo);
    else if (!unusableSkipListReason.isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::Unusable, unusableSkipListReason);
    else if (!segmentStorage->skipListExists(currentVideoPath))
        filterStatus.setSkipList(FilterStatus::SkipList::Missing);
    else
        filterStatus.setSkipList(FilterStatus::SkipList::InUse);
    filterStatus.setDisabledSegments(segmentManager->disabledSegmentCount());

    const QString text = filterStatus.text();
    filterStatusLabel->setText(QStringLiteral("⚠️ ") + text);
    filterStatusLabel->setToolTip(text);
    filterStatusLabel->setVisible(!text.isEmpty());
}
