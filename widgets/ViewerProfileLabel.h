#pragma once

#include <QLabel>

class SegmentManager;

// The top bar's word on whom the filter acts for: the active viewer profile's name.
class ViewerProfileLabel final : public QLabel
{
    Q_OBJECT

public:
    ViewerProfileLabel(const SegmentManager *segments, QWidget *parent = nullptr);

private:
    void showProfile();

    const SegmentManager *segments;
};
