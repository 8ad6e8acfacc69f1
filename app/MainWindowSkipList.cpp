// The skip list of the open video: read and in force before the video plays, from beside it or
// from the list library; one that cannot be used is left untouched until the parent decides;
// the top bar says whenever the filter is not doing what the parent set up, for as long as that
// lasts, and quietly where the list in force is kept when that is not beside the video.
#include "MainWindow.h"

#include "Announcement.h"
#include "ControlPanel.h"
#include "FamilyProtection.h"
#include "FilterEnforcer.h"
#include "SegmentManager.h"
#include "SkipListFilesController.h"
#include "UnusableSkipListPrompt.h"
#include "VLCManager.h"
#include "VideoLoadingController.h"
#include "VideoQuestion.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

MainWindow::StoredList MainWindow::loadStoredSegments(const QString &path)
{
    segmentStorage->releaseUntouched();
    unusableSkipListReason.clear();
    listSavedSinceLoad = false;
    besideListChanged = false;
    besideListApprovable = false;
    approvedListInForce = false;
    refusalText.clear();
    listFound = {};
    if (FamilyProtection::player().isOn()) {
        if (const std::optional<bool> decided = loadApprovedSegments(path))
            return *decided ? StoredList::InForce : StoredList::Refused;
    }
    QList<Segment> stored;
    listFound = segmentStorage->findSegments(path, stored);
    SegmentStorage::LoadResult result = listFound.result;
    if (result != SegmentStorage::LoadResult::Loaded) {
        // Another video opening while the parent is asked answers "Cancel": neither the answer
        // nor the password asked for after it are for that video.
        const VideoQuestion question;
        const std::optional<SegmentStorage::LoadResult> resolved
            = skipListFiles->resolveUnusableSkipList(path, result, listFound, stored, question);
        if (question.isCancelled()) {
            segmentManager->setSegments({}); // nor do the last video's segments stay
            return StoredList::Superseded;
        }
        if (!resolved)
            return StoredList::Refused;
        result = *resolved;
    }
    if (result != SegmentStorage::LoadResult::Loaded) {
        unusableSkipListReason = UnusableSkipListPrompt::shortReason(result);
        stored.clear();
    }
    // One step: a large list is not handed round once per segment, and undoing past this point
    // would put the previous video's segments into this one.
    segmentManager->setSegments(stored);
    watchListPlaces(path);
    return StoredList::InForce;
}

void MainWindow::refuseLoadedVideo()
{
    segmentStorage->releaseUntouched();
    unusableSkipListReason.clear();
    loading->closeCurrentVideo();
    showMessage(refusalText.isEmpty() ? tr("⛔ Not played: its skip list could not be used")
                                      : refusalText,
                8000);
}

void MainWindow::updateFilterStatus()
{
    filterStatus.setAutoSkip(filterEnforcer->isSkipModeEnabled());
    const bool listInForce = approvedListInForce || listFound.place != SegmentStorage::Place::None
        || listSavedSinceLoad || !segmentManager->segments().isEmpty();
    if (currentVideoPath().isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::NoVideo);
    else if (!unusableSkipListReason.isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::Unusable, unusableSkipListReason);
    else if (!listInForce)
        filterStatus.setSkipList(FilterStatus::SkipList::Missing);
    else
        filterStatus.setSkipList(FilterStatus::SkipList::InUse);
    filterStatus.setDisabledSegments(segmentManager->disabledSegmentCount());
    filterStatus.setUnusableSegments(unusableSegmentCount());
    filterStatus.setBesideListChanged(!currentVideoPath().isEmpty() && besideListChanged);
    filterStatus.setHome(approvedListInForce ? FilterStatus::Home::BesideVideo : currentListHome());

    const QString text = filterStatus.text();
    if (text != filterStatusLabel->toolTip())
        Announcement::alert(filterStatusLabel, text);
    filterStatusLabel->setText(QStringLiteral("⚠️ ") + text);
    filterStatusLabel->setToolTip(text);
    filterStatusLabel->setVisible(!text.isEmpty());
    approveBesideListButton->setVisible(!currentVideoPath().isEmpty() && besideListChanged
                                        && besideListApprovable);

    const QString home = filterStatus.homeText();
    skipListHomeLabel->setText(home);
    skipListHomeLabel->setToolTip(home);
    skipListHomeLabel->setVisible(!home.isEmpty());
}

// Those the file holds but the filter cannot use, and those that start past the video's end: a
// list edited to move a segment out of reach is said, not kept quiet.
int MainWindow::unusableSegmentCount() const
{
    if (currentVideoPath().isEmpty())
        return 0;
    int count = segmentStorage->unusableSegmentCount(currentVideoPath());
    const qint64 length = vlcManager ? vlcManager->getLength() : 0;
    if (length > 0) {
        const QList<Segment> all = segmentManager->segments();
        count += int(std::count_if(all.cbegin(), all.cend(), [length](const Segment &segment) {
            return segment.startTime >= length;
        }));
    }
    return count;
}
