/*
 * Builds the preferences dialog and moves values between its controls and the stored settings. The
 * constructor creates the tabs, names the controls and then loads the settings into them, in that
 * order, because the later steps use widgets the first one creates. From then on the controls hold
 * the pending values, and only OK or Apply writes them back, once the catalog page has accepted
 * its address. Setting, changing or removing the admin password is different: it takes effect at
 * once, from the Security tab's own buttons. A non-null policyPanel marks family protection, and
 * loading and saving both use it to leave the fixed values alone.
 */
#include "PreferencesDialog.h"

#include "AdminGate.h"
#include "AdminPassword.h"
#include "CatalogAccountPage.h"
#include "FamilyPolicyPanel.h"
#include "FamilyProtection.h"
#include "FamilyProtectionPanel.h"
#include "ListLibraryPanel.h"
#include "PasswordBackend.h"
#include "PasswordPrompts.h"
#include "Segment.h"
#include "Settings.h"
#include "SettingsTable.h"
#include "Styles.h"
#include "ViewerProfileEditor.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Shared by the spin box's arrows and the rounding of typed values, so both land on the same grid
// of milliseconds.
constexpr int hideTimeoutStep = 500;

// Chooses the colours in panelLabel: neutral dark for Information, brown with orange text for
// Warning.
enum class Panel { Information, Warning };

// The text format is set explicitly, so the markup in a translated text is rendered without
// relying on Qt's detection. Word wrap lets the long paragraphs follow the width of the tab
// instead of forcing the dialog wider. The parent owns the label.
QLabel *panelLabel(const QString &richText, Panel panel, QWidget *parent)
{
    auto *label = new QLabel(richText, parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setStyleSheet(panel == Panel::Information
                             ? QStringLiteral("background-color: #2d2d30; padding: 10px;"
                                              " border-radius: 5px;")
                             : QStringLiteral("background-color: #3d2d1f; padding: 10px;"
                                              " border-radius: 5px; color: #ffb74d;"));
    return label;
}

// Callers pass {} when there is no tooltip. The parent owns the box, and the caller still has to
// add it to a layout.
QCheckBox *checkBox(const QString &text, const QString &toolTip, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    if (!toolTip.isEmpty())
        box->setToolTip(toolTip);
    return box;
}

// Finds the entry by the value stored with it, so neither translated labels nor the order of
// entries matter. When no entry carries the value, findData returns -1 and the selection stays as
// it was. Right after a box has been filled that means its first entry, because Qt selects the
// first item added to an empty box.
void selectByData(QComboBox *comboBox, const QVariant &data)
{
    const int index = comboBox->findData(data);
    if (index >= 0)
        comboBox->setCurrentIndex(index);
}

} // namespace

// Inside the initializer's parentheses, gate is the parameter, which hides the member of the same
// name. The member is a reference, so a gate passed in has to outlive the dialog. It is used
// later, when a password is changed or removed and when a family policy is applied.
PreferencesDialog::PreferencesDialog(QWidget *parent, AdminGate *gate, CatalogClient *catalog,
                                     CatalogTokenStore *catalogTokens)
    : QDialog(parent)
    , gate(gate ? *gate : AdminGate::standard())
{
    setWindowTitle(tr("Preferences"));
    setMinimumSize(600, 500);
    // Has to run first: nameWidgets and loadSettings dereference the controls without checking
    // them for null.
    setupUI(catalog, catalogTokens);
    nameWidgets();
    loadSettings();
}

// Selects the tab by its widget rather than by an index, so reordering the tabs cannot break it.
// It serves callers outside as well as keepCatalogAccount, which brings the user here when an
// address is refused.
void PreferencesDialog::showCatalogPage()
{
    tabWidget->setCurrentWidget(catalogPage);
}

