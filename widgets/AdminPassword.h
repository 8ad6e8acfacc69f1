#pragma once

#include "PasswordPrompts.h"

class PasswordBackend;
class PasswordStore;

// Where the admin password is kept and checked now: under family protection the guard, so that
// nothing the child's account can write decides; otherwise the store on the settings file.
class AdminPassword final
{
public:
    AdminPassword() = delete;

    static PasswordBackend &current();
    // The store on the user's settings file, whether or not it decides anything now: the
    // password it holds is what moves to the guard when protection comes on.
    static PasswordStore &ownStore();
    // The dialogs in front of the current place; they keep nothing but it.
    static PasswordPrompts prompts();
    // Under family protection the guard's admin token is the gate's session: each use renews it
    // (false once it lapsed), and it is given back when the session ends. Without protection
    // the session is the gate's alone.
    static bool renewSession();
    static void endSession();
    // Removes the password with its question; under protection only the administrator's tool
    // may, and this fails.
    static bool clear();
};
