#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs Tallywick from its Windows installer under Wine as a parent or a school's
administrator would, plays a short round by keyboard alone, ends it with 退出, and
uninstalls it again, checking each step from outside: the installer's own manifest, its
refusal of a Windows older than 10, an upgrade tried while Tallywick runs, and an install
into a Chinese folder with a space that the next install remembers.

    installer_round.py INSTALLER.exe PORTABLE.zip SCREENSHOT_FOLDER

Then the portable copy: unpacked into a folder with a Chinese name, started from there,
played and ended, leaving nothing in the registry or the user's folders. Last, the installer
as a parent meets it, page by page with Enter, the last page starting Tallywick.

Runs inside tests/windows/wine_session.sh (WINEPREFIX and DISPLAY set). Under Wine there is
no accessibility bus to read the window through, so the window is read from screenshots, at
the places the layout gives its controls. Screenshots of each step are kept in the folder.
"""

import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import checks  # noqa: E402
from checks import CheckFailed, check  # noqa: E402

INSTALL_DIR = r"C:\Program Files\Tallywick"
CHOSEN_DIR = r"C:\学习 软件\Tallywick"  # chosen by an administrator: Chinese, with a space
PORTABLE_DIR = r"C:\便携软件"  # where a pupil unpacks the portable copy
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tallywick.lnk"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallywick"
INSTALLED = ["Tallywick.exe", "Uninstall.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
             "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
             r"platforms\qwindows.dll",
             r"imageformats\qico.dll",
             r"translations\qtbase_zh_CN.qm"]

# Places in the window's client area (x, y, width, height), from its layout.
QUESTION_BOX = (18, 402, 133, 29)
LOG_LINES = [(10, 122, 320, 16), (10, 138, 320, 16)]
SCORES = {"答对题数": (362, 202, 87, 31), "答错题数": (362, 266, 87, 31),
          "正确率": (362, 330, 95, 31)}
CLEAR_CAPTION = (380, 399, 57, 19)  # 清空
EXIT_CAPTION = (380, 455, 57, 19)  # 退出
ASK_BUTTON = (76, 464)  # the middle of 出题
SUBMIT_BUTTON = (248, 464)  # the middle of 提交

TIMEOUT = 30.0


def wait_for(what, probe, timeout=TIMEOUT):
    return checks.wait_for(what, probe, timeout, interval=0.2)


def winepath(option, path):
    """winepath's answer, or a failure saying what Wine printed instead. A Unix path (-u)
    comes out as the file system's bytes (UTF-8); a Windows path (-w), and any message of
    Wine's own, in the Windows code page of the session's Chinese locale (936)."""
    done = subprocess.run(["winepath", option, path], capture_output=True)
    encoding = "utf-8" if option == "-u" else "gbk"
    said = done.stdout.decode(encoding, errors="replace").strip()
    looks_right = said.startswith("/") if option == "-u" else re.match(r"[A-Z]:\\", said)
    if done.returncode != 0 or "\n" in said or not looks_right:
        raise CheckFailed(f"winepath {option} {path} gave no path (exit {done.returncode}): "
                          f"{said!r}, {done.stderr.decode(encoding, errors='replace')!r}")
    return said


def unix_path(windows_path):
    return winepath("-u", windows_path)


def registry_has(key):
    return subprocess.run(["wine", "reg", "query", key], capture_output=True).returncode == 0


def registry_value(key, name):
    # reg writes to a pipe in the Windows code page of the session's Chinese locale (936).
    said = subprocess.run(["wine", "reg", "query", key, "/v", name], capture_output=True,
                          encoding="gbk", errors="replace").stdout
    match = re.search(rf"{name}\s+REG_SZ\s+(.*?)\r?$", said, re.MULTILINE)
    return match[1] if match else None


def install(installer, *arguments):
    """Runs the installer silently, as a school would roll it out, and returns its exit
    code. Through cmd, so that /D= reaches it as it must be: last and unquoted."""
    command = " ".join([winepath("-w", installer), "/S", *arguments])
    return subprocess.run(["wine", "cmd", "/c", command], timeout=120).returncode


def windows_version(version):
    subprocess.run(["wine", "winecfg", "/v", version], check=True)


def xdotool(*args):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    check(done.returncode == 0, f"xdotool {' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


def visible_tallywick():
    """The X window of a Tallywick shown on the screen, if there is one."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tallywick$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


