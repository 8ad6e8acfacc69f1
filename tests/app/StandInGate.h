#pragma once

#include "AdminGate.h"

#include <QStringList>

// Answers every password request at once, without a dialog, and remembers the reasons.
class StandInGate final : public AdminGate
{
public:
    StandInGate(bool allows, QStringList *reasons)
        : allows(allows)
        , reasons(reasons)
    {
    }
    // It stands for a password that is set.
    bool isPasswordSet() const override { return true; }
    bool requestPassword(QWidget *, const QString &reason) override
    {
        reasons->append(reason);
        return allows;
    }
    bool confirmPassword(QWidget *, const QString &title, const QString &, const QString &) override
    {
        reasons->append(title);
        return allows;
    }

private:
    const bool allows;
    QStringList *const reasons;
};
