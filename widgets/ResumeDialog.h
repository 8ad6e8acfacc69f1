#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QGraphicsBlurEffect;

// The start-up prompt over the blurred main window: continue the last video, start it over,
// open another one or quit.
class ResumeDialog final : public QDialog
{
    Q_OBJECT

public:
    enum ResumeChoice { ContinueVideo = 0, StartOver = 1, OpenNewVideo = 2, ExitApp = 3 };

    ResumeDialog(const QString &videoPath, qint64 position, QWidget *parent = nullptr);
    ~ResumeDialog() override;

    ResumeChoice choice() const { return chosen; }
    bool dontAskAgain() const { return dontAskAgainTicked; }

    static QString formatTime(qint64 ms);
    // The file name as the dialog shows it: longer than 50 characters, cut to 47 and "...".
    static QString displayedFileName(const QString &videoPath);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void addChoiceButton(const QString &text, ResumeChoice value, const char *normal,
                         const char *hover, const char *pressed);
    void applyBlur();
    void removeBlur();

    ResumeChoice chosen = OpenNewVideo;
    bool dontAskAgainTicked = false;
    QPointer<QGraphicsBlurEffect> blurEffect;
    QCheckBox *dontAskAgainCheckBox = nullptr;
};
