/*
 * Draws a frameless card with a turning arc behind a column of centred labels. A timer advances
 * the angle and requests a repaint, and paintEvent draws the card and the arc from that angle. The
 * timer needs a running event loop, so while the GUI thread is busy the arc moves only when
 * setMessage lets pending events through.
 */
#include "LoadingSplash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int splashWidth = 450;
constexpr int splashHeight = 350;
constexpr int spinnerRadius = 30;
constexpr int spinnerStepDegrees = 6; // a full turn in 60 ticks
constexpr int spinnerSpanDegrees = 270;

// The appearance of one label; a null padding adds no padding rule to its style sheet.
struct LabelLook
{
    const char *color;
    int pointSize;
    bool bold = false;
    bool italic = false;
    const char *padding = nullptr;
};

// The label belongs to the parent. Its transparent background lets the card painted by
// LoadingSplash::paintEvent show through.
QLabel *makeLabel(const QString &text, const LabelLook &look, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(look.pointSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    label->setFont(font);
    QString sheet
        = QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(look.color));
    if (look.padding)
        sheet += QStringLiteral(" padding: %1;").arg(QLatin1String(look.padding));
    label->setStyleSheet(sheet);
    return label;
}

} // namespace

LoadingSplash::LoadingSplash(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Without this the corners outside the rounded card would be filled with the window's
    // background.
    setAttribute(Qt::WA_TranslucentBackground);
    // The splash must not take the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(splashWidth, splashHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - splashWidth) / 2, (area.height() - splashHeight) / 2);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addStretch();
    layout->addWidget(makeLabel(tr("KORVALEN PLAYER"), { "white", 24, true }, this));
    layout->addWidget(makeLabel(tr("Protecting Childhood, One Video at a Time"),
                                { "#52a8db", 11, false, true }, this));
    layout->addSpacing(10);
    QLabel *quote = makeLabel(tr("\"Your peace of mind while they enjoy their videos\""),
                              { "#a0a0a0", 9, false, true, "0px 20px" }, this);
    quote->setWordWrap(true);
    layout->addWidget(quote);
    layout->addSpacing(30);
    QLabel *loading = makeLabel(tr("LOADING..."), { "#52a8db", 13, true }, this);
    // Starts from the font makeLabel has set, so the size and the bold weight are kept and only
    // the spacing is added.
    QFont spaced = loading->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    loading->setFont(spaced);
    layout->addWidget(loading);
    layout->addSpacing(50);
    messageLabel = makeLabel(tr("Initializing application..."), { "#808080", 9 }, this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    layout->addWidget(messageLabel);
    layout->addStretch();

    spinnerTimer = new QTimer(this);
    connect(spinnerTimer, &QTimer::timeout, this, &LoadingSplash::updateSpinner);
    // A tick about every 16 ms turns the arc by 6 degrees, so a full turn takes 60 ticks, or about
    // 0.96 seconds.
    spinnerTimer->start(16);
}

void LoadingSplash::setMessage(const QString &message)
{
    messageLabel->setText(message);
    // Delivers the pending repaint now, but also other waiting events, so slots and timers may run
    // before this call returns.
    QCoreApplication::processEvents();
}

// QWidget::close() is not virtual, so the timer is stopped only by a call made through the
// LoadingSplash type.
void LoadingSplash::close()
{
    spinnerTimer->stop();
    QWidget::close();
}

void LoadingSplash::updateSpinner()
{
    // The remainder keeps the angle between 0 and 359: 354 + 6 wraps to 0.
    spinnerAngle = (spinnerAngle + spinnerStepDegrees) % 360;
    update();
}

void LoadingSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    // An alpha of 240 out of 255 leaves the card slightly see-through.
    painter.setBrush(QColor(45, 45, 45, 240));
    painter.drawRoundedRect(rect(), 15, 15, Qt::AbsoluteSize);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(52, 152, 219), 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    const QRect spinner(width() / 2 - spinnerRadius, height() / 2 - spinnerRadius,
                        2 * spinnerRadius, 2 * spinnerRadius);
    // drawArc counts in sixteenths of a degree, so the span of 270 degrees is passed as 4320.
    // Positive angles run counter-clockwise, and so does the spinner.
    painter.drawArc(spinner, spinnerAngle * 16, spinnerSpanDegrees * 16);
}
