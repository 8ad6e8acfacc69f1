/*
 * Offers what to do with the last video and records the answer for the caller. The constructor
 * builds the labels, one button per choice and the check box; a click stores the choice and the
 * tick, then accepts the dialog. Dismissed without a button, it still answers OpenNewVideo with no
 * tick, the defaults in the header. Showing the dialog blurs the parent window; hiding or
 * destroying it takes the blur off again.
 */
#include "ResumeDialog.h"

#include "Styles.h"
#include "TimeFormat.h"
#include "WindowBlur.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *makeLabel(const QString &text, int pointSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // The font is copied, changed and set back, as a widget's own font cannot be edited in place.
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

ResumeDialog::ResumeDialog(const QString &videoPath, qint64 position, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Korvalen Player"));
    setModal(true);
    setMinimumWidth(450);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(30, 30, 30, 30);

    QLabel *welcome = makeLabel(tr("Welcome back!"), 16, this);
    QFont bold = welcome->font();
    bold.setWeight(QFont::Bold);
    welcome->setFont(bold);
    layout->addWidget(welcome);

    QLabel *video = makeLabel(tr("Last video:\n%1").arg(displayedFileName(videoPath)), 11, this);
    video->setStyleSheet(QStringLiteral(
        "color: #333; padding: 10px; background-color: #f0f0f0; border-radius: 5px;"));
    layout->addWidget(video);

    layout->addWidget(makeLabel(tr("You were at: %1").arg(formatTime(position)), 10, this));
    layout->addSpacing(10);

    addChoiceButton(tr("Continue Video"), ContinueVideo, "#4CAF50", "#5CBF60", "#3D9142");
    addChoiceButton(tr("Start Over"), StartOver, "#2196F3", "#31A6FF", "#1186E3");
    addChoiceButton(tr("Open New Video"), OpenNewVideo, "#FF9800", "#FFA820", "#E88800");
    addChoiceButton(tr("Exit App"), ExitApp, "#f44336", "#FF5346", "#D43326");
    layout->addSpacing(20);

    dontAskAgainCheckBox = new QCheckBox(tr("Don't ask me again"), this);
    QFont small = dontAskAgainCheckBox->font();
    small.setPointSize(10);
    dontAskAgainCheckBox->setFont(small);
    layout->addWidget(dontAskAgainCheckBox);
}

ResumeDialog::~ResumeDialog()
{
    // Covers a dialog destroyed while still shown: once this destructor has run, the base class's
    // hide no longer reaches hideEvent here.
    removeBlur();
}

QString ResumeDialog::formatTime(qint64 ms)
{
    return TimeFormat::format(ms);
}

QString ResumeDialog::displayedFileName(const QString &videoPath)
{
    const QString name = QFileInfo(videoPath).fileName();
    // A name of 60 characters becomes 47 plus three dots, 50 in all; one of exactly 50 stays
    // whole.
    if (name.size() > 50)
        return name.left(47) + QStringLiteral("...");
    return name;
}

void ResumeDialog::addChoiceButton(const QString &text, ResumeChoice value, const char *normal,
                                   const char *hover, const char *pressed)
{
    auto *button = new QPushButton(text, this);
    button->setMinimumHeight(60);
    button->setStyleSheet(
        Styles::bigButton(QLatin1String(normal), QLatin1String(hover), QLatin1String(pressed)));
    // The check box is made after the buttons, so it is looked up at the click, not when
    // connecting. Both answers are stored before accept() ends the dialog.
    connect(button, &QPushButton::clicked, this, [this, value] {
        chosen = value;
        dontAskAgainTicked = dontAskAgainCheckBox->isChecked();
        accept();
    });
    // Needs the constructor's layout in place; the buttons appear in the order of the calls.
    layout()->addWidget(button);
}

void ResumeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    applyBlur();
}

// The blur goes when the dialog hides, whether by a button, Escape or the close button, so the
// main window is sharp again before it acts on the answer (the Open dialog, say).
void ResumeDialog::hideEvent(QHideEvent *event)
{
    removeBlur();
    QDialog::hideEvent(event);
}

void ResumeDialog::applyBlur()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    // Held in a QPointer, which turns null by itself if the effect is deleted elsewhere.
    blurEffect = WindowBlur::apply(window);
}

void ResumeDialog::removeBlur()
{
    WindowBlur::remove(parentWidget(), blurEffect);
    blurEffect = nullptr;
}
