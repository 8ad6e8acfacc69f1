#pragma once

#include <QMenu>

// File > Open Recent: the recent videos, filled each time it opens; a video that no longer
// exists is shown, but cannot be chosen.
class RecentFilesMenu final : public QMenu
{
    Q_OBJECT

public:
    explicit RecentFilesMenu(QWidget *parent = nullptr);

signals:
    void fileChosen(const QString &path);

private:
    void refill();
};
