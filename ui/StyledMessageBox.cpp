/*
 * Builds a QMessageBox from a list of button descriptions, runs it modally and turns the clicked
 * button back into its position in that list. The yes/no question and the notice are fixed button
 * lists handed to exec(), so the order of a list decides what the returned index means.
 */
#include "StyledMessageBox.h"

#include "Styles.h"

#include <QCoreApplication>
#include <QPushButton>

namespace StyledMessageBox {

int exec(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
         const QList<Button> &buttons, bool darkStyle, int defaultIndex,
         const QString &informativeText)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setInformativeText(informativeText);
    if (darkStyle)
        box.setStyleSheet(Styles::darkDialog());
    // Filled in the order of buttons, so that a position here is also the caller's index.
    QList<QPushButton *> added;
    for (const Button &button : buttons) {
        QPushButton *pushButton = box.addButton(button.text, button.role);
        if (!button.styleSheet.isEmpty())
            pushButton->setStyleSheet(button.styleSheet);
        pushButton->setObjectName(button.objectName);
        // A min-width in the style sheet becomes the button's minimum size, which the box lays
        // out by: under a text that wraps, wide labels were cut off.
        pushButton->ensurePolished();
        pushButton->setMinimumWidth(pushButton->sizeHint().width());
        added << pushButton;
    }
    // The default of -1, or an index past the end, leaves the choice of default button to
    // QMessageBox.
    if (defaultIndex >= 0 && defaultIndex < added.size())
        box.setDefaultButton(added.at(defaultIndex));
    box.exec();
    // When no button was clicked the cast gives null, which is not in the list, and the result is
    // -1.
    return added.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
}

bool askYesNo(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    // Yes is index 0. No is 1, and a box closed without an answer is never 0, so both give false.
    return exec(parent, icon, title, text,
                { { QCoreApplication::translate("StyledMessageBox", "Yes"), QMessageBox::YesRole,
                    Styles::confirmButton() },
                  { QCoreApplication::translate("StyledMessageBox", "No"), QMessageBox::NoRole,
                    Styles::cancelButton() } })
        == 0;
}

void inform(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    exec(parent, icon, title, text,
         { { QCoreApplication::translate("StyledMessageBox", "OK"), QMessageBox::AcceptRole,
             Styles::confirmButton() } });
}

} // namespace StyledMessageBox
