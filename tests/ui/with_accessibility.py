#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a window test with the platform's accessibility on, as on a desktop where a screen
reader runs: on X, in an X server and D-Bus session of its own with a window manager, and
Qt's AT-SPI bridge switched on. Qt's offscreen platform sends no accessibility events.

    with_accessibility.py TEST [ARGUMENTS...]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from x_session import Machine  # noqa: E402


def main(command):
    with Machine() as machine:
        # The accessibility bus, which a desktop starts with the session; Qt's bridge waits
        # for it.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=machine.env, check=True,
                       stdout=subprocess.DEVNULL)
        machine.env["TALLYWICK_TEST_PLATFORM"] = "xcb"
        return subprocess.run(command, env=machine.env).returncode


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
