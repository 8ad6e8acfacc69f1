#pragma once

#include <QGroupBox>

class QLabel;

// The list library in the preferences: how many lists it holds and their size, and removing the
// lists of videos not seen for a year. The dialog it sits in is behind the admin password.
class ListLibraryPanel final : public QGroupBox
{
    Q_OBJECT

public:
    // The library in folder; the user's own when empty.
    explicit ListLibraryPanel(QWidget *parent = nullptr, const QString &folder = {});

    // A list is old when its video was not seen for this long.
    static constexpr int unseenDays = 365;

private:
    void showSize();
    void removeOldLists();

    QString folder;
    QLabel *sizeLabel;
};