// Creates every tab before the button row and connects the buttons last. The values shown at this
// point are only the widgets' initial ones; loadSettings replaces them afterwards.
void PreferencesDialog::setupUI(CatalogClient *catalog, CatalogTokenStore *catalogTokens)
{
    auto *layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    // Every tab in sight: the dialog is as wide as its seven tabs.
    tabWidget->setUsesScrollButtons(false);
    // The setup methods return pages without a parent. addTab hands each one to the tab widget,
    // which then owns and deletes it.
    tabWidget->addTab(setupPlaybackTab(), tr("Playback"));
    tabWidget->addTab(setupUITab(), tr("User Interface"));
    tabWidget->addTab(setupSegmentsTab(), tr("Skip Segments"));
    // Kept in a member because its profiles are loaded and saved with the other settings. Like the
    // pages, it gets its parent from addTab.
    profileEditor = new ViewerProfileEditor;
    tabWidget->addTab(profileEditor, tr("Viewer Profiles"));
    tabWidget->addTab(setupSecurityTab(), tr("Security"));
    tabWidget->addTab(setupAdvancedTab(), tr("Advanced"));
    // Both pointers may be null, as they are by default in the constructor. The page is kept in a
    // member, since OK and Apply ask it to accept the address before anything is saved.
    catalogPage = new CatalogAccountPage(catalog, catalogTokens);
    catalogPage->setObjectName(QStringLiteral("catalogPage"));
    tabWidget->addTab(catalogPage, tr("Catalog"));
    layout->addWidget(tabWidget);

    restoreDefaultsButton = new QPushButton(tr("Restore Defaults"), this);
    restoreDefaultsButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: #f44336; font-weight: bold;"
                       " font-size: 11pt; padding: 8px 16px; border-radius: 10px;"
                       " border: 2px solid transparent; }"
                       "QPushButton:hover { border: 2px solid #f44336; }"
                       "QPushButton:pressed { background-color: rgba(244, 67, 54, 10%); }"));
    okButton = new QPushButton(tr("OK"), this);
    // Makes Enter press OK when no other button has the focus.
    okButton->setDefault(true);
    okButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Green));
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Grey));
    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Blue));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(restoreDefaultsButton);
    // The stretch pushes OK, Cancel and Apply to the right and leaves Restore Defaults alone on
    // the left.
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(applyButton);
    layout->addLayout(buttons);

    connect(restoreDefaultsButton, &QPushButton::clicked, this,
            &PreferencesDialog::onRestoreDefaults);
    connect(okButton, &QPushButton::clicked, this, &PreferencesDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &PreferencesDialog::onCancel);
    connect(applyButton, &QPushButton::clicked, this, &PreferencesDialog::onApply);
}

// Creates the controls for volume, speed and automatic playback. They show initial values until
// loadSettings runs.
QWidget *PreferencesDialog::setupPlaybackTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *volumeGroup = new QGroupBox(tr("Default Volume"), page);
    auto *volumeRow = new QHBoxLayout(volumeGroup);
    volumeSlider = new QSlider(Qt::Horizontal, volumeGroup);
    // The slider's value is the percentage itself: 80 is shown as "80%" and passed unchanged to
    // setDefaultVolume.
    volumeSlider->setRange(0, 100);
    volumeSlider->setTickPosition(QSlider::TicksBelow);
    volumeSlider->setTickInterval(10);
    // The application sheet rounds every slider's groove and handle, which leaves a slider
    // without a look of its own invisible; this one brings its own.
    volumeSlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 6px; background: #191919;"
        " border: 1px solid #5a5a5a; border-radius: 3px; }"
        "QSlider::sub-page:horizontal { background: #2a82da; border-radius: 3px; }"
        "QSlider::handle:horizontal { width: 16px; margin: -6px 0; background: white;"
        " border: 1px solid #2a82da; border-radius: 8px; }"));
    volumeLabel = new QLabel(volumeGroup);
    // A minimum width keeps the slider from changing length between short and long texts such as
    // "5%" and "50%".
    volumeLabel->setMinimumWidth(40);
    volumeRow->addWidget(volumeSlider);
    volumeRow->addWidget(volumeLabel);
    // The label is the connection's context object, so the lambda is disconnected when the label
    // is destroyed.
    connect(volumeSlider, &QSlider::valueChanged, volumeLabel,
            [this](int value) { volumeLabel->setText(QStringLiteral("%1%").arg(value)); });
    // Needed because valueChanged is sent only for an actual change. The slider starts at 0, so
    // loading a stored volume of 0 would send no signal and leave the label empty.
    volumeLabel->setText(QStringLiteral("%1%").arg(volumeSlider->value()));
    layout->addWidget(volumeGroup);

    auto *speedGroup = new QGroupBox(tr("Default Playback Speed"), page);
    auto *speedForm = new QFormLayout(speedGroup);
    speedComboBox = new QComboBox(speedGroup);
    // Each entry carries its speed as data, which loading searches for and saving reads back. The
    // texts come from a table, so they are translated in the context "SettingsTable"; tr() would
    // look them up under this class and miss them.
    for (const SettingsTable::Speed &entry : SettingsTable::speeds)
        speedComboBox->addItem(QCoreApplication::translate("SettingsTable", entry.text),
                               entry.speed);
    speedForm->addRow(tr("Speed:"), speedComboBox);
    layout->addWidget(speedGroup);

    auto *behaviorGroup = new QGroupBox(tr("Behavior"), page);
    auto *behavior = new QVBoxLayout(behaviorGroup);
    autoPlayCheckBox = checkBox(tr("Automatically play video when opened"), {}, behaviorGroup);
    behavior->addWidget(autoPlayCheckBox);
    layout->addWidget(behaviorGroup);

    layout->addStretch();
    return page;
}

