// The Help and Support boxes and the two web links.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "ProductInfo.h"

#include <QAction>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QList>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace {

// Builds the help and support message boxes and opens the two web addresses through the desktop.
// Boxes with action buttons go through askInformation, which runs the box and hands back a button
// index; the caller opens a site on that index. The shortcuts box is made from shortcutSections:
// sectionRows turns a section into table rows with keys and help read from the action registry,
// sectionsTable stacks sections, and shortcutsTable sets two stacks side by side. The boxes are
// modal, so each show method goes on only after its box is closed.
QString developerName()
{
    return QString::fromUtf8(ProductInfo::developerName);
}

// Decoded as Latin-1, unlike the name, which is UTF-8: a character outside ASCII stored as UTF-8
// would come out garbled here and in supportAddress.
QString portfolioAddress()
{
    return QString::fromLatin1(ProductInfo::portfolioUrl);
}

QString supportAddress()
{
    return QString::fromLatin1(ProductInfo::supportUrl);
}

// An information box with the standard Ok after the given action buttons; returns the index of
// the action button chosen, or -1 for Ok, Escape and the close button. Qt gives a box with more
// than one button and none of a reject role no escape, so Ok is made the escape.
int askInformation(QWidget *parent, const QString &title, const QString &text,
                   const QStringList &actionButtons)
{
    // NoButton starts the box empty, so that the action buttons can be added first and Ok last.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> actions;
    for (const QString &buttonText : actionButtons)
        actions << box.addButton(buttonText, QMessageBox::ActionRole);
    box.setEscapeButton(box.addButton(QMessageBox::Ok));
    box.exec();
    // Read while the box still lives, since it owns its buttons. Ok is not in the list, so with
    // two action buttons the possible answers are 0, 1 and -1.
    return actions.indexOf(box.clickedButton());
}

// The commands with a key, by section, in the order the keyboard-shortcuts box lists them; a row
// without a command is a note.
struct ShortcutRow
{
    // Null makes the row a note; otherwise the id must be a registered command, because
    // sectionRows uses the action it finds without a null check.
    const char *actionId;
    const char *key; // notes only
    const char *text; // notes only
};

struct ShortcutSection
{
    // Kept untranslated; sectionsTable looks up the translation when the box is built.
    const char *title;
    QList<ShortcutRow> rows;
};

// QT_TRANSLATE_NOOP only marks the texts for translation and leaves them as they are; the lookup
// follows in MainWindow::tr, whose context must match the one named here. Order counts twice: the
// first two sections fill the left column, and neighbouring commands with the same status tip
// share a row, so moving an entry can split or join rows.
const ShortcutSection shortcutSections[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "🎬 Playback Controls"),
      { { ActionId::PlayPause, nullptr, nullptr },
        { ActionId::Stop, nullptr, nullptr },
        { ActionId::Previous, nullptr, nullptr },
        { ActionId::Next, nullptr, nullptr },
        { ActionId::JumpForward, nullptr, nullptr },
        { ActionId::JumpBackward, nullptr, nullptr },
        { nullptr, QT_TRANSLATE_NOOP("MainWindow", "± Buttons"),
          QT_TRANSLATE_NOOP("MainWindow", "On-screen quick jumps (same as arrows)") },
        { ActionId::Mute, nullptr, nullptr } } },
    { QT_TRANSLATE_NOOP("MainWindow", "🎥 Video Controls"),
      { { ActionId::Fullscreen, nullptr, nullptr },
        { ActionId::FullscreenControls, nullptr, nullptr },
        { ActionId::LeaveFullscreen, nullptr, nullptr },
        { ActionId::ShowSubtitles, nullptr, nullptr },
        { ActionId::NormalSpeed, nullptr, nullptr } } },
    { QT_TRANSLATE_NOOP("MainWindow", "📁 File Operations"),
      { { ActionId::OpenVideo, nullptr, nullptr },
        { ActionId::OpenFolder, nullptr, nullptr },
        { ActionId::Preferences, nullptr, nullptr },
        { ActionId::Quit, nullptr, nullptr } } },
    { QT_TRANSLATE_NOOP("MainWindow", "✂️ Skip Segments"),
      { { ActionId::MarkStart, nullptr, nullptr },
        { ActionId::MarkEnd, nullptr, nullptr },
        { ActionId::MarkMuteEnd, nullptr, nullptr },
        { ActionId::ManageSegments, nullptr, nullptr },
        { ActionId::AutoSkip, nullptr, nullptr },
        { ActionId::SelectPreviousSegment, nullptr, nullptr },
        { ActionId::SelectNextSegment, nullptr, nullptr },
        { ActionId::StartEarlier, nullptr, nullptr },
        { ActionId::StartLater, nullptr, nullptr },
        { ActionId::EndEarlier, nullptr, nullptr },
        { ActionId::EndLater, nullptr, nullptr } } },
    { QT_TRANSLATE_NOOP("MainWindow", "❓ Help"),
      { { ActionId::QuickStartGuide, nullptr, nullptr },
        { ActionId::KeyboardShortcuts, nullptr, nullptr } } },
};

