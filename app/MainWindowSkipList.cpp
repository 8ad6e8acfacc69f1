// The skip list of the open video: read and in force before the video plays, from beside it or
// from the list library; one that cannot be used is left untouched until the parent decides;
// the top bar says whenever the filter is not doing what the parent set up, for as long as that
// lasts, and quietly where the list in force is kept when that is not beside the video.
#include "MainWindow.h"

#include "FilterEnforcer.h"
#include "SegmentManager.h"
#include "UnusableSkipListPrompt.h"
#include "VideoQuestion.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

bool MainWindow::loadStoredSegments(const QString &path)
{
    segmentStorage->releaseUntouched();
    unusableSkipListReason.clear();
    listSavedSinceLoad = false;
    QList<Segment> stored;
    listFound = segmentStorage->findSegments(path, stored);
    SegmentStorage::LoadResult result = listFound.result;
    if (result != SegmentStorage::LoadResult::Loaded) {
        // Another video opening while the parent is asked answers "Cancel": neither the answer
        // nor the password asked for after it are for that video.
        const VideoQuestion question;
        result = resolveUnusableSkipList(path, result, stored, question);
        if (question.isCancelled()) {
            segmentManager->setSegments({}); // nor do the last video's segments stay
            return false;
        }
    }
    if (result != SegmentStorage::LoadResult::Loaded) {
        unusableSkipListReason = UnusableSkipListPrompt::shortReason(result);
        stored.clear();
    }
    // One step: a large list is not handed round once per segment, and undoing past this point
    // would put the previous video's segments into this one.
    segmentManager->setSegments(stored);
    watchListPlaces(path);
    return true;
}

SegmentStorage::LoadResult MainWindow::resolveUnusableSkipList(const QString &path,
                                                               SegmentStorage::LoadResult result,
                                                               QList<Segment> &stored,
                                                               const VideoQuestion &question)
{
    // Beside the video, or the video's copy in the library.
    const QString listPath = listFound.unusablePath.isEmpty()
        ? segmentStorage->getSkipListPath(path)
        : listFound.unusablePath;
    const UnusableSkipListPrompt::Choice choice = UnusableSkipListPrompt::ask(
        this, listPath, result, listFound.unusablePlace == SegmentStorage::Place::Library);
    if (question.isCancelled())
        return result;
    switch (choice) {
    case UnusableSkipListPrompt::Choice::PlayUnfiltered:
        break;
    case UnusableSkipListPrompt::Choice::UseAnyway:
        if (gate->requestPassword(this, tr("Use Skip List Anyway"))
            && segmentStorage->readListOfAnyVideo(listPath, stored)
                == SegmentStorage::LoadResult::Loaded) {
            // The parent's choice: from now on it is this video's list.
            segmentStorage->releaseListUntouched(listPath);
            listFound.place = listFound.unusablePlace;
            showMessage(tr("Using the skip list made for another file"), 5000);
            return SegmentStorage::LoadResult::Loaded;
        }
        break;
    case UnusableSkipListPrompt::Choice::SetAside: {
        if (!gate->requestPassword(this, tr("Set Skip List Aside")))
            break;
        const QString aside = segmentStorage->setListAside(listPath);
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
    const bool listInForce = listFound.place != SegmentStorage::Place::None || listSavedSinceLoad
        || !segmentManager->segments().isEmpty();
    if (currentVideoPath.isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::NoVideo);
    else if (!unusableSkipListReason.isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::Unusable, unusableSkipListReason);
    else if (!listInForce)
        filterStatus.setSkipList(FilterStatus::SkipList::Missing);
    else
        filterStatus.setSkipList(FilterStatus::SkipList::InUse);
    filterStatus.setDisabledSegments(segmentManager->disabledSegmentCount());
    filterStatus.setHome(currentListHome());

    const QString text = filterStatus.text();
    filterStatusLabel->setText(QStringLiteral("⚠️ ") + text);
    filterStatusLabel->setToolTip(text);
    filterStatusLabel->setVisible(!text.isEmpty());

    const QString home = filterStatus.homeText();
    skipListHomeLabel->setText(home);
    skipListHomeLabel->setToolTip(home);
    skipListHomeLabel->setVisible(!home.isEmpty());
}
