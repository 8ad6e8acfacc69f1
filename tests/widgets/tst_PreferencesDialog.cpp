/*
 * Drives PreferencesDialog through its widgets: a test usually prepares Settings or
 * PasswordManager, opens a dialog, finds controls by object name, clicks a button and reads back
 * the controls or the stores. init() empties the settings file before each run, so untouched
 * controls show defaults. Password tests first bring the store into a known state with protect().
 * Modal boxes block the click that opens them, so their answers have to be queued before that
 * click, with answerInOrder() for a chain and ModalAnswerer directly for a single box. currentFlow
 * ties a queued chain to its test, so leftovers cannot answer a later one.
 */
#include "PreferencesDialog.h"

#include "AdminGate.h"
#include "AdminPassword.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data is
// not a test of its own: it fills the table for the slot of the same name, which then runs once
// per row. initTestCase() runs once at the start, init() before each test and each row.
class tst_PreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void securityTabSaysProtectionIsOff();
    void hasSevenTabs();
    void viewerProfilesStoredOnOk();
    void loadsStoredValues();
    void unknownStoredChoicesKeepTheFirstEntry_data();
    void unknownStoredChoicesKeepTheFirstEntry();
    void volumeLabelFollowsTheSlider();
    void hideTimeoutTakesWholeStepsOnly();
    void okStoresAndClosesWithoutAMessage();
    void catalogAccountStoredOnOk_data();
    void catalogAccountStoredOnOk();
    void newSegmentDefaultsAndIdleTimeStored();
    void languageChoiceStoredForTheNextStart();
    void applyStoresAndStaysOpen();
    void applyOnUnwritableFileWarns();
    void cancelStoresNothing();
    void restoreDefaults_data();
    void restoreDefaults();
    void securityTabShowsThePasswordState_data();
    void securityTabShowsThePasswordState();
    void passwordFlows_data();
    void passwordFlows();
    void removingThePasswordAlsoRemovesTheQuestion();
    void currentPasswordIsAskedThroughTheGate_data();
    void currentPasswordIsAskedThroughTheGate();
};

namespace {

// protect() stores these values and the flow tables expect them back wherever a flow must change
// nothing. The rows type "new", "again" or "wrong" as other passwords, so this one has to stay
// different from those.
const QString oldPassword = QStringLiteral("old secret");
const QString storedQuestion = QStringLiteral("What city were you born in?");
const QString storedAnswer = QStringLiteral("Paris");

// The states protect() can set up. There is no state for a question without a password, because
// the question is only set on top of one. The data tables carry these values as int and the tests
// cast them back.
enum class Protection { None, Password, PasswordAndQuestion };

// Modal answers from earlier tests must not touch the dialogs of later ones.
int currentFlow = 0;

// Answers the coming modal dialogs one after another, appending each one's title. A step is a
// button text, "type:TEXT" (fill the line edit, then "OK") or "pick:N" (choose item N, then "OK").
void answerInOrder(QStringList steps, std::shared_ptr<QStringList> titles)
{
    // The recursion ends here: once the last step is used up, no further answer is queued.
    if (steps.isEmpty())
        return;
    // steps is a copy owned by this call, so taking the first entry leaves exactly the remaining
    // ones for the lambda. With { "type:new", "type:new", "No", "OK" } the first dialog gets
    // "type:new" and the lambda keeps the other three.
    const QString step = steps.takeFirst();
    // Captured now and compared when a dialog appears. init() raises currentFlow before the next
    // test or row, so an answer left waiting by a flow that ended early finds a different number
    // and does nothing.
    const int flow = currentFlow;
    ModalAnswerer::onNextModal([step, steps, titles, flow](QWidget *modal) {
        if (flow != currentFlow)
            return;
        // Recorded before answering, so titles lists the dialogs in the order they opened. It is
        // shared by pointer, because the queued lambdas and the test that reads it both need it
        // alive.
        titles->append(modal->windowTitle());
        // The next answer must be queued before this dialog is dismissed: the click below can lead
        // straight to the following dialog, which would otherwise find nobody to answer it.
        answerInOrder(steps, titles);
        if (step.startsWith(QLatin1String("type:"))) {
            // Both prefixes are five characters long, so mid(5) leaves the payload: "type:new"
            // gives "new", and a bare "type:" gives an empty text, which the empty password and
            // empty answer rows rely on. The dialog must contain a line edit, as the result of
            // findChild() is used unchecked.
            modal->findChild<QLineEdit *>()->setText(step.mid(5));
            ModalAnswerer::clickButtonIn(modal, QStringLiteral("OK"));
        } else if (step.startsWith(QLatin1String("pick:"))) {
            // The number is an index counted from zero, so "pick:4" chooses the fifth entry. The
            // dialog must contain a combo box.
            modal->findChild<QComboBox *>()->setCurrentIndex(step.mid(5).toInt());
            ModalAnswerer::clickButtonIn(modal, QStringLiteral("OK"));
        } else {
            ModalAnswerer::clickButtonIn(modal, step);
        }
    });
}

// Looks through the whole widget tree below the dialog, so it finds controls on tabs that are not
// in front. It gives null when the name or the type does not match. The child comes back non-const
// even from a const dialog, which lets tests with a const dialog still operate its controls.
template<typename T> T *named(const QWidget &dialog, const char *objectName)
{
    return dialog.findChild<T *>(QLatin1String(objectName));
}

QComboBox *speedCombo(const QWidget &dialog)
{
    return named<QComboBox>(dialog, "speedComboBox");
}

QComboBox *repeatCombo(const QWidget &dialog)
{
    return named<QComboBox>(dialog, "repeatModeComboBox");
}

QCheckBox *box(const QWidget &dialog, const char *objectName)
{
    return named<QCheckBox>(dialog, objectName);
}

QPushButton *button(const QWidget &dialog, const char *objectName)
{
    return named<QPushButton>(dialog, objectName);
}

QString volumeText(const QWidget &dialog)
{
    return named<QLabel>(dialog, "volumeLabel")->text();
}

// Holds the password state and the question state in one text, on two lines once a password is
// set, so tests look for parts of it as well as for the whole.
QString statusText(const QWidget &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("passwordStatusLabel"))->text();
}

