/*
 * Drives the admin password dialogs with scripted answers, then checks which dialogs appeared,
 * what the flow returned and what is stored afterwards. A script step is split in two: its action
 * becomes an answer queued before the flow starts, and its title is compared with the first line
 * of the dialog text recorded in seen. The tests share one password manager, one parent window and
 * a clock that moves only when a test adds to it. Settings and records are emptied before each
 * test, so a test that needs a password or a security question has to store it first.
 */
#include "AdminPassword.h"
#include "ModalAnswerer.h"
#include "PasswordBackend.h"
#include "PasswordManager.h"
#include "PasswordPrompts.h"
#include "Settings.h"
#include "Styles.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using ModalAnswerer::Answer;

namespace {

// The gate shows its reason as the title of both its box and its password input, so scripts build
// the titles of those steps from this constant.
const QString reason = QStringLiteral("Segment Manager Access");
// Also the entry the question chooser starts on, so a script that just presses OK there stores
// this question.
const QString firstQuestion = QStringLiteral("What was the name of your first pet?");

// A step names the dialog it expects (its title) and what the user does there:
// "Title|Button" clicks, "Title|type TEXT" types and presses OK, "Title|escape" presses Esc.
using Script = QStringList;

// The prefix "type " is five characters long, and what follows it is typed exactly as written:
// "type secret" types "secret", "type " types an empty text, and "type  REX " types " REX " with
// its blanks. Whatever is neither "escape" nor typing is taken as a button's text.
Answer answerFor(const QString &action)
{
    if (action == QLatin1String("escape"))
        return ModalAnswerer::escaping();
    if (action.startsWith(QLatin1String("type ")))
        return ModalAnswerer::typing(action.mid(5));
    return ModalAnswerer::clicking(action);
}

// Keeps what stands before the first bar: "Access Denied|OK" gives "Access Denied".
QStringList titlesOf(const Script &script)
{
    QStringList titles;
    for (const QString &step : script)
        titles << step.section(QLatin1Char('|'), 0, 0);
    return titles;
}

// A recorded text begins with the dialog's title on a line of its own. Comparing this list with
// titlesOf() checks the number and the order of the dialogs as well as their names.
QStringList titlesSeen(const QStringList &dialogTexts)
{
    QStringList titles;
    for (const QString &text : dialogTexts)
        titles << text.section(QLatin1Char('\n'), 0, 0);
    return titles;
}

// The text must match exactly, including case and any mnemonic sign. Returns null when the dialog
// has no such button.
QPushButton *buttonIn(QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A password the family guard keeps, whose security answer is never right.
class GuardKept final : public PasswordBackend
{
public:
    bool hasPassword() const override { return true; }
    bool setPassword(const QString &) override { return false; }
    bool hasSecurityQuestion() const override { return true; }
    QString securityQuestion() const override { return firstQuestion; }
    bool setSecurityQuestion(const QString &, const QString &) override { return false; }
    Check tryPassword(const QString &) override { return Check::Refused; }
    // Refuses whatever is typed but counts it, so wrongAnswers() grows by one with each call, as a
    // caller that works out the remaining attempts needs.
    Check trySecurityAnswer(const QString &) override
    {
        ++wrong;
        return Check::Refused;
    }
    // Neither kind of try ever has to wait here, so a refusal from this backend comes from the
    // answer and not from the clock.
    std::chrono::milliseconds passwordWait() const override { return {}; }
    std::chrono::milliseconds answerWait() const override { return {}; }
    int wrongAnswers() const override { return wrong; }
    // The one trait that tells the prompts which way out to name; wrongAnswerNamesTheWayOut()
    // depends on it.
    bool isKeptByGuard() const override { return true; }

private:
    int wrong = 0;
};

} // namespace

class tst_PasswordPrompts : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it has to stay a slot with this name and a QUrl
    // parameter. It records the address instead of starting a file manager.
    void openUrlRequested(const QUrl &url) { openedUrls << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void gateWithPassword_data();
    void gateWithPassword();
    void gateAtTheRealCost_data();
    void gateAtTheRealCost();
    void gateWithoutPassword_data();
    void gateWithoutPassword();
    void setupOffersTheSixQuestions();
    void reset_data();
    void reset();
    void wrongAnswerNamesTheWayOut_data();
    void wrongAnswerNamesTheWayOut();
    void threeWrongAnswersEndTheReset();
    void wrongAnswersCountAcrossResets();
    void wrongPasswordsMakeTheNextTryWait();
    void unwritableSettingsSetNoPassword();
    void cannotResetWithoutQuestion();
    void resetAsksTheStoredQuestion();
    void guideCopiesThePath();
    void guideOpensTheFolder();
    void guideClosesWithEscape();
    void guideNamesTheRealFile();
    void gateLooks();
    void styledInput_data();
    void styledInput();
    void styledInputAcceptsWithEnter();

private:
    // Runs the flow with the script's answers; the dialogs met land in seen. Any dialog the
    // script does not expect is escaped and recorded, so the test fails instead of hanging.
    template<typename Flow> bool run(const Script &script, Flow flow);
    // The overload for tests whose answers a script cannot express, such as reading a combo box
    // before pressing OK. The script overload ends up here too.
    template<typename Flow> bool run(QList<Answer> answers, Flow flow);
    void storePasswordWithQuestion();

    QWidget window;
    // Points to the shared instance, which this class does not own.
    PasswordManager *manager = nullptr;
    // The present time in milliseconds, as the store is told it. It stands still unless a test
    // adds to it, so a wait of two seconds passes with += 2000 and no sleeping. It is not set back
    // between tests, so it never runs backwards.
    qint64 clock = 1'700'000'000'000;
    // The texts of the dialogs met, in order. A test that runs several flows clears it in between,
    // or the positions it reads would belong to an earlier flow.
    QStringList seen;
    QList<QUrl> openedUrls;
};

// Test mode comes first so that standard locations already point to the test folders when the
// settings are first used; init() clears the settings file. The clock and the file handler are in
// place before any test can start a wait or open a folder.
void tst_PasswordPrompts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    manager = PasswordManager::instance();
    // The lambda reads the member at each call, so adding to clock takes effect at once without
    // setting the clock again.
    AdminPassword::ownStore().setClock([this] { return clock; });
    // From here on, opening a file address ends up in openUrlRequested(), so no test opens a real
    // folder window.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrlRequested");
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The handler refers to this object, so it is taken away before the object is gone.
void tst_PasswordPrompts::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Empties the file on disk and not just in memory: sync() writes the cleared state out before the
// test begins. Passwords and questions stored by an earlier test or data row are gone after this.
void tst_PasswordPrompts::init()
{
    QSettings settings(Settings::settingsFilePath(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
    seen.clear();
    openedUrls.clear();
}

// run() drops its own leftovers, but a test that queues answers directly and then fails early may
// leave some waiting. They would otherwise answer the dialogs of the next test.
void tst_PasswordPrompts::cleanup()
{
    ModalAnswerer::cancelPending();
}

// Takes everything after the first bar as the action. The titles are not checked while the flow
// runs, so each test compares titlesSeen(seen) with titlesOf(script) afterwards.
template<typename Flow> bool tst_PasswordPrompts::run(const Script &script, Flow flow)
{
    QList<Answer> answers;
    for (const QString &step : script)
        answers << answerFor(step.section(QLatin1Char('|'), 1));
    return run(answers, flow);
}

template<typename Flow> bool tst_PasswordPrompts::run(QList<Answer> answers, Flow flow)
{
    // Five spare escapes stand behind the real answers. If a script has two steps and the flow
    // shows three dialogs, the third is escaped and its title makes seen one entry longer than the
    // script.
    for (int i = 0; i < 5; ++i)
        answers << ModalAnswerer::escaping();
    // The answers must be queued before the flow starts, because a modal dialog keeps flow() from
    // returning until something closes it.
    ModalAnswerer::answerInTurn(answers, &seen);
    const bool result = flow();
    ModalAnswerer::cancelPending(); // the unused guards
    return result;
}

// The answer is stored as "Rex" while the tests check "rex" or type " REX ", so they also show
// that case and surrounding blanks do not matter in an answer.
void tst_PasswordPrompts::storePasswordWithQuestion()
{
    manager->setPassword(QStringLiteral("secret"));
    manager->setSecurityQuestion(firstQuestion, QStringLiteral("Rex"));
}

// Passwords are compared with case, so "Secret" is refused where "secret" passes. Confirming an
// empty input counts as a wrong password and brings up "Access Denied", while Cancel and Esc end
// the gate with no further dialog.
void tst_PasswordPrompts::gateWithPassword_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    const QString box = reason + QStringLiteral("|");
    QTest::newRow("right password")
        << Script { box + "Enter Password", box + "type secret" } << true;
    QTest::newRow("wrong password")
        << Script { box + "Enter Password", box + "type Secret", "Access Denied|OK" } << false;
    QTest::newRow("empty password")
        << Script { box + "Enter Password", box + "type ", "Access Denied|OK" } << false;
    QTest::newRow("cancel the box") << Script { box + "Cancel" } << false;
    QTest::newRow("escape the box") << Script { box + "escape" } << false;
    QTest::newRow("cancel the input") << Script { box + "Enter Password", box + "Cancel" } << false;
    QTest::newRow("escape the input") << Script { box + "Enter Password", box + "escape" } << false;
}

void tst_PasswordPrompts::gateWithPassword()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    storePasswordWithQuestion();
    QCOMPARE(run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }),
             result);
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    // Whatever the row did at the gate, the stored password and answer must come out of it
    // unchanged.
    QVERIFY(manager->verifyPassword(QStringLiteral("secret")));
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("rex")));
}