// Creates the controls for the resume dialog, the language, the window and fullscreen. The
// language box stores a code such as "de" as its data, and that code, not the visible name, goes
// into the settings.
QWidget *PreferencesDialog::setupUITab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *resumeGroup = new QGroupBox(tr("Resume Playback"), page);
    auto *resume = new QVBoxLayout(resumeGroup);
    resumeDialogCheckBox = checkBox(
        tr("Show resume dialog on startup"),
        tr("Ask to continue from last position when opening the application"), resumeGroup);
    resume->addWidget(resumeDialogCheckBox);
    layout->addWidget(resumeGroup);

    auto *languageGroup = new QGroupBox(tr("Language"), page);
    auto *language = new QFormLayout(languageGroup);
    languageComboBox = new QComboBox(languageGroup);
    // The choice to follow the desktop carries an empty string instead of a language code. The
    // entry itself is translated, unlike the language names below it.
    languageComboBox->addItem(tr("The desktop's language"), QString());
    // Each language in its own name, so a parent who cannot read the current one finds theirs.
    languageComboBox->addItem(QStringLiteral("English"), QStringLiteral("en"));
    languageComboBox->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    languageComboBox->addItem(QStringLiteral("Français"), QStringLiteral("fr"));
    languageComboBox->addItem(QStringLiteral("Español"), QStringLiteral("es"));
    language->addRow(tr("Interface language:"), languageComboBox);
    auto *languageNote = new QLabel(
        tr("A new language takes effect the next time the player starts."), languageGroup);
    languageNote->setWordWrap(true);
    language->addRow(languageNote);
    layout->addWidget(languageGroup);

    auto *windowGroup = new QGroupBox(tr("Window"), page);
    auto *window = new QVBoxLayout(windowGroup);
    rememberWindowCheckBox = checkBox(tr("Remember window size and position"), {}, windowGroup);
    window->addWidget(rememberWindowCheckBox);
    layout->addWidget(windowGroup);

    auto *fullscreenGroup = new QGroupBox(tr("Fullscreen"), page);
    auto *fullscreen = new QVBoxLayout(fullscreenGroup);
    autoHideControlsCheckBox
        = checkBox(tr("Auto-hide controls in fullscreen"), {}, fullscreenGroup);
    fullscreen->addWidget(autoHideControlsCheckBox);
    auto *timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(new QLabel(tr("Control hide timeout:"), fullscreenGroup));
    hideTimeoutSpinBox = new QSpinBox(fullscreenGroup);
    // Both ends are multiples of hideTimeoutStep, so rounding a value within the range to the
    // nearest step cannot leave the range.
    hideTimeoutSpinBox->setRange(1000, 10000);
    hideTimeoutSpinBox->setSingleStep(hideTimeoutStep);
    hideTimeoutSpinBox->setSuffix(tr(" ms"));
    // Typed values snap to the nearest step, as the arrows do.
    connect(hideTimeoutSpinBox, &QSpinBox::editingFinished, hideTimeoutSpinBox, [this] {
        // With a step of 500, typing 1740 gives 3.48, which rounds to 3 and becomes 1500; typing
        // 1750 gives 3.5, which rounds to 4 and becomes 2000. Dividing as double matters, since
        // integer division would drop the fraction and always round down. This runs when editing
        // ends, not on each key, so a half-typed number is left alone. setValue does not send
        // editingFinished, so the handler does not trigger itself.
        const int value = hideTimeoutSpinBox->value();
        hideTimeoutSpinBox->setValue(qRound(double(value) / hideTimeoutStep) * hideTimeoutStep);
    });
    timeoutRow->addWidget(hideTimeoutSpinBox);
    timeoutRow->addStretch();
    fullscreen->addLayout(timeoutRow);
    layout->addWidget(fullscreenGroup);

    layout->addStretch();
    return page;
}