// Every stored preference away from its default.
void storeNonDefaults()
{
    Settings *settings = Settings::instance();
    settings->setDefaultVolume(20);
    settings->setDefaultPlaybackSpeed(1.5f);
    settings->setAutoPlayOnOpen(false);
    settings->setEnableResumeDialog(false);
    settings->setRememberWindowSize(false);
    settings->setFullscreenHideControls(false);
    settings->setFullscreenControlTimeout(4500);
    settings->setSkipModeEnabledByDefault(false);
    settings->setShowSkipNotifications(false);
    settings->setLastPlaylistRepeatMode(QStringLiteral("RepeatAll"));
    settings->setAutoLoadPlaylist(true);
}

// Counterpart of storeNonDefaults(), used to prove that a dialog left the stored values alone. A
// failed QCOMPARE returns from this helper only, but the running test is already marked as failed
// by then.
void verifyNonDefaultsStored()
{
    const Settings *settings = Settings::instance();
    QCOMPARE(settings->defaultVolume(), 20);
    QCOMPARE(settings->defaultPlaybackSpeed(), 1.5f);
    QCOMPARE(settings->autoPlayOnOpen(), false);
    QCOMPARE(settings->enableResumeDialog(), false);
    QCOMPARE(settings->rememberWindowSize(), false);
    QCOMPARE(settings->fullscreenHideControls(), false);
    QCOMPARE(settings->fullscreenControlTimeout(), 4500);
    QCOMPARE(settings->skipModeEnabledByDefault(), false);
    QCOMPARE(settings->showSkipNotifications(), false);
    QCOMPARE(settings->lastPlaylistRepeatMode(), QStringLiteral("RepeatAll"));
    QCOMPARE(settings->autoLoadPlaylist(), true);
}

// Puts the password store into the wanted state whatever an earlier test or row left in it.
void protect(Protection protection)
{
    PasswordManager *passwords = PasswordManager::instance();
    // Cleared even when a password follows, so setPassword() starts from the same state in each
    // row and a question from an earlier row does not linger into the Password state.
    passwords->clearPassword();
    if (protection != Protection::None)
        QVERIFY(passwords->setPassword(oldPassword));
    if (protection == Protection::PasswordAndQuestion)
        passwords->setSecurityQuestion(storedQuestion, storedAnswer);
}

} // namespace

void tst_PreferencesDialog::initTestCase()
{
    // Switches Qt's standard locations to separate test directories, so it has to come before
    // anything looks up a path there. Otherwise the tests could read and overwrite the user's own
    // files.
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    // The flows' answers come from timers; on a busy machine those fire inside the worker
    // thread's wait and lose the flow's last box (tst_BackgroundWork covers the wait itself).
    AdminPassword::ownStore().setDigestRunner([](const std::function<void()> &work) { work(); });
}

void tst_PreferencesDialog::init()
{
    // Disarms the answers still waiting from the previous test or row; answerInOrder() compares
    // against this number.
    ++currentFlow;
    // Opens the file the player's settings live in, under the test locations, and empties it.
    // sync() writes the change out at once, so a test that stores nothing first sees the defaults,
    // such as volume 50 and a hide timeout of 3000 ms.
    QSettings file(Settings::settingsFilePath(), QSettings::IniFormat);
    file.clear();
    file.sync();
}

// Without the family guard the player keeps its own settings, and the tab says what protection
// would add.
void tst_PreferencesDialog::securityTabSaysProtectionIsOff()
{
    const PreferencesDialog dialog(nullptr);
    // Checked for null before its text is read, so a renamed label fails the test instead of
    // crashing it.
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("familyProtectionLabel"));
    QVERIFY(label);
    QVERIFY2(label->text().contains(QStringLiteral("Family protection is off")),
             qPrintable(label->text()));
    QVERIFY(label->text().contains(QStringLiteral("child's account cannot reach")));
    const auto *protect = dialog.findChild<QPushButton *>(QStringLiteral("protectComputerButton"));
    QVERIFY(protect);
    QCOMPARE(protect->text(), QStringLiteral("Protect this computer…"));
    // No guard to hand the password to.
    QVERIFY(!protect->isEnabled());
    QVERIFY(!Settings::instance()->isFixedByFamilyPolicy());
    // Nothing is the family policy's: no policy group, every setting the user's own.
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("familyPolicyPanel")));
    // One control from the skip settings and one from the password settings stand for the user's
    // own choices. The object name is passed as the failure message, so a failing run tells which
    // of the two it was.
    for (const char *own : { "autoSkipCheckBox", "idleMinutesSpinBox" }) {
        const auto *widget = dialog.findChild<QWidget *>(QLatin1String(own));
        QVERIFY2(widget && widget->isEnabled(), own);
        QVERIFY2(!widget->toolTip().contains(QStringLiteral("family policy")), own);
    }
}

