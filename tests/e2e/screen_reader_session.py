#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Tallywick by ear, with the screen reader a blind pupil on a Chinese Debian desktop
has: Orca in the zh_CN.UTF-8 locale, speaking through speech-dispatcher. speech-dispatcher
runs with a configuration of its own, in the test's folder, whose one voice writes every
utterance to a file instead of a sound card, so the checks are on what Orca said; what it
said is also given to espeak-ng's Mandarin voice (cmn-latn-pinyin, the one the README
recommends), whose phonemes show what a pupil would hear. By keyboard alone: right answers
until a division with a decimal result comes, which is answered wrong, then right ones until
the accuracy has a decimal, a number too large to read and Esc, then the log box line by
line.

    screen_reader_session.py PROGRAM [SPEECH.txt]

With SPEECH.txt, also keeps everything Orca said there, to read.

Starts its own X server, window manager, D-Bus session, speech-dispatcher, Orca and the
program (see keyboard_session.py), and stops them all, even when a check fails.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import checks  # noqa: E402
from checks import check  # noqa: E402
from x_session import Machine, Window  # noqa: E402
from quiz_words import (ANSWERS_PER_LOG, LIMIT_MESSAGE, accuracy_text,  # noqa: E402
                        correct_answer, question_from_speech, spoken_question, spoken_result,
                        spoken_score)

TIMEOUT = 15.0  # seconds for Orca to say something after the key that causes it
ORCA_ON = "屏幕阅读器启用"  # "Screen reader on", in Orca's Chinese
# What espeak-ng's Mandarin voice makes of 点 and of 号, which ends the name of every mark a
# Chinese screen reader names (句号, 逗号, 引号, 冒号, 括号, 问号...).
POINT_SYLLABLE = r"t'iE\d+n"
MARK_NAME_SYLLABLE = r"X'Au\d+"
# The languages Orca may ask for, each written out in UTF-8 (any other would be recoded to
# Latin-1, Chinese and all): in the C locale, Orca 43 asks for "en" and Orca 48 for "c".
LANGUAGES = ["zh", "zh-cn", "en", "en-us", "c"]
# A quick pupil's pace: the answer sent this many seconds after the question is said (typed
# while hearing it), and the next question asked this many seconds after the result is said.
# Orca 48 keeps the description it last spoke of a control for up to 2 seconds: at this pace
# 出题 and the answer box come back sooner, and are heard right only because the program puts
# their words in their names too (ui/spoken_words.h).
PUPIL_PAUSE = 0.8
LISTEN_PAUSE = 0.3
MAX_QUESTIONS = 60  # a division comes one question in four: 60 without one is not to be met


def plain(text):
    """Speech as compared: speech-dispatcher turns "，" into ",", Orca ends a sentence with
    "." and the voice writes an utterance per line; none of that is a word."""
    return re.sub(r"[\s,，.。]", "", text)


