#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a round of Tallywick.exe by keyboard under Wine and checks, at each step, what a
Windows screen reader reads through UI Automation: the focused element's name, control type
and description (its full description, where NVDA looks first, and its help text, which
must say the same), the scores' names, and the error message as it appears.

    screen_reader_round.py TALLYWICK.exe UIA_READER.exe QT_VERSION

The window is read from outside the program by uia_reader.exe, a UI Automation client
(uia_reader.cpp), as NVDA or Narrator would read it. Wine's client needs Wine 10 or later
(Debian 13): on an older Wine the test says so and is skipped. Wine 10 implements neither
the Text nor the Value pattern for a client, so the log's lines, which a screen reader
reads through the Text pattern, cannot be read here; what reaches the pupil after each
answer, through 出题's description, is.

With Qt 6.8 or later the error message is also announced as it appears: Qt raises a UI
Automation notification, which NVDA and Narrator read out although the message never takes
the focus. Wine logs the notification it is given (it has no client for it), so the test
reads it from Wine's log.

Runs inside tests/windows/wine_session.sh (WINEPREFIX and DISPLAY set).
"""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import checks  # noqa: E402
from checks import CheckFailed, check  # noqa: E402
from quiz_words import (ANSWERS_PER_LOG, LIMIT_MESSAGE, LOG_CLEARED,  # noqa: E402
                        correct_answer, question_from_speech, spoken_number, spoken_question,
                        spoken_result, spoken_score)

SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this test
TIMEOUT = 30.0
ENTER_LOST_AFTER = 10.0  # seconds without an answer to an Enter: Wine lost it
# Wine's client reads a window's twenty elements in 2 to 7 seconds, one call across the
# processes at a time.
READ_TIMEOUT = 60.0
# A division with a decimal result comes about one question in six: 60 without one are not to
# be met.
MAX_QUESTIONS = 60

# UI Automation's control type identifiers.
BUTTON, EDIT, TEXT, WINDOW = "50000", "50004", "50020", "50032"
QUESTION_SAID = r"([一二三四五六七八九十]+) (加|减|乘|除以) ([一二三四五六七八九十]+)"


class Element:
    def __init__(self, fields):
        self.focused = fields[0] == "focus"
        self.name, self.control_type, self.description, self.help_text = \
            [unescape(field) for field in fields[1:]]

    def __repr__(self):
        return (f"{self.name!r} ({self.control_type}, description {self.description!r}"
                f"{', focused' if self.focused else ''})")


def unescape(field):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n", "r": "\r"}.get(m[1], m[1]), field)


class Reader:
    """What uia_reader.exe reads: each top-level window titled Tallywick, as its elements."""

    def __init__(self, program):
        self.program = program

    def windows(self):
        done = subprocess.run(["wine", self.program], capture_output=True,
                              timeout=READ_TIMEOUT)
        text = done.stdout.decode("utf-8", errors="replace").replace("\r\n", "\n")
        check(done.returncode == 0, f"the UI Automation client failed: {text.strip()}")
        windows = []
        for line in text.splitlines():
            if line == "window":
                windows.append([])
            elif windows:
                windows[-1].append(Element(line.split("\t")))
        return windows

    def main_window(self):
        """The quiz's window: the one with the 出题 button."""
        windows = self.windows()
        found = [w for w in windows if any(e.name == "出题" for e in w)]
        check(len(found) == 1, f"UI Automation shows {len(found)} quiz windows: {windows}")
        return found[0]


def element(window, name):
    found = [e for e in window if e.name == name]
    check(len(found) == 1, f"no one element named {name!r} in {window}")
    return found[0]


def focused(window):
    found = [e for e in window if e.focused and e.control_type != WINDOW]
    check(len(found) == 1, f"{len(found)} elements have the focus: {window}")
    return found[0]


def wine_major():
    said = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout
    match = re.match(r"wine-(\d+)", said)
    check(match, f"wine --version said {said!r}")
    return int(match[1]), said.strip()


