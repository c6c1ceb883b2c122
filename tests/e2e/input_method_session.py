#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Answers Tallywick through a real Chinese input method, as most pupils type: fcitx5 with
Pinyin, its full-width mode switched by Shift+Space, configured in the test's folder before
it starts. A table of answers: half-width and full-width numbers, decimals and negatives,
right and wrong, and Enter while pinyin is being composed (the input method takes it and
nothing is graded) and with nothing composed (the answer goes in).

    input_method_session.py PROGRAM

Starts its own X server, window manager, D-Bus session, fcitx5 and the program (see
keyboard_session.py), and stops them all, even when a check fails.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import checks  # noqa: E402
from checks import check  # noqa: E402
from x_session import Machine, Window  # noqa: E402
from quiz_words import correct_answer  # noqa: E402

TIMEOUT = 10.0

PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""


def full_width(text):
    """What Pinyin in full-width mode commits for the keys of text: full-width forms, and
    for the point key the ideographic full stop "。", which the program reads as a point."""
    return "".join("。" if c == "." else chr(ord(c) - 0x21 + 0xFF01) if "!" <= c <= "~" else c
                   for c in text)


def as_decimal(correct):
    """The correct answer written with one more decimal place: 10.0, 0.670."""
    return correct + ("0" if "." in correct else ".0")


def negative_wrong(correct):
    """A negative number that is never the answer."""
    return "-" + str(abs(int(float(correct))) + 1)


# name, full-width mode, the keys typed from the question's answer, what the box then holds,
# whether the answer is right ("zero": right exactly when the answer is 0, as "ni" reads 0),
# and whether an Enter goes to the input method first (composing pinyin).
ROWS = [
    ("half-width integer, right", False, lambda c: c, lambda c: c, True, False),
    ("full-width, right", True, lambda c: c, full_width, True, False),
    ("half-width decimal, right", False, as_decimal, as_decimal, True, False),
    ("full-width decimal, right", True, as_decimal, lambda c: full_width(as_decimal(c)), True,
     False),
    ("negative, wrong", False, negative_wrong, negative_wrong, False, False),
    ("full-width negative, wrong", True, negative_wrong,
     lambda c: full_width(negative_wrong(c)), False, False),
    ("Enter while composing pinyin", False, lambda c: "ni", lambda c: "ni", "zero", True),
]


def run(program):
    with Machine() as machine, tempfile.TemporaryDirectory(prefix="tallywick-ime.") as folder:
        import pyatspi  # noqa: F401  (starts the accessibility bus before the program)
        pyatspi.Registry.getDesktop(0)

        config = os.path.join(folder, "config")
        os.makedirs(os.path.join(config, "fcitx5", "conf"))
        with open(os.path.join(config, "fcitx5", "profile"), "w") as profile:
            profile.write(PROFILE)
        with open(os.path.join(config, "fcitx5", "conf", "fullwidth.conf"), "w") as conf:
            conf.write("[Hotkey]\n0=Shift+space\n")
        machine.env.update(HOME=folder, XDG_CONFIG_HOME=config,
                           XDG_DATA_HOME=os.path.join(folder, "data"),
                           QT_IM_MODULE="fcitx", XMODIFIERS="@im=fcitx")
        machine.start(["fcitx5", "--disable=all",
                       "--enable=dbus,dbusfrontend,xcb,keyboard,pinyin,punctuation,fullwidth"],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def remote(*args):
            return subprocess.run(["fcitx5-remote", *args], env=machine.env, capture_output=True,
                                  text=True).stdout.strip()

        def on_bus():
            return "true" in subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.fcitx.Fcitx5"], env=machine.env, capture_output=True,
                text=True).stdout

        checks.wait_for("fcitx5 on the session bus", on_bus, TIMEOUT * 3)
        errors = tempfile.TemporaryFile()
        process = machine.start([program], stdout=subprocess.DEVNULL, stderr=errors)
        process.errors = errors
        w = Window(machine, process)
        right = wrong = 0
        full = False

        for number, (name, want_full, keys, shown, want_right, composing) in enumerate(
                ROWS, start=1):
            w.key("Return")
            question = checks.wait_for("a question", lambda: w.box_text("题目"), TIMEOUT)
            checks.wait_for("the focus in the answer box", lambda: w.focused_name() == "答案",
                            TIMEOUT)
            # Pinyin for the answer box (fcitx5 may still be loading it the first time).
            checks.wait_for("Pinyin", lambda: remote("-s", "pinyin") == "" and
                            remote("-n") == "pinyin", TIMEOUT * 3)
            if full != want_full:
                w.key("shift+space")
                full = want_full
            correct = correct_answer(question)
            w.type(keys(correct))
            if composing:
                w.key("Return")  # the input method's: it commits the letters as typed
            expected = shown(correct)
            try:
                checks.wait_for(f"{expected!r} in the answer box",
                                lambda: w.box_text("答案") == expected, TIMEOUT)
            except checks.CheckFailed:
                raise checks.CheckFailed(f"{name}: the answer box holds {w.box_text('答案')!r}, "
                                         f"not {expected!r}")
            check((w.count_in("答对题数"), w.count_in("答错题数")) == (right, wrong),
                  f"{name}: graded before the answer was sent")
            w.key("Return")
            is_right = correct == "0" if want_right == "zero" else want_right
            right, wrong = right + is_right, wrong + (not is_right)
            checks.wait_for(f"{name}: {question} = {expected!r} graded",
                            lambda: (w.count_in("答对题数"), w.count_in("答错题数"))
                            == (right, wrong), TIMEOUT)
            checks.wait_for("the focus back on 出题", lambda: w.focused_name() == "出题", TIMEOUT)
            print(f"ok {number} - {name}: {question} answered {expected!r}", flush=True)


if __name__ == "__main__":
    sys.exit(checks.main(run, __doc__, (1,)))
