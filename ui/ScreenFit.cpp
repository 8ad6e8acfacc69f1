#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Before the window manager has framed a window its frame is unknown; this much is kept free
// for a title bar.
constexpr int assumedTitleHeight = 30;

class FitOnShow final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ScreenFit::fit(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

namespace ScreenFit {

void install(QWidget *window)
{
    window->installEventFilter(new FitOnShow(window));
}

void fit(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame.setTop(assumedTitleHeight);
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    const QSize size = window->size().boundedTo(area.size()).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    const QRect placed(window->geometry().topLeft(), size);
    const int x = std::clamp(placed.x(), area.left(),
                             std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(placed.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - size.height()));
    if (QPoint(x, y) != placed.topLeft())
        window->move(x - frame.left(), y - frame.top());
}

} // namespace ScreenFit
