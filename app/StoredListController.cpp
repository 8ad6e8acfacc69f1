#include "StoredListController.h"

#include "AdminGate.h"
#include "Announcement.h"
#include "ElidedLabel.h"
#include "ApprovedSkipList.h"
#include "FamilyProtection.h"
#include "SegmentManager.h"
#include "SkipListFilesController.h"
#include "UnusableSkipListPrompt.h"
#include "VLCManager.h"
#include "VideoQuestion.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

const char *const filterStatusStyle = R"(
QLabel {
    background-color: #FFB300;
    color: #1A1A1A;
    border: 2px solid #C68400;
    border-radius: 8px;
    padding: 2px 10px;
})";

// Quiet: the list is kept, only not where the parent may look for it.
const char *const skipListHomeStyle = "QLabel { color: #B0BEC5; padding: 2px 6px; }";

} // namespace

StoredListController::StoredListController(const Parts &parts, AdminGate *gate, QObject *parent)
    : QObject(parent)
    , parts(parts)
    , gate(gate)
{
    // The first save of a new list gives the video a skip list.
    connect(parts.storage, &SegmentStorage::saveCompleted, this,
            &StoredListController::updateStatus);
    connect(parts.storage, &SegmentStorage::saveCompleted, this,
            &StoredListController::approveSavedSkipList);
    connect(parts.storage, &SegmentStorage::saveCompleted, this,
            &StoredListController::noteListSaved);
    connect(parts.storage, &SegmentStorage::listSetAside, this,
            &StoredListController::tellUnusableListSetAside);
    connect(parts.segments, &SegmentManager::segmentsChanged, this,
            &StoredListController::updateStatus);
}

void StoredListController::setEngine(VLCManager *player)
{
    engine = player;
}

void StoredListController::addStatusTo(QHBoxLayout *layout, QWidget *bar, int barHeight)
{
    // Stays while the filter is not doing what the parent set up; the notices switch does not
    // hide it.
    filterStatusLabel = new QLabel(bar);
    filterStatusLabel->setObjectName(QStringLiteral("filterStatusLabel"));
    filterStatusLabel->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    filterStatusLabel->setMaximumHeight(barHeight);
    filterStatusLabel->setStyleSheet(QLatin1String(filterStatusStyle));
    filterStatusLabel->hide();
    skipListHomeLabel = new ElidedLabel(bar);
    skipListHomeLabel->setObjectName(QStringLiteral("skipListHomeLabel"));
    skipListHomeLabel->setMaximumHeight(barHeight);
    skipListHomeLabel->setStyleSheet(QLatin1String(skipListHomeStyle));
    skipListHomeLabel->hide();

    approveBesideListButton = new QPushButton(tr("Approve…"), bar);
    approveBesideListButton->setObjectName(QStringLiteral("approveBesideListButton"));
    approveBesideListButton->setToolTip(
        tr("Put the skip list beside this video in force (admin password)"));
    approveBesideListButton->setCursor(Qt::PointingHandCursor);
    approveBesideListButton->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    // Beside the amber notice it answers.
    approveBesideListButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #C68400; color: #1A1A1A;"
                       " border: none; border-radius: 5px; padding: 4px 10px; }"
                       " QPushButton:hover { background-color: #FFB300; }"));
    approveBesideListButton->hide();
    connect(approveBesideListButton, &QPushButton::clicked, this,
            &StoredListController::approveBesideList);

    layout->addWidget(filterStatusLabel);
    layout->addWidget(skipListHomeLabel);
    layout->addWidget(approveBesideListButton);
}

void StoredListController::setAutoSkip(bool on)
{
    filterStatus.setAutoSkip(on);
    updateStatus();
}

void StoredListController::releaseRefused()
{
    parts.storage->releaseUntouched();
    unusableSkipListReason.clear();
}

QString StoredListController::refusalText() const
{
    return refusal.isEmpty() ? tr("⛔ Not played: its skip list could not be used") : refusal;
}

StoredListController::Outcome StoredListController::load(const QString &path)
{
    parts.storage->releaseUntouched();
    unusableSkipListReason.clear();
    listSavedSinceLoad = false;
    besideListChanged = false;
    besideListApprovable = false;
    unusableBesideList.clear();
    setAsideNotice.clear();
    approvedListInForce = false;
    refusal.clear();
    listFound = {};
    if (FamilyProtection::player().isOn()) {
        if (const std::optional<bool> decided = loadApprovedSegments(path))
            return *decided ? Outcome::InForce : Outcome::Refused;
    }
    QList<Segment> stored;
    listFound = parts.storage->findSegments(path, stored);
    SegmentStorage::LoadResult result = listFound.result;
    if (result != SegmentStorage::LoadResult::Loaded) {
        // Another video opening while the parent is asked answers "Cancel": neither the answer
        // nor the password asked for after it are for that video.
        const VideoQuestion question;
        const std::optional<SegmentStorage::LoadResult> resolved
            = parts.files->resolveUnusableSkipList(path, result, listFound, stored, question);
        if (question.isCancelled()) {
            parts.segments->setSegments({}); // nor do the last video's segments stay
            return Outcome::Superseded;
        }
        if (!resolved)
            return Outcome::Refused;
        result = *resolved;
    }
    if (result != SegmentStorage::LoadResult::Loaded) {
        unusableSkipListReason = UnusableSkipListPrompt::shortReason(result);
        stored.clear();
    }
    // One step: a large list is not handed round once per segment, and undoing past this point
    // would put the previous video's segments into this one.
    parts.segments->setSegments(stored);
    watchListPlaces(path);
    return Outcome::InForce;
}

