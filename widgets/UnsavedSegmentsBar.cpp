/*
 * Builds a warning bar that starts hidden and appears with a message when showFailure() is called.
 * Its two buttons do no work themselves: their clicks are passed on as signals, and the owner does
 * the saving or exporting and hides the bar.
 */
#include "UnsavedSegmentsBar.h"

#include "Announcement.h"
#include "Styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The first selector matches the class name, so the red background stays off the child widgets;
// renaming the class means changing it here too.
const char *const barStyle = "UnsavedSegmentsBar { background-color: #5c1f1f;"
                             " border-bottom: 2px solid #f44336; }"
                             " QLabel { color: white; font-weight: bold; }";

QPushButton *barButton(const char *name, const QString &text, Styles::FlatColor color)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(Styles::flatButton(color));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

UnsavedSegmentsBar::UnsavedSegmentsBar(QWidget *parent)
    : QFrame(parent)
    , message(new QLabel(this))
{
    setObjectName(QStringLiteral("unsavedSegmentsWarning"));
    setStyleSheet(QLatin1String(barStyle));
    message->setObjectName(QStringLiteral("unsavedSegmentsMessage"));
    message->setWordWrap(true);
    // Selectable text lets the user copy the path out of the message.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton *saveAgain
        = barButton("saveSegmentsAgainButton", tr("Save Again"), Styles::FlatColor::Blue);
    QPushButton *exportList
        = barButton("exportUnsavedSegmentsButton", tr("Export…"), Styles::FlatColor::Orange);
    connect(saveAgain, &QPushButton::clicked, this, &UnsavedSegmentsBar::saveAgainClicked);
    connect(exportList, &QPushButton::clicked, this, &UnsavedSegmentsBar::exportClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(message, 1);
    layout->addWidget(saveAgain);
    layout->addWidget(exportList);
    // After an explicit hide(), showing the parent does not bring the bar up; show() has to be
    // called.
    hide();
}

void UnsavedSegmentsBar::showFailure(const QString &location)
{
    // A further failure replaces the earlier message.
    message->setText(
        tr("⚠️ Segments NOT saved - could not write %1\nThey are lost when this video "
           "closes unless they are saved or exported.")
            .arg(location));
    show();
    Announcement::alert(this, message->text());
}
