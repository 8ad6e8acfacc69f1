/*
 * Answers modal dialogs from timers, because the code that opens a dialog blocks inside its own
 * event loop. A request goes through onNextModal, which notes the dialog already open and starts
 * poll. That reschedules itself until another dialog shows, then stores its text and runs the
 * action. The convenience functions pair a ready-made Answer with onNextModal, and answerInTurn
 * chains several. The stored text and the generation counter are shared by all requests.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace ModalAnswerer {
namespace {

QString lastText;
int generation = 0; // bumped by cancelPending

// Removes the mnemonic marker, so a button labelled "&Save" is found as "Save".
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
          QDeadlineTimer deadline, int pollGeneration)
{
    // Checked before anything else, so a cancelled request neither touches a dialog nor schedules
    // another try.
    if (pollGeneration != generation)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    // previous is a QPointer and turns null when its dialog is deleted, so a new dialog at the
    // same address is not mistaken for the old one.
    if (modal && modal != previous && modal->isVisible()) {
        // Taken before the action runs, since the action may close the dialog and may want to read
        // this text.
        lastText = describe(modal);
        action(modal);
        return;
    }
    if (deadline.hasExpired()) {
        qWarning("ModalAnswerer: no modal dialog appeared");
        return;
    }
    QTimer::singleShot(20, qApp, [=] { poll(previous, action, deadline, pollGeneration); });
}

} // namespace

void onNextModal(std::function<void(QWidget *modal)> action, int timeoutMs)
{
    QPointer<QWidget> previous = QApplication::activeModalWidget();
    const QDeadlineTimer deadline(timeoutMs);
    const int pollGeneration = generation;
    // Even with a delay of 0 the first look waits for an event loop, usually the one the dialog
    // itself starts in exec().
    QTimer::singleShot(0, qApp, [=] { poll(previous, action, deadline, pollGeneration); });
}

bool clickButtonIn(QWidget *dialog, const QString &buttonText)
{
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // Hidden buttons are passed over, so a visible one with the same text can still be found.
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
    onNextModal(clicking(buttonText), timeoutMs);
}

void enterText(const QString &text, const QString &buttonText, int timeoutMs)
{
    onNextModal(typing(text, buttonText), timeoutMs);
}

void chooseFile(const QString &path, int timeoutMs)
{
    onNextModal(choosingFile(path), timeoutMs);
}

void pressEscape(int timeoutMs)
{
    onNextModal(escaping(), timeoutMs);
}

QString lastDialogText()
{
    return lastText;
}

Answer clicking(const QString &buttonText)
{
    return [buttonText](QWidget *modal) {
        clickButtonIn(modal, buttonText);
    };
}

Answer typing(const QString &text, const QString &buttonText)
{
    return [text, buttonText](QWidget *modal) {
        if (auto *edit = modal->findChild<QLineEdit *>())
            edit->setText(text);
        clickButtonIn(modal, buttonText);
    };
}

Answer choosingFile(const QString &path)
{
    return [path](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!qobject_cast<QFileDialog *>(modal) || !edit) {
            qWarning("ModalAnswerer: \"%s\" is not a Qt file dialog",
                     qPrintable(modal->windowTitle()));
            return;
        }
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

Answer escaping()
{
    return [](QWidget *modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
    };
}

void answerInTurn(QList<Answer> answers, QStringList *seen, int timeoutMs)
{
    if (answers.isEmpty())
        return;
    onNextModal(
        [answers, seen, timeoutMs](QWidget *modal) mutable {
            // Taking the first answer shortens the captured list, and the call below passes on the
            // rest: with three answers, the second round gets two. An empty list ends the chain.
            const Answer answer = answers.takeFirst();
            if (seen)
                *seen << lastText;
            // Wait for the following dialog before this one closes, so it is told apart.
            answerInTurn(answers, seen, timeoutMs);
            answer(modal);
        },
        timeoutMs);
}

void cancelPending()
{
    // Waiting polls carry the old number and stop at their next turn; requests made after this
    // carry the new one and work as usual.
    ++generation;
}

} // namespace ModalAnswerer
