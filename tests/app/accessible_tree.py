#!/usr/bin/python3
"""Walks the running player's accessible tree through AT-SPI, as a screen reader sees it, and
fails on every control that has no name: a control a screen reader can only call "button"."""
import sys
import time

import pyatspi

# Roles a user acts on; each needs a name that says what it does.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TABLE,
}
APP_WAIT_SECONDS = 30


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
    if role in CONTROLS and not name.strip():
        found.append(f"{here} (description: {node.description!r})")
    for child in node:
        if child is not None:
            unnamed_controls(child, here, found)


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
    for line in found:
        print("no accessible name:", line)
    print(f"{len(found)} control(s) without a name")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