void tst_PasswordPrompts::gateAtTheRealCost_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("result");
    QTest::newRow("right") << QStringLiteral("secret") << true;
    QTest::newRow("wrong") << QStringLiteral("Secret") << false;
}

// Digests of today's cost are made on a worker thread; the gate answers as before.
void tst_PasswordPrompts::gateAtTheRealCost()
{
    QFETCH(QString, typed);
    QFETCH(bool, result);
    // The cost has to be raised before setPassword(), so that the stored digest is made with the
    // default number of iterations and not with the cheap 1000.
    PasswordStore::setIterationsForTesting(PasswordStore::DefaultIterations);
    // Also runs when a check below returns early; otherwise the tests that follow would go on with
    // the expensive digests.
    const auto cheapAgain = qScopeGuard([] { PasswordStore::setIterationsForTesting(1000); });
    QVERIFY(manager->setPassword(QStringLiteral("secret")));
    const QString box = reason + QStringLiteral("|");
    Script script { box + "Enter Password", box + "type " + typed };
    // A refusal adds one more dialog to the script, so both rows share the first two steps.
    if (!result)
        script << QStringLiteral("Access Denied|OK");
    QCOMPARE(run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }),
             result);
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    // The gate may change the cursor while the worker is busy, but no override may be left on the
    // application once it has answered.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_PasswordPrompts::gateWithoutPassword_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("storedPassword"); // null: none
    QTest::addColumn<QString>("storedAnswer"); // null: no security question

    const QString offer = QStringLiteral("First Time Setup|");
    const QString create = QStringLiteral("Create Admin Password|");
    const QString confirm = QStringLiteral("Confirm Password|");
    // The steps that end with a stored password and lead on to the security question. The letters
    // outside ASCII check that such a password is stored and verified unharmed.
    const Script created { offer + "Yes", create + "type pässwörd", confirm + "type pässwörd",
                           "Set Security Question|OK" };

    // Declining still returns true: with no password set there is nothing to ask for, and the
    // caller may go on. The same holds for giving up at any later step of the setup.
    QTest::newRow("no") << Script { offer + "No" } << true << QString() << QString();
    QTest::newRow("escape the offer")
        << Script { offer + "escape" } << true << QString() << QString();
    QTest::newRow("cancel the password")
        << Script { offer + "Yes", create + "Cancel" } << true << QString() << QString();
    QTest::newRow("empty password")
        << Script { offer + "Yes", create + "type " } << true << QString() << QString();
    QTest::newRow("cancel the confirmation")
        << Script { offer + "Yes", create + "type pw", confirm + "Cancel" } << true << QString()
        << QString();
    // The confirmation carries one trailing blank, so "pw" and "pw " differ and passwords are
    // evidently not trimmed. A mismatch is the one outcome in this table that returns false.
    QTest::newRow("confirmation differs") << Script { offer + "Yes", create + "type pw",
                                                      confirm + "type pw ", "Password Mismatch|OK" }
                                          << false << QString() << QString();
    // The password is already stored when the question is offered, so cancelling here loses the
    // question but not the password.
    QTest::newRow("no question chosen") << created + Script { "Choose Security Question|Cancel" }
                                        << true << QStringLiteral("pässwörd") << QString();
    // "Rex" is typed and "REX" is checked later, so the match must ignore case.
    QTest::newRow("question answered")
        << created
            + Script { "Choose Security Question|OK", "Security Answer|type Rex",
                       "Setup Complete|OK" }
        << true << QStringLiteral("pässwörd") << QStringLiteral("REX");
    QTest::newRow("answer cancelled") << created
            + Script { "Choose Security Question|OK", "Security Answer|Cancel", "Warning|OK" }
                                      << true << QStringLiteral("pässwörd") << QString();
    QTest::newRow("answer empty") << created
            + Script { "Choose Security Question|OK", "Security Answer|type ", "Warning|OK" }
                                  << true << QStringLiteral("pässwörd") << QString();
    // Of the three blanks after "type", the first belongs to the action's prefix, so two blanks
    // are typed. They count as no answer: the warning appears and no question is stored.
    QTest::newRow("answer only blanks") << created
            + Script { "Choose Security Question|OK", "Security Answer|type   ", "Warning|OK" }
                                        << true << QStringLiteral("pässwörd") << QString();
}

