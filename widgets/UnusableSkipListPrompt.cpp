/*
 * Turns the result of loading a skip list into wording for the parent and the parent's answer into
 * a Choice. shortReason() gives the brief form, while ask() puts the long form from explanation()
 * into a message box and maps the pressed button back. The code here only asks: carrying out the
 * choice, the password included, is left to the caller.
 */
#include "UnusableSkipListPrompt.h"

#include "StyledMessageBox.h"
#include "Styles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace UnusableSkipListPrompt {

namespace {

// Free functions have no QObject::tr(), so the translation context is named by hand. It must stay
// the same as the context in the translation files.
QString tr(const char *text)
{
    return QCoreApplication::translate("UnusableSkipListPrompt", text);
}

// Why, in words a parent understands.
QString explanation(SegmentStorage::LoadResult result)
{
    // There is no default branch, so a compiler can warn when a new result is added but not
    // handled. Damaged and Loaded both leave the switch and get the text at the end.
    switch (result) {
    case SegmentStorage::LoadResult::Unreadable:
        return tr("It could not be read from the disk.");
    case SegmentStorage::LoadResult::OtherVideo:
        return tr("It was made for a different video file. If this video was moved, renamed or "
                  "converted, the list may still fit it.");
    case SegmentStorage::LoadResult::TooLarge:
        return tr("It is far larger than any skip list, so it was not read.");
    case SegmentStorage::LoadResult::Damaged:
    case SegmentStorage::LoadResult::Loaded:
        break;
    }
    return tr("It is damaged: it is not a skip list the player can read.");
}

} // namespace

// This follows the same cases as explanation(); a new result needs a wording in both.
QString shortReason(SegmentStorage::LoadResult result)
{
    switch (result) {
    case SegmentStorage::LoadResult::Unreadable:
        return tr("unreadable");
    case SegmentStorage::LoadResult::OtherVideo:
        return tr("made for another video");
    case SegmentStorage::LoadResult::TooLarge:
        return tr("too large");
    case SegmentStorage::LoadResult::Damaged:
    case SegmentStorage::LoadResult::Loaded:
        break;
    }
    return tr("damaged");
}

Choice ask(QWidget *parent, const QString &skipListPath, SegmentStorage::LoadResult result,
           bool inLibrary)
{
    // The order matters: a button's position in this list is the number tested in the switch at
    // the end, so "Set It Aside" is 1.
    QList<StyledMessageBox::Button> buttons {
        { tr("Play Unfiltered"), QMessageBox::RejectRole, Styles::cancelButton(),
          QStringLiteral("playUnfilteredButton") },
        { tr("Set It Aside"), QMessageBox::DestructiveRole, Styles::confirmButton(),
          QStringLiteral("setAsideButton") },
    };
    const bool otherVideo = result == SegmentStorage::LoadResult::OtherVideo;
    // The two extra buttons are appended, which gives them positions 2 and 3 and leaves the first
    // two unchanged.
    if (otherVideo) {
        buttons.append({ tr("Use It Anyway"), QMessageBox::AcceptRole, Styles::confirmButton(),
                         QStringLiteral("useAnywayButton") });
        buttons.append({ tr("Fit to This Copy…"), QMessageBox::AcceptRole, Styles::confirmButton(),
                         QStringLiteral("fitToThisCopyButton") });
    }

    const QString text
        = (inLibrary ? tr("The skip list kept for this video in your library could not be used, "
                          "so nothing in it will be skipped or muted.\n\n%1")
                     : tr("The skip list beside this video could not be used, so nothing in it "
                          "will be skipped or muted.\n\n%1"))
              .arg(explanation(result));
    // Both values go in with one arg() call, so a path that contains "%2" is shown as it is. For
    // results other than OtherVideo the second value is empty and the sentence about the password
    // drops out.
    const QString details
        = (inLibrary ? tr("The file stays as it is unless you choose otherwise:\n%1\n\n"
                          "Setting it aside keeps it under a new name in your library, and a new "
                          "list can start.%2")
                     : tr("The file stays as it is unless you choose otherwise:\n%1\n\n"
                          "Setting it aside keeps it under a new name beside the video, and a new "
                          "list can start.%2"))
              .arg(QDir::toNativeSeparators(skipListPath),
                   otherVideo ? tr(" Using it anyway or fitting it to this copy by the sound asks "
                                   "for the admin password.")
                              : QString());
    // Position 0 and any other number without a case end in PlayUnfiltered, the choice that leaves
    // the file untouched.
    switch (StyledMessageBox::exec(parent, QMessageBox::Warning, tr("Skip List Not Used"), text,
                                   buttons, true, 0, details)) {
    case 1:
        return Choice::SetAside;
    case 2:
        return Choice::UseAnyway;
    case 3:
        return Choice::FitToCopy;
    default:
        return Choice::PlayUnfiltered;
    }
}

} // namespace UnusableSkipListPrompt
