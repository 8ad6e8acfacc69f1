#pragma once

#include "FilterStatus.h"
#include "SegmentStorage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AdminGate;
class QFileSystemWatcher;
class QHBoxLayout;
class ElidedLabel;
class QLabel;
class QPushButton;
class QWidget;
class SegmentManager;
class SkipListFilesController;
class VLCManager;

// The open video's stored skip list: which list is in force before the video plays (beside it,
// from the list library, or under family protection the one the guard approved), a list that
// cannot be used left untouched until the parent decides, and the top bar's word whenever the
// filter is not doing what the parent set up, with quietly where the list in force is kept; it
// follows the disk while the video is open.
class StoredListController final : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        // The parent of every question.
        QWidget *window = nullptr;
        SegmentManager *segments = nullptr;
        SegmentStorage *storage = nullptr;
        // Asks the parent about a list that cannot be used.
        SkipListFilesController *files = nullptr;
        // The video open now; empty when there is none.
        std::function<QString()> currentVideo;
    };

    // InForce: the segments are in, the video may play. Refused: it must not play (the
    // parent's password was not given, or the family policy says so). Superseded: another video
    // opened while the parent was asked about this one's list.
    enum class Outcome { InForce, Refused, Superseded };

    StoredListController(const Parts &parts, AdminGate *gate, QObject *parent = nullptr);

    void setEngine(VLCManager *engine);
    void setAdminGate(AdminGate *replacement) { gate = replacement; }
    // The top bar's word, the quiet one and the approve button, made once.
    void addStatusTo(QHBoxLayout *layout, QWidget *bar, int barHeight);

    // Reads the video's list into the segment list, asking what the parent must decide.
    Outcome load(const QString &path);
    // The video loaded last does not play: nothing of its list stays held.
    void releaseRefused();
    // What to tell when the video loaded last was refused.
    QString refusalText() const;
    // What the load of the open video found.
    const SegmentStorage::Found &found() const { return listFound; }
    // Once a video plays: the newer of two differing copies is in force, said once.
    void tellWhereTheListCameFrom();

    void setAutoSkip(bool on);
    void updateStatus();

signals:
    void notice(const QString &text, int timeout);

private:
    // Under family protection: the approved list in force, or the policy's word on a video
    // without one; nothing when the usual flow decides.
    std::optional<bool> loadApprovedSegments(const QString &path);
    void approveSavedSkipList(bool success, const QString &filePath);
    void tellUnusableListSetAside(const QString &listPath, const QString &aside);
    // The approved list stays in force under family protection; the parent may put the changed
    // file beside the video in force, behind the password.
    void approveBesideList();
    void noteListSaved();
    void watchListPlaces(const QString &path);
    FilterStatus::Home currentListHome() const;
    int unusableSegmentCount() const;

    Parts parts;
    AdminGate *gate;
    VLCManager *engine = nullptr;

    FilterStatus filterStatus;
    QLabel *filterStatusLabel = nullptr;
    // Where the list in force is kept, when not beside the video: quiet, nothing is lost.
    ElidedLabel *skipListHomeLabel = nullptr;
    QPushButton *approveBesideListButton = nullptr;
    QFileSystemWatcher *listWatcher = nullptr;

    SegmentStorage::Found listFound;
    bool listSavedSinceLoad = false;
    QString unusableSkipListReason;
    bool besideListChanged = false;
    // The changed file beside the video reads as a skip list, so the parent may approve it.
    bool besideListApprovable = false;
    // An unusable file beside the video while the approved list is in force: the first save
    // sets it aside, and the top bar says where it is kept while the video stays open.
    QString unusableBesideList;
    QString setAsideNotice;
    bool approvedListInForce = false;
    QString refusal;
};