class Window:
    def __init__(self, process):
        self.process = process
        self.id = wait_for("the window", self._find)
        info = subprocess.run(["xwininfo", "-id", self.id], check=True, capture_output=True,
                              text=True).stdout
        self.x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info)[1])
        self.y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)[1])
        size = (int(re.search(r"Width:\s+(\d+)", info)[1]),
                int(re.search(r"Height:\s+(\d+)", info)[1]))
        check(size == (468, 521), f"the window is {size[0]}x{size[1]}, not 468x521")

    def _find(self):
        check(self.process is None or self.process.poll() is None,
              f"Tallywick.exe ended at start with {self.process and self.process.returncode}")
        return visible_tallywick()

    def pixels(self, area):
        """The pixels of an area of the window, as rows of (r, g, b)."""
        x, y, width, height = area
        ppm = subprocess.run(["import", "-window", "root", "-crop",
                              f"{width}x{height}+{self.x + x}+{self.y + y}", "-depth", "8",
                              "ppm:-"], check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        w, data = int(header[1]), ppm[header.end():]
        return [[tuple(data[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)]
                for r in range(height)]

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", "-crop", f"468x521+{self.x}+{self.y}",
                        path], check=True)

    # Found anew for each key: Wine 10 may give the window another X window on the way.
    def key(self, *keys):
        self.id = wait_for("the window", self._find)
        xdotool("key", "--window", self.id, *keys)
        time.sleep(0.3)

    def key_that_ends_it(self, key):
        """A key that ends the program: on a fast Wine the window is gone before the key is
        released, which xdotool reports as an error; whether the program ended is what the
        caller checks."""
        self.id = wait_for("the window", self._find)
        subprocess.run(["xdotool", "key", "--window", self.id, key], capture_output=True)

    def type(self, text):
        self.id = wait_for("the window", self._find)
        xdotool("type", "--window", self.id, "--delay", "20", text)
        time.sleep(0.3)


def dark(area_pixels):
    return sum(1 for row in area_pixels for (r, g, b) in row if r + g + b < 240)


def purple(area_pixels):
    return sum(1 for row in area_pixels for (r, g, b) in row if r > 120 and g < 110 and b > 120)


def user_state():
    """What a program can leave behind for the user: the user's registry and the files in
    the user's folders."""
    prefix = os.environ["WINEPREFIX"]
    files = set()
    for top, _, names in os.walk(os.path.join(prefix, "drive_c", "users")):
        files.update(os.path.join(top, name) for name in names)
    # Asked of Wine itself: its registry files are written out only now and then. Right after
    # an uninstaller has ended, the query can come back empty while Wine settles: asked again.
    for _ in range(5):
        said = subprocess.run(["wine", "reg", "query", r"HKCU\Software", "/s"],
                              capture_output=True, encoding="gbk", errors="replace")
        keys = {line.strip() for line in said.stdout.splitlines() if line.startswith("HKEY_")}
        if said.returncode == 0 and r"HKEY_CURRENT_USER\Software\Wine" in keys:
            return files, keys
        time.sleep(2)
    raise CheckFailed(f"Wine's registry could not be read: {said.stderr.strip()!r}")