void StoredListController::updateStatus()
{
    if (!filterStatusLabel)
        return; // not in the top bar yet
    const bool listInForce = approvedListInForce || listFound.place != SegmentStorage::Place::None
        || listSavedSinceLoad || !parts.segments->segments().isEmpty();
    if (parts.currentVideo().isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::NoVideo);
    else if (!unusableSkipListReason.isEmpty())
        filterStatus.setSkipList(FilterStatus::SkipList::Unusable, unusableSkipListReason);
    else if (!listInForce)
        filterStatus.setSkipList(FilterStatus::SkipList::Missing);
    else
        filterStatus.setSkipList(FilterStatus::SkipList::InUse);
    filterStatus.setDisabledSegments(parts.segments->disabledSegmentCount());
    filterStatus.setUnusableSegments(unusableSegmentCount());
    filterStatus.setBesideListChanged(!parts.currentVideo().isEmpty() && besideListChanged);
    filterStatus.setHome(approvedListInForce ? FilterStatus::Home::BesideVideo : currentListHome());

    const QString text = filterStatus.text();
    if (text != filterStatusLabel->toolTip())
        Announcement::alert(filterStatusLabel, text);
    filterStatusLabel->setText(QStringLiteral("⚠️ ") + text);
    filterStatusLabel->setToolTip(text);
    filterStatusLabel->setVisible(!text.isEmpty());
    approveBesideListButton->setVisible(!parts.currentVideo().isEmpty() && besideListChanged
                                        && besideListApprovable);

    QString home = filterStatus.homeText();
    if (!parts.currentVideo().isEmpty() && !setAsideNotice.isEmpty())
        home = home.isEmpty() ? setAsideNotice : home + QLatin1Char(' ') + setAsideNotice;
    skipListHomeLabel->setText(home);
    skipListHomeLabel->setToolTip(home);
    skipListHomeLabel->setVisible(!home.isEmpty());
}

// Those the file holds but the filter cannot use, and those that start past the video's end: a
// list edited to move a segment out of reach is said, not kept quiet.
int StoredListController::unusableSegmentCount() const
{
    if (parts.currentVideo().isEmpty())
        return 0;
    int count = parts.storage->unusableSegmentCount(parts.currentVideo());
    const qint64 length = engine ? engine->getLength() : 0;
    if (length > 0) {
        const QList<Segment> all = parts.segments->segments();
        count += int(std::count_if(all.cbegin(), all.cend(), [length](const Segment &segment) {
            return segment.startTime >= length;
        }));
    }
    return count;
}

std::optional<bool> StoredListController::loadApprovedSegments(const QString &path)
{
    FamilyProtection &protection = FamilyProtection::player();
    ApprovedSkipList lists(protection, *parts.storage);
    const ApprovedSkipList::Found found = lists.find(path);
    if (found.approved) {
        approvedListInForce = true;
        besideListChanged = found.besideDiffers;
        besideListApprovable = found.besideDiffers
            && found.beside == SegmentStorage::LoadResult::Loaded
            && parts.storage->skipListExists(path);
        // A file beside the video that cannot be used blocks no marking: the first save keeps
        // it under a new name for the parent to look at, and writes the new list in its place.
        if (found.beside != SegmentStorage::LoadResult::Loaded
            && parts.storage->skipListExists(path)) {
            parts.storage->setAsideAtNextSave(path);
            unusableBesideList = parts.storage->getSkipListPath(path);
        }
        parts.segments->setSegments(found.segments);
        return true;
    }
    switch (protection.policy().unlisted) {
    case FamilyPolicy::Unlisted::Play:
        return std::nullopt;
    case FamilyPolicy::Unlisted::Refuse:
        refusal = tr("⛔ Not played: on this computer only videos with an approved skip list "
                     "play");
        return false;
    case FamilyPolicy::Unlisted::Ask:
        break;
    }
    if (!gate->requestPassword(parts.window, tr("Play Without an Approved Skip List")))
        return false;
    // The parent is here: a usable list beside the video is approved for the next time too.
    if (found.beside == SegmentStorage::LoadResult::Loaded && parts.storage->skipListExists(path)
        && lists.approveWritten(path)) {
        approvedListInForce = true;
        parts.segments->setSegments(found.besideSegments);
        return true;
    }
    return std::nullopt;
}

