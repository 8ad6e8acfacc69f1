#pragma once

#include "EdlOffer.h"
#include "ListFit.h"
#include "SegmentStorage.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AdminGate;
class SegmentManager;
class UnsavedSegmentsBar;
class VLCManager;
class VideoQuestion;
class QWidget;
enum class EdlFormat;

// The open video's skip list as files the parent handles: every write of it, and the bar that
// stays while it could not be written; export to a file of the parent's choosing or an EDL, and
// import from one; a list made on another copy fitted to this one by the sound; the EDL found
// beside a video; the question about a list that cannot be used. Whatever changes what is
// filtered asks the admin password.
class SkipListFilesController final : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        // The parent of every dialog.
        QWidget *window = nullptr;
        SegmentManager *segments = nullptr;
        SegmentStorage *storage = nullptr;
        // The video open now; empty when there is none.
        std::function<QString()> currentVideo;
    };

    SkipListFilesController(const Parts &parts, AdminGate *gate, QObject *parent = nullptr);

    // The length and frame rate of what is imported come from the engine; null before it runs.
    void setEngine(VLCManager *engine);
    void setAdminGate(AdminGate *replacement) { gate = replacement; }

    // Above the video while the segments are not in the skip list.
    UnsavedSegmentsBar *saveWarning() const { return unsavedBar; }
    bool hasUnsavedSegments() const;
    // Writes the skip list; when that fails, says so and keeps the bar up, naming the file.
    bool saveSegmentsOrWarn();
    void showSaveState(bool saved);
    // Before the window closes, or another video opens, with segments not saved: save again,
    // export, or lose them. True when the parent lets them go.
    bool mayCloseWithUnsavedSegments();
    bool mayOpenAnotherWithUnsavedSegments();

    // Whether the segments were written to a file of the parent's choosing.
    bool exportSegments();
    void importSegments();
    // Segments fetched elsewhere, replacing the present ones or added to them as the parent
    // chooses, then saved; note: shown below the question. origin: the catalog listing they
    // came from, kept in the skip list.
    void applyImport(const QList<Segment> &imported, const QString &note,
                     const QJsonObject &origin);

    // A list found that cannot be used for this video, as the parent decides; found tells where
    // it lies and learns where the list in force now comes from. Nothing when the video must not
    // play.
    std::optional<SegmentStorage::LoadResult>
    resolveUnusableSkipList(const QString &path, SegmentStorage::LoadResult result,
                            SegmentStorage::Found &found, QList<Segment> &stored,
                            const VideoQuestion &question);
    // An EDL beside a video that opened without a skip list: offered once, behind the password.
    void offerEdlBesideVideo(const QString &path, const SegmentStorage::Found &found);

signals:
    void notice(const QString &text, int timeout);

private:
    enum class ImportChoice { Replace, Add, Cancel, Fit };

    // What the engine knows of the open video; 0 when it does not.
    qint64 videoLength() const;
    double frameRate() const;
    bool exportEdl(const QString &path, EdlFormat format);
    void applyChoice(ImportChoice choice, const QList<Segment> &imported,
                     const QJsonObject &origin);
    // note: what of the file was left out, shown below the question. offerFit: an EDL, which
    // may be fitted to this copy from the video it was made on.
    ImportChoice askImportChoice(qsizetype count, const QString &note = {}, bool offerFit = false);
    bool mayLeaveUnsavedSegments(const QString &leaveText, const QString &consequence);
    std::optional<SegmentStorage::LoadResult>
    refusedUnlessUnprotected(SegmentStorage::LoadResult result) const;

    // The parent sees each segment's new place and applies them as one step, or nothing.
    void fitToThisCopy(const QList<Segment> &segments, const QJsonObject &soundprint,
                       const QString &listVideo);
    // The list beside the video, made for another copy, fitted to it: the old file is set aside
    // and the fitted list written in its place; false when nothing was fitted or applied.
    bool fitStoredList(const QString &path, QList<Segment> &fitted);
    // The sound fingerprint of the open video when it is known already.
    QJsonObject knownSoundprint() const;
    // The same for an export to carry, made now (a few seconds for a film) when not known.
    QJsonObject soundprintToExport();

    Parts parts;
    AdminGate *gate;
    VLCManager *engine = nullptr;
    UnsavedSegmentsBar *unsavedBar = nullptr;
    EdlOffer edlOffer;
};
