#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Tallywick by keyboard as a user would: the real program in a real X window under a
window manager (openbox), driven by X input events (xdotool) and read back from outside the
process through the accessibility bus (AT-SPI), with screenshots where only pixels tell.
What the bus gives a screen reader is checked here quickly; screen_reader_session.py has a
real screen reader say it.

    keyboard_session.py PROGRAM [SCREENSHOT.png]

With SCREENSHOT.png, also saves the window as it looks after twelve answers (the picture in
the README and the AppStream data comes from here).
Starts its own X server, window manager, D-Bus session and the program, and stops all of
them by process id, even when a check fails.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import checks  # noqa: E402
from checks import CheckFailed, check  # noqa: E402
from quiz_words import (ANSWERS_PER_LOG, LOG_CLEARED, correct_answer,  # noqa: E402
                        spoken_accuracy, spoken_number, spoken_question, spoken_result,
                        spoken_score)
from x_session import TIMEOUT, Machine, Window, wait_for  # noqa: E402


# --- the session ---------------------------------------------------------------------------


class Quiz:
    """Keeps the score a user would keep, and checks the window against it."""

    def __init__(self, window):
        self.w = window
        self.right = 0
        self.wrong = 0
        self.lines = []

    def answer(self, want_right):
        w = self.w
        check(w.focused_name() == "出题", f"focus on {w.focused_name()!r}, not 出题")
        w.key("Return")
        wait_for("a question", lambda: w.box_text("题目"))
        check(w.focused_name() == "答案", "Enter on 出题 puts the focus into the answer box")
        check(not w.enabled("提交"), "提交 is off right after a question")
        question = w.box_text("题目")
        prompt = f"题目 {spoken_question(question)}"
        check(w.description("答案") == prompt and w.said_at_focus("答案") == prompt,
              f"the answer box says {w.description('答案')!r} (and after its name "
              f"{w.said_at_focus('答案')!r}) for {question}")
        correct = correct_answer(question)
        typed = correct if want_right else str(int(float(correct)) + 1) + "x"
        w.type(typed)
        wait_for("提交 on after typing", lambda: w.enabled("提交"))
        w.key("Return")
        if want_right:
            self.right += 1
        else:
            self.wrong += 1
        line = spoken_result(question, typed, correct, want_right)
        cleared = (self.right + self.wrong) % ANSWERS_PER_LOG == 0
        before = self.lines
        self.lines = [] if cleared else self.lines + [line]
        wait_for("the answer counted",
                 lambda: w.value_in("答对题数") == spoken_number(str(self.right))
                 and w.value_in("答错题数") == spoken_number(str(self.wrong)))
        self.expect_score()
        said = f"{line}，{spoken_score(self.right, self.wrong)}" + (LOG_CLEARED if cleared else "")
        check(w.description("出题") == said and w.said_at_focus("出题") == said,
              f"出题 says {w.description('出题')!r} (and after its name "
              f"{w.said_at_focus('出题')!r}), not {said!r}")
        # A screen reader hears of the new line, and of the clear, as they happen.
        told = "\n".join(before + [line])
        expected = [("delete", "\n".join(before))] if before else []
        expected += [("insert", told)] + ([("delete", told)] if cleared else [])
        changes = []

        def all_told():
            changes.extend(w.log_changes())
            return len(changes) >= len(expected)
        try:
            wait_for("the log's text-changed events", all_told)
        except CheckFailed:
            raise CheckFailed(f"the log told {changes!r}, not {expected!r}")
        check(changes == expected, f"the log told {changes!r}, not {expected!r}")
        check(w.box_text("题目") == "" and w.box_text("答案") == "", "both boxes emptied")
        check(not w.enabled("提交"), "提交 off after an answer")
        wait_for("the focus back on 出题", lambda: w.focused_name() == "出题")

    def expect_score(self):
        w = self.w
        check(w.value_in("正确率") == spoken_accuracy(self.right, self.wrong),
              f"accuracy {w.value_in('正确率')!r} for {self.right} right, {self.wrong} wrong")
        check(w.log_lines() == self.lines, f"log reads {w.log_lines()!r}, expected {self.lines!r}")