void tst_PreferencesDialog::hasSevenTabs()
{
    const PreferencesDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    const auto *tabs = dialog.findChild<QTabWidget *>();
    const QStringList expected { "Playback", "User Interface", "Skip Segments", "Viewer Profiles",
                                 "Security", "Advanced",       "Catalog" };
    // Compared before the loop, since QCOMPARE leaves the test on a mismatch and expected.at(i)
    // must not be asked for an entry past the end.
    QCOMPARE(tabs->count(), expected.size());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->tabText(i), expected.at(i));
    // The default button is the one Enter presses from a field; hideTimeoutTakesWholeStepsOnly()
    // depends on that.
    QVERIFY(button(dialog, "okButton")->isDefault());
}

// "Everyone" cannot be changed; a new profile is named, given thresholds and stored on OK.
void tst_PreferencesDialog::viewerProfilesStoredOnOk()
{
    PreferencesDialog dialog(nullptr);
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("profileList"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("profileNameEdit"));
    auto *violence = dialog.findChild<QComboBox *>(QStringLiteral("thresholdViolence"));
    auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("removeProfileButton"));
    QVERIFY(list && name && violence && remove);
    QCOMPARE(list->count(), 1);
    // With only the built-in profile in the list, it is the one on show, and its name, thresholds
    // and removal are all locked.
    QVERIFY(!name->isEnabled() && !violence->isEnabled() && !remove->isEnabled());

    // Adding a profile also selects it and unlocks the fields, so the edits below go to the new
    // entry and not to "Everyone".
    dialog.findChild<QPushButton *>(QStringLiteral("addProfileButton"))->click();
    name->setText(QStringLiteral("Teen"));
    // setText() does not emit editingFinished(), which normally comes from Enter or from leaving
    // the field. Without this line the dialog would not be told about the new name.
    emit name->editingFinished();
    violence->setCurrentIndex(violence->findData(Segment::strongSeverity));
    // Likewise, setCurrentIndex() from code does not emit activated(), which is kept for choices
    // made by the user, so the test emits it with the index just set.
    emit violence->activated(violence->currentIndex());
    button(dialog, "okButton")->click();

    const std::optional<ViewerProfile> teen
        = ViewerProfiles::find(Settings::instance()->viewerProfiles(), QStringLiteral("Teen"));
    QVERIFY(teen);
    QCOMPARE(teen->threshold(SegmentCategory::Violence), Segment::strongSeverity);
    // Language was never touched, so it shows what a new profile starts with: the mild threshold.
    // It also proves that the change to Violence did not spill over into another category.
    QCOMPARE(teen->threshold(SegmentCategory::Language), Segment::mildSeverity);
}

void tst_PreferencesDialog::loadsStoredValues()
{
    storeNonDefaults();
    // Replaces the 20 from storeNonDefaults() with the lowest value of the slider. A stored zero
    // has to show as "0%" and must not be mistaken for a missing value, which would bring up the
    // default of 50.
    Settings::instance()->setDefaultVolume(0);
    const PreferencesDialog dialog(nullptr);
    QCOMPARE(dialog.findChild<QSlider *>()->value(), 0);
    QCOMPARE(volumeText(dialog), QStringLiteral("0%"));
    QCOMPARE(speedCombo(dialog)->currentText(), QStringLiteral("1.5x"));
    QCOMPARE(repeatCombo(dialog)->currentText(), QStringLiteral("Repeat All"));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("hideTimeoutSpinBox"))->value(), 4500);
    QVERIFY(!box(dialog, "autoPlayCheckBox")->isChecked());
    QVERIFY(!box(dialog, "resumeDialogCheckBox")->isChecked());
    QVERIFY(!box(dialog, "rememberWindowCheckBox")->isChecked());
    QVERIFY(!box(dialog, "autoHideControlsCheckBox")->isChecked());
    QVERIFY(!box(dialog, "autoSkipCheckBox")->isChecked());
    QVERIFY(!box(dialog, "skipNotificationsCheckBox")->isChecked());
    QVERIFY(box(dialog, "autoLoadPlaylistCheckBox")->isChecked());
}

// Each row pairs one value the dialog does not offer with one it does, so the fallback of one
// combo box is seen not to disturb the other.
void tst_PreferencesDialog::unknownStoredChoicesKeepTheFirstEntry_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<QString>("repeatMode");
    QTest::addColumn<QString>("shownSpeed");
    QTest::addColumn<QString>("shownRepeat");
    QTest::addColumn<float>("savedSpeed");
    QTest::addColumn<QString>("savedRepeat");
    // 0.8 is not among the offered speeds and is not rounded to a near one: the combo box stays on
    // its first entry, 0.5x, and OK then stores 0.5 over the 0.8. The known "RepeatOne" passes
    // through unchanged.
    QTest::newRow("speed 0.8") << 0.8f << QStringLiteral("RepeatOne")
                               << QStringLiteral("0.5x (Slow)") << QStringLiteral("Repeat One")
                               << 0.5f << QStringLiteral("RepeatOne");
    // The reverse case: 2.0 is offered and kept, while "Shuffle" falls back to the first repeat
    // entry and is stored as "NoRepeat".
    QTest::newRow("unknown repeat mode")
        << 2.0f << QStringLiteral("Shuffle") << QStringLiteral("2.0x (Fast)")
        << QStringLiteral("No Repeat") << 2.0f << QStringLiteral("NoRepeat");
}

