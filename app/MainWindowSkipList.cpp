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
#include <QFileSystemWatcher>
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
        // Another video opening while the parent is asked answers "Cancel": the answer, and the
        // password asked for after it, are not for that video.
        const VideoQuestion question;
        const UnusableSkipListPrompt::Choice choice = UnusableSkipListPrompt::ask(
            this, listFound.unusablePath, result,
            listFound.unusablePlace == SegmentStorage::Place::Library);
        if (question.isCancelled())
            return false;
        result = resolveUnusableSkipList(choice, result, stored);
        if (question.isCancelled())
            return false;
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

void MainWindow::watchListPlaces(const QString &path)
{
    if (!listWatcher) {
        listWatcher = new QFileSystemWatcher(this);
        connect(listWatcher, &QFileSystemWatcher::directoryChanged, this,
                &MainWindow::updateFilterStatus);
        connect(listWatcher, &QFileSystemWatcher::fileChanged, this,
                &MainWindow::updateFilterStatus);
    }
    const QStringList watched = listWatcher->files() + listWatcher->directories();
    if (!watched.isEmpty())
        listWatcher->removePaths(watched);
    const QString beside = segmentStorage->getSkipListPath(path);
    QStringList places { QFileInfo(beside).path(), segmentStorage->listLibrary().folder() };
    if (QFileInfo::exists(beside))
        places << beside;
    for (const QString &place : std::as_const(places)) {
        if (QFileInfo::exists(place))
            listWatcher->addPath(place);
    }
}

SegmentStorage::LoadResult
MainWindow::resolveUnusableSkipList(UnusableSkipListPrompt::Choice choice,
                                    SegmentStorage::LoadResult result, QList<Segment> &stored)
{
    const QString listPath = listFound.unusablePath;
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

void MainWindow::tellWhereTheListCameFrom()
{
    if (!listFound.tellDiffer)
        return;
    const bool library = listFound.place == SegmentStorage::Place::Library;
    showMessage(library ? tr("The skip list in your library is newer than the one beside the video "
                             "and is in force; the other is kept as it is")
                        : tr("The skip list beside the video is newer than the one in your library "
                             "and is in force; the other is kept as it is"),
                10000);
}

void MainWindow::noteListSaved()
{
    if (segmentStorage->lastSavedVideo() == SegmentStorage::videoFile(currentVideoPath))
        listSavedSinceLoad = true;
    updateFilterStatus();
}

FilterStatus::Home MainWindow::currentListHome() const
{
    using Home = FilterStatus::Home;
    using Write = SegmentStorage::Write;
    if (currentVideoPath.isEmpty())
        return Home::BesideVideo;
    Home home = Home::BesideVideo;
    if (listSavedSinceLoad) {
        const SegmentStorage::Saved &saved = segmentStorage->lastSave();
        if (!saved.kept())
            return Home::BesideVideo; // the red bar says it
        if (saved.besideVideo == Write::Written)
            home = saved.library == Write::Written ? Home::BesideVideo : Home::SavedNotInLibrary;
        else if (saved.besideVideo == Write::ReadOnly)
            home = Home::SavedReadOnlyFolder;
        else if (saved.besideVideo == Write::KeptAsItIs)
            home = Home::SavedBesideKept;
        else
            home = Home::SavedBesideFailed;
    } else if (listFound.place == SegmentStorage::Place::Library) {
        if (!segmentStorage->skipListExists(currentVideoPath))
            home = Home::LibraryOnly;
        else
            home = listFound.copiesDiffer ? Home::LibraryNewer : Home::LibraryBesideUnusable;
    } else if (listFound.place == SegmentStorage::Place::None) {
        return Home::BesideVideo; // nothing in force
    }
    // What the disks hold now: the video's folder may have gone while the video is open.
    const bool besideExists = segmentStorage->skipListExists(currentVideoPath);
    const bool inLibrary = !segmentStorage->libraryListPath(currentVideoPath).isEmpty();
    const bool keptBeside = home == Home::BesideVideo || home == Home::SavedNotInLibrary;
    if (keptBeside && !besideExists)
        return inLibrary ? Home::LibraryOnly : Home::Nowhere;
    if (!keptBeside && !inLibrary)
        return besideExists ? Home::BesideVideo : Home::Nowhere;
    return home;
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