def play_and_leave(exe, shots, name):
    """Starts the program, answers one question and ends it with 退出: the buttons by mouse,
    the answer by real key presses, as a pupil at a school computer does. (Under Wine 10
    keys sent to a window, and the first Enter pressed in it, may be lost; clicks are not.)"""
    process = subprocess.Popen(["wine", exe], cwd="/", stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        w = Window(process)
        time.sleep(1.0)
        check(dark(w.pixels(CLEAR_CAPTION)) > 20, "the caption 清空 shows no text")
        xdotool("mousemove", "--window", w.id, *map(str, ASK_BUTTON), "click", "1")
        wait_for("a question", lambda: dark(w.pixels(QUESTION_BOX)) > 10)
        xdotool("type", "--delay", "20", "1")
        xdotool("mousemove", "--window", w.id, *map(str, SUBMIT_BUTTON), "click", "1")
        try:
            wait_for("a log line", lambda: purple(w.pixels(LOG_LINES[0])) > 10)
        finally:
            w.screenshot(os.path.join(shots, name))
        x, y, width, height = EXIT_CAPTION
        subprocess.run(["xdotool", "mousemove", "--window", w.id, str(x + width // 2),
                        str(y + height // 2), "click", "1"], capture_output=True)
        status = process.wait(timeout=TIMEOUT)
        check(status == 0, f"退出 ended the program with {status}")
    finally:
        if process.poll() is None:
            process.kill()


def start_clean():
    """Removes what an earlier run that stopped half way left in the prefix: the installer
    remembers its folder, so a leftover install would move the next one."""
    for folder in (INSTALL_DIR, CHOSEN_DIR):
        if os.path.exists(os.path.join(unix_path(folder), "Uninstall.exe")):
            subprocess.run(["wine", folder + r"\Uninstall.exe", "/S"], timeout=120)
            wait_for(f"{folder} to go", lambda: not os.path.exists(unix_path(folder)))
    subprocess.run(["wine", "reg", "delete", UNINSTALL_KEY, "/f"], capture_output=True)
    shutil.rmtree(unix_path(PORTABLE_DIR), ignore_errors=True)


def run(installer, portable, shots):
    os.makedirs(shots, exist_ok=True)
    start_clean()
    steps = 0

    def step(name):
        nonlocal steps
        steps += 1
        print(f"ok {steps} - {name}", flush=True)

    # The installer declares itself DPI aware, so Windows does not stretch it at 150 %.
    manifest = subprocess.run(["wrestool", "-x", "--type=24", "--raw", installer], check=True,
                              capture_output=True).stdout.decode("utf-8", errors="replace")
    check(re.search(r"<dpiAware[^>]*>true</dpiAware>", manifest),
          f"the installer's manifest declares no DPI awareness: {manifest!r}")
    step("the installer's manifest declares it DPI aware")

    # On a Windows older than 10 it says so and installs nothing.
    windows_version("win7")
    try:
        status = install(installer)
    finally:
        windows_version("win10")
    check(status == 3, f"on Windows 7 the installer ended with {status}, not 3")
    check(not os.path.exists(unix_path(INSTALL_DIR)), "on Windows 7 something was installed")
    step("on Windows 7 the installer refuses, with exit code 3, installing nothing")

    # A silent install, as an administrator would roll it out: it starts no Tallywick (the
    # finish page's "run" box is on only where the page is shown).
    check(install(installer) == 0, "the silent install failed")
    time.sleep(2.0)
    check(not visible_tallywick(), "the silent install started Tallywick")
    folder = unix_path(INSTALL_DIR)
    for name in INSTALLED:
        check(os.path.isfile(os.path.join(folder, *name.split("\\"))), f"{name} not installed")
    check(os.path.isfile(unix_path(SHORTCUT)), "no Start Menu shortcut named Tallywick")
    check(registry_has(UNINSTALL_KEY), "no entry in the list of installed programs")
    version = re.search(r"Tallywick-(.+)-setup\.exe$", installer)[1]
    check(registry_value(UNINSTALL_KEY, "DisplayVersion") == version,
          f"installed programs list version {registry_value(UNINSTALL_KEY, 'DisplayVersion')!r}, "
          f"the file's name {version}")
    step("the installer puts the program, Qt, its plugins and translations, a Start Menu "
         "shortcut and an uninstall entry, with the version the file's name has, in place")

    # Started from where it was installed, from a folder of its own.
    process = subprocess.Popen(["wine", INSTALL_DIR + r"\Tallywick.exe"], cwd="/",
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        w = Window(process)
        xdotool("windowfocus", "--sync", w.id)
        time.sleep(1.0)
        w.screenshot(os.path.join(shots, "1-started.png"))
        clear, leave = w.pixels(CLEAR_CAPTION), w.pixels(EXIT_CAPTION)
        check(dark(clear) > 20 and dark(leave) > 20, "the captions 清空 and 退出 show no text")
        check(clear != leave, "清空 and 退出 look the same: Chinese drawn as boxes")
        step("the installed program starts, and Chinese captions show as themselves")

        before = {name: w.pixels(area) for name, area in SCORES.items()}
        for number in range(2):
            w.key("Return")  # 出题, which has the focus
            wait_for("a question", lambda: dark(w.pixels(QUESTION_BOX)) > 10)
            w.type("1")
            w.key("Return")  # graded, the focus back on 出题
            wait_for(f"log line {number + 1}", lambda: purple(w.pixels(LOG_LINES[number])) > 10)
            w.screenshot(os.path.join(shots, f"{number + 2}-answer-{number + 1}.png"))
        after = {name: w.pixels(area) for name, area in SCORES.items()}
        check(before["答对题数"] != after["答对题数"] or before["答错题数"] != after["答错题数"],
              "neither count changed after two answers")
        check(before["正确率"] != after["正确率"], "the accuracy did not change")
        check(dark(w.pixels(QUESTION_BOX)) == 0, "the question box is not emptied after grading")
        step("two rounds by keyboard: 出题, an answer, Enter; the question, the log lines and "
             "the counts appear")

        # An upgrade while Tallywick runs stops before changing anything: a plugin taken
        # away first is not put back, as it would be by an install that went ahead.
        reader = os.path.join(folder, "imageformats", "qico.dll")
        os.rename(reader, reader + ".away")
        try:
            status = install(installer)
            check(status == 2, f"installing over the running program ended with {status}, not 2")
            check(not os.path.exists(reader), "installing over the running program went ahead")
            check(process.poll() is None, "the installer ended the running program")
        finally:
            os.rename(reader + ".away", reader)
        step("a silent install while Tallywick runs stops with exit code 2 and changes nothing")

        w.key("Tab")  # into the answer box
        w.key("Tab")  # past the switched-off 提交 to 退出
        w.key_that_ends_it("Return")
        status = process.wait(timeout=TIMEOUT)
        check(status == 0, f"退出 ended the program with {status}")
        step("退出 by keyboard ends the program with status 0")
    finally:
        if process.poll() is None:
            process.kill()

    # Without its platform plugin the program cannot open its window: it says why, in
    # Chinese, in a message box (a windowed program has no console) and on standard error.
    plugin = os.path.join(folder, "platforms", "qwindows.dll")
    os.rename(plugin, plugin + ".away")
    try:
        errors_path = os.path.join(shots, "no-plugin-stderr.txt")
        with open(errors_path, "wb") as errors:
            process = subprocess.Popen(["wine", INSTALL_DIR + r"\Tallywick.exe"], cwd="/",
                                       stdout=subprocess.DEVNULL, stderr=errors)
        try:
            box = wait_for("the message box", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^Tallywick$"],
                capture_output=True, text=True).stdout.split())
            subprocess.run(["import", "-window", "root",
                            os.path.join(shots, "5-no-platform-plugin.png")], check=True)
            # A click on 确定, in the middle of the bottom of the box: Wine 10 takes no key
            # sent to a window that has not been clicked.
            xdotool("windowfocus", "--sync", box[0])
            geometry = xdotool("getwindowgeometry", "--shell", box[0])
            size = dict(line.split("=") for line in geometry.split())
            xdotool("mousemove", "--window", box[0], str(int(size["WIDTH"]) // 2),
                    str(int(size["HEIGHT"]) - 20), "click", "1")
            status = process.wait(timeout=TIMEOUT)
        finally:
            if process.poll() is None:
                process.kill()
        said = open(errors_path, "rb").read().decode("utf-8")
        check(status == 1, f"without its platform plugin the program ended with {status}")
        check("无法启动" in said and r"platforms\qwindows.dll" in said,
              f"the program did not name the missing plugin: {said!r}")
    finally:
        os.rename(plugin + ".away", plugin)
    step("without its platform plugin the program says so in Chinese, naming the plugin, "
         "and ends with status 1")

    # The uninstaller copies itself away and removes what was installed.
    subprocess.run(["wine", INSTALL_DIR + r"\Uninstall.exe", "/S"], check=True, timeout=120)
    wait_for("the program folder to go", lambda: not os.path.exists(folder))
    check(not os.path.exists(unix_path(SHORTCUT)), "the Start Menu shortcut is left behind")
    check(not registry_has(UNINSTALL_KEY), "the uninstall entry is left behind")
    step("the uninstaller leaves nothing behind")

    # A folder of the administrator's choosing, which the next install remembers.
    check(install(installer, "/D=" + CHOSEN_DIR) == 0, f"the install into {CHOSEN_DIR} failed")
    chosen = unix_path(CHOSEN_DIR)
    check(os.path.isfile(os.path.join(chosen, "Tallywick.exe")), f"nothing in {CHOSEN_DIR}")
    check(install(installer) == 0, "the second install failed")
    check(registry_value(UNINSTALL_KEY, "InstallLocation") == CHOSEN_DIR,
          f"the uninstall entry points at {registry_value(UNINSTALL_KEY, 'InstallLocation')!r}")
    check(not os.path.exists(unix_path(INSTALL_DIR)),
          "the second install went to Program Files instead of the chosen folder")
    subprocess.run(["wine", CHOSEN_DIR + r"\Uninstall.exe", "/S"], check=True, timeout=120)
    wait_for("the chosen folder to go", lambda: not os.path.exists(chosen))
    step(f"an install into {CHOSEN_DIR} is remembered by the next install, and uninstalls")

    # The portable copy, from a folder with a Chinese name, with nothing installed.
    target = unix_path(PORTABLE_DIR)
    with zipfile.ZipFile(portable) as archive:
        archive.extractall(target)
    before = user_state()
    play_and_leave(PORTABLE_DIR + r"\Tallywick\Tallywick.exe", shots, "6-portable.png")
    after = user_state()
    check(after[0] <= before[0], f"the portable copy wrote {sorted(after[0] - before[0])}")
    check(after[1] <= before[1], f"the portable copy wrote {sorted(after[1] - before[1])}")
    step(f"the portable copy runs from {PORTABLE_DIR} and leaves nothing in the registry or "
         "the user's folders")

    # By hand: the button at the bottom right on each page (下一步, 我接受, 安装), and on the
    # last page, where "运行 Tallywick" is ticked, 完成 starts Tallywick through the shell.
    setup = subprocess.Popen(["wine", installer], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        pages = wait_for("the installer's window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Tallywick"],
            capture_output=True, text=True).stdout.split())
        page = pages[0]
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", page).split())
        onward = (str(int(geometry["WIDTH"]) - 135), str(int(geometry["HEIGHT"]) - 24))
        for number, name in enumerate(["welcome", "licence", "folder"], start=1):
            time.sleep(1.5)
            subprocess.run(["import", "-window", page,
                            os.path.join(shots, f"7-page-{number}-{name}.png")], check=True)
            xdotool("mousemove", "--window", page, *onward, "click", "1")
        wait_for("the install", lambda: os.path.isfile(os.path.join(unix_path(INSTALL_DIR),
                                                                    "Uninstall.exe")))
        time.sleep(2.0)
        subprocess.run(["import", "-window", page, os.path.join(shots, "7-page-4-finish.png")],
                       check=True)
        xdotool("mousemove", "--window", page, *onward, "click", "1")
        check(setup.wait(timeout=TIMEOUT) == 0, "the installer did not end with 0")
        w = Window(None)  # started by the shell, not by this test
    finally:
        if setup.poll() is None:
            setup.kill()
    x, y, width, height = EXIT_CAPTION
    subprocess.run(["xdotool", "mousemove", "--window", w.id, str(x + width // 2),
                    str(y + height // 2), "click", "1"], capture_output=True)
    wait_for("Tallywick to end", lambda: not subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Tallywick$"],
        capture_output=True, text=True).stdout.split())
    subprocess.run(["wine", INSTALL_DIR + r"\Uninstall.exe", "/S"], check=True, timeout=120)
    wait_for("the program folder to go", lambda: not os.path.exists(unix_path(INSTALL_DIR)))
    step("installed by hand, page by page; the last page starts Tallywick")


if __name__ == "__main__":
    sys.exit(checks.main(run, __doc__, (3,)))
