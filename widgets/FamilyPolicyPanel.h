#pragma once

#include "FamilyPolicy.h"
#include "ViewerProfile.h"

#include <QGroupBox>
#include <QList>

class AdminGate;
class QCheckBox;
class QComboBox;
class QSpinBox;

// Under family protection, the Security tab's word on what the family guard fixes for every
// account: what a video without an approved list does, auto-skip, the segment lock at start, the
// viewer profile and the idle time of the admin password. The parent changes them here; they go
// to the guard, with the admin password when the change lets more through.
class FamilyPolicyPanel final : public QGroupBox
{
    Q_OBJECT

public:
    explicit FamilyPolicyPanel(QWidget *parent = nullptr);

    // The policy as the guard holds it, its profile chosen among these.
    void load(const FamilyPolicy &policy, const QList<ViewerProfile> &profiles);
    FamilyPolicy chosen() const;
    // Sends a changed policy to the guard; false (the parent told) when it did not take it.
    bool apply(AdminGate &gate);

private:
    FamilyPolicy loaded;
    QList<ViewerProfile> offered;
    QComboBox *unlistedBox = nullptr;
    QCheckBox *autoSkipBox = nullptr;
    QCheckBox *lockAtStartBox = nullptr;
    QComboBox *profileBox = nullptr;
    QSpinBox *idleBox = nullptr;
};