void tst_PreferencesDialog::unknownStoredChoicesKeepTheFirstEntry()
{
    QFETCH(float, speed);
    QFETCH(QString, repeatMode);
    QFETCH(QString, shownSpeed);
    QFETCH(QString, shownRepeat);
    QFETCH(float, savedSpeed);
    QFETCH(QString, savedRepeat);

    Settings::instance()->setDefaultPlaybackSpeed(speed);
    Settings::instance()->setLastPlaylistRepeatMode(repeatMode);
    PreferencesDialog dialog(nullptr);
    QCOMPARE(speedCombo(dialog)->currentText(), shownSpeed);
    QCOMPARE(repeatCombo(dialog)->currentText(), shownRepeat);
    // Nothing was edited, yet OK writes what the controls show, so the unknown value is replaced
    // in the store too.
    button(dialog, "okButton")->click();
    QCOMPARE(Settings::instance()->defaultPlaybackSpeed(), savedSpeed);
    QCOMPARE(Settings::instance()->lastPlaylistRepeatMode(), savedRepeat);
}

void tst_PreferencesDialog::volumeLabelFollowsTheSlider()
{
    const PreferencesDialog dialog(nullptr);
    auto *slider = dialog.findChild<QSlider *>();
    // Nothing was stored after init(), so this is the default volume.
    QCOMPARE(slider->value(), 50);
    QCOMPARE(volumeText(dialog), QStringLiteral("50%"));
    slider->setValue(73);
    QCOMPARE(volumeText(dialog), QStringLiteral("73%"));
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 100);
}

void tst_PreferencesDialog::hideTimeoutTakesWholeStepsOnly()
{
    PreferencesDialog dialog(nullptr);
    auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("hideTimeoutSpinBox"));
    QCOMPARE(spin->minimum(), 1000);
    QCOMPARE(spin->maximum(), 10000);
    QCOMPARE(spin->singleStep(), 500);
    QCOMPARE(spin->suffix(), QStringLiteral(" ms"));
    QCOMPARE(spin->text(), QStringLiteral("3000 ms"));

    // A typed value between two steps is taken as the nearest step; Enter then presses "OK".
    dialog.show();
    // Brings the "User Interface" page to the front, counted from zero in the order hasSevenTabs()
    // lists, before keys are sent to the spin box.
    dialog.findChild<QTabWidget *>()->setCurrentIndex(1);
    // Selects the number without the " ms" suffix, so the typed digits replace "3000" and are not
    // inserted into it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("4321"));
    QTest::keyClick(spin, Qt::Key_Return);
    // 4321 lies between 4000 and 4500; it is 321 away from the first and 179 from the second, so
    // 4500 is taken. The rounding has to happen before OK reads the box, because the same key
    // press both ends the edit and accepts the dialog.
    QCOMPARE(spin->value(), 4500);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Settings::instance()->fullscreenControlTimeout(), 4500);
}

void tst_PreferencesDialog::okStoresAndClosesWithoutAMessage()
{
    PreferencesDialog dialog(nullptr);
    dialog.show();
    dialog.findChild<QSlider *>()->setValue(35);
    box(dialog, "autoLoadPlaylistCheckBox")->setChecked(true);

    bool messageShown = false;
    // A message box would hold up click() in its own event loop. This handler notes that one
    // appeared and closes it, so an unwanted message ends in a failed check and not in a test that
    // hangs.
    ModalAnswerer::onNextModal(
        [&messageShown](QWidget *modal) {
            messageShown = true;
            modal->close();
        },
        500);
    button(dialog, "okButton")->click();
    QVERIFY(!messageShown);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Settings::instance()->defaultVolume(), 35);
    QVERIFY(Settings::instance()->autoLoadPlaylist());
}

// The catalog's address and account are a page of the preferences, stored with them; an address
// the player refuses keeps the dialog open on that page and stores nothing.
void tst_PreferencesDialog::catalogAccountStoredOnOk_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("https") << "https://catalog.example.org"
                           << "https://catalog.example.org";
    QTest::newRow("loopback over http") << "http://127.0.0.1:8470"
                                        << "http://127.0.0.1:8470";
    QTest::newRow("none, as by default") << ""
                                         << "";
    QTest::newRow("plain http elsewhere refused") << "http://catalog.example.org"
                                                  << "unchanged";
}

void tst_PreferencesDialog::catalogAccountStoredOnOk()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString before = QStringLiteral("https://before.example.org");
    // Both values are set beforehand and differ from what is typed, so "stored nothing" can be
    // told apart from "stored an empty value".
    QVERIFY(Settings::instance()->set(SettingsTable::catalogAddress, before));
    QVERIFY(Settings::instance()->set(SettingsTable::catalogAccount, QStringLiteral("old")));
    PreferencesDialog dialog(nullptr);
    dialog.show();
    auto *address = named<QLineEdit>(dialog, "catalogAddressEdit");
    QCOMPARE(address->text(), before);
    address->setText(typed);
    // The account name is fine in each row. In the refused row it must still not be stored, which
    // shows that address and account are saved together or not at all.
    named<QLineEdit>(dialog, "catalogAccountEdit")->setText(QStringLiteral("anna"));
    button(dialog, "okButton")->click();

    if (stored == QLatin1String("unchanged")) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QTabWidget *>()->currentWidget()->objectName(),
                 QStringLiteral("catalogPage"));
        // The user has to be told why the dialog stayed open; the wording is left free and only an
        // empty status fails.
        QVERIFY(!named<QLabel>(dialog, "catalogAccountStatus")->text().isEmpty());
        QCOMPARE(Settings::instance()->get(SettingsTable::catalogAddress), before);
        QCOMPARE(Settings::instance()->get(SettingsTable::catalogAccount), QStringLiteral("old"));
        return;
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Settings::instance()->get(SettingsTable::catalogAddress), stored);
    QCOMPARE(Settings::instance()->get(SettingsTable::catalogAccount), QStringLiteral("anna"));
}