def xdotool(*args):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    check(done.returncode == 0, f"xdotool {' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


class Keyboard:
    """Keys pressed on the real keyboard (X's test extension), into the window that has the
    X input focus: the quiz's window, given the focus once it shows."""

    def __init__(self, process):
        def find():
            check(process.poll() is None, f"Tallywick.exe ended with {process.returncode}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tallywick$"],
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        xdotool("windowfocus", "--sync", checks.wait_for("the window", find, TIMEOUT))

    def key(self, *keys):
        xdotool("key", "--delay", "50", *keys)

    def type(self, text):
        xdotool("type", "--delay", "50", "--", text)


def wrong_answer(correct):
    """A wrong answer a pupil might give: one more than the answer, to two places."""
    value = float(correct) + 1
    return f"{value:.2f}".rstrip("0").rstrip(".")


# How Wine's log writes a character of a string: \4f60, \xe9, \n, \", \\.
WINE_ESCAPE = re.compile(r"\\([0-9a-f]{4}|x[0-9a-f]{2}|.)")
WINE_ESCAPED = {"n": "\n", "r": "\r", "t": "\t"}
# UI Automation's NotificationProcessing values.
PROCESSING = {"0": "important, all", "1": "important, most recent", "2": "all",
              "3": "most recent", "4": "current, then most recent"}


def notifications(log_path):
    """The notifications Qt raised, as Wine logged them, each as (how a screen reader is asked
    to treat it, its text):
    fixme:uiautomation:UiaRaiseNotificationEvent (..., 4, 0, L"\\4f60...", L"") : stub"""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    said = re.findall(r'UiaRaiseNotificationEvent \([^,]*, \d+, (\d+), L"((?:[^"\\]|\\.)*)"', text)
    return [(PROCESSING.get(processing, processing),
             WINE_ESCAPE.sub(lambda m: chr(int(m[1].lstrip("x"), 16)) if len(m[1]) > 1
                             else WINE_ESCAPED.get(m[1], m[1]), message))
            for processing, message in said]


def run(program, reader_program, qt_version):
    major, version = wine_major()
    if major < 10:
        print(f"SKIP: reading the window through UI Automation needs Wine 10 or later "
              f"(Debian 13); this is {version}, whose client cannot reach Qt's provider.")
        return SKIPPED
    check(reader_program != "-", "uia_reader.exe was not built: MinGW-w64's headers lack "
          "UI Automation's client functions (MinGW-w64 12, Debian 13, has them)")
    announces = tuple(map(int, qt_version.split(".")[:2])) >= (6, 8)
    reader = Reader(reader_program)

    with tempfile.NamedTemporaryFile(prefix="tallywick-wine.", suffix=".log") as log:
        env = dict(os.environ, WINEDEBUG="-all,fixme+uiautomation")
        process = subprocess.Popen(["wine", program], stdout=subprocess.DEVNULL, stderr=log,
                                   env=env)
        try:
            play(process, reader, log.name, announces)
        finally:
            if process.poll() is None:
                process.kill()
    return 0


def play(process, reader, log_path, announces):
    keyboard = Keyboard(process)

    def read_until(what, probe, timeout=TIMEOUT):
        """The window once probe(window) holds, read again and again until then."""
        last = []

        def attempt():
            last[:] = reader.main_window()
            return last if probe(last) else None
        try:
            return checks.wait_for(what, attempt, timeout, interval=0)
        except CheckFailed:
            raise CheckFailed(f"timed out waiting for {what}; UI Automation read {last}")

    def enter(what, probe):
        """Enter in the answer box, and the window once probe(window) holds. Under Wine 10 an
        Enter pressed in a window may never reach it (seen with the first one): while the
        answer box still has the focus and says its question, Enter is pressed again."""
        keyboard.key("Return")
        try:
            return read_until(what, probe, ENTER_LOST_AFTER)
        except CheckFailed:
            box = focused(reader.main_window())
            if box.name != "答案" or not box.description.startswith("题目 "):
                raise
        print(f"Enter was lost on the way to the window; pressed again ({box})")
        keyboard.key("Return")
        return read_until(what, probe)

    def step(name, window):
        """Prints what was read; the description is in the help text too, for the clients
        that look there."""
        print(f"{name}:")
        for e in window:
            print(f"    {e}")
            check(e.help_text == e.description,
                  f"{name}: the help text of {e} says {e.help_text!r}")

    start = read_until("出题 to have the focus", lambda w: focused(w).name == "出题")
    step("at the start", start)
    check(focused(start).control_type == BUTTON, f"出题 is not a button: {focused(start)}")
    for name in ("答对题数", "答错题数"):
        check(element(start, f"{name} 零").control_type == TEXT,
              f"the score {name} is not read as text: {start}")
    check(element(start, "答题记录").control_type == EDIT, f"the log is not a text box: {start}")

    right = wrong = 0
    question = None
    for _ in range(MAX_QUESTIONS):
        keyboard.key("space")  # 出题
        asked = read_until("the question at the answer box",
                           lambda w: focused(w).name == "答案"
                           and focused(w).description.startswith("题目 "))
        answer_box = focused(asked)
        check(answer_box.control_type == EDIT, f"the answer box is not a text box: {answer_box}")
        match = re.fullmatch(QUESTION_SAID, answer_box.description.removeprefix("题目 "))
        check(match, f"the answer box says no question: {answer_box}")
        question = question_from_speech(match)
        check(element(asked, "题目").description == spoken_question(question),
              f"题目 does not say {spoken_question(question)}: {asked}")
        correct = correct_answer(question)
        is_right = not ("/" in question and "." in correct)
        typed = correct if is_right else wrong_answer(correct)
        step(f"asked {question}", asked)

        keyboard.type(typed)
        right, wrong = right + is_right, wrong + (not is_right)
        said = (f"{spoken_result(question, typed, correct, is_right)}，"
                f"{spoken_score(right, wrong)}"
                + (LOG_CLEARED if (right + wrong) % ANSWERS_PER_LOG == 0 else ""))
        answered = enter(f"the verdict at 出题 for {typed}",
                         lambda w: focused(w).name == "出题" and focused(w).description)
        step(f"answered {typed}", answered)
        check(focused(answered).description == said,
              f"出题 says {focused(answered).description!r}, not {said!r}")
        for name, count in (("答对题数", right), ("答错题数", wrong)):
            check(element(answered, f"{name} {spoken_number(str(count))}").control_type == TEXT,
                  f"the score {name} is not read as text: {answered}")
        if not is_right:
            break
    check(wrong, f"no division with a decimal result in {MAX_QUESTIONS} questions")
    check(re.search("点", focused(answered).description),
          f"the correct result has no 点: {focused(answered)}")

    # The error message: the answer box keeps the focus and carries the message as its
    # description; the box on screen is a window of its own.
    keyboard.key("space")
    asked = read_until("the next question", lambda w: focused(w).name == "答案"
                       and focused(w).description.startswith("题目 "))
    question_said = focused(asked).description
    keyboard.type("9" * 40)
    refused = enter("the error message at the answer box",
                    lambda w: focused(w).description == LIMIT_MESSAGE)
    step("after 40 digits", refused)
    check(focused(refused).name == "答案", f"the answer box lost the focus: {focused(refused)}")
    boxes = [w for w in reader.windows() if not any(e.name == "出题" for e in w)]
    check(len(boxes) == 1 and any(e.name == LIMIT_MESSAGE for e in boxes[0]),
          f"the message box does not read {LIMIT_MESSAGE!r}: {boxes}")
    step("the message box", boxes[0])
    if announces:
        heard = checks.wait_for("the announcement", lambda: notifications(log_path), TIMEOUT)
        print(f"announced: {heard}")
        # Important: a screen reader breaks off what it is saying to say it.
        check(heard == [("important, all", LIMIT_MESSAGE)],
              f"announced {heard}, not the message once, as important")

    keyboard.key("Escape")
    closed = read_until("the message to close", lambda w: focused(w).description == question_said)
    step("after Esc", closed)
    check(not [w for w in reader.windows() if not any(e.name == "出题" for e in w)],
          "the message box is still there after Esc")


if __name__ == "__main__":
    usage = "usage: screen_reader_round.py TALLYWICK.exe UIA_READER.exe QT_VERSION"
    if len(sys.argv) != 4:
        print(usage, file=sys.stderr)
        sys.exit(2)
    try:
        sys.exit(run(*sys.argv[1:]))
    except CheckFailed as failure:
        sys.stdout.flush()
        print(f"not ok - {failure}", file=sys.stderr)
        sys.exit(1)