class Speech:
    """speech-dispatcher with one voice, speech-dispatcher's generic module running echo: what
    Orca asks it to say goes to a file, one utterance after another. Its symbol tables turn
    what Orca passes on into words as for a listener in Chinese."""

    def __init__(self, machine, folder):
        self.file = os.path.join(folder, "spoken.txt")
        config = os.path.join(folder, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        socket = os.path.join(folder, "speechd.sock")
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(f'LogDir "{folder}"\n'
                       'SymbolsPreproc "char"\n'
                       'SymbolsPreprocFile "symbols.dic"\n'
                       'SymbolsPreprocFile "orca.dic"\n'
                       'SymbolsPreprocFile "orca-chars.dic"\n'
                       'AudioOutputMethod "libao"\n'
                       'AddModule "file" "sd_generic" "file.conf"\n'
                       'DefaultModule file\n'
                       'DefaultLanguage "zh"\n')
        with open(os.path.join(config, "modules", "file.conf"), "w") as conf:
            conf.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {self.file}"\n'
                       + "".join(f'AddVoice "{tag}" "FEMALE1" "{tag}"\n'
                                 f'GenericLanguage "{tag}" "{tag}" "utf-8"\n'
                                 for tag in LANGUAGES))
        # No sound device: libao, should anything play, plays into nothing.
        with open(os.path.join(folder, ".libao"), "w") as conf:
            conf.write("default_driver=null\n")
        open(self.file, "w").close()
        machine.env["HOME"] = folder
        # A Chinese pupil's locale, built into the test's folder so the machine's own locale
        # settings stay as they are.
        locales = os.path.join(folder, "locales")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8",
                        os.path.join(locales, "zh_CN.UTF-8")], check=True)
        machine.env["LOCPATH"] = locales
        machine.env.pop("LC_ALL", None)
        machine.env.pop("LANGUAGE", None)
        machine.env["LANG"] = "zh_CN.UTF-8"
        machine.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        machine.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                       "--config-dir", config, "--communication-method", "unix_socket",
                       "--socket-path", socket, "--log-dir", folder],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        checks.wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), TIMEOUT)

    def text(self):
        with open(self.file, encoding="utf-8", errors="replace") as spoken:
            return spoken.read()

    def mark(self):
        """Where the speech so far ends: what comes after it is said after now."""
        return len(self.text())

    def said_since(self, mark):
        return self.text()[mark:]


    def wait_for(self, words, since):
        """Waits until Orca has said words after the mark, and returns all it said since."""
        def heard():
            said = self.said_since(since)
            return said if plain(words) in plain(said) else None
        try:
            return checks.wait_for(f"Orca to say {words!r}", heard, TIMEOUT)
        except checks.CheckFailed:
            raise checks.CheckFailed(f"Orca did not say {words!r}; it said "
                                     f"{self.said_since(since)[-600:]!r}")

    def wait_for_match(self, pattern, since):
        def heard():
            return re.search(pattern, plain(self.said_since(since)))
        try:
            return checks.wait_for(f"Orca to say {pattern!r}", heard, TIMEOUT)
        except checks.CheckFailed:
            raise checks.CheckFailed(f"Orca said nothing like {pattern!r}; it said "
                                     f"{self.said_since(since)!r}")


def heard(text):
    """What espeak-ng's Mandarin voice makes of text: its phonemes."""
    return subprocess.run(["espeak-ng", "-v", "cmn-latn-pinyin", "-q", "-x", text],
                          check=True, capture_output=True, text=True).stdout


def check_heard(what, said, syllable):
    """The voice says syllable in what Orca said, as it said it."""
    check(re.search(syllable, heard(said)),
          f"{what}: Orca said {said!r}, which the voice reads as {heard(said)!r}")

QUESTION_SAID = r"题目([一二三四五六七八九十]+)(加|减|乘|除以)([一二三四五六七八九十]+)"