// The desktop's language first, then each language in its own name; the choice waits for the
// next start, and the dialog says so.
void tst_PreferencesDialog::languageChoiceStoredForTheNextStart()
{
    PreferencesDialog dialog(nullptr);
    dialog.show();
    auto *language = dialog.findChild<QComboBox *>(QStringLiteral("languageComboBox"));
    QVERIFY(language);
    QCOMPARE(language->count(), 5);
    // The first entry carries an empty string as its data, standing for no language of its own
    // choosing; the others can be looked up by code, such as "de".
    QCOMPARE(language->currentData().toString(), QString());
    QCOMPARE(language->itemText(2), QStringLiteral("Deutsch"));
    bool noteFound = false;
    // The note is searched for in all labels, because the test depends on its wording and not on
    // an object name.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        noteFound |= label->text().contains(QStringLiteral("next time the player starts"));
    QVERIFY(noteFound);

    language->setCurrentIndex(language->findData(QStringLiteral("de")));
    button(dialog, "okButton")->click();
    QCOMPARE(Settings::instance()->get(SettingsTable::interfaceLanguage), QStringLiteral("de"));

    // A second dialog reads the choice from the store, so this covers loading as well as saving.
    PreferencesDialog again(nullptr);
    QCOMPARE(
        again.findChild<QComboBox *>(QStringLiteral("languageComboBox"))->currentData().toString(),
        QStringLiteral("de"));
}

// One category and severity for every new segment, and how long the password holds when idle.
void tst_PreferencesDialog::newSegmentDefaultsAndIdleTimeStored()
{
    PreferencesDialog dialog(nullptr);
    dialog.show();
    auto *category = dialog.findChild<QComboBox *>(QStringLiteral("newCategoryComboBox"));
    auto *severity = dialog.findChild<QComboBox *>(QStringLiteral("newSeverityComboBox"));
    auto *idle = dialog.findChild<QSpinBox *>(QStringLiteral("idleMinutesSpinBox"));
    QVERIFY(category && severity && idle);
    // The defaults with nothing stored: category Other, severity 3 and five idle minutes. The
    // values set below differ from all three, so a control that was not saved would show up.
    QCOMPARE(category->currentData().toInt(), int(SegmentCategory::Other));
    QCOMPARE(severity->currentData().toInt(), 3);
    QCOMPARE(idle->value(), 5);
    // Entries are found by their data and not by position, so reordering either list does not
    // break the test.
    category->setCurrentIndex(category->findData(int(SegmentCategory::Language)));
    severity->setCurrentIndex(severity->findData(1));
    idle->setValue(15);
    button(dialog, "okButton")->click();
    QCOMPARE(Settings::instance()->newSegmentCategory(), SegmentCategory::Language);
    QCOMPARE(Settings::instance()->newSegmentSeverity(), 1);
    QCOMPARE(Settings::instance()->adminIdleMinutes(), 15);
}

void tst_PreferencesDialog::applyStoresAndStaysOpen()
{
    PreferencesDialog dialog(nullptr);
    dialog.show();
    // Index 5 is the 1.75 speed and index 1 is "RepeatOne", as the stored values below confirm.
    // Inserting an entry before them would shift these numbers.
    speedCombo(dialog)->setCurrentIndex(5);
    repeatCombo(dialog)->setCurrentIndex(1);

    // Queued before the click, because Apply reports in a modal box and click() does not return
    // until that box is closed.
    ModalAnswerer::clickButton(QStringLiteral("OK"));
    button(dialog, "applyButton")->click();
    QVERIFY(ModalAnswerer::lastDialogText().contains(QStringLiteral("Settings Saved")));
    QVERIFY(ModalAnswerer::lastDialogText().contains(
        QStringLiteral("Your preferences have been saved successfully!")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(Settings::instance()->defaultPlaybackSpeed(), 1.75f);
    QCOMPARE(Settings::instance()->lastPlaylistRepeatMode(), QStringLiteral("RepeatOne"));
}

void tst_PreferencesDialog::applyOnUnwritableFileWarns()
{
    PreferencesDialog dialog(nullptr);
    dialog.show();
    dialog.findChild<QSlider *>()->setValue(35);
    // Root writes through file permissions: a folder where the file goes stops every writer.
    const QString path = Settings::settingsFilePath();
    // mkpath() cannot create a folder where a file of that name exists, so the file has to go
    // first.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));

    ModalAnswerer::clickButton(QStringLiteral("OK"));
    button(dialog, "applyButton")->click();
    // Removed before the checks below: a failing check returns at once and would leave the folder
    // in place, and later tests could not write their settings either.
    QVERIFY(QDir(path).removeRecursively());

    QVERIFY(ModalAnswerer::lastDialogText().contains(QStringLiteral("Settings Not Saved")));
    // "Settings Not Saved" does not contain "Settings Saved", so this really rules out the success
    // message.
    QVERIFY(!ModalAnswerer::lastDialogText().contains(QStringLiteral("Settings Saved")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(Settings::instance()->defaultVolume(), 35); // holds while the player runs
}

void tst_PreferencesDialog::cancelStoresNothing()
{
    storeNonDefaults();
    PreferencesDialog dialog(nullptr);
    dialog.show();
    // Three kinds of control are moved away from their stored values (20, off and "RepeatAll"), so
    // a stray save by Cancel would be caught by verifyNonDefaultsStored().
    dialog.findChild<QSlider *>()->setValue(90);
    box(dialog, "autoPlayCheckBox")->setChecked(true);
    repeatCombo(dialog)->setCurrentIndex(0);
    button(dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    verifyNonDefaultsStored();
}

void tst_PreferencesDialog::restoreDefaults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");
    // restored also serves as the expected state of the check boxes in restoreDefaults().
    QTest::newRow("yes") << QStringLiteral("Yes") << true;
    QTest::newRow("no") << QStringLiteral("No") << false;
}

// Restoring only changes the controls; the password and the stored values stay until OK/Apply.
void tst_PreferencesDialog::restoreDefaults()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);

    storeNonDefaults();
    protect(Protection::PasswordAndQuestion);
    PreferencesDialog dialog(nullptr);
    dialog.show();

    auto titles = std::make_shared<QStringList>();
    // "Yes" leads to a second box that confirms the reset and needs "OK"; "No" ends the exchange
    // after the first.
    answerInOrder(restored ? QStringList { answer, "OK" } : QStringList { answer }, titles);
    button(dialog, "restoreDefaultsButton")->click();
    QCOMPARE(*titles,
             restored ? QStringList({ "Restore Defaults", "Defaults Restored" })
                      : QStringList({ "Restore Defaults" }));

    QCOMPARE(dialog.findChild<QSlider *>()->value(), restored ? 50 : 20);
    QCOMPARE(speedCombo(dialog)->currentText(),
             restored ? QStringLiteral("1.0x (Normal)") : QStringLiteral("1.5x"));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("hideTimeoutSpinBox"))->value(),
             restored ? 3000 : 4500);
    QCOMPARE(repeatCombo(dialog)->currentText(),
             restored ? QStringLiteral("No Repeat") : QStringLiteral("Repeat All"));
    // Auto play is on by default and was stored as off, so its state equals restored; the same
    // holds for skip notifications. Auto load is the other way round, off by default and stored as
    // on, hence the negation.
    QCOMPARE(box(dialog, "autoPlayCheckBox")->isChecked(), restored);
    QCOMPARE(box(dialog, "skipNotificationsCheckBox")->isChecked(), restored);
    QCOMPARE(box(dialog, "autoLoadPlaylistCheckBox")->isChecked(), !restored);

    // Leaving through Cancel after a restore shows that the reset lived in the controls only: the
    // stored preferences, the password and its question are all still there.
    button(dialog, "cancelButton")->click();
    verifyNonDefaultsStored();
    QVERIFY(PasswordManager::instance()->verifyPassword(oldPassword));
    QVERIFY(PasswordManager::instance()->hasSecurityQuestion());
}

