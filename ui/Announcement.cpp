#include "Announcement.h"

#include <QAccessible>
#include <QWidget>

namespace Announcement {

void alert(QWidget *widget, const QString &text)
{
    if (text.isEmpty())
        return;
    // The name is what the reader speaks for the alert.
    widget->setAccessibleName(text);
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace Announcement