// Creates the controls for skipping and for the defaults of new segments, along with an
// explanation and the list library. The auto-skip box is the one control here that family
// protection disables, which happens in loadSettings.
QWidget *PreferencesDialog::setupSegmentsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *skipGroup = new QGroupBox(tr("Auto-Skip Segments"), page);
    auto *skip = new QVBoxLayout(skipGroup);
    autoSkipCheckBox
        = checkBox(tr("Enable auto-skip mode by default"),
                   tr("Automatically skip marked segments during playback"), skipGroup);
    skipNotificationsCheckBox
        = checkBox(tr("Show notifications when skipping"),
                   tr("Display a message in the status bar when a segment is skipped"), skipGroup);
    skip->addWidget(autoSkipCheckBox);
    skip->addWidget(skipNotificationsCheckBox);
    layout->addWidget(skipGroup);

    // One default for every new segment: marked while watching, added in the manager.
    auto *newGroup = new QGroupBox(tr("New Segments"), page);
    auto *newForm = new QFormLayout(newGroup);
    newCategoryComboBox = new QComboBox(newGroup);
    newCategoryComboBox->setObjectName(QStringLiteral("newCategoryComboBox"));
    // The category is stored as an int. loadSettings casts to int in the same way before
    // searching, and saveSettings casts the number back to SegmentCategory, so all three places
    // have to agree.
    for (const SegmentCategory category : SegmentCategories::all())
        newCategoryComboBox->addItem(SegmentCategories::displayName(category), int(category));
    newSeverityComboBox = new QComboBox(newGroup);
    newSeverityComboBox->setObjectName(QStringLiteral("newSeverityComboBox"));
    // Both ends are included, so the mildest and the strongest severity can each be chosen. The
    // number itself is the data that is saved.
    for (int severity = Segment::mildSeverity; severity <= Segment::strongSeverity; ++severity)
        newSeverityComboBox->addItem(SegmentSeverity::displayName(severity), severity);
    newForm->addRow(tr("Category:"), newCategoryComboBox);
    newForm->addRow(tr("Severity:"), newSeverityComboBox);
    layout->addWidget(newGroup);

    layout->addWidget(
        panelLabel(tr("<p><b>About Skip Segments:</b></p><p>Skip segments allow you to "
                      "automatically skip inappropriate or unwanted content in videos. Mark "
                      "the start and end points, and Korvalen Player will jump over them "
                      "during playback.</p>"),
                   Panel::Information, page));
    // No member keeps this panel: the page owns it, and this dialog's loading and saving do not
    // touch it.
    layout->addWidget(new ListLibraryPanel(page));

    layout->addStretch();
    return page;
}

// Builds the password controls, the protection panels and the notice, then returns a scroll area
// around the page rather than the page itself. It also decides whether policyPanel exists, which
// loadSettings and saveSettings depend on, so it has to run before either of them.
QWidget *PreferencesDialog::setupSecurityTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *passwordGroup = new QGroupBox(tr("Admin Password Protection"), page);
    auto *password = new QVBoxLayout(passwordGroup);
    password->addWidget(
        panelLabel(tr("<p><b>About Password Protection:</b></p><p>The admin password protects "
                      "important features like segment management, import/export, and "
                      "preferences. This ensures kids cannot modify or bypass content "
                      "filtering.</p>"),
                   Panel::Information, passwordGroup));
    password->addSpacing(15);
    // Left empty here; updatePasswordStatus fills in the text and the colours below, once the
    // buttons it also changes exist.
    passwordStatusLabel = new QLabel(passwordGroup);
    passwordStatusLabel->setObjectName(QStringLiteral("passwordStatusLabel"));
    password->addWidget(passwordStatusLabel);
    password->addSpacing(10);

    // If the icon theme has no such icon, fromTheme returns an empty one and the button shows just
    // its text. updatePasswordStatus replaces this text with "Set Password" while there is no
    // password.
    changePasswordButton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-edit")),
                                           tr("Change Password"), passwordGroup);
    changePasswordButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Blue));
    changePasswordButton->setMinimumHeight(40);
    removePasswordButton = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")),
                                           tr("Remove Password"), passwordGroup);
    removePasswordButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Red));
    removePasswordButton->setMinimumHeight(40);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(changePasswordButton);
    buttons->addWidget(removePasswordButton);
    buttons->addStretch();
    password->addLayout(buttons);
    auto *idle = new QHBoxLayout;
    idleMinutesSpinBox = new QSpinBox(passwordGroup);
    idleMinutesSpinBox->setObjectName(QStringLiteral("idleMinutesSpinBox"));
    // The limits come from Settings rather than being repeated here, so the control and the
    // setting share one range.
    idleMinutesSpinBox->setRange(Settings::minAdminIdleMinutes, Settings::maxAdminIdleMinutes);
    idleMinutesSpinBox->setSuffix(tr(" min"));
    idle->addWidget(new QLabel(tr("After the password, ask again when idle for:"), passwordGroup));
    idle->addWidget(idleMinutesSpinBox);
    idle->addStretch();
    password->addLayout(idle);
    layout->addWidget(passwordGroup);
    // Added with or without family protection, unlike the policy panel below it. The page owns it.
    layout->addWidget(new FamilyProtectionPanel(page));
    // Read once for the panel and the notice, so the two agree with each other. With false,
    // policyPanel stays null, and the rest of the dialog takes that as "no family protection".
    const bool guarded = Settings::instance()->isFixedByFamilyPolicy();
    if (guarded) {
        policyPanel = new FamilyPolicyPanel(page);
        layout->addWidget(policyPanel);
    }

    // Under protection the settings file holds no password to delete.
    layout->addWidget(panelLabel(
        guarded ? tr("<p><b>⚠️ Important Security Notice</b></p><p>• Do NOT share your "
                     "password with children<br>• Choose a password that kids cannot "
                     "guess<br>• If you forget your password, an administrator (root) sets a "
                     "new one with <code>sudo korvalen-protect reset</code></p>")
                : tr("<p><b>⚠️ Important Security Notice</b></p><p>• Do NOT share your "
                     "password with children<br>• Choose a password that kids cannot "
                     "guess<br>• If you forget your password, you'll need to manually delete "
                     "the settings file</p>"),
        Panel::Warning, page));

    connect(changePasswordButton, &QPushButton::clicked, this,
            &PreferencesDialog::onChangePassword);
    connect(removePasswordButton, &QPushButton::clicked, this,
            &PreferencesDialog::onRemovePassword);
    // Has to come after the label and both buttons are created, because it writes to all three.
    updatePasswordStatus();

    layout->addStretch();
    // Under protection the tab holds more than the dialog's height: it scrolls rather than
    // squeezing the panels.
    auto *scroll = new QScrollArea;
    // Lets the page follow the width of the scroll area, so the wrapped notices reflow instead of
    // being cut off or needing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the page. It is handed over only after its layout is
    // filled, so its size is known by then.
    scroll->setWidget(page);
    return scroll;
}

