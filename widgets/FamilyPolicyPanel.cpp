/*
 * Shows a family policy in form widgets and sends an edited one to the family guard. load() fills
 * the widgets and keeps the policy as a baseline, chosen() builds a policy from that baseline and
 * the widgets, and apply() compares the two to decide whether there is anything to send and
 * whether a password is needed. The baseline moves on only when the guard accepts, so load() has
 * to come before chosen() or apply() for the comparison to mean anything.
 */
#include "FamilyPolicyPanel.h"

#include "AdminGate.h"
#include "FamilyProtection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

#include <algorithm>
#include <utility>

FamilyPolicyPanel::FamilyPolicyPanel(QWidget *parent)
    : QGroupBox(tr("Family Policy"), parent)
{
    setObjectName(QStringLiteral("familyPolicyPanel"));
    auto *form = new QFormLayout(this);
    auto *note = new QLabel(tr("Set by the family policy for every account of this computer. A "
                               "change that lets more through asks for the admin password."),
                            this);
    note->setWordWrap(true);
    form->addRow(note);

    // Items carry the enum value as data, so load() and chosen() work by value and the rows can be
    // reordered or translated freely.
    unlistedBox = new QComboBox(this);
    unlistedBox->setObjectName(QStringLiteral("policyUnlistedComboBox"));
    unlistedBox->addItem(tr("Play it, with a notice"), int(FamilyPolicy::Unlisted::Play));
    unlistedBox->addItem(tr("Ask for the admin password"), int(FamilyPolicy::Unlisted::Ask));
    unlistedBox->addItem(tr("Do not play it"), int(FamilyPolicy::Unlisted::Refuse));
    form->addRow(tr("A video without an approved skip list:"), unlistedBox);

    autoSkipBox = new QCheckBox(tr("Auto-skip segments"), this);
    autoSkipBox->setObjectName(QStringLiteral("policyAutoSkipCheckBox"));
    form->addRow(autoSkipBox);
    lockAtStartBox = new QCheckBox(tr("Segment lock on when the player starts"), this);
    lockAtStartBox->setObjectName(QStringLiteral("policyLockAtStartCheckBox"));
    form->addRow(lockAtStartBox);

    profileBox = new QComboBox(this);
    profileBox->setObjectName(QStringLiteral("policyProfileComboBox"));
    form->addRow(tr("Viewer profile:"), profileBox);

    idleBox = new QSpinBox(this);
    idleBox->setObjectName(QStringLiteral("policyIdleMinutesSpinBox"));
    idleBox->setRange(FamilyPolicy::minIdleMinutes, FamilyPolicy::maxIdleMinutes);
    idleBox->setSuffix(tr(" min"));
    form->addRow(tr("After the password, ask again when idle for:"), idleBox);
}

void FamilyPolicyPanel::load(const FamilyPolicy &policy, const QList<ViewerProfile> &profiles)
{
    loaded = policy;
    offered = profiles;
    // An empty stored profile stands for everyone(), here and in chosen().
    const ViewerProfile inForce = policy.viewerProfile.isEmpty()
        ? ViewerProfile::everyone()
        : ViewerProfile::fromJson(policy.viewerProfile);
    // Searched anew at each call: appending to the list can invalidate an earlier iterator, and
    // the second search must also find the appended profile.
    const auto inForceAt = [&] {
        return std::find_if(offered.cbegin(), offered.cend(), [&](const ViewerProfile &profile) {
            return profile.name() == inForce.name();
        });
    };
    // The guard keeps the profile itself: one renamed or removed here since is still offered.
    if (inForceAt() == offered.cend())
        offered.append(inForce);
    profileBox->clear();
    for (const ViewerProfile &profile : std::as_const(offered))
        profileBox->addItem(ViewerProfile::displayName(profile.name()), profile.name());
    // Combo rows follow the order of the offered list, so the distance from its start is the row.
    // If two profiles were passed and the one in force was missing, it is appended third and row 2
    // is selected.
    profileBox->setCurrentIndex(int(inForceAt() - offered.cbegin()));
    unlistedBox->setCurrentIndex(unlistedBox->findData(int(policy.unlisted)));
    autoSkipBox->setChecked(policy.autoSkip);
    lockAtStartBox->setChecked(policy.lockAtStart);
    idleBox->setValue(policy.idleMinutes);
}

FamilyPolicy FamilyPolicyPanel::chosen() const
{
    // Starting from the baseline carries over whatever the policy holds that has no widget here.
    FamilyPolicy policy = loaded;
    policy.unlisted = FamilyPolicy::Unlisted(unlistedBox->currentData().toInt());
    policy.autoSkip = autoSkipBox->isChecked();
    policy.lockAtStart = lockAtStartBox->isChecked();
    policy.idleMinutes = idleBox->value();
    const int row = profileBox->currentIndex();
    // The row is -1 while the combo box is empty, as it is before load(); the baseline's profile
    // then stays.
    if (row >= 0 && row < offered.size()) {
        // The policy's own copy stays as it is unless another profile was chosen.
        const ViewerProfile &profile = offered.at(row);
        const ViewerProfile was = loaded.viewerProfile.isEmpty()
            ? ViewerProfile::everyone()
            : ViewerProfile::fromJson(loaded.viewerProfile);
        // The comparison is between profiles, not their JSON, so choosing everyone() when the
        // stored value is empty does not by itself make the policy look changed.
        if (profile != was)
            policy.viewerProfile = profile.toJson();
    }
    return policy;
}

bool FamilyPolicyPanel::apply(AdminGate &gate)
{
    // Taken once, so that the policy compared, approved by password and sent is the same one.
    const FamilyPolicy policy = chosen();
    if (policy == loaded)
        return true;
    FamilyProtection &protection = FamilyProtection::player();
    // Only a change that lets more through needs the password; a stricter one goes as it is.
    if (policy.letsMoreThroughThan(loaded)
        && !gate.requestPassword(window(), tr("Change the Family Policy")))
        return false;
    // The token is read after any password prompt above. On failure the widgets and the baseline
    // stay as they are, and another apply() tries again.
    if (!protection.guard().setPolicy(protection.passwords().token(), policy)) {
        QMessageBox::warning(this, tr("Family Policy Not Changed"),
                             tr("The family guard did not take the change: the family policy "
                                "stays as it was."));
        return false;
    }
    // The new baseline makes a second apply() without further edits return early.
    loaded = policy;
    return true;
}
