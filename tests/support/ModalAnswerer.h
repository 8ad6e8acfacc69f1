#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Answers the next modal dialog from a single-shot timer, so a test can call code that runs exec().
namespace ModalAnswerer {

// Waits (up to timeoutMs) for a modal widget other than those already open, then hands it to
// the action. Returns at once; the action runs from the event loop.
void onNextModal(std::function<void(QWidget *modal)> action, int timeoutMs = 10000);

// Clicks the button whose text (without '&') is buttonText in the next modal dialog.
void clickButton(const QString &buttonText, int timeoutMs = 10000);

// Types text into the first line edit of the next modal dialog, then clicks buttonText.
void enterText(const QString &text, const QString &buttonText = QStringLiteral("OK"),
               int timeoutMs = 10000);

// Types path into the file-name field of the next file dialog (a Qt one: run with
// Qt::AA_DontUseNativeDialogs) and presses Enter.
void chooseFile(const QString &path, int timeoutMs = 10000);

// Presses Escape in the next modal dialog.
void pressEscape(int timeoutMs = 10000);

// Clicks buttonText in the given dialog; returns false when no such button exists.
bool clickButtonIn(QWidget *dialog, const QString &buttonText);

// The text of the last modal dialog answered (its window title and label texts, joined).
QString lastDialogText();

// One answer to a modal dialog, for answerInTurn.
using Answer = std::function<void(QWidget *modal)>;
Answer clicking(const QString &buttonText);
Answer typing(const QString &text, const QString &buttonText = QStringLiteral("OK"));
Answer escaping();
// Types path into the file-name field of a Qt file dialog and presses Enter.
Answer choosingFile(const QString &path);

// Answers the next modal dialogs one after another, one answer each; each answer waits for a
// dialog other than the one answered before it. The text of every dialog answered (as
// lastDialogText gives it) is appended to *seen when seen is given.
void answerInTurn(QList<Answer> answers, QStringList *seen = nullptr, int timeoutMs = 10000);

// Drops every answer still waiting for its dialog (call it in cleanup(), so a flow that ended
// early cannot answer the next test's dialogs).
void cancelPending();

} // namespace ModalAnswerer