// Creates the playlist controls and a warning about them.
QWidget *PreferencesDialog::setupAdvancedTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *playlistGroup = new QGroupBox(tr("Playlist"), page);
    auto *playlist = new QFormLayout(playlistGroup);
    repeatModeComboBox = new QComboBox(playlistGroup);
    // The mode is stored as a string that does not depend on the language, while the visible text
    // is translated. Qt turns the QLatin1String into a QString inside the QVariant, so it matches
    // the string loadSettings searches for and toString returns it on saving.
    for (const SettingsTable::RepeatMode &entry : SettingsTable::repeatModes)
        repeatModeComboBox->addItem(QCoreApplication::translate("SettingsTable", entry.text),
                                    QLatin1String(entry.mode));
    playlist->addRow(tr("Default repeat mode:"), repeatModeComboBox);
    autoLoadPlaylistCheckBox
        = checkBox(tr("Auto-load playlist from folder"),
                   tr("Automatically load all videos when opening a single file"), playlistGroup);
    playlist->addRow(QString(), autoLoadPlaylistCheckBox);
    layout->addWidget(playlistGroup);

    layout->addWidget(
        panelLabel(tr("<p><b>⚠️ Advanced Settings</b></p><p>These settings are for advanced "
                      "users. Changing them may affect application behavior.</p>"),
                   Panel::Warning, page));

    layout->addStretch();
    return page;
}

// Names for the tests, which find the controls by them rather than by their texts.
void PreferencesDialog::nameWidgets()
{
    // Each pointer listed here is dereferenced below, so a control added to the list has to be
    // created in setupUI. Some other controls get their object names where they are built, such as
    // newCategoryComboBox and idleMinutesSpinBox.
    const std::pair<QWidget *, const char *> named[] = {
        { okButton, "okButton" },
        { cancelButton, "cancelButton" },
        { applyButton, "applyButton" },
        { restoreDefaultsButton, "restoreDefaultsButton" },
        { speedComboBox, "speedComboBox" },
        { volumeLabel, "volumeLabel" },
        { autoPlayCheckBox, "autoPlayCheckBox" },
        { resumeDialogCheckBox, "resumeDialogCheckBox" },
        { rememberWindowCheckBox, "rememberWindowCheckBox" },
        { autoHideControlsCheckBox, "autoHideControlsCheckBox" },
        { hideTimeoutSpinBox, "hideTimeoutSpinBox" },
        { autoSkipCheckBox, "autoSkipCheckBox" },
        { skipNotificationsCheckBox, "skipNotificationsCheckBox" },
        { changePasswordButton, "changePasswordButton" },
        { removePasswordButton, "removePasswordButton" },
        { repeatModeComboBox, "repeatModeComboBox" },
        { autoLoadPlaylistCheckBox, "autoLoadPlaylistCheckBox" },
        { languageComboBox, "languageComboBox" },
    };
    for (const auto &[widget, name] : named)
        widget->setObjectName(QLatin1String(name));
}

