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
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            if (!shown)
                centreOnParent(window);
            shown = true;
            ScreenFit::fit(window);
        }
        return false;
    }

private:
    // A dialog centres itself on its parent before its layout has set its size; a dialog that
    // then grows is no longer centred.
    static void centreOnParent(QWidget *window)
    {
        const QWidget *parent = window->parentWidget();
        if (!parent || window->testAttribute(Qt::WA_Moved))
            return;
        QRect frame = window->frameGeometry();
        frame.moveCenter(parent->window()->frameGeometry().center());
        window->move(frame.topLeft());
    }

    bool shown = false;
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
