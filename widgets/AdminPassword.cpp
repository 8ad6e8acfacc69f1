/*
 * Sends each password operation to the guard's store while family protection is on, and to the
 * store on the settings file otherwise. The choice is made anew on every call, so a reference from
 * current() should not be kept across a change of protection.
 */
#include "AdminPassword.h"

#include "BackgroundWork.h"
#include "FamilyProtection.h"
#include "PasswordStore.h"
#include "Settings.h"

namespace {

struct OwnStore
{
    OwnStore()
        : store(Settings::settingsFilePath())
    {
        // A digest at today's cost takes a few hundred milliseconds: too long to freeze the
        // window.
        store.setDigestRunner(&BackgroundWork::runAndWait);
    }

    PasswordStore store;
};

} // namespace

PasswordBackend &AdminPassword::current()
{
    FamilyProtection &protection = FamilyProtection::player();
    if (protection.isOn())
        return protection.passwords();
    return ownStore();
}

PasswordStore &AdminPassword::ownStore()
{
    // Built on first use, with the settings path of that moment, and kept until the program ends.
    static OwnStore own;
    return own.store;
}

PasswordPrompts AdminPassword::prompts()
{
    return PasswordPrompts(current());
}

bool AdminPassword::renewSession()
{
    FamilyProtection &protection = FamilyProtection::player();
    return !protection.isOn() || protection.passwords().renewToken();
}

void AdminPassword::endSession()
{
    FamilyProtection::player().passwords().forgetToken();
}

bool AdminPassword::clear()
{
    // Checked first, so that a refused removal leaves the own store's password as it was.
    if (current().isKeptByGuard())
        return false;
    return ownStore().clearPassword();
}
