# SPDX-License-Identifier: GPL-3.0-or-later
"""The quiz's rules as a user works them out, and the words a screen reader is given for
them: numbers as a Chinese teacher reads them, symbols as words. Shared by the tests that
drive the real program from outside, on Linux and on Windows."""

import re

from checks import check


def correct_answer(question):
    """The answer to a question such as 7+3 or 10/3, as text a user would type."""
    match = re.fullmatch(r"(\d+)([-+*/])(\d+)", question)
    check(match, f"not a question: {question!r}")
    a, op, b = int(match[1]), match[2], int(match[3])
    if op == "+":
        return str(a + b)
    if op == "-":
        return str(a - b)
    if op == "*":
        return str(a * b)
    hundredths = (200 * a + b) // (2 * b)  # to two decimals, a half rounded up as at school
    return f"{hundredths / 100:.2f}".rstrip("0").rstrip(".")


# The log holds this many answers; the next answer finds it cleared, and 出题 says so after
# the score.
ANSWERS_PER_LOG = 16
LOG_CLEARED = "，记录已清空"


def accuracy_text(right, wrong):
    total = right + wrong
    tenths = (2000 * right + total) // (2 * total)  # a half rounded up
    text = str(tenths // 10)
    if tenths % 10:
        text += f".{tenths % 10}"
    return text + "%"


# --- what a screen reader is given: symbols and numbers as words --------------------------

# The message for an answer too long to judge, as it is read out: without the full stops and
# quotation marks on screen.
LIMIT_MESSAGE = "你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交"
OPERATOR_WORDS = {"+": "加", "-": "减", "*": "乘", "/": "除以"}
DIGIT_WORDS = "零一二三四五六七八九"


def whole_in_words(number):
    """0 to 9999 as a teacher says them: 十二, 一百零五, 一千零五十."""
    if number == 0:
        return DIGIT_WORDS[0]
    words, zero = "", False
    for place, unit in ((1000, "千"), (100, "百"), (10, "十"), (1, "")):
        digit = number // place % 10
        if digit == 0:
            zero = zero or bool(words)
            continue
        words += (DIGIT_WORDS[0] if zero else "") + DIGIT_WORDS[digit] + unit
        zero = False
    return words[1:] if words.startswith("一十") else words


def spoken_number(text):
    """A number as the program writes it, in words: -6 负六, 0.44 零点四四. Anything else,
    sign by sign: -1x 负一x."""
    match = re.fullmatch(r"(-?)(\d{1,4})(?:\.(\d+))?", text)
    if not match:
        signs = {"-": "负", ".": "点", **{str(digit): DIGIT_WORDS[digit] for digit in range(10)}}
        return "".join(signs.get(c, c) for c in text)
    words = ("负" if match[1] else "") + whole_in_words(int(match[2]))
    if match[3]:
        words += "点" + "".join(DIGIT_WORDS[int(digit)] for digit in match[3])
    return words


def spoken_question(question):
    """7*3 as 七 乘 三."""
    match = re.fullmatch(r"(\d+)([-+*/])(\d+)", question)
    check(match, f"not a question: {question!r}")
    return f"{spoken_number(match[1])} {OPERATOR_WORDS[match[2]]} {spoken_number(match[3])}"


def spoken_accuracy(right, wrong):
    return "百分之" + spoken_number(accuracy_text(right, wrong).rstrip("%"))


def spoken_result(question, typed, correct, right):
    """One answer as the log box and 出题 say it."""
    said = f"{spoken_question(question)}，你的答案 {spoken_number(typed)}，"
    return said + ("对" if right else f"错，正确结果是 {spoken_number(correct)}")


def spoken_score(right, wrong):
    return (f"答对 {spoken_number(str(right))} 题，答错 {spoken_number(str(wrong))} 题，"
            f"正确率 {spoken_accuracy(right, wrong)}")


def question_from_speech(match):
    """The question as the window shows it, from 题目 七 乘 三 as Orca said it."""
    operators = {"加": "+", "减": "-", "乘": "*", "除以": "/"}
    numbers = {spoken_number(str(n)): str(n) for n in range(1, 11)}
    return f"{numbers[match[1]]}{operators[match[2]]}{numbers[match[3]]}"