void tst_PreferencesDialog::securityTabShowsThePasswordState_data()
{
    QTest::addColumn<int>("protection");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("changeText");
    QTest::addColumn<bool>("canRemove");
    QTest::addColumn<QString>("background");
    // The background tells only whether a password exists: both rows with a password share one
    // colour, and the missing question is reported by the text alone.
    QTest::newRow("none") << int(Protection::None)
                          << QStringLiteral("🔓 No password is currently set")
                          << QStringLiteral("Set Password") << false << QStringLiteral("#3d2d1f");
    QTest::newRow("password")
        << int(Protection::Password)
        << QStringLiteral("🔒 Password is currently SET\n"
                          "⚠️  Security Question NOT set (Password reset unavailable)")
        << QStringLiteral("Change Password") << true << QStringLiteral("#2d5016");
    QTest::newRow("password and question")
        << int(Protection::PasswordAndQuestion)
        << QStringLiteral("🔒 Password is currently SET\n✅ Security Question is configured")
        << QStringLiteral("Change Password") << true << QStringLiteral("#2d5016");
}

void tst_PreferencesDialog::securityTabShowsThePasswordState()
{
    QFETCH(int, protection);
    QFETCH(QString, status);
    QFETCH(QString, changeText);
    QFETCH(bool, canRemove);
    QFETCH(QString, background);

    protect(Protection(protection));
    const PreferencesDialog dialog(nullptr);
    QCOMPARE(statusText(dialog), status);
    // Only the colour is looked for, so the rest of the style sheet can change freely.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("passwordStatusLabel"))
                ->styleSheet()
                .contains(background));
    QCOMPARE(button(dialog, "changePasswordButton")->text(), changeText);
    QCOMPARE(button(dialog, "removePasswordButton")->isEnabled(), canRemove);
}

