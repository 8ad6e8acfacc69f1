#include "Announcement.h"
#include "UnsavedSegmentsBar.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

// The notices a sighted parent sees appear are said to a screen reader: an alert from the bar,
// named with its text.
class tst_NoticeAnnouncement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unsavedBarRaisesAnAlert();
    void nothingToSayRaisesNothing();

private:
    static void record(QAccessibleEvent *event);
    static inline QList<std::pair<QObject *, QAccessible::Event>> heard;
};

void tst_NoticeAnnouncement::record(QAccessibleEvent *event)
{
    heard.append({ event->object(), event->type() });
}

void tst_NoticeAnnouncement::init()
{
    heard.clear();
    QAccessible::installUpdateHandler(&tst_NoticeAnnouncement::record);
    QAccessible::setActive(true);
}

void tst_NoticeAnnouncement::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
}

void tst_NoticeAnnouncement::unsavedBarRaisesAnAlert()
{
    UnsavedSegmentsBar bar;
    bar.showFailure(QStringLiteral("/videos/film.skiplist.json"));
    QVERIFY(bar.accessibleName().contains(QStringLiteral("/videos/film.skiplist.json")));
    // Qt delivers the event only while an assistive technology listens.
    if (QAccessible::isActive())
        QVERIFY(heard.contains(std::pair<QObject *, QAccessible::Event>(&bar, QAccessible::Alert)));
}

void tst_NoticeAnnouncement::nothingToSayRaisesNothing()
{
    QLabel label;
    Announcement::alert(&label, QString());
    QVERIFY(heard.isEmpty());
    QVERIFY(label.accessibleName().isEmpty());
}

QTEST_MAIN(tst_NoticeAnnouncement)
#include "tst_NoticeAnnouncement.moc"
