/*
 * Rebuilds the whole menu from the stored list of recent files, at construction, before each
 * showing and after clearing. No entry is kept between refills, so a file deleted or restored
 * meanwhile shows correctly the next time the menu opens.
 */
#include "RecentFilesMenu.h"

#include "RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPalette>

namespace {

const QColor MissingTextColor(128, 128, 128);

} // namespace

RecentFilesMenu::RecentFilesMenu(QWidget *parent)
    : QMenu(tr("Open &Recent"), parent)
{
    setObjectName(QStringLiteral("recentFilesMenu"));
    // The dark palette draws disabled text white, like the rest: a missing video must look it.
    QPalette greyedOut = palette();
    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText })
        greyedOut.setColor(QPalette::Disabled, role, MissingTextColor);
    // Some styles draw disabled text a second time in the Light colour as an etched shadow;
    // transparent hides that copy.
    greyedOut.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    setPalette(greyedOut);
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refill);
    refill();
}

void RecentFilesMenu::refill()
{
    clear();
    const QStringList files = RecentFiles::files();
    for (const QString &path : files) {
        const bool exists = QFileInfo(path).isFile();
        const QString name = QFileInfo(path).fileName();
        QAction *action = addAction(exists ? name : tr("%1 (not found)").arg(name));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        action->setEnabled(exists);
        // The path is captured by value because the list ends with this function. The entry's text
        // shows only the file name, which two videos in different folders may share.
        connect(action, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    if (files.isEmpty())
        addAction(tr("No Recent Videos"))->setEnabled(false);
    addSeparator();
    QAction *clearAction = addAction(tr("Clear Recent"));
    clearAction->setObjectName(QStringLiteral("clearRecentAction"));
    clearAction->setEnabled(!files.isEmpty());
    connect(clearAction, &QAction::triggered, this, [this] {
        RecentFiles::clear();
        refill();
    });
}
