#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

// A message box with custom buttons, each with its own role and style sheet.
namespace StyledMessageBox {

struct Button
{
    Button(const QString &text, QMessageBox::ButtonRole role, const QString &styleSheet = {},
           const QString &objectName = {})
        : text(text)
        , role(role)
        , styleSheet(styleSheet)
        , objectName(objectName)
    {
    }

    QString text;
    QMessageBox::ButtonRole role;
    QString styleSheet; // empty: the box's own look
    QString objectName; // for tests that answer the box by its buttons' names
};

// Runs the box modally and returns the index of the button chosen. Escape and the close button
// choose the reject- or no-role button, as QMessageBox decides. With darkStyle the box carries
// the dark dialog style sheet; informativeText, when given, goes below the text.
int exec(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
         const QList<Button> &buttons, bool darkStyle = true, int defaultIndex = -1,
         const QString &informativeText = {});

// Yes (confirm style) and No (cancel style); true for Yes.
bool askYesNo(QWidget *parent, const QString &title, const QString &text,
              QMessageBox::Icon icon = QMessageBox::Question);

// One OK button in the confirm style.
void inform(QWidget *parent, const QString &title, const QString &text,
            QMessageBox::Icon icon = QMessageBox::Information);

} // namespace StyledMessageBox
