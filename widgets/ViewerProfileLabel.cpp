/*
 * Shows the active profile's display name, read afresh from the segment manager each time that
 * reports a change of profile.
 */
#include "ViewerProfileLabel.h"

#include "SegmentManager.h"
#include "ViewerProfile.h"

ViewerProfileLabel::ViewerProfileLabel(const SegmentManager *segments, QWidget *parent)
    : QLabel(parent)
    , segments(segments)
{
    setObjectName(QStringLiteral("viewerProfileLabel"));
    setStyleSheet(QStringLiteral("color: #ddd; font-weight: bold; padding: 0 8px;"));
    setToolTip(tr("The viewer the filter is set for (Skip Segments ▸ Viewer Profile…)"));
    connect(segments, &SegmentManager::viewerProfileChanged, this,
            &ViewerProfileLabel::showProfile);
    // The signal only tells of later changes, so the first text has to be set here.
    showProfile();
}

void ViewerProfileLabel::showProfile()
{
    setText(tr("👤 %1").arg(ViewerProfile::displayName(segments->viewerProfile().name())));
}