// Copies the stored values into the controls and, under family protection, locks the fixed ones
// and fills the policy panel. It writes nothing to the settings. A control added to the dialog
// needs a line here and a matching one in saveSettings, or the stored value would be replaced by
// the widget's initial one.
void PreferencesDialog::loadSettings()
{
    const Settings *settings = Settings::instance();
    // Moving the slider also updates the percentage label, through the connection made in
    // setupPlaybackTab.
    volumeSlider->setValue(settings->defaultVolume());
    selectByData(speedComboBox, settings->defaultPlaybackSpeed());
    autoPlayCheckBox->setChecked(settings->autoPlayOnOpen());
    resumeDialogCheckBox->setChecked(settings->enableResumeDialog());
    rememberWindowCheckBox->setChecked(settings->rememberWindowSize());
    selectByData(languageComboBox, settings->get(SettingsTable::interfaceLanguage));
    autoHideControlsCheckBox->setChecked(settings->fullscreenHideControls());
    hideTimeoutSpinBox->setValue(settings->fullscreenControlTimeout());
    autoSkipCheckBox->setChecked(settings->skipModeEnabledByDefault());
    skipNotificationsCheckBox->setChecked(settings->showSkipNotifications());
    selectByData(repeatModeComboBox, settings->lastPlaylistRepeatMode());
    autoLoadPlaylistCheckBox->setChecked(settings->autoLoadPlaylist());
    profileEditor->setProfiles(settings->viewerProfiles());
    // Settings returns the category as an enum, while the box holds ints; without the cast the
    // search would not compare like with like.
    selectByData(newCategoryComboBox, int(settings->newSegmentCategory()));
    selectByData(newSeverityComboBox, settings->newSegmentSeverity());
    idleMinutesSpinBox->setValue(settings->adminIdleMinutes());
    // The two controls still show their values but cannot be edited, and the tooltip says where to
    // change them. saveSettings skips the same two, so the lists in both methods have to stay in
    // step.
    if (policyPanel) {
        // What the guard fixes is changed in the family policy alone, never in the settings file.
        for (QWidget *fixed : { static_cast<QWidget *>(autoSkipCheckBox),
                                static_cast<QWidget *>(idleMinutesSpinBox) }) {
            fixed->setEnabled(false);
            fixed->setToolTip(tr("Set by the family policy (Security > Family Policy)"));
        }
        // The policy panel gets the stored viewer profiles along with the policy, the same list
        // the profile editor was given above.
        policyPanel->load(FamilyProtection::player().policy(), settings->viewerProfiles());
    }
}

// Writes every control back and returns true only if all writes succeeded and, under family
// protection, the policy was applied too. A failed write is reported before the policy's turn. The
// policy is still attempted then, because apply stands to the left of "&& written"; with the
// operands swapped, a failed write would skip it.
bool PreferencesDialog::saveSettings()
{
    Settings *settings = Settings::instance();
    // Every value is written even after one fails: each still applies while the player runs.
    bool written = settings->setDefaultVolume(volumeSlider->value());
    // The operator &= always evaluates its right side, so the setter runs even when written is
    // already false. Rewriting these lines with && would stop writing after the first failure.
    written &= settings->setDefaultPlaybackSpeed(speedComboBox->currentData().toFloat());
    written &= settings->setAutoPlayOnOpen(autoPlayCheckBox->isChecked());
    written &= settings->setEnableResumeDialog(resumeDialogCheckBox->isChecked());
    written &= settings->setRememberWindowSize(rememberWindowCheckBox->isChecked());
    written &= settings->set(SettingsTable::interfaceLanguage,
                             languageComboBox->currentData().toString());
    written &= settings->setFullscreenHideControls(autoHideControlsCheckBox->isChecked());
    written &= settings->setFullscreenControlTimeout(hideTimeoutSpinBox->value());
    // Under family protection this value belongs to the policy, so the disabled box is not written
    // back. The same goes for the idle minutes below.
    if (!policyPanel)
        written &= settings->setSkipModeEnabledByDefault(autoSkipCheckBox->isChecked());
    written &= settings->setShowSkipNotifications(skipNotificationsCheckBox->isChecked());
    written &= settings->setLastPlaylistRepeatMode(repeatModeComboBox->currentData().toString());
    written &= settings->setAutoLoadPlaylist(autoLoadPlaylistCheckBox->isChecked());
    written &= settings->setViewerProfiles(profileEditor->profiles());
    // Category and severity are stored by a single call, which takes the category as the enum
    // again and so needs the cast from the box's int.
    written &= settings->setNewSegmentDefaults(
        SegmentCategory(newCategoryComboBox->currentData().toInt()),
        newSeverityComboBox->currentData().toInt());
    if (!policyPanel)
        written &= settings->setAdminIdleMinutes(idleMinutesSpinBox->value());
    // One warning covers all the writes, however many of them failed.
    if (!written)
        warnNotSaved();
    // The guard tells the parent itself when it does not take the policy.
    return (!policyPanel || policyPanel->apply(gate)) && written;
}

// Names the settings file with the platform's own separators, so the user can look for it. The
// text promises that the values last until the player is closed, which is why saveSettings goes on
// writing after a failure.
void PreferencesDialog::warnNotSaved()
{
    QMessageBox::warning(this, tr("Settings Not Saved"),
                         tr("Your preferences could not be saved to:\n%1\n\nThey apply until the "
                            "player is closed. Check that the disk is not full and that the folder "
                            "can be written to.")
                             .arg(QDir::toNativeSeparators(Settings::settingsFilePath())));
}

