#pragma once

#include "ViewerProfile.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The preferences' list of viewer profiles and, for the one chosen, its threshold per category.
// "Everyone" applies every segment and can be neither changed nor removed.
class ViewerProfileEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit ViewerProfileEditor(QWidget *parent = nullptr);

    void setProfiles(const QList<ViewerProfile> &profiles);
    QList<ViewerProfile> profiles() const { return list; }

private:
    void showProfile(int row);
    void addProfile();
    void removeProfile();
    void renameProfile();
    void setThreshold(SegmentCategory category, int threshold);
    QString unusedName() const;

    QList<ViewerProfile> list;
    int current = -1;
    QListWidget *profileList = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QLineEdit *nameEdit = nullptr;
    QList<QComboBox *> thresholdBoxes; // in the order of SegmentCategories::all()
};