// steps and titles run in parallel: the dialog with the n-th title gets the n-th step. A flow that
// is abandoned halfway simply has shorter lists. The last three columns describe the store
// afterwards, which for a refused or cancelled flow is what protect() put there.
void tst_PreferencesDialog::passwordFlows_data()
{
    QTest::addColumn<int>("protection");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("password"); // the one that verifies afterwards, empty: none set
    QTest::addColumn<QString>("question"); // stored afterwards, empty: none
    QTest::addColumn<QString>("answer");

    const auto none = int(Protection::None);
    const auto withQuestion = int(Protection::PasswordAndQuestion);
    // One button sets a first password and changes a stored one.
    const QString set = QStringLiteral("changePasswordButton");
    const QString change = QStringLiteral("changePasswordButton");
    const QString remove = QStringLiteral("removePasswordButton");
    const QString typeOld = QStringLiteral("type:") + oldPassword;
    const QString movie = QStringLiteral("What is your favorite movie?");

    QTest::newRow("set without asking for a current one")
        << none << set << QStringList { "type:new", "type:new", "No", "OK" }
        << QStringList { "Set New Password", "Confirm New Password", "Update Security Question?",
                         "Success" }
        << "new"
        << ""
        << "";
    // "pick:4" is the movie question, the fifth in the list. The answer is entered as "Matrix" and
    // verified as " MATRIX ", so letter case and surrounding blanks must not matter when it is
    // checked.
    QTest::newRow("set with a question")
        << none << set
        << QStringList { "type:new", "type:new", "Yes", "pick:4", "type:Matrix", "OK" }
        << QStringList { "Set New Password",          "Confirm New Password",
                         "Update Security Question?", "Choose Security Question",
                         "Security Answer",           "Success" }
        << "new" << movie << " MATRIX ";
    // An empty password ends the flow silently after the first dialog: no confirmation, no message
    // and nothing stored.
    QTest::newRow("set, empty password")
        << none << set << QStringList { "type:" } << QStringList { "Set New Password" } << ""
        << ""
        << "";
    QTest::newRow("change, current cancelled") << withQuestion << change << QStringList { "Cancel" }
                                               << QStringList { "Verify Current Password" }
                                               << oldPassword << storedQuestion << storedAnswer;
    QTest::newRow("change, current wrong")
        << withQuestion << change << QStringList { "type:wrong", "OK" }
        << QStringList { "Verify Current Password", "Incorrect Password" } << oldPassword
        << storedQuestion << storedAnswer;
    QTest::newRow("change, new password cancelled")
        << withQuestion << change << QStringList { typeOld, "Cancel" }
        << QStringList { "Verify Current Password", "Set New Password" } << oldPassword
        << storedQuestion << storedAnswer;
    QTest::newRow("change, confirmation cancelled")
        << withQuestion << change << QStringList { typeOld, "type:new", "Cancel" }
        << QStringList { "Verify Current Password", "Set New Password", "Confirm New Password" }
        << oldPassword << storedQuestion << storedAnswer;
    // "new" and "New" differ in case only, which is enough for a mismatch; passwords, unlike
    // security answers, are compared exactly.
    QTest::newRow("change, confirmation differs")
        << withQuestion << change << QStringList { typeOld, "type:new", "type:New", "OK" }
        << QStringList { "Verify Current Password", "Set New Password", "Confirm New Password",
                         "Password Mismatch" }
        << oldPassword << storedQuestion << storedAnswer;
    QTest::newRow("change, question kept")
        << withQuestion << change << QStringList { typeOld, "type:new", "type:new", "No", "OK" }
        << QStringList { "Verify Current Password", "Set New Password", "Confirm New Password",
                         "Update Security Question?", "Success" }
        << "new" << storedQuestion << storedAnswer;
    // Giving up at the question does not undo the password: "new" is valid afterwards and the
    // former question and answer stay. No "Success" box appears on this path, so the list ends
    // with the choice dialog.
    QTest::newRow("change, question choice cancelled")
        << withQuestion << change
        << QStringList { typeOld, "type:new", "type:new", "Yes", "Cancel" }
        << QStringList { "Verify Current Password", "Set New Password", "Confirm New Password",
                         "Update Security Question?", "Choose Security Question" }
        << "new" << storedQuestion << storedAnswer;
    // An empty answer is dropped in the same way: the new password holds, and the question picked
    // here does not replace the stored one.
    QTest::newRow("change, empty answer")
        << withQuestion << change
        << QStringList { typeOld, "type:new", "type:new", "Yes", "pick:0", "type:" }
        << QStringList { "Verify Current Password",  "Set New Password",
                         "Confirm New Password",     "Update Security Question?",
                         "Choose Security Question", "Security Answer" }
        << "new" << storedQuestion << storedAnswer;
    // Blanks alone would let any blank reply reset the password.
    QTest::newRow("change, answer of blanks")
        << withQuestion << change
        << QStringList { typeOld, "type:new", "type:new", "Yes", "pick:0", "type:   " }
        << QStringList { "Verify Current Password",  "Set New Password",
                         "Confirm New Password",     "Update Security Question?",
                         "Choose Security Question", "Security Answer" }
        << "new" << storedQuestion << storedAnswer;
    QTest::newRow("remove, cancelled")
        << withQuestion << remove << QStringList { "Cancel" } << QStringList { "Verify Password" }
        << oldPassword << storedQuestion << storedAnswer;
    QTest::newRow("remove, wrong password")
        << withQuestion << remove << QStringList { "type:wrong", "OK" }
        << QStringList { "Verify Password", "Incorrect Password" } << oldPassword << storedQuestion
        << storedAnswer;
    // Even with the right password, removal needs a second consent; "No" leaves password and
    // question as they were.
    QTest::newRow("remove, declined")
        << withQuestion << remove << QStringList { typeOld, "No" }
        << QStringList { "Verify Password", "Remove Password Protection" } << oldPassword
        << storedQuestion << storedAnswer;
    QTest::newRow("remove") << withQuestion << remove << QStringList { typeOld, "Yes", "OK" }
                            << QStringList { "Verify Password", "Remove Password Protection",
                                             "Password Removed" }
                            << ""
                            << ""
                            << "";
}

