#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace ModalAnswerer {
namespace {

QString lastText;

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QString describe(QWidget *dialog)
{
    QStringList parts { dialog->windowTitle() };
    const auto labels = dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        parts << label->text();
    return parts.join(QLatin1Char('\n'));
}

void poll(QPointer<QWidget> previous, std::function<void(QWidget *)> action,
          QDeadlineTimer deadline)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != previous && modal->isVisible()) {
        lastText = describe(modal);
        action(modal);
        return;
    }
    if (deadline.hasExpired()) {
        qWarning("ModalAnswerer: no modal dialog appeared");
        return;
    }
    QTimer::singleShot(20, qApp, [=] { poll(previous, action, deadline); });
}

} // namespace

void onNextModal(std::function<void(QWidget *modal)> action, int timeoutMs)
{
    QPointer<QWidget> previous = QApplication::activeModalWidget();
    const QDeadlineTimer deadline(timeoutMs);
    QTimer::singleShot(0, qApp, [=] { poll(previous, action, deadline); });
}

bool clickButtonIn(QWidget *dialog, const QString &buttonText)
{
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (plain(button->text()) == buttonText && button->isVisible()) {
            button->click();
            return true;
        }
    }
    qWarning("ModalAnswerer: no button \"%s\" in \"%s\"", qPrintable(buttonText),
             qPrintable(dialog->windowTitle()));
    return false;
}

void clickButton(const QString &buttonText, int timeoutMs)
{
    onNextModal([buttonText](QWidget *modal) { clickButtonIn(modal, buttonText); }, timeoutMs);
}

void enterText(const QString &text, const QString &buttonText, int timeoutMs)
{
    onNextModal(
        [text, buttonText](QWidget *modal) {
            if (auto *edit = modal->findChild<QLineEdit *>())
                edit->setText(text);
            clickButtonIn(modal, buttonText);
        },
        timeoutMs);
}

void pressEscape(int timeoutMs)
{
    onNextModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); }, timeoutMs);
}

QString lastDialogText()
{
    return lastText;
}

} // namespace ModalAnswerer