void tst_PasswordPrompts::gateWithoutPassword()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    QFETCH(QString, storedPassword);
    QFETCH(QString, storedAnswer);

    QCOMPARE(run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }),
             result);
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    // Null and empty differ here: QString() in a row means that nothing may be stored, and
    // isNull() tells it from a text that happens to be empty.
    QCOMPARE(manager->hasPassword(), !storedPassword.isNull());
    if (manager->hasPassword()) {
        QVERIFY(manager->verifyPassword(storedPassword));
        // Without this, a store that accepted any password at all would pass the check before it.
        QVERIFY(!manager->verifyPassword(QStringLiteral("pw")));
    }
    QCOMPARE(manager->hasSecurityQuestion(), !storedAnswer.isNull());
    if (manager->hasSecurityQuestion()) {
        QCOMPARE(manager->getSecurityQuestion(), firstQuestion);
        QVERIFY(manager->verifySecurityAnswer(storedAnswer));
    }
}

// Goes through the setup with an answer of its own for the chooser, which lists the offered
// questions before picking one that is not the default. That shows the choice is really what gets
// stored.
void tst_PasswordPrompts::setupOffersTheSixQuestions()
{
    QList<Answer> answers;
    for (const char *action : { "Yes", "type pw", "type pw", "OK" })
        answers << answerFor(QString::fromUtf8(action));
    QStringList offered;
    answers << [&](QWidget *dialog) {
        if (auto *combo = dialog->findChild<QComboBox *>()) {
            // The entries are collected only if the list is fixed and starts on its first one.
            // Otherwise offered stays empty and the comparison below fails.
            if (!combo->isEditable() && combo->currentIndex() == 0) {
                for (int i = 0; i < combo->count(); ++i)
                    offered << combo->itemText(i);
            }
            // Positions count from zero, so 4 is the fifth entry, the favorite movie. The checks
            // on the answer's prompt and on the stored question rely on it.
            combo->setCurrentIndex(4);
        }
        ModalAnswerer::clickButtonIn(dialog, QStringLiteral("OK"));
    };
    answers << ModalAnswerer::typing(QStringLiteral("Heidi"))
            << ModalAnswerer::clicking(QStringLiteral("OK"));

    QVERIFY(
        run(answers, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(offered,
             (QStringList { firstQuestion, QStringLiteral("What is your mother's maiden name?"),
                            QStringLiteral("What city were you born in?"),
                            QStringLiteral("What was the name of your elementary school?"),
                            QStringLiteral("What is your favorite movie?"),
                            QStringLiteral("What was your childhood nickname?") }));
    QCOMPARE(titlesSeen(seen),
             (QStringList { "First Time Setup", "Create Admin Password", "Confirm Password",
                            "Set Security Question", "Choose Security Question", "Security Answer",
                            "Setup Complete" }));
    // Positions follow the titles above: 0 is the offer, 3 the box announcing the question, 4 the
    // chooser and 5 the input for the answer.
    QVERIFY(seen.at(4).contains(QStringLiteral("Select a security question:")));
    QVERIFY(seen.at(5).contains(
        QStringLiteral("Question: What is your favorite movie?\n\nYour Answer:")));
    QCOMPARE(manager->getSecurityQuestion(), QStringLiteral("What is your favorite movie?"));
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("heidi")));
    // Created through the gate: the next call asks for it.
    QVERIFY(run({ reason + "|Enter Password", reason + "|type pw" },
                [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
}

void tst_PasswordPrompts::reset_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("passwordAfter");

    const QString box = reason + QStringLiteral("|");
    const QString question = QStringLiteral("Reset Password - Security Question|");
    const QString answer = QStringLiteral("Security Answer|");
    // Two blanks follow "type" and the first is part of the prefix, so " REX " is typed. It must
    // pass for the stored "Rex", with the blanks dropped and the case ignored.
    const Script verified { box + "Forgot Password?", question + "OK", answer + "type  REX ",
                            "Security Answer Verified|OK" };

    QTest::newRow("new password confirmed") << verified
            + Script { "Set New Password|type fresh", "Confirm New Password|type fresh",
                       "Password Reset Successful|OK" }
                                            << true << QStringLiteral("fresh");
    // "fresh" and "Fresh" differ only in case, which is enough for a mismatch. The new password is
    // not stored before the confirmation matches, so "secret" still holds in this row.
    QTest::newRow("confirmation differs") << verified
            + Script { "Set New Password|type fresh", "Confirm New Password|type Fresh",
                       "Password Mismatch|OK" }
                                          << false << QStringLiteral("secret");
    QTest::newRow("confirmation cancelled")
        << verified + Script { "Set New Password|type fresh", "Confirm New Password|Cancel" }
        << false << QStringLiteral("secret");
    // An empty new password ends the reset without a further dialog, just as Cancel does in the
    // next row.
    QTest::newRow("new password empty")
        << verified + Script { "Set New Password|type " } << false << QStringLiteral("secret");
    QTest::newRow("new password cancelled")
        << verified + Script { "Set New Password|Cancel" } << false << QStringLiteral("secret");
    QTest::newRow("question box cancelled")
        << Script { box + "Forgot Password?", question + "Cancel" } << false
        << QStringLiteral("secret");
    QTest::newRow("question box escaped")
        << Script { box + "Forgot Password?", question + "escape" } << false
        << QStringLiteral("secret");
    QTest::newRow("answer cancelled")
        << Script { box + "Forgot Password?", question + "OK", answer + "Cancel" } << false
        << QStringLiteral("secret");
    // An empty answer ends the reset quietly and is not treated as a wrong one: no "Incorrect
    // Answer" box follows.
    QTest::newRow("answer empty") << Script { box + "Forgot Password?", question + "OK",
                                              answer + "type " }
                                  << false << QStringLiteral("secret");
    QTest::newRow("wrong answer, cancel")
        << Script { box + "Forgot Password?", question + "OK", answer + "type Max",
                    "Incorrect Answer|Cancel" }
        << false << QStringLiteral("secret");
    QTest::newRow("wrong answer, instructions")
        << Script { box + "Forgot Password?", question + "OK", answer + "type Max",
                    "Incorrect Answer|Show Reset Instructions",
                    "Manual Password Reset Guide|Close" }
        << false << QStringLiteral("secret");
    // "Try Again" leads back to the box with the question, not straight to the input, so the
    // question step appears twice in this script.
    QTest::newRow("wrong, then right answer") << Script { box + "Forgot Password?",
                                                          question + "OK",
                                                          answer + "type Max",
                                                          "Incorrect Answer|Try Again",
                                                          question + "OK",
                                                          answer + "type rex",
                                                          "Security Answer Verified|OK",
                                                          "Set New Password|type fresh",
                                                          "Confirm New Password|type fresh",
                                                          "Password Reset Successful|OK" }
                                              << true << QStringLiteral("fresh");
}

// Enters the reset through the gate's "Forgot Password?" button, so the result checked is the
// gate's own: a completed reset counts as having passed it, and an abandoned one does not.
void tst_PasswordPrompts::reset()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    QFETCH(QString, passwordAfter);
    storePasswordWithQuestion();

    QCOMPARE(run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }),
             result);
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    QVERIFY(manager->verifyPassword(passwordAfter));
    // Where the password was replaced, the old one must stop working; in the other rows it is the
    // one expected to hold.
    if (passwordAfter != QLatin1String("secret"))
        QVERIFY(!manager->verifyPassword(QStringLiteral("secret")));
    // The question survives a reset.
    QCOMPARE(manager->getSecurityQuestion(), firstQuestion);
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("rex")));
    // And the gate now lets the right password through at once.
    QCOMPARE(run({ reason + "|Enter Password", reason + "|type " + passwordAfter },
                 [&] { return AdminPassword::prompts().requestPassword(&window, reason); }),
             true);
}

