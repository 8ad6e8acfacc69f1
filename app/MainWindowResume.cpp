// The start-up prompt: offer the last video where the viewer left it, or greet a first-time user
// with the Open dialog.
#include "MainWindow.h"

#include "ResumeDialog.h"
#include "ResumeManager.h"
#include "Settings.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QFile>
#include <QGraphicsBlurEffect>
#include <QPointer>
#include <QTimer>

namespace {

// Blurs the window for as long as a start-up box stands over it.
class BlurredWindow final
{
public:
    explicit BlurredWindow(QWidget *window)
        : window(window)
        , effect(new QGraphicsBlurEffect)
    {
        effect->setBlurRadius(10);
        window->setGraphicsEffect(effect); // the window takes ownership
    }

    ~BlurredWindow()
    {
        if (effect && window->graphicsEffect() == effect)
            window->setGraphicsEffect(nullptr);
    }

    BlurredWindow(const BlurredWindow &) = delete;
    BlurredWindow &operator=(const BlurredWindow &) = delete;

private:
    QWidget *window;
    QPointer<QGraphicsBlurEffect> effect;
};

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

void MainWindow::showResumeDialog()
{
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
        QTimer::singleShot(0, this, &MainWindow::close);
        break;
    }
}

void MainWindow::showWelcome()
{
    int chosen = 0;
    {
        const BlurredWindow blur(this);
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

void MainWindow::showVideoNotFound(const QString &path)
{
    {
        const BlurredWindow blur(this);
        StyledMessageBox::exec(
            this, QMessageBox::Information, tr("Video Not Found"),
            tr("The last video file no longer exists.\n\nClick below to open a new video."),
            { { tr("Open Video"), QMessageBox::ActionRole, greenBigButton() } }, false, -1,
            fileDescription(path));
    }
    openFile();
}