void tst_PreferencesDialog::passwordFlows()
{
    QFETCH(int, protection);
    QFETCH(QString, pressed);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    QFETCH(QString, password);
    QFETCH(QString, question);
    QFETCH(QString, answer);

    protect(Protection(protection));
    PreferencesDialog dialog(nullptr);
    dialog.show();
    dialog.findChild<QTabWidget *>()->setCurrentIndex(3);

    auto answered = std::make_shared<QStringList>();
    answerInOrder(steps, answered);
    named<QPushButton>(dialog, qPrintable(pressed))->click();
    // Compared straight after click(), so the whole chain of dialogs has to finish inside it; the
    // digest runner set in initTestCase() keeps that work on the calling thread. A dialog that is
    // missing or out of order shows up here as a different list.
    QCOMPARE(*answered, titles);

    const PasswordManager *passwords = PasswordManager::instance();
    QCOMPARE(passwords->hasPassword(), !password.isEmpty());
    if (!password.isEmpty()) {
        QVERIFY(passwords->verifyPassword(password));
        // After a change the former password must stop working. Rows that keep it are let through
        // by the first half of the condition.
        QVERIFY(password == oldPassword || !passwords->verifyPassword(oldPassword));
    }
    QCOMPARE(passwords->getSecurityQuestion(), question);
    QCOMPARE(passwords->hasSecurityQuestion(), !question.isEmpty());
    // With no question expected there is no answer to verify, so the column is left empty in those
    // rows.
    if (!question.isEmpty())
        QVERIFY(passwords->verifySecurityAnswer(answer));

    // The tab shows what is stored now.
    QCOMPARE(statusText(dialog).startsWith(QStringLiteral("🔒")), passwords->hasPassword());
    QCOMPARE(statusText(dialog).contains(QStringLiteral("✅")), passwords->hasSecurityQuestion());
    // The dialog is still the one opened before the flow, so these checks prove that it refreshes
    // itself after a change and does not only read the state when it is built.
    QCOMPARE(button(dialog, "changePasswordButton")->text(),
             QLatin1String(passwords->hasPassword() ? "Change Password" : "Set Password"));
    QCOMPARE(button(dialog, "removePasswordButton")->isEnabled(), passwords->hasPassword());
}

void tst_PreferencesDialog::removingThePasswordAlsoRemovesTheQuestion()
{
    protect(Protection::PasswordAndQuestion);
    PreferencesDialog dialog(nullptr);
    dialog.show();

    auto answered = std::make_shared<QStringList>();
    answerInOrder({ QStringLiteral("type:") + oldPassword, "Yes", "OK" }, answered);
    button(dialog, "removePasswordButton")->click();
    // A second chain in the same test, which is fine because the first has used up its three
    // steps. Its "No" declines a new question, and a question that had survived the removal would
    // be kept at this point, as in the "change, question kept" row.
    answerInOrder({ "type:again", "type:again", "No", "OK" }, answered);
    button(dialog, "changePasswordButton")->click();
    // Three dialogs for the removal and four for setting the new password, both collected in the
    // same list.
    QCOMPARE(answered->size(), 7);

    QVERIFY(PasswordManager::instance()->verifyPassword(QStringLiteral("again")));
    QVERIFY(!PasswordManager::instance()->hasSecurityQuestion());
    QVERIFY(statusText(dialog).contains(QStringLiteral("Security Question NOT set")));
}

namespace {

// Answers the current-password question without a dialog.
class StandInGate final : public AdminGate
{
public:
    explicit StandInGate(bool allows)
        : allows(allows)
    {
    }
    // Leaves no trace in asked, so a flow that used this call in place of confirmPassword() would
    // fail the comparison of titles.
    bool requestPassword(QWidget *, const QString &) override { return allows; }
    bool confirmPassword(QWidget *, const QString &title, const QString &, const QString &) override
    {
        // The title tells which flow asked: "Verify Current Password" for a change, "Verify
        // Password" for a removal.
        asked << title;
        return allows;
    }
    QStringList asked;

private:
    const bool allows;
};

} // namespace

void tst_PreferencesDialog::currentPasswordIsAskedThroughTheGate_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("allows");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("passwordAfter");
    // When the gate refuses, the flow must stop without a dialog of its own, so there are no steps
    // and the password remains.
    QTest::newRow("change, refused")
        << QStringLiteral("changePasswordButton") << false << QStringList {}
        << QStringLiteral("Verify Current Password") << true;
    QTest::newRow("remove, refused") << QStringLiteral("removePasswordButton") << false
                                     << QStringList {} << QStringLiteral("Verify Password") << true;
    // The gate takes the place of the password dialog, so of the three steps in the plain "remove"
    // flow only the consent and the final message are left.
    QTest::newRow("remove, allowed")
        << QStringLiteral("removePasswordButton") << true << QStringList { "Yes", "OK" }
        << QStringLiteral("Verify Password") << false;
}

void tst_PreferencesDialog::currentPasswordIsAskedThroughTheGate()
{
    QFETCH(QString, pressed);
    QFETCH(bool, allows);
    QFETCH(QStringList, steps);
    QFETCH(QString, asked);
    QFETCH(bool, passwordAfter);

    protect(Protection::PasswordAndQuestion);
    // Declared before the dialog, which is given its address, so that the gate is destroyed after
    // it.
    StandInGate gate(allows);
    PreferencesDialog dialog(nullptr, &gate);
    dialog.show();
    auto answered = std::make_shared<QStringList>();
    answerInOrder(steps, answered);
    named<QPushButton>(dialog, qPrintable(pressed))->click();
    // Exactly one entry is expected: the flow asks once, with the right title, and does not ask
    // again after a refusal.
    QCOMPARE(gate.asked, QStringList { asked });
    QCOMPARE(answered->size(), steps.size());
    QCOMPARE(PasswordManager::instance()->hasPassword(), passwordAfter);
}

// Supplies main() with an application object, which widgets need before they can be created. The
// moc include after it is required because the class with Q_OBJECT is defined in a .cpp file, and
// it has to follow the class definition.
QTEST_MAIN(tst_PreferencesDialog)
#include "tst_PreferencesDialog.moc"