// An address that is refused keeps the dialog open, with nothing written by saveSettings.
// Otherwise the dialog closes, even if the settings file could not be written: the user has been
// warned by then, and the values apply for the rest of the run.
void PreferencesDialog::onOk()
{
    if (!keepCatalogAccount())
        return;
    saveSettings();
    accept();
}

// Both OK and Apply call this before saveSettings, so a refused address stops them while the
// settings are still untouched.
bool PreferencesDialog::keepCatalogAccount()
{
    if (catalogPage->keepAddress())
        return true;
    // The page says what is wrong with the address.
    showCatalogPage();
    return false;
}

// Nothing has to be undone, because edits in the controls have not reached the settings. What
// Apply has already saved stays, and so does a password set, changed or removed in the meantime.
void PreferencesDialog::onCancel()
{
    reject();
}

// Saves and leaves the dialog open. The order of the && matters: saveSettings does not run after a
// refused address, and the success message appears only if both calls returned true.
void PreferencesDialog::onApply()
{
    if (keepCatalogAccount() && saveSettings())
        QMessageBox::information(this, tr("Settings Saved"),
                                 tr("Your preferences have been saved successfully!"));
}

// Puts the defaults from SettingsTable into the controls without storing them, so Cancel still
// drops the reset. The defaults come from the table itself, not from Settings, which would return
// the user's current values.
void PreferencesDialog::onRestoreDefaults()
{
    const auto answer = QMessageBox::question(
        this, tr("Restore Defaults"),
        tr("Are you sure you want to restore all settings to their default values?"),
        QMessageBox::Yes | QMessageBox::No);
    // Closing the question without choosing also counts as no, since only an explicit Yes goes on.
    if (answer != QMessageBox::Yes)
        return;

    volumeSlider->setValue(SettingsTable::defaultVolume.defaultValue);
    selectByData(speedComboBox, SettingsTable::defaultSpeed.defaultValue);
    autoPlayCheckBox->setChecked(SettingsTable::autoPlay.defaultValue);
    resumeDialogCheckBox->setChecked(SettingsTable::resumeDialog.defaultValue);
    rememberWindowCheckBox->setChecked(SettingsTable::rememberWindow.defaultValue);
    selectByData(languageComboBox, SettingsTable::interfaceLanguage.defaultValue);
    autoHideControlsCheckBox->setChecked(SettingsTable::fullscreenHide.defaultValue);
    hideTimeoutSpinBox->setValue(SettingsTable::fullscreenTimeout.defaultValue);
    autoSkipCheckBox->setChecked(SettingsTable::skipModeDefault.defaultValue);
    skipNotificationsCheckBox->setChecked(SettingsTable::showNotifications.defaultValue);
    selectByData(repeatModeComboBox, SettingsTable::repeatMode.defaultValue);
    autoLoadPlaylistCheckBox->setChecked(SettingsTable::autoLoadPlaylist.defaultValue);
    // The table keeps this default as a name, while the box holds the enum as an int. The name is
    // looked up first, and if it matches no category, Segment::defaultCategory is used instead.
    selectByData(newCategoryComboBox,
                 int(SegmentCategories::fromName(SettingsTable::newSegmentCategory.defaultValue)
                         .value_or(Segment::defaultCategory)));
    selectByData(newSeverityComboBox, SettingsTable::newSegmentSeverity.defaultValue);
    idleMinutesSpinBox->setValue(SettingsTable::adminIdleMinutes.defaultValue);

    QMessageBox::information(this, tr("Defaults Restored"),
                             tr("All settings have been reset to default values.\n"
                                "Click 'Apply' or 'OK' to save changes."));
}

// Brings the label and both buttons in line with the stored password. It runs once while the tab
// is built and again after a password is stored or removed, since nothing here follows such
// changes by itself.
void PreferencesDialog::updatePasswordStatus()
{
    const PasswordBackend &passwords = AdminPassword::current();
    const bool hasPassword = passwords.hasPassword();
    QString text;
    // Left without a value on purpose of the branches below: both of them set the two colours, and
    // a further branch would have to do the same before they are used.
    const char *background;
    const char *color;
    if (hasPassword) {
        text = tr("🔒 Password is currently SET");
        // The second line matters to the user because a forgotten password cannot be reset without
        // a security question. It is shown only when there is a password.
        text += passwords.hasSecurityQuestion()
            ? tr("\n✅ Security Question is configured")
            : tr("\n⚠️  Security Question NOT set (Password reset unavailable)");
        background = "#2d5016";
        color = "#81c784";
    } else {
        text = tr("🔓 No password is currently set");
        background = "#3d2d1f";
        color = "#ffb74d";
    }
    passwordStatusLabel->setText(text);
    passwordStatusLabel->setStyleSheet(
        QStringLiteral("font-size: 12pt; padding: 8px; border-radius: 5px;"
                       " background-color: %1; color: %2;")
            .arg(QLatin1String(background), QLatin1String(color)));
    changePasswordButton->setText(hasPassword ? tr("Change Password") : tr("Set Password"));
    // Under family protection only the administrator's tool removes it.
    const bool guarded = Settings::instance()->isFixedByFamilyPolicy();
    // Removal needs both a stored password and no family protection. With a password under
    // protection, for instance, the label says it is set, but the button stays disabled and its
    // tooltip explains why.
    removePasswordButton->setEnabled(hasPassword && !guarded);
    removePasswordButton->setToolTip(guarded ? tr("Set by the family guard: korvalen-protect "
                                                  "disable turns protection off")
                                             : QString());
}

