/*
 * Edits a working copy of the viewer profiles: setProfiles() fills it and profiles() hands back
 * the result. Row numbers in profileList are also indexes into list, so adding, removing or
 * renaming has to change both. A change of row runs showProfile(), which records it in current and
 * loads the fields; the slots that edit a profile then write to list[current]. They refuse row 0,
 * so the first profile stays as it was given.
 */
#include "ViewerProfileEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What each threshold lets the filter act on.
struct ThresholdChoice
{
    const char *text;
    int threshold;
};

constexpr ThresholdChoice thresholdChoices[] = {
    { "Every segment", Segment::mildSeverity },
    { "Moderate and strong", 2 },
    { "Strong only", Segment::strongSeverity },
    { "None (allowed)", ViewerProfile::neverApplied },
};

} // namespace

ViewerProfileEditor::ViewerProfileEditor(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("viewerProfileEditor"));
    profileList = new QListWidget;
    profileList->setObjectName(QStringLiteral("profileList"));
    addButton = new QPushButton(tr("Add"));
    addButton->setObjectName(QStringLiteral("addProfileButton"));
    removeButton = new QPushButton(tr("Remove"));
    removeButton->setObjectName(QStringLiteral("removeProfileButton"));
    nameEdit = new QLineEdit;
    nameEdit->setObjectName(QStringLiteral("profileNameEdit"));

    auto *form = new QFormLayout;
    form->addRow(tr("Name:"), nameEdit);
    for (const SegmentCategory category : SegmentCategories::all()) {
        auto *box = new QComboBox;
        box->setObjectName(QStringLiteral("threshold") + SegmentCategories::name(category));
        for (const ThresholdChoice &choice : thresholdChoices)
            box->addItem(tr(choice.text), choice.threshold);
        // activated comes only from a choice by the user, not from setCurrentIndex(), so
        // showProfile() can load the boxes without writing back through setThreshold().
        connect(box, &QComboBox::activated, this,
                [this, box, category] { setThreshold(category, box->currentData().toInt()); });
        thresholdBoxes.append(box);
        form->addRow(tr("%1:").arg(SegmentCategories::displayName(category)), box);
    }
    auto *hint = new QLabel(tr("A segment is applied from the severity chosen for its category "
                               "on; below it, it plays as allowed content."));
    hint->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    auto *left = new QVBoxLayout;
    left->addWidget(profileList);
    left->addLayout(buttons);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(hint);
    right->addStretch();
    // The widgets above were made without a parent; joining the layout installed on this widget
    // makes them its children, which it deletes.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);

    connect(profileList, &QListWidget::currentRowChanged, this, &ViewerProfileEditor::showProfile);
    connect(addButton, &QPushButton::clicked, this, &ViewerProfileEditor::addProfile);
    connect(removeButton, &QPushButton::clicked, this, &ViewerProfileEditor::removeProfile);
    connect(nameEdit, &QLineEdit::editingFinished, this, &ViewerProfileEditor::renameProfile);
}

void ViewerProfileEditor::setProfiles(const QList<ViewerProfile> &profiles)
{
    list = profiles;
    // With no row current, the slots that edit refuse until setCurrentRow() selects one and
    // showProfile() runs.
    current = -1;
    profileList->clear();
    for (const ViewerProfile &profile : std::as_const(list))
        profileList->addItem(profile.name());
    profileList->setCurrentRow(0);
}

void ViewerProfileEditor::showProfile(int row)
{
    current = row;
    const bool valid = row >= 0 && row < list.size();
    // The fixed profile is known by its name here but by row 0 in the slots that edit, so it has
    // to come first in the list.
    const bool fixed = !valid || list.at(row).name() == ViewerProfile::everyoneName();
    nameEdit->setText(valid ? list.at(row).name() : QString());
    nameEdit->setEnabled(!fixed);
    removeButton->setEnabled(!fixed);
    for (int i = 0; i < thresholdBoxes.size(); ++i) {
        const int threshold = valid ? list.at(row).threshold(SegmentCategories::all().at(i))
                                    : Segment::mildSeverity;
        // findData() gives -1 for a threshold that no entry carries, which leaves the box blank.
        thresholdBoxes.at(i)->setCurrentIndex(thresholdBoxes.at(i)->findData(threshold));
        thresholdBoxes.at(i)->setEnabled(!fixed);
    }
}

// Tries the plain name first, then numbers from 2 until find() has no match: with "New profile"
// and "New profile 2" taken, the result is "New profile 3".
QString ViewerProfileEditor::unusedName() const
{
    const QString base = tr("New profile");
    QString name = base;
    for (int n = 2; ViewerProfiles::find(list, name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

void ViewerProfileEditor::addProfile()
{
    // The list must grow before the row is selected: setCurrentRow() runs showProfile(), which
    // reads list.at(row).
    list.append(ViewerProfile(unusedName()));
    profileList->addItem(list.last().name());
    profileList->setCurrentRow(int(list.size()) - 1);
    nameEdit->setFocus();
    nameEdit->selectAll();
}

void ViewerProfileEditor::removeProfile()
{
    if (current <= 0 || current >= list.size())
        return;
    const int row = current;
    list.removeAt(row);
    // takeItem() gives up ownership of the item, so it is deleted here.
    delete profileList->takeItem(row);
}

void ViewerProfileEditor::renameProfile()
{
    if (current <= 0 || current >= list.size())
        return;
    // editingFinished also comes when the text is unchanged, so the profile's own name must not
    // count as a duplicate below.
    const QString name = nameEdit->text().trimmed();
    // A profile is chosen by its name: it must have one of its own.
    if (name.isEmpty() || (name != list.at(current).name() && ViewerProfiles::find(list, name))) {
        nameEdit->setText(list.at(current).name());
        return;
    }
    list[current].setName(name);
    profileList->item(current)->setText(name);
}

void ViewerProfileEditor::setThreshold(SegmentCategory category, int threshold)
{
    if (current <= 0 || current >= list.size())
        return;
    list[current].setThreshold(category, threshold);
}
