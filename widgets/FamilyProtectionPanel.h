#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

// The Security tab's word on family protection: off (and what it would add), or on; and
// "Protect this computer…", which hands the admin password to the family guard through the
// administrator's authentication (pkexec).
class FamilyProtectionPanel final : public QGroupBox
{
    Q_OBJECT

public:
    explicit FamilyProtectionPanel(QWidget *parent = nullptr);

    enum class State { NoGuard, Off, On };
    State state() const { return current; }

    // The program that runs the administrator's tool as root.
    static QString elevationCommand();
    // A stand-in for it that runs the tool against a test's own system bus.
    static void setElevationCommandForTesting(const QString &command);

private:
    // What the account's own settings held, read before the guard decides them.
    struct Carried
    {
        int idleMinutes = 0;
        bool hadSecurityQuestion = false;
        bool guardHadPassword = false;
    };

    void updateState();
    void protectComputer();
    // The password the guard is to keep: the user's own one, given again, or a new one.
    bool passwordToMove(QString *password);
    // The idle time into the policy of a guard set up for the first time, and the security
    // question chosen again: its answer was kept only as a digest. False when the guard still
    // has no security question.
    bool carryOver(const QString &password, const Carried &carried);

    QLabel *statusLabel = nullptr;
    QPushButton *protectButton = nullptr;
    State current = State::NoGuard;
};