// Goes through confirming the old password, storing a new one and offering to change the security
// question. The new password is stored before the question comes up, so declining or cancelling
// from there on does not take it back.
void PreferencesDialog::onChangePassword()
{
    // The current password is asked for only if there is one; with none set, the same button goes
    // straight to choosing the first. The && keeps the gate from prompting in that case.
    if (AdminPassword::current().hasPassword()
        && !gate.confirmPassword(this, tr("Verify Current Password"),
                                 tr("Enter your current admin password:"),
                                 tr("The current password you entered is incorrect!")))
        return;

    // These texts are matched to the fields of the struct by position, so their order has to
    // follow its declaration.
    const PasswordPrompts::NewPasswordTexts texts {
        tr("Set New Password"),
        tr("Enter a new admin password:\n(Choose something kids can't guess)"),
        tr("Confirm New Password"),
        tr("Re-enter the new password to confirm:"),
        tr("The passwords do not match. Please try again."),
        tr("Failed to set password. Please try again.")
    };
    // One prompts object serves both steps, the new password and the security question.
    PasswordPrompts prompts = AdminPassword::prompts();
    // Any result other than Stored ends here. No new password was stored, so the status needs no
    // refresh.
    if (prompts.chooseNewPassword(this, PasswordPrompts::Look::Plain, texts)
        != PasswordPrompts::NewPassword::Stored)
        return;

    const auto answer
        = QMessageBox::question(this, tr("Update Security Question?"),
                                tr("Password changed successfully!\n\n"
                                   "Would you like to update your security question as well?"),
                                QMessageBox::Yes | QMessageBox::No);
    // Cancelling either step, or an empty answer, keeps the question stored before.
    if (answer != QMessageBox::Yes)
        QMessageBox::information(this, tr("Success"),
                                 tr("Admin password has been changed successfully!"));
    else if (prompts.chooseSecurityQuestion(this, PasswordPrompts::Look::Plain)
             == PasswordPrompts::Question::Stored)
        QMessageBox::information(this, tr("Success"),
                                 tr("Password and security question updated successfully!"));
    // Reached whatever happened to the security question, because the password is new in any case.
    // After a first password this turns "Set Password" into "Change Password" and may enable the
    // remove button.
    updatePasswordStatus();
}

// Removal passes three checks in turn: a password exists, the user knows it, and the user confirms
// the warning. Each early return leaves the password in place.
void PreferencesDialog::onRemovePassword()
{
    // With no password every input would verify; the button is disabled then anyway.
    if (!AdminPassword::current().hasPassword())
        return;
    // Asked before the warning, so someone who does not know the password never reaches the
    // question about removing it.
    if (!gate.confirmPassword(this, tr("Verify Password"),
                              tr("Enter your current admin password to remove it:"),
                              tr("The password you entered is incorrect!")))
        return;

    // No is the default button, so pressing Enter without reading keeps the password.
    const auto answer
        = QMessageBox::warning(this, tr("Remove Password Protection"),
                               tr("Are you sure you want to remove the admin password?\n\n"
                                  "⚠️ WARNING: This will allow ANYONE (including kids) to:\n"
                                  "• Access segment management\n"
                                  "• Export/import segments\n"
                                  "• Change preferences\n\n"
                                  "This is NOT recommended!"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // A false result means the settings file could not be written. The method stops here, so the
    // message that the password is gone appears only after a successful removal.
    if (!AdminPassword::clear()) {
        QMessageBox::critical(this, tr("Error"),
                              tr("The password could not be removed: the settings "
                                 "file could not be written."));
        return;
    }
    QMessageBox::information(this, tr("Password Removed"),
                             tr("Admin password has been removed.\n\n"
                                "All protected features are now accessible without "
                                "a password."));
    // Switches the label to the state without a password, disables the remove button and renames
    // the other one to "Set Password".
    updatePasswordStatus();
}
