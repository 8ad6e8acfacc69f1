// The viewer profile the filter follows: stored in the settings, chosen behind the password.
#include "MainWindow.h"

#include "AdminGate.h"
#include "FamilyProtection.h"
#include "SegmentManager.h"
#include "ViewerProfile.h"
#include "Settings.h"
#include "StyledMessageBox.h"

#include <QInputDialog>

// Hands segmentManager the profile that Settings reports as active. The profile is read again on
// each call, so run this after a change has been stored, not before.
void MainWindow::applyActiveViewerProfile()
{
    segmentManager->setViewerProfile(Settings::instance()->activeViewerProfile());
}

// The password comes first, then the list of names; failing the one or cancelling the other
// returns before anything is stored. An accepted name goes into the family policy while protection
// is on, and into the settings otherwise.
void MainWindow::chooseViewerProfile()
{
    // A child who picks the adults' profile sees everything.
    if (!gate->requestPassword(this, tr("Choose Viewer Profile")))
        return;
    QStringList names;
    for (const ViewerProfile &profile : Settings::instance()->viewerProfiles())
        names << profile.name();

    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("viewerProfileDialog"));
    dialog.setWindowTitle(tr("Viewer Profile"));
    dialog.setLabelText(tr("Apply the segments for:"));
    dialog.setComboBoxItems(names);
    // Starts the list on the profile in force, so accepting without a change picks that one again,
    // provided its name is listed.
    dialog.setTextValue(segmentManager->viewerProfile().name());
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString chosen = dialog.textValue();
    FamilyProtection &protection = FamilyProtection::player();
    if (protection.isOn()) {
        // The family policy holds the profile itself: the settings file's copy of it decides
        // nothing under protection.
        FamilyPolicy policy = protection.policy();
        // Only this field of the policy copy changes; the rest goes back as it was read. A name
        // that find does not match is stored as everyone().
        policy.viewerProfile = ViewerProfiles::find(Settings::instance()->viewerProfiles(), chosen)
                                   .value_or(ViewerProfile::everyone())
                                   .toJson();
        if (!protection.guard().setPolicy(protection.passwords().token(), policy))
            StyledMessageBox::inform(
                this, tr("Profile Not Saved"),
                tr("The family guard did not take the profile \"%1\".").arg(chosen),
                QMessageBox::Warning);
    } else if (!Settings::instance()->setActiveViewerProfile(chosen))
        StyledMessageBox::inform(this, tr("Profile Not Saved"),
                                 tr("The profile \"%1\" applies until the player is closed, but "
                                    "it could not be saved in the settings.")
                                     .arg(chosen),
                                 QMessageBox::Warning);
    // Reached after a failed save too. The message below therefore takes the name from
    // segmentManager, not from what was picked.
    applyActiveViewerProfile();
    showMessage(tr("👤 Viewer profile: %1")
                    .arg(ViewerProfile::displayName(segmentManager->viewerProfile().name())),
                3000);
}