// Both texts are escaped because the box shows rich text: a less-than sign in a key would
// otherwise be taken for the start of a tag. One arg call with both texts fills them in a single
// pass, so a %2 inside the key text stays as it is.
QString shortcutRow(const QString &key, const QString &text)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
        .arg(key.toHtmlEscaped(), text.toHtmlEscaped());
}

// Gathers keys while the status tip stays the same and writes a row when it changes. Commands with
// tips A, A, B and keys K1, K2, K3 give two rows: K1 / K2 with A, then K3 with B. Only neighbours
// are joined; another A after the B starts a row of its own.
QString sectionRows(const ActionRegistry &actions, const ShortcutSection &section)
{
    QString rows;
    QStringList keys; // of commands sharing one help line, shown in one row
    QString help;
    const auto flush = [&] {
        if (!keys.isEmpty())
            rows += shortcutRow(keys.join(QLatin1String(" / ")), help);
        keys.clear();
    };
    for (const ShortcutRow &row : section.rows) {
        if (!row.actionId) {
            // A note ends the run: the commands gathered before it are written first, which keeps
            // the table in the order of the list.
            flush();
            rows += shortcutRow(MainWindow::tr(row.key), MainWindow::tr(row.text));
            continue;
        }
        const QString id = QLatin1String(row.actionId);
        const QAction *command = actions.action(id);
        if (!keys.isEmpty() && command->statusTip() != help)
            flush();
        keys << actions.keyText(id);
        help = command->statusTip();
    }
    // The loop writes a run only when something follows it, so the last one is written here; after
    // a closing note no keys are left and no row is added.
    flush();
    return rows;
}

// Takes the sections from the first index up to, but not including, the second; both must lie
// within shortcutSections, as nothing checks them. The blank row is the separator of the join, so
// it stands between sections and not after the last.
QString sectionsTable(const ActionRegistry &actions, int from, int to)
{
    QStringList sections;
    for (int i = from; i < to; ++i) {
        const ShortcutSection &section = shortcutSections[i];
        sections << QStringLiteral("<tr><td colspan='2'><b>%1</b></td></tr>")
                        .arg(MainWindow::tr(section.title))
                + sectionRows(actions, section);
    }
    return QStringLiteral("<table cellpadding='3'>")
        + sections.join(QLatin1String("<tr><td colspan='2'>&nbsp;</td></tr>"))
        + QStringLiteral("</table>");
}

// Wide enough for both columns of the shortcuts box without wrapping a line.
constexpr int shortcutsWidth = 860;

// The keys come from the commands, so the box names the keys that work. The sections stand in
// two columns: in one, the box would be taller than a laptop's screen.
QString shortcutsTable(const ActionRegistry &actions)
{
    // Counted from the array, so a section added at its end joins the right column by itself. With
    // five sections the left column takes 0 and 1, the right one 2 to 4.
    constexpr int sectionCount = int(std::size(shortcutSections));
    constexpr int firstColumn = 2; // playback and video; then files, segments and help
    return QStringLiteral("<table><tr><td valign='top'>") + sectionsTable(actions, 0, firstColumn)
        + QStringLiteral("</td><td width='20'></td><td valign='top'>")
        + sectionsTable(actions, firstColumn, sectionCount) + QStringLiteral("</td></tr></table>");
}

} // namespace

void MainWindow::openPortfolioSite()
{
    QDesktopServices::openUrl(QUrl(portfolioAddress()));
}

void MainWindow::openSupportSite()
{
    QDesktopServices::openUrl(QUrl(supportAddress()));
}

