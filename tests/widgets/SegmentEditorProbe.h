/*
 * Gives tests direct pointers to the widgets of an open editor dialog. The lookups run once, in
 * the constructor, so the dialog must already have its widgets and must outlive the probe, which
 * owns none of them. A test calls complete() before it uses the pointers.
 */
#pragma once

#include "SegmentEditorDialog.h"
#include "SegmentPreview.h"
#include "EditorTimeline.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The editor dialog's widgets, found by their object names.
struct SegmentEditorProbe
{
    // A name that is not found leaves a null pointer. The timeline is found by its type alone.
    explicit SegmentEditorProbe(SegmentEditorDialog &dialog)
        : dialog(dialog)
        , startEdit(dialog.findChild<QLineEdit *>(QStringLiteral("startTimeEdit")))
        , endEdit(dialog.findChild<QLineEdit *>(QStringLiteral("endTimeEdit")))
        , durationLabel(dialog.findChild<QLabel *>(QStringLiteral("durationLabel")))
        , errorLabel(dialog.findChild<QLabel *>(QStringLiteral("errorLabel")))
        , previewTimeLabel(dialog.findChild<QLabel *>(QStringLiteral("previewTimeLabel")))
        , muteBox(dialog.findChild<QCheckBox *>(QStringLiteral("muteCheckBox")))
        , timeline(dialog.findChild<EditorTimeline *>())
        , okButton(dialog.findChild<QPushButton *>(QStringLiteral("okButton")))
    {
    }

    bool complete() const
    {
        return startEdit && endEdit && durationLabel && errorLabel && previewTimeLabel && muteBox
            && timeline && okButton;
    }

    // Looked up anew at each call and not covered by complete(), so the result may be null.
    QPushButton *button(const char *objectName) const
    {
        return dialog.findChild<QPushButton *>(QLatin1String(objectName));
    }

    // Play and pause are one button; its tool tip follows the preview's state.
    QPushButton *playButton() const { return button("previewPlayButton"); }

    void setTimes(const QString &start, const QString &end) const
    {
        // Each setText() that changes the text emits textChanged() at once: going from 1–5 to
        // 10–15, a slot on the start field still sees the end at 5.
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
    EditorTimeline *timeline;
    QPushButton *okButton;
};
