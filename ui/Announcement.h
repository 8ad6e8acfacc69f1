#pragma once

class QString;
class QWidget;

// Says a notice aloud through the screen reader: an alert from the widget that shows it, as a
// sighted parent sees the amber or red bar appear.
namespace Announcement {
void alert(QWidget *widget, const QString &text);
} // namespace Announcement
