// Under family protection the skip list in force is the one the family guard approved, found by
// the video's fingerprint, and a video without one plays as the family policy says; what the
// player writes beside a video is offered to the guard for approval.
#include "MainWindow.h"

#include "ApprovedSkipList.h"
#include "FamilyProtection.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"

#include <QFont>
#include <QPushButton>

std::optional<bool> MainWindow::loadApprovedSegments(const QString &path)
{
    FamilyProtection &protection = FamilyProtection::player();
    ApprovedSkipList lists(protection, *segmentStorage);
    const ApprovedSkipList::Found found = lists.find(path);
    if (found.approved) {
        approvedListInForce = true;
        besideListChanged = found.besideDiffers;
        besideListApprovable = found.besideDiffers
            && found.beside == SegmentStorage::LoadResult::Loaded
            && segmentStorage->skipListExists(path);
        // A file that could not be read stays as it is for the parent to look at.
        if (found.beside != SegmentStorage::LoadResult::Loaded)
            segmentStorage->keepUntouched(path);
        segmentManager->setSegments(found.segments);
        return true;
    }
    switch (protection.policy().unlisted) {
    case FamilyPolicy::Unlisted::Play:
        return std::nullopt;
    case FamilyPolicy::Unlisted::Refuse:
        refusalText = tr("⛔ Not played: on this computer only videos with an approved skip list "
                         "play");
        return false;
    case FamilyPolicy::Unlisted::Ask:
        break;
    }
    if (!gate->requestPassword(this, tr("Play Without an Approved Skip List")))
        return false;
    // The parent is here: a usable list beside the video is approved for the next time too.
    if (found.beside == SegmentStorage::LoadResult::Loaded && segmentStorage->skipListExists(path)
        && lists.approveWritten(path)) {
        approvedListInForce = true;
        segmentManager->setSegments(found.besideSegments);
        return true;
    }
    return std::nullopt;
}

void MainWindow::approveSavedSkipList(bool success, const QString &filePath)
{
    if (!success || currentVideoPath().isEmpty()
        || filePath != segmentStorage->getSkipListPath(currentVideoPath())
        || !FamilyProtection::player().isOn())
        return;
    if (ApprovedSkipList(FamilyProtection::player(), *segmentStorage)
            .approveWritten(currentVideoPath())) {
        besideListChanged = false;
        updateFilterStatus();
        return;
    }
    showMessage(
        tr("⚠️ Saved, but not approved by the family guard: it lets more through, so the "
           "approved list stays in force until the admin password approves it"),
        8000);
}

QPushButton *MainWindow::makeApproveBesideListButton(QWidget *bar)
{
    auto *button = new QPushButton(tr("Approve…"), bar);
    button->setObjectName(QStringLiteral("approveBesideListButton"));
    button->setToolTip(tr("Put the skip list beside this video in force (admin password)"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    // Beside the amber notice it answers.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: #C68400; color: #1A1A1A;"
                                         " border: none; border-radius: 5px; padding: 4px 10px; }"
                                         " QPushButton:hover { background-color: #FFB300; }"));
    button->hide();
    connect(button, &QPushButton::clicked, this, &MainWindow::approveBesideList);
    return button;
}

void MainWindow::approveBesideList()
{
    if (currentVideoPath().isEmpty() || !besideListApprovable
        || !gate->requestPassword(this, tr("Approve Skip List")))
        return;
    QList<Segment> beside;
    if (segmentStorage->loadSegments(currentVideoPath(), beside)
            != SegmentStorage::LoadResult::Loaded
        || !ApprovedSkipList(FamilyProtection::player(), *segmentStorage)
                .approveWritten(currentVideoPath())) {
        showMessage(tr("⚠️ The family guard did not approve the skip list beside this video"),
                    5000);
        return;
    }
    besideListChanged = false;
    besideListApprovable = false;
    segmentManager->setSegments(beside);
    updateFilterStatus();
    showMessage(tr("The skip list beside this video is approved and in force"), 5000);
}