void StoredListController::approveSavedSkipList(bool success, const QString &filePath)
{
    if (!success || parts.currentVideo().isEmpty()
        || filePath != parts.storage->getSkipListPath(parts.currentVideo())
        || !FamilyProtection::player().isOn())
        return;
    if (ApprovedSkipList(FamilyProtection::player(), *parts.storage)
            .approveWritten(parts.currentVideo())) {
        besideListChanged = false;
        updateStatus();
        return;
    }
    emit notice(
        tr("⚠️ Saved, but not approved by the family guard: it lets more through, so the "
           "approved list stays in force until the admin password approves it"),
        8000);
}

void StoredListController::tellUnusableListSetAside(const QString &listPath, const QString &aside)
{
    if (unusableBesideList.isEmpty() || listPath != unusableBesideList)
        return;
    unusableBesideList.clear();
    setAsideNotice = tr("The skip list beside this video could not be used: it is kept as %1, "
                        "and the new one is saved in its place.")
                         .arg(QFileInfo(aside).fileName());
    updateStatus();
}

void StoredListController::approveBesideList()
{
    if (parts.currentVideo().isEmpty() || !besideListApprovable
        || !gate->requestPassword(parts.window, tr("Approve Skip List")))
        return;
    QList<Segment> beside;
    if (parts.storage->loadSegments(parts.currentVideo(), beside)
            != SegmentStorage::LoadResult::Loaded
        || !ApprovedSkipList(FamilyProtection::player(), *parts.storage)
                .approveWritten(parts.currentVideo())) {
        emit notice(tr("⚠️ The family guard did not approve the skip list beside this video"),
                    5000);
        return;
    }
    besideListChanged = false;
    besideListApprovable = false;
    parts.segments->setSegments(beside);
    updateStatus();
    emit notice(tr("The skip list beside this video is approved and in force"), 5000);
}

void StoredListController::watchListPlaces(const QString &path)
{
    if (!listWatcher) {
        listWatcher = new QFileSystemWatcher(this);
        connect(listWatcher, &QFileSystemWatcher::directoryChanged, this,
                &StoredListController::updateStatus);
        connect(listWatcher, &QFileSystemWatcher::fileChanged, this,
                &StoredListController::updateStatus);
    }
    const QStringList watched = listWatcher->files() + listWatcher->directories();
    if (!watched.isEmpty())
        listWatcher->removePaths(watched);
    const QString beside = parts.storage->getSkipListPath(path);
    QStringList places { QFileInfo(beside).path(), parts.storage->listLibrary().folder() };
    if (QFileInfo::exists(beside))
        places << beside;
    for (const QString &place : std::as_const(places)) {
        if (QFileInfo::exists(place))
            listWatcher->addPath(place);
    }
}

void StoredListController::tellWhereTheListCameFrom()
{
    if (!listFound.tellDiffer)
        return;
    const bool library = listFound.place == SegmentStorage::Place::Library;
    emit notice(library ? tr("The skip list in your library is newer than the one beside the video "
                             "and is in force; the other is kept as it is")
                        : tr("The skip list beside the video is newer than the one in your library "
                             "and is in force; the other is kept as it is"),
                10000);
}

void StoredListController::noteListSaved()
{
    if (parts.storage->lastSavedVideo() == SegmentStorage::videoFile(parts.currentVideo()))
        listSavedSinceLoad = true;
    updateStatus();
}

FilterStatus::Home StoredListController::currentListHome() const
{
    using Home = FilterStatus::Home;
    using Write = SegmentStorage::Write;
    if (parts.currentVideo().isEmpty())
        return Home::BesideVideo;
    Home home = Home::BesideVideo;
    if (listSavedSinceLoad) {
        const SegmentStorage::Saved &saved = parts.storage->lastSave();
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
        if (!parts.storage->skipListExists(parts.currentVideo()))
            home = Home::LibraryOnly;
        else
            home = listFound.copiesDiffer ? Home::LibraryNewer : Home::LibraryBesideUnusable;
    } else if (listFound.place == SegmentStorage::Place::None) {
        return Home::BesideVideo; // nothing in force
    }
    // What the disks hold now: the video's folder may have gone while the video is open.
    const bool besideExists = parts.storage->skipListExists(parts.currentVideo());
    const bool inLibrary = !parts.storage->libraryListPath(parts.currentVideo()).isEmpty();
    const bool keptBeside = home == Home::BesideVideo || home == Home::SavedNotInLibrary;
    if (keptBeside && !besideExists)
        return inLibrary ? Home::LibraryOnly : Home::Nowhere;
    if (!keptBeside && !inLibrary)
        return besideExists ? Home::BesideVideo : Home::Nowhere;
    return home;
}
