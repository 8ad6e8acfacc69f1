#pragma once

#include "ListFit.h"
#include "Segment.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class QWidget;
class SegmentManager;
class SegmentStorage;

// "Fit to This Copy…" wherever a list made for another copy is imported: the same questions,
// progress and summary, and the fitted segments applied as one step of the history.
namespace FitToCopy {

// The fit the parent applied, from the list's print or, when it carries none, from the video it
// was made on (listVideo when it is here, else one the parent chooses); none when cancelled.
std::optional<ListFit> ask(QWidget *parent, const QList<Segment> &segments,
                           const QJsonObject &soundprint, const QString &listVideo,
                           const QString &copyVideo);

// The fit's matched segments in place of the list's or added to it, as one undo step; the
// video's list then carries this copy's sound fingerprint. Returns the segments applied.
QList<Segment> apply(const ListFit &fit, bool replace, SegmentManager &manager,
                     SegmentStorage &storage, const QString &copyVideo);

} // namespace FitToCopy