void tst_PasswordPrompts::wrongAnswerNamesTheWayOut_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::newRow("the settings file keeps the password") << false;
    QTest::newRow("the family guard keeps it") << true;
}

// A wrong security answer points to the way out that really exists: the settings file without
// protection, the administrator's reset with it.
void tst_PasswordPrompts::wrongAnswerNamesTheWayOut()
{
    QFETCH(bool, guarded);
    // Fills the settings for the unguarded row. The guarded row does not read it, since GuardKept
    // brings its own question and refuses any answer.
    storePasswordWithQuestion();
    GuardKept guard;
    // Built on a chosen backend instead of the shared prompts. The cast gives both branches of the
    // conditional the same type, a reference to the base class. The guard is declared first and so
    // outlives the prompts that refer to it.
    PasswordPrompts prompts(guarded ? static_cast<PasswordBackend &>(guard)
                                    : AdminPassword::ownStore());
    QString offered;
    // The third answer needs to look at the box before closing it, so the button texts are
    // gathered into one string, separated by bars, and Cancel is clicked afterwards.
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("OK")),
                                  ModalAnswerer::typing("Max"),
                                  [&offered](QWidget *box) {
                                      const auto buttons = box->findChildren<QPushButton *>();
                                      for (const QPushButton *button : buttons)
                                          offered += button->text() + QLatin1Char('|');
                                      ModalAnswerer::clickButtonIn(box, QStringLiteral("Cancel"));
                                  } },
                                &seen);

    QVERIFY(!prompts.resetPassword(&window));

    // Exactly three dialogs: the question, the input for the answer, and the box that reports the
    // wrong answer at position 2.
    QCOMPARE(seen.size(), 3);
    const QString box = seen.at(2);
    QVERIFY2(box.startsWith(QStringLiteral("Incorrect Answer")), qPrintable(box));
    // Each text is compared with the row's flag and not merely looked for, so it must appear in
    // one row and be missing in the other. The same goes for the button with the instructions.
    QCOMPARE(box.contains(QStringLiteral("sudo korvalen-protect reset")), guarded);
    QCOMPARE(box.contains(QStringLiteral("administrator (root)")), guarded);
    QCOMPARE(box.contains(QStringLiteral("manually resetting your password")), !guarded);
    QCOMPARE(offered.contains(QStringLiteral("Show Reset Instructions")), !guarded);
}

