#pragma once

#include "SegmentEditorDialog.h"
#include "SegmentTimelineWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The editor dialog's widgets, found the way a user finds them: by name, text or tool tip.
struct SegmentEditorProbe
{
    explicit SegmentEditorProbe(SegmentEditorDialog &dialog)
        : dialog(dialog)
        , startEdit(dialog.findChild<QLineEdit *>(QStringLiteral("startTimeEdit")))
        , endEdit(dialog.findChild<QLineEdit *>(QStringLiteral("endTimeEdit")))
        , durationLabel(dialog.findChild<QLabel *>(QStringLiteral("durationLabel")))
        , errorLabel(dialog.findChild<QLabel *>(QStringLiteral("errorLabel")))
        , previewTimeLabel(dialog.findChild<QLabel *>(QStringLiteral("previewTimeLabel")))
        , muteBox(dialog.findChild<QCheckBox *>(QStringLiteral("muteCheckBox")))
        , timeline(dialog.findChild<SegmentTimelineWidget *>())
        , okButton(dialog.findChild<QPushButton *>(QStringLiteral("okButton")))
    {
    }

    bool complete() const
    {
        return startEdit && endEdit && durationLabel && errorLabel && previewTimeLabel && muteBox
            && timeline && okButton;
    }

    QPushButton *buttonWithToolTip(const QString &toolTip) const
    {
        const auto buttons = dialog.findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->toolTip() == toolTip)
                return button;
        }
        return nullptr;
    }

    // Its tool tip follows the preview's state.
    QPushButton *playButton() const
    {
        for (const char *toolTip :
             { "Play from selected point", "Play Preview", "Pause Preview" }) {
            if (QPushButton *button = buttonWithToolTip(QLatin1String(toolTip)))
                return button;
        }
        return nullptr;
    }

    QPushButton *buttonWithText(const QString &text) const
    {
        const auto buttons = dialog.findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    void setTimes(const QString &start, const QString &end) const
    {
        startEdit->setText(start);
        endEdit->setText(end);
    }

    SegmentEditorDialog &dialog;
    QLineEdit *startEdit;
    QLineEdit *endEdit;
    QLabel *durationLabel;
    QLabel *errorLabel;
    QLabel *previewTimeLabel;
    QCheckBox *muteBox;
    SegmentTimelineWidget *timeline;
    QPushButton *okButton;
};