void MainWindow::showQuickStartGuide()
{
    const auto key = [this](const char *id) {
        return actions->keyText(QLatin1String(id));
    };
    // The first arg call fills the nine lowest markers, %1 to %9, and the second the three left,
    // %10 to %12, so MarkStart lands in %10. The order of the keys below must follow these
    // numbers, not the order in which a translation happens to use them.
    QMessageBox::information(
        this, tr("Quick Start Guide"),
        tr("📖 Korvalen Player - Quick Start Guide\n\n"
           "1. Opening Videos:\n"
           "   • File → Open Video (%1)\n"
           "   • Or drag & drop video file onto window\n\n"
           "2. Basic Playback:\n"
           "   • %2 - Play/Pause\n"
           "   • %3 - Stop\n"
           "   • %4 / %5 - Previous / Next video (playlist)\n"
           "   • %6 / %7 - Jump 10s (0.25s when paused)\n"
           "   • On-screen ± buttons mirror the quick jumps\n"
           "   • %8 - Mute / Unmute\n"
           "   • %9 - Fullscreen\n\n"
           "3. Marking Skip Segments:\n"
           "   • Play your video\n"
           "   • When bad content starts: Click 'Mark Start' (%10)\n"
           "   • When it ends: Click 'Mark End' (%11)\n"
           "   • Segment will auto-skip next time!\n\n"
           "4. Managing Segments:\n"
           "   • Click 'Segments' button (%12)\n"
           "   • View, edit, or delete segments\n"
           "   • Export/import skip lists\n\n"
           "For more help, visit our website!")
            .arg(key(ActionId::OpenVideo), key(ActionId::PlayPause), key(ActionId::Stop),
                 key(ActionId::Previous), key(ActionId::Next), key(ActionId::JumpForward),
                 key(ActionId::JumpBackward), key(ActionId::Mute), key(ActionId::Fullscreen))
            .arg(key(ActionId::MarkStart), key(ActionId::MarkEnd), key(ActionId::ManageSegments)));
}

void MainWindow::showKeyboardShortcuts()
{
    QMessageBox box(QMessageBox::Information, tr("Keyboard Shortcuts"), QString(), QMessageBox::Ok,
                    this);
    // Set outright instead of left to Qt's guess from the text, since the tables need rich text.
    box.setTextFormat(Qt::RichText);
    // A message box wraps its text to half the screen's width; the two columns need more.
    const int width = std::min(shortcutsWidth, screen()->availableGeometry().width() - 160);
    // An available width of 1920 gives min(860, 1760) = 860; one of 1000 gives 840. The selector
    // is the object name Qt gives a message box's text label; if it did not match, the width would
    // not apply and the columns would wrap.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(width));
    box.setText(tr("<h2>⌨️ Keyboard Shortcuts</h2>") + shortcutsTable(*actions)
                + tr("<p><i>Tip: Most shortcuts work in fullscreen mode!</i></p>"));
    box.exec();
}

void MainWindow::showAbout()
{
    const QString text = tr("Korvalen Player\n"
                            "Version 1.0\n\n"
                            "Premium software, completely free.\n"
                            "Quality software that stays free forever. No subscriptions, no "
                            "future costs, no limitations - ever.\n\n"
                            "Developer: %1\n"
                            "Portfolio: %2\n"
                            "Support: %3\n\n"
                            "Built with Qt6 and LibVLC.")
                             .arg(developerName(), portfolioAddress(), supportAddress());
    // The values are positions in the button list below, 0 and 1, so both must keep the same
    // order. Ok and closing the box give -1 and end in the default case.
    enum { OpenPortfolio, SupportSite };
    switch (askInformation(this, tr("About Korvalen Player"), text,
                           { tr("Open Portfolio"), tr("Support Site") })) {
    case OpenPortfolio:
        openPortfolioSite();
        break;
    case SupportSite:
        openSupportSite();
        break;
    default:
        break;
    }
}

void MainWindow::showSupportMission()
{
    const QString text
        = tr("Premium software, completely free.\n\n"
             "Quality software that stays free forever. No subscriptions, no future costs, no "
             "limitations - ever.\n\n"
             "Korvalen Player is crafted by %1 to help families enjoy media safely. If it brings "
             "value to you, consider supporting ongoing development so everyone can continue "
             "using it free of charge.\n\n"
             "Support site: %2")
              .arg(developerName(), supportAddress());
    // The only action button has index 0; the -1 of Ok or Escape opens nothing.
    if (askInformation(this, tr("Support the Mission"), text, { tr("Open Support Site") }) == 0)
        openSupportSite();
}

void MainWindow::showOfflineSupportInfo()
{
    const QString text = tr("Need bank transfer or offline payment instructions?\n\n"
                            "The latest details are always available on the support site:\n%1")
                             .arg(supportAddress());
    // Compared with 0 rather than used as a truth value: -1 would count as true and open the site
    // on Ok.
    if (askInformation(this, tr("Offline Support Options"), text, { tr("Open Support Site") }) == 0)
        openSupportSite();
}
