#!/usr/bin/python3
"""Walks the running player's accessible tree (the window, then the preferences opened through
their menu item) through AT-SPI, as a screen reader sees it, and
fails on every control that has no name: a control a screen reader can only call "button"."""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# Roles a user acts on; each needs a name that says what it does.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TABLE,
}
APP_WAIT_SECONDS = 30
# Every control looked at, so the report says how much was walked.
CHECKED = []


def find_application(name):
    deadline = time.monotonic() + APP_WAIT_SECONDS
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def frames_ready(app, title):
    """Whether a top-level window of that title is in the tree."""
    return any(child is not None and child.name == title for child in app)


def unnamed_controls(node, path, found):
    try:
        role = node.getRole()
        name = node.name
    except Exception:  # a node that went away while being read
        return
    here = f"{path}/{node.getRoleName()}"
    if role in CONTROLS:
        CHECKED.append(here)
    if role in CONTROLS and not name.strip():
        found.append(f"{here} (description: {node.description!r})")
    for child in node:
        if child is not None:
            unnamed_controls(child, here, found)


def first(node, wanted):
    """The first node below node, depth first, that wanted accepts."""
    try:
        if wanted(node):
            return node
        children = list(node)
    except Exception:  # a node that went away while being read
        return None
    for child in children:
        if child is not None:
            found = first(child, wanted)
            if found is not None:
                return found
    return None


def wait_for(wanted):
    deadline = time.monotonic() + APP_WAIT_SECONDS
    while time.monotonic() < deadline:
        found = wanted()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def named(role, name):
    return lambda node: node.getRole() == role and node.name.replace("&", "") == name


def open_preferences(app):
    """Opens the preferences as a keyboard user would, through the menu item, declining the
    offer to set a password first; the dialog's window, or None."""
    item = first(app, lambda node: node.getRole() == pyatspi.ROLE_MENU_ITEM
                 and node.name.replace("&", "").startswith("Preferences"))
    if item is None:
        return None
    # The item opens modal windows before it returns, so its answer comes only once they close:
    # the press is not waited for.
    Atspi.set_timeout(500, -1)
    try:
        press(item)
    except GLib.GError:
        pass
    Atspi.set_timeout(-1, -1)

    def dialog_or_offer():
        for window in app:
            if window is None:
                continue
            if window.name == "Preferences":
                return window
            no = first(window, named(pyatspi.ROLE_PUSH_BUTTON, "No"))
            if no is not None:
                press(no)
        return None

    return wait_for(dialog_or_offer)


def names_of(node, role, found):
    """The names of every node of that role below node."""
    try:
        if node.getRole() == role and node.name.strip():
            found.append(node.name)
        children = list(node)
    except Exception:  # a node that went away while being read
        return found
    for child in children:
        if child is not None:
            names_of(child, role, found)
    return found


def describe_windows(app):
    """Each top-level window with its texts and its buttons: what stood in the way."""
    for window in app:
        if window is not None:
            print(f"  {window.name!r}: {names_of(window, pyatspi.ROLE_LABEL, [])[:3]}, "
                  f"buttons {names_of(window, pyatspi.ROLE_PUSH_BUTTON, [])}")


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print(f"{sys.argv[1]} did not appear on the accessibility bus")
        return 2
    deadline = time.monotonic() + APP_WAIT_SECONDS
    while not frames_ready(app, sys.argv[2]) and time.monotonic() < deadline:
        time.sleep(0.2)
    windows = [child for child in app if child is not None and child.name == sys.argv[2]]
    if not windows:
        print(f"no window titled {sys.argv[2]!r}")
        return 2
    found = []
    for window in windows:
        unnamed_controls(window, "", found)
    preferences = open_preferences(app)
    if preferences is None:
        print("the preferences did not open through their menu item; the windows open:")
        describe_windows(app)
        return 2
    in_window = len(CHECKED)
    unnamed_controls(preferences, "/Preferences", found)
    print(f"{in_window} controls in the main window, {len(CHECKED) - in_window} in the preferences")
    for line in found:
        print("no accessible name:", line)
    print(f"{len(found)} control(s) without a name")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
