// The start-up prompt: offer the last video where the viewer left it, or greet a first-time user
// with the Open dialog.
#include "MainWindow.h"

#include "ResumeDialog.h"
#include "ResumeManager.h"
#include "Settings.h"
#include "StyledMessageBox.h"
#include "Styles.h"
#include "VideoLoadingController.h"
#include "WindowBlur.h"

#include <QFile>
#include <QTimer>

namespace {

// Style for the button that leads on to a video, shared by the welcome and the not-found prompt;
// the grey one below is for leaving.
QString greenBigButton()
{
    return Styles::bigButton(QStringLiteral("#4CAF50"), QStringLiteral("#5CBF60"),
                             QStringLiteral("#3D9142"));
}

QString greyBigButton()
{
    return Styles::bigButton(QStringLiteral("#757575"), QStringLiteral("#858585"),
                             QStringLiteral("#656565"));
}

} // namespace

// Settles the cases without a usable last video first, so the resume dialog is built only for a
// file that exists at that moment.
void MainWindow::showResumeDialog()
{
    // Either switch being off ends the start-up prompt altogether, the welcome for a first-time
    // user included.
    if (!Settings::instance()->enableResumeDialog() || !resumeManager->shouldAskOnStartup())
        return;
    if (!resumeManager->hasResumeData()) {
        showWelcome();
        return;
    }
    const QString path = resumeManager->getLastVideoPath();
    const qint64 position = resumeManager->getResumePosition(path);
    if (!QFile::exists(path)) {
        showVideoNotFound(path);
        return;
    }

    ResumeDialog dialog(path, position, this);
    dialog.exec();
    // Stored before the choice is acted on, so the tick counts whichever button was pressed, Exit
    // included.
    if (dialog.dontAskAgain())
        resumeManager->setShouldAskOnStartup(false);
    switch (dialog.choice()) {
    case ResumeDialog::ContinueVideo:
        loadVideoAsync(path, position);
        break;
    case ResumeDialog::StartOver:
        loadVideoAsync(path, 0);
        break;
    case ResumeDialog::OpenNewVideo:
        openFile();
        break;
    case ResumeDialog::ExitApp:
        // The zero timer closes the window from the event loop, once this function has returned
        // and the dialog on its stack is gone.
        QTimer::singleShot(0, this, &MainWindow::close);
        break;
    }
}

void MainWindow::showWelcome()
{
    // Position of the pressed button in the list below: 0 is "Open Video", 1 is "Exit App".
    int chosen = 0;
    {
        // Lives only in this inner block, so the blur object is destroyed before the Open dialog
        // appears.
        const WindowBlur blur(this);
        chosen = StyledMessageBox::exec(
            this, QMessageBox::Information, tr("Welcome to Korvalen Player"),
            tr("Welcome!\n\nClick below to open your first video."),
            { { tr("Open Video"), QMessageBox::ActionRole, greenBigButton() },
              { tr("Exit App"), QMessageBox::RejectRole, greyBigButton() } },
            false);
    }
    // Escape and the close button choose "Exit App" too, as the reject-role button.
    if (chosen == 1)
        QTimer::singleShot(0, this, &MainWindow::close);
    else
        openFile();
}

// The box has a single button and its result is not read: however it is closed, the Open dialog
// follows.
void MainWindow::showVideoNotFound(const QString &path)
{
    {
        const WindowBlur blur(this);
        StyledMessageBox::exec(
            this, QMessageBox::Information, tr("Video Not Found"),
            tr("The last video file no longer exists.\n\nClick below to open a new video."),
            { { tr("Open Video"), QMessageBox::ActionRole, greenBigButton() } }, false, -1,
            VideoLoadingController::fileDescription(path));
    }
    openFile();
}