def run(program, keep=None):
    with Machine() as machine, tempfile.TemporaryDirectory(prefix="tallywick-speech.") as folder:
        import pyatspi  # noqa: F401  (starts the accessibility bus before Orca and the program)
        pyatspi.Registry.getDesktop(0)
        speech = Speech(machine, folder)
        passed = 0

        def step(name):
            nonlocal passed
            passed += 1
            print(f"ok {passed} - {name}", flush=True)

        orca_prefs = os.path.join(folder, "orca")
        os.makedirs(orca_prefs)
        machine.start(["orca", "--user-prefs", orca_prefs], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        speech.wait_for(ORCA_ON, 0)
        start = speech.mark()
        errors = tempfile.TemporaryFile()
        process = machine.start([program], stdout=subprocess.DEVNULL, stderr=errors)
        process.errors = errors
        w = Window(machine, process)
        speech.wait_for("出题", start)
        step("Orca is on and says 出题 as the window opens")

        right = wrong = 0
        log = []  # the answers the log box holds, in words: it empties itself every 16

        def ask():
            """Enter on 出题: Orca says the question in words as the answer box takes the
            focus. Returns the question as the window shows it."""
            time.sleep(LISTEN_PAUSE)
            since = speech.mark()
            w.key("Return")
            match = speech.wait_for_match("答案.*" + QUESTION_SAID, since)
            question = question_from_speech(match)
            check(w.box_text("题目") == question,
                  f"Orca said {spoken_question(question)} for {w.box_text('题目')}")
            return question

        def answer(question, typed):
            """Types an answer and Enter: Orca says how it went and the score. Returns what
            Orca said, and the answer in words."""
            nonlocal right, wrong, log
            correct = correct_answer(question)
            is_right = typed == correct
            right, wrong = right + is_right, wrong + (not is_right)
            line = spoken_result(question, typed, correct, is_right)
            log = [] if (right + wrong) % ANSWERS_PER_LOG == 0 else log + [line]
            since = speech.mark()
            w.type(typed)
            time.sleep(PUPIL_PAUSE)
            w.key("Return")
            return speech.wait_for(f"{line}，{spoken_score(right, wrong)}", since), line

        # Right answers until a division with a decimal result comes, which is answered
        # wrong: its correct result is heard with its point.
        for _ in range(MAX_QUESTIONS):
            question = ask()
            correct = correct_answer(question)
            if "." in correct:
                break
            answer(question, correct)
        check("." in correct, f"no division with a decimal result in {MAX_QUESTIONS} questions")
        since = speech.mark()
        said, line = answer(question, str(int(float(correct)) + 1))
        result = re.search(r"正确结果是\s*([^,，.\n]+)", said)
        check(result, f"Orca said no correct result: {said!r}")
        check_heard("the correct result", result[1], POINT_SYLLABLE)
        step(f"a wrong answer to a division: Orca says {line} and the scores, and the "
             f"voice reads the result {result[1]} with its point: {heard(result[1]).strip()}")

        # Right answers until the accuracy has a decimal, heard with its point.
        while "." not in accuracy_text(right, wrong):
            question = ask()
            said, _ = answer(question, correct_answer(question))
        accuracy = re.search(r"正确率\s*([^,，.\n]+)", said)
        check(accuracy, f"Orca said no accuracy: {said!r}")
        check_heard("the accuracy", accuracy[1], POINT_SYLLABLE)
        step(f"a decimal accuracy: Orca says {accuracy[1]}, which the voice reads "
             f"{heard(accuracy[1]).strip()}")

        # A number too large to read: the message is read out as it appears, although it
        # does not take the focus; Esc closes it, and the corrected answer goes through.
        question = ask()
        since = speech.mark()
        w.type("9" * 40)
        w.key("Return")
        speech.wait_for(LIMIT_MESSAGE, since)
        checks.wait_for("the message on the screen", w.error_message, TIMEOUT)
        w.key("Escape")
        checks.wait_for("Esc to close the message", lambda: w.error_message() is None, TIMEOUT)
        w.key("ctrl+a", "BackSpace")
        answer(question, correct_answer(question))
        step("a number too large to read: Orca says the message, Esc closes it, and the "
             "corrected answer is heard")

        # The log box reads as text: the newest line as it takes the focus, the one before
        # it with Up. It holds two answers at least (none just after the sixteenth).
        while len(log) < 2:
            question = ask()
            answer(question, correct_answer(question))
        since = speech.mark()
        for _ in range(3):  # 出题, then 答案, 退出 and 答题记录
            w.key("Tab")
        speech.wait_for("答题记录", since)
        speech.wait_for(log[-1], since)
        since = speech.mark()
        w.key("Up")
        speech.wait_for(log[-2], since)
        step("the log box reads its lines in words, the newest first, Up the one before")

        # Nothing Orca said of the window in all the round names a mark. Left out: Orca's
        # echo of each key the pupil presses, a line ending in a blank, which names the key
        # (破折号 for the minus key).
        of_window = "\n".join(line for line in speech.text().splitlines()
                              if not line.endswith(" "))
        named = re.findall(MARK_NAME_SYLLABLE, heard(of_window))
        check(not named and "colon" not in of_window,
              f"the voice names marks ({named}) in what Orca said: {of_window!r}")
        step("no mark is named in all that Orca said of the window")
        if keep:
            with open(keep, "w", encoding="utf-8") as kept:
                kept.write(speech.text())


if __name__ == "__main__":
    sys.exit(checks.main(run, __doc__, (1, 2)))