def run(program, screenshot=None):
    with Machine() as machine:
        import pyatspi  # noqa: F401  (starts the accessibility bus before the program)
        pyatspi.Registry.getDesktop(0)
        errors = tempfile.TemporaryFile()  # what the program says, for a failure's message
        process = machine.start([program], stdout=subprocess.DEVNULL, stderr=errors)
        process.errors = errors
        w = Window(machine, process)
        quiz = Quiz(w)
        passed = 0

        def step(name):
            nonlocal passed
            passed += 1
            print(f"ok {passed} - {name}", flush=True)

        # As the window opens: in the middle of the screen, frame and all.
        x, y, width, height = machine.frame(w.x_window)
        check(abs(2 * x + width - 1024) <= 1 and abs(2 * y + height - 768) <= 1,
              f"the window at {x},{y} {width}x{height} is not centred on a 1024x768 screen")
        check(w.value_in("用时") == "零秒", "time starts at 零秒")
        check(w.value_in("答对题数") == "零" and w.value_in("答错题数") == "零", "counts at 零")
        check(w.value_in("正确率") == "百分之零点零零", "accuracy starts at 0.00%")
        check(not w.enabled("提交"), "提交 is off")
        step("the window opens with its initial texts")

        # Tab order while 提交 is off, round to 出题 again.
        order = []
        for _ in range(6):
            w.key("Tab")
            order.append(wait_for("the focus to move", lambda: w.focused_name()))
            time.sleep(0.05)
        check(order == ["答案", "退出", "答题记录", "题目", "清空", "出题"], f"tab order {order}")
        step("Tab visits the controls in order and skips the disabled 提交")

        # A keyboard-only session of 17 answers, right and wrong.
        pattern = [True, True, False, True, False, True, True, True,
                   False, True, True, False, True, True, True, False, True]
        for number, want_right in enumerate(pattern, start=1):
            quiz.answer(want_right)
            if number == 12 and screenshot:
                time.sleep(1.5)  # let the clock show a second or two
                subprocess.run(["import", "-window", w.x_window, screenshot], env=machine.env,
                               check=True)
            if number == 15:
                wait_for("15 lines painted in the log", lambda: w.log_pixels_painted(15))
            if number == 16:
                wait_for("the log painted empty after the 16th answer",
                         lambda: not w.log_pixels_painted(16))
        check(len(w.log_lines()) == 1, "the 17th answer stands alone")
        wait_for("the 17th answer painted", lambda: w.log_pixels_painted(1))
        step("17 answers by keyboard alone: counts, accuracy, log lines and the automatic clear")

        def seconds_shown():
            said = w.value_in("用时")
            seconds = next((n for n in range(100) if said == spoken_number(str(n)) + "秒"), None)
            check(seconds is not None, f"time label {said!r}")
            return seconds

        first = wait_for("the time to move", seconds_shown)
        wait_for("the next second", lambda: seconds_shown() > first, timeout=3)
        step("the time label counts seconds")

        # With text in the answer box, Tab goes to 提交.
        w.key("Return")
        wait_for("a question", lambda: w.box_text("题目"))
        w.type("1")
        wait_for("提交 on", lambda: w.enabled("提交"))
        w.key("Tab")
        wait_for("the focus on 提交", lambda: w.focused_name() == "提交")
        w.key("shift+Tab")
        wait_for("the focus back in the answer box", lambda: w.focused_name() == "答案")
        w.key("BackSpace")
        step("Tab reaches 提交 while it is on")

        # A 40-digit answer: the program says so and keeps the session.
        w.type("9" * 40)
        w.key("Return")
        message = wait_for("a message about the number", w.error_message)
        check(process.poll() is None, "the program still runs")
        check(w.box_text("答案") == "9" * 40, "the typed text stays in the box")
        quiz.expect_score()
        # The message leaves the keyboard with the window: the next key is not lost.
        w.key("8")
        wait_for("the key typed after the message", lambda: w.box_text("答案") == "9" * 40 + "8")
        w.key("BackSpace")
        box = wait_for("the message's X window", w.box_window)
        check("MAXIMIZE" not in machine.xprop(box, "_NET_WM_ALLOWED_ACTIONS"),
              "the message can be maximised")
        bx, by, bw, bh = machine.frame(box)
        for caption in ("用时", "答对题数", "答错题数", "正确率"):
            px, py, pw, ph = w.extents(w.find(caption, "PANEL"))
            check(bx + bw <= px or px + pw <= bx or by + bh <= py or py + ph <= by,
                  f"the message covers {caption}")
        ok = next(node for node in w._walk(message) if w.has_role(node, "PUSH_BUTTON"))
        check(ok.name == "确定", f"the message's button reads {ok.name!r}")
        w.click(ok)
        wait_for("the message to close", lambda: w.error_message() is None)
        w.machine.xdotool("windowactivate", "--sync", w.x_window)
        w.click(w.find("答案", "TEXT"))
        w.key("ctrl+a", "BackSpace")
        question = w.box_text("题目")
        w.type(correct_answer(question))
        w.key("Return")
        quiz.right += 1
        quiz.lines.append(spoken_result(question, correct_answer(question), None, True))
        wait_for("the corrected answer counted",
                 lambda: w.value_in("答对题数") == spoken_number(str(quiz.right)))
        quiz.expect_score()
        step("a 40-digit answer is refused with a message beside the scores, the keyboard "
             "stays with the window, and the session goes on")

        # 清空 by mouse.
        w.click(w.find("清空", "PUSH_BUTTON"))
        wait_for("the log cleared", lambda: w.log_lines() == [])
        check(not w.log_pixels_painted(15), "the log painted empty after 清空")
        check(w.value_in("答对题数") == spoken_number(str(quiz.right)), "清空 keeps the counts")
        step("清空 erases the log and keeps the score")

        # 退出 ends the program at once, with status 0.
        w.click(w.find("退出", "PUSH_BUTTON"))
        try:
            status = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise CheckFailed("退出 did not end the program")
        check(status == 0, f"exit status {status}")
        step("退出 ends the program with status 0")


if __name__ == "__main__":
    sys.exit(checks.main(run, __doc__, (1, 2)))
