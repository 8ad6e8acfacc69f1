#pragma once

#include <QFrame>

class QLabel;

// The bar above the video that stays while the open video's segments are not in its skip list
// (a read-only folder, a full disk): it names the file and offers to save again or to export
// the segments somewhere else.
class UnsavedSegmentsBar final : public QFrame
{
    Q_OBJECT

public:
    explicit UnsavedSegmentsBar(QWidget *parent = nullptr);

    // Shows the bar for the skip list that could not be written.
    void showFailure(const QString &location);

signals:
    void saveAgainClicked();
    void exportClicked();

private:
    QLabel *message;
};