// The question, input and result boxes repeat in threes after the gate's own box at 0, so the
// results stand at 3, 6 and 9. They announce 3 - 1 = 2 attempts left, then 3 - 2 = 1, then the
// end.
void tst_PasswordPrompts::threeWrongAnswersEndTheReset()
{
    storePasswordWithQuestion();
    const QString question = QStringLiteral("Reset Password - Security Question|OK");
    const Script script { reason + "|Forgot Password?",
                          question,
                          "Security Answer|type one",
                          "Incorrect Answer|Try Again",
                          question,
                          "Security Answer|type two",
                          "Incorrect Answer|Try Again",
                          question,
                          "Security Answer|type three",
                          "Too Many Failed Attempts|Show Reset Instructions",
                          "Manual Password Reset Guide|Close" };
    QVERIFY(
        !run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    const QString incorrect = QStringLiteral(
        "The security answer you provided is incorrect.\n\nAttempts remaining: %1");
    QVERIFY(seen.at(3).contains(incorrect.arg(2)));
    QVERIFY(seen.at(3).contains(QStringLiteral(
        "Would you like to see instructions for manually resetting your password?")));
    QVERIFY(seen.at(6).contains(incorrect.arg(1)));
    QVERIFY(seen.at(9).contains(
        QStringLiteral("You have exceeded the maximum number of security answer attempts.")));
    QVERIFY(seen.at(9).contains(QStringLiteral("For security reasons, you must manually reset "
                                               "your password by deleting the settings file.")));
    // Running out of attempts must not touch the password itself.
    QVERIFY(manager->verifyPassword(QStringLiteral("secret")));
}

// Asking again gives no fresh attempts: each further answer waits, and a wrong one ends at once.
void tst_PasswordPrompts::wrongAnswersCountAcrossResets()
{
    storePasswordWithQuestion();
    const QString question = QStringLiteral("Reset Password - Security Question|OK");
    const QString incorrect = QStringLiteral("Attempts remaining: %1");
    QVERIFY(!run({ reason + "|Forgot Password?", question, "Security Answer|type one",
                   "Incorrect Answer|Cancel" },
                 [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QVERIFY(seen.at(3).contains(incorrect.arg(2)));

    // Emptied so that position 3 is again the result box of the coming flow.
    seen.clear();
    QVERIFY(!run({ reason + "|Forgot Password?", question, "Security Answer|type two",
                   "Incorrect Answer|Cancel" },
                 [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    // The count carried over from the first reset: 3 - 2 = 1, although this is the first answer in
    // this flow.
    QVERIFY(seen.at(3).contains(incorrect.arg(1)));

    seen.clear();
    const Script tooMany { reason + "|Forgot Password?", question, "Security Answer|type three",
                           "Too Many Failed Attempts|Cancel" };
    QVERIFY(
        !run(tooMany, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(titlesSeen(seen), titlesOf(tooMany));

    // Right away even the right answer has to wait, and the wait is not counted.
    seen.clear();
    // The store refuses to look at the answer while the wait runs, so "rex" is typed correctly and
    // still gets "Please Wait".
    const Script wait { reason + "|Forgot Password?", question, "Security Answer|type rex",
                        "Please Wait|OK" };
    QVERIFY(!run(wait, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(titlesSeen(seen), titlesOf(wait));
    QVERIFY(seen.at(3).contains(QStringLiteral("1 second")));
    // Still 3, one for each of "one", "two" and "three"; the attempt made during the wait added
    // nothing.
    QCOMPARE(AdminPassword::ownStore().wrongAnswers(), 3);

    // Exactly the one second announced, which is enough for the next answer to be looked at. It is
    // wrong and the fourth in all, so the flow ends at once and the wait doubles from 1000 to 2000
    // milliseconds.
    clock += 1000;
    seen.clear();
    QVERIFY(!run({ reason + "|Forgot Password?", question, "Security Answer|type four",
                   "Too Many Failed Attempts|Cancel" },
                 [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(AdminPassword::ownStore().answerWait(), std::chrono::milliseconds(2000));
    clock += 2000;
    QVERIFY(run({ reason + "|Forgot Password?", question, "Security Answer|type rex",
                  "Security Answer Verified|OK", "Set New Password|type fresh",
                  "Confirm New Password|type fresh", "Password Reset Successful|OK" },
                [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    // The right answer and the completed reset bring the count back to zero, so a later reset
    // starts with its full attempts.
    QCOMPARE(AdminPassword::ownStore().wrongAnswers(), 0);
}

// The first FreeTries wrong guesses are each refused without a wait, as the clock does not move in
// the loop. The next try has to wait even with the right password, and it passes once a second has
// gone by.
void tst_PasswordPrompts::wrongPasswordsMakeTheNextTryWait()
{
    storePasswordWithQuestion();
    const Script wrong { reason + "|Enter Password", reason + "|type guess", "Access Denied|OK" };
    for (int i = 0; i < PasswordStore::FreeTries; ++i)
        QVERIFY(
            !run(wrong, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    // Drops the dialogs recorded during the loop, so that the comparison below covers the waiting
    // try alone.
    seen.clear();
    const Script wait { reason + "|Enter Password", reason + "|type secret", "Please Wait|OK" };
    QVERIFY(!run(wait, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(titlesSeen(seen), titlesOf(wait));
    clock += 1000;
    QVERIFY(run({ reason + "|Enter Password", reason + "|type secret" },
                [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
}

// A settings file that cannot be written: the folder it belongs in is a plain file (root writes
// through any mode bits, not through that).
void tst_PasswordPrompts::unwritableSettingsSetNoPassword()
{
    const QString folder = QFileInfo(Settings::settingsFilePath()).absolutePath();
    // The real folder is moved aside, not deleted, so the tests that follow find it as it was.
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
    // The blocking file has to go before the folder can take its name back, so the order of the
    // two steps matters. Being a scope guard, this also runs when a check below fails and returns.
    const auto restore = qScopeGuard([folder] {
        QFile::remove(folder);
        QDir().rename(folder + QStringLiteral(".away"), folder);
    });
    QFile blocker(folder);
    // Opening for writing creates the empty file that now occupies the folder's name, so no
    // settings file can be created beneath it.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const Script script { "First Time Setup|Yes", "Create Admin Password|type pw",
                          "Confirm Password|type pw", "Error|OK" };
    // Still unprotected, as after "No": the caller may go ahead.
    QVERIFY(run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    QVERIFY(seen.at(3).contains(QStringLiteral("could not be written")));
    QVERIFY(seen.at(3).contains(QDir::toNativeSeparators(Settings::settingsFilePath())));
    // The password must not linger in memory after the failed write; otherwise the gate would ask
    // for something that was never saved.
    QVERIFY(!manager->hasPassword());
}

void tst_PasswordPrompts::cannotResetWithoutQuestion()
{
    manager->setPassword(QStringLiteral("secret"));
    const Script script { reason + "|Forgot Password?", "Cannot Reset Password|OK" };
    QVERIFY(
        !run(script, [&] { return AdminPassword::prompts().requestPassword(&window, reason); }));
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    // Position 0 is the gate's own box and 1 the refusal, which has to tell the user where the
    // settings file is, as no question can help here.
    const QString text = seen.at(1);
    QVERIFY(text.contains(QStringLiteral("No security question was set for this password.")));
#ifdef Q_OS_WIN
    // On Windows the text shows a general path with a placeholder for the user's name, so it is
    // compared literally. Elsewhere the actual path of the settings file is expected.
    QVERIFY(text.contains(QStringLiteral(
        R"(Location: C:\Users\[YourUsername]\AppData\Local\KorvalenPlayer\KorvalenPlayer.ini)")));
    QVERIFY(text.contains(QStringLiteral("in File Explorer and delete it.")));
#else
    QVERIFY(text.contains(QStringLiteral("Location: ")
                          + QDir::toNativeSeparators(Settings::settingsFilePath())));
    QVERIFY(text.contains(QStringLiteral("in your file manager and delete it.")));
#endif
    QVERIFY(manager->verifyPassword(QStringLiteral("secret")));
}

// The question is shown in bold through markup, so its own special characters must be escaped: <
// becomes &lt;, & becomes &amp; and the quotes become &quot;. Unescaped, a question such as this
// one could be cut short or shown wrongly.
void tst_PasswordPrompts::resetAsksTheStoredQuestion()
{
    manager->setPassword(QStringLiteral("secret"));
    manager->setSecurityQuestion(QStringLiteral("Is 1 < 2 & \"yes\"?"), QStringLiteral("yes"));
    QString informative;
    ModalAnswerer::answerInTurn({ [&](QWidget *box) {
        // Read from the box itself, because the informative text is kept apart from the main text
        // and the exact markup matters here. The cast relies on the question being shown in a
        // QMessageBox.
        informative = static_cast<QMessageBox *>(box)->informativeText();
        ModalAnswerer::clickButtonIn(box, QStringLiteral("Cancel"));
    } });
    QVERIFY(!manager->resetPassword(&window));
    QCOMPARE(informative, QStringLiteral("<b>Is 1 &lt; 2 &amp; &quot;yes&quot;?</b>"));
}

void tst_PasswordPrompts::guideCopiesThePath()
{
    // Cleared first, so that a path left there earlier cannot make the test pass.
    QGuiApplication::clipboard()->clear();
    const Script script { "Manual Password Reset Guide|Copy File Path", "Path Copied|OK" };
    run(script, [&] {
        PasswordManager::showManualResetInstructions(&window);
        // The guide returns nothing, while run() needs a flow with a result. The value carries no
        // meaning and is ignored.
        return true;
    });
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    const QString path = QDir::toNativeSeparators(Settings::settingsFilePath());
    QCOMPARE(QGuiApplication::clipboard()->text(), path);
    QVERIFY(seen.at(1).contains(
        QStringLiteral("The settings file path has been copied to clipboard:\n\n%1\n\n")
            .arg(path)));
    // Copying the path must not open the folder as well.
    QVERIFY(openedUrls.isEmpty());
}

void tst_PasswordPrompts::guideOpensTheFolder()
{
    const Script script { "Manual Password Reset Guide|Open Settings Folder", "Folder Opened|OK" };
    run(script, [&] {
        PasswordManager::showManualResetInstructions(&window);
        return true;
    });
    QCOMPARE(titlesSeen(seen), titlesOf(script));
    QCOMPARE(openedUrls.size(), 1);
    QVERIFY(openedUrls.first().isLocalFile());
    // Compared as directories and not as text, so a different spelling of the same path does not
    // fail the test.
    QCOMPARE(QDir(openedUrls.first().toLocalFile()),
             QFileInfo(Settings::settingsFilePath()).absoluteDir());
    QVERIFY(seen.at(1).contains(QStringLiteral("Look for the file named 'KorvalenPlayer.ini' and "
                                               "delete it.\nThen restart the application.")));
}

void tst_PasswordPrompts::guideClosesWithEscape()
{
    bool closed = false;
    ModalAnswerer::answerInTurn({ [&](QWidget *box) {
        // The key goes to the box itself. A QMessageBox reacts to Esc only when it can tell which
        // of its buttons stands for it, so this fails if the guide's buttons no longer provide
        // one.
        QTest::keyClick(box, Qt::Key_Escape);
        closed = !box->isVisible();
        if (!closed)
            static_cast<QDialog *>(box)->reject(); // do not hang the test
    } });
    PasswordManager::showManualResetInstructions(&window);
    QVERIFY(closed);
    QVERIFY(openedUrls.isEmpty());
}

void tst_PasswordPrompts::guideNamesTheRealFile()
{
    // Starts with a value other than the expected one, so the check fails if the guide never
    // appears.
    Qt::TextFormat format = Qt::PlainText;
    ModalAnswerer::answerInTurn(
        { [&](QWidget *box) {
            // This is the object name Qt gives to the label holding a message box's main text. It
            // has to be rich text, or the tags checked below would be shown to the user as they
            // are.
            format = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->textFormat();
            ModalAnswerer::clickButtonIn(box, QStringLiteral("Close"));
        } },
        &seen);
    PasswordManager::showManualResetInstructions(&window);
    QCOMPARE(format, Qt::RichText);
    QCOMPARE(seen.size(), 1);
    const QString guide = seen.first();
    QVERIFY(guide.startsWith(QStringLiteral("Manual Password Reset Guide\n")));
    QVERIFY(guide.contains(QStringLiteral("<h2>📖 Manual Password Reset Instructions</h2>")));
    QVERIFY(guide.contains(QStringLiteral("<li>Delete the file named "
                                          "<code>KorvalenPlayer.ini</code></li>")));
    QVERIFY(guide.contains(QStringLiteral("Write down your new password and security answer")));
#ifndef Q_OS_WIN
    // Outside Windows the guide has to name the folder in use, and the hints that make sense only
    // on Windows must be absent.
    const QString folder
        = QDir::toNativeSeparators(QFileInfo(Settings::settingsFilePath()).absolutePath());
    QVERIFY(guide.contains(QStringLiteral("<code>%1</code>").arg(folder)));
    QVERIFY(!guide.contains(QStringLiteral("Windows Key")));
    QVERIFY(!guide.contains(QStringLiteral("File Explorer")));
#endif
}

void tst_PasswordPrompts::gateLooks()
{
    manager->setPassword(QStringLiteral("secret"));
    // Begins with a text, because the expected sheet is empty: if the box were never shown, an
    // empty start would pass unnoticed.
    QString boxSheet = QStringLiteral("unset");
    QStringList buttonSheets;
    ModalAnswerer::answerInTurn({ [&](QWidget *box) {
        boxSheet = box->styleSheet();
        for (const char *text : { "Enter Password", "Forgot Password?", "Cancel" }) {
            QPushButton *button = buttonIn(box, QString::fromLatin1(text));
            // A missing button is recorded as an empty sheet, which keeps the list at three
            // entries and leaves the failure to the comparison below instead of a null access.
            buttonSheets << (button ? button->styleSheet() : QString());
        }
        ModalAnswerer::clickButtonIn(box, QStringLiteral("Cancel"));
    } });
    QVERIFY(!AdminPassword::prompts().requestPassword(&window, reason));
    QVERIFY(boxSheet.isEmpty());
    QCOMPARE(buttonSheets,
             (QStringList { Styles::flatButton(Styles::FlatColor::Green),
                            Styles::flatButton(Styles::FlatColor::Orange),
                            Styles::flatButton(Styles::FlatColor::Grey) }));
}

// Both inputs run through both buttons, as they should differ in how they echo the text and in
// nothing else checked here.
void tst_PasswordPrompts::styledInput_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("password, OK") << true << QStringLiteral("OK") << true;
    QTest::newRow("password, Cancel") << true << QStringLiteral("Cancel") << false;
    QTest::newRow("text, OK") << false << QStringLiteral("OK") << true;
    QTest::newRow("text, Cancel") << false << QStringLiteral("Cancel") << false;
}

void tst_PasswordPrompts::styledInput()
{
    QFETCH(bool, password);
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    // Neither input is expected to use NoEcho, so this start value cannot be mistaken for a
    // result. The same idea lies behind the false and the 0 that follow.
    QLineEdit::EchoMode echoMode = QLineEdit::NoEcho;
    bool focused = false;
    int minimumWidth = 0;
    QString labelText, sheet, okSheet, cancelSheet;
    ModalAnswerer::answerInTurn({ [&](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        echoMode = edit->echoMode();
        // Asks for the dialog's own focus widget, which does not depend on the window system
        // making the dialog the active window.
        focused = dialog->focusWidget() == edit;
        minimumWidth = dialog->minimumWidth();
        labelText = dialog->findChild<QLabel *>()->text();
        sheet = dialog->styleSheet();
        okSheet = buttonIn(dialog, QStringLiteral("OK"))->styleSheet();
        cancelSheet = buttonIn(dialog, QStringLiteral("Cancel"))->styleSheet();
        // The outer blanks show whether the text comes back untrimmed; a password with blanks at
        // its ends must not be altered on the way.
        edit->setText(QStringLiteral("  two words  "));
        ModalAnswerer::clickButtonIn(dialog, button);
    } });
    // Starts as the opposite of what is expected, so the check passes only if the call really
    // writes it, for OK as well as for Cancel.
    bool ok = !accepted;
    const QString title = QStringLiteral("Some Title");
    // A line break and tags, to check that the label receives the text exactly as given.
    const QString label = QStringLiteral("Line one\n<b>not bold</b>");
    const QString text = password
        ? PasswordManager::getStyledPasswordInput(&window, title, label, &ok)
        : PasswordManager::getStyledTextInput(&window, title, label, &ok);
    QCOMPARE(ok, accepted);
    QCOMPARE(text, QStringLiteral("  two words  ")); // returned unchanged, even on Cancel
    QCOMPARE(echoMode, password ? QLineEdit::Password : QLineEdit::Normal);
    QVERIFY(focused);
    QCOMPARE(minimumWidth, 400);
    QCOMPARE(labelText, label);
    QCOMPARE(sheet, Styles::darkDialog());
    QCOMPARE(okSheet, Styles::confirmButton());
    QCOMPARE(cancelSheet, Styles::neutralButton());
}

void tst_PasswordPrompts::styledInputAcceptsWithEnter()
{
    // Types through key events and presses Return in the field, without touching a button, so the
    // dialog itself has to take Return as OK.
    ModalAnswerer::answerInTurn({ [](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(edit, QStringLiteral("typed"));
        QTest::keyClick(edit, Qt::Key_Return);
    } });
    bool ok = false;
    QCOMPARE(PasswordManager::getStyledPasswordInput(&window, QStringLiteral("T"),
                                                     QStringLiteral("L"), &ok),
             QStringLiteral("typed"));
    QVERIFY(ok);

    // A null ok pointer is allowed.
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Cancel")) });
    PasswordManager::getStyledTextInput(&window, QStringLiteral("T"), QStringLiteral("L"), nullptr);
}

QTEST_MAIN(tst_PasswordPrompts)
#include "tst_PasswordPrompts.moc"
