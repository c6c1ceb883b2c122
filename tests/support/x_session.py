# SPDX-License-Identifier: GPL-3.0-or-later
"""The machine the tests that drive the real program from outside run it on: an X server of
their own (Xvfb) with a window manager (openbox) and a D-Bus session (Machine), and the
program's window as the accessibility bus (AT-SPI) and X show it (Window), read from outside
the process as a screen reader and a user see it. Everything started is stopped by process
id, even when a check fails."""

import os
import re
import signal
import subprocess

import checks
from checks import CheckFailed, check
from quiz_words import spoken_number

TIMEOUT = 10.0  # seconds to wait for anything the window should show
STARTUP_TIMEOUT = 60.0  # a loaded machine and a sanitizer build start slowly


def wait_for(what, probe, timeout=TIMEOUT):
    return checks.wait_for(what, probe, timeout)


class Machine:
    def __init__(self):
        self.processes = []  # started by us, stopped by process id (and group)
        self.env = dict(os.environ)

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-br", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb did not start")
            display += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + display.decode().strip()
        wait_for("the X server to take connections", self._display_answers)
        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        wait_for("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.xprop())

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env.pop("WAYLAND_DISPLAY", None)
        os.environ.update(self.env)  # pyatspi reaches the bus through these
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        return False

    def _display_answers(self):
        return subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                              capture_output=True).returncode == 0

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def xprop(self, window=None, *properties):
        where = ["-id", str(window)] if window else ["-root"]
        return subprocess.run(["xprop", *where, *properties], env=self.env, capture_output=True,
                              text=True).stdout

    def frame(self, window):
        """The rectangle of a window with its window manager's frame: x, y, width, height."""
        info = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, check=True,
                              capture_output=True, text=True).stdout
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info)[1])
        extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                            self.xprop(window, "_NET_FRAME_EXTENTS"))
        check(extents, f"window {window} has no frame from the window manager")
        left, right, top, bottom = map(int, extents.groups())
        return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
                field("Width") + left + right, field("Height") + top + bottom)

    def screenshot(self, x, y, width, height):
        """The screen's pixels in a rectangle, as rows of (r, g, b)."""
        ppm = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                              "-depth", "8", "ppm:-"], env=self.env, check=True,
                             capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        check(header, "a screenshot in 8-bit PPM")
        w, h, data = int(header[1]), int(header[2]), ppm[header.end():]
        return [[tuple(data[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)]
                for row in range(h)]


# --- the window as a screen reader sees it -------------------------------------------------


class Window:
    def __init__(self, machine, process):
        import pyatspi  # only now: it connects to the bus the machine started
        self.pyatspi = pyatspi
        self.machine = machine
        self.process = process
        self.app = wait_for("the program on the accessibility bus", self._find_app,
                            timeout=STARTUP_TIMEOUT)
        self.frame = wait_for("the main window", lambda: self._child_window("Tallywick"))
        self.x_window = wait_for("the X window", self._x_window)
        self.machine.xdotool("windowactivate", "--sync", self.x_window)
        wait_for("the focus on 出题", lambda: self.focused_name() == "出题")
        # What the log box says of its text changing, as a screen reader hears of it.
        self._log_changes = []
        pyatspi.Registry.registerEventListener(self._heard_change, "object:text-changed")

    def _heard_change(self, event):
        if event.source is not None and event.source.name == "答题记录":
            self._log_changes.append((event.type.minor, event.any_data))

    def log_changes(self):
        """The text-changed events from the log box since the last call: (kind, text)."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        changes, self._log_changes = self._log_changes, []
        return changes

    def _find_app(self):
        if self.process.poll() is not None:
            self.process.errors.seek(0)
            said = self.process.errors.read().decode(errors="replace").strip()
            raise CheckFailed(f"the program ended with {self.process.returncode} at start: {said}")
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Tallywick":
                return app
        return None

    def _child_window(self, name):
        for window in self.app:
            if window is not None and window.name == name:
                return window
        return None

    def _x_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^Tallywick$"],
                               env=self.machine.env,
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def _walk(self, node):
        yield node
        for child in node:
            if child is not None:
                yield from self._walk(child)

    def has_role(self, node, *roles):
        """Whether a node's role is one of pyatspi's constants ROLE_<role>: PANEL, TEXT,
        PUSH_BUTTON... The role names the bus gives differ between releases ("push button"
        on Debian 12, "button" on 13); the constants do not."""
        return node.getRole() in [getattr(self.pyatspi, "ROLE_" + role) for role in roles]

    @staticmethod
    def own_name(node):
        """A control's own name, without the words the program puts after it for a screen
        reader to say as the focus arrives ("出题，七 加 三，…" is 出题)."""
        return node.name.split("，", 1)[0]

    def find(self, name, role=None):
        for node in self._walk(self.frame):
            if self.own_name(node) == name and (role is None or self.has_role(node, role)):
                return node
        raise CheckFailed(f"no {role or 'control'} named {name!r}")

    def said_at_focus(self, name):
        """The words a control's name carries after its own name."""
        full = self.find(name).name
        return full[len(name) + 1:] if full.startswith(name + "，") else ""

    def value_in(self, frame_caption):
        """The value inside a score frame as a screen reader reads it, after the frame's
        title, which the label's name repeats: "答对题数 五" gives "五"."""
        name = self.find(frame_caption, "PANEL")[0].name
        check(name.startswith(frame_caption + " "), f"score named {name!r}")
        return name[len(frame_caption) + 1:]

    def count_in(self, frame_caption):
        """A count in a score frame, from its words: "答对题数 十五" gives 15."""
        said = self.value_in(frame_caption)
        count = next((n for n in range(1000) if spoken_number(str(n)) == said), None)
        check(count is not None, f"{frame_caption} says {said!r}, not a count")
        return count

    def box_text(self, name):
        text = self.find(name, "TEXT").queryText()
        return text.getText(0, text.characterCount)

    def log_lines(self):
        """The log box's lines in words, read as the text it is to a screen reader."""
        text = self.find("答题记录", "TEXT").queryText()
        content = text.getText(0, text.characterCount)
        return content.split("\n") if content else []

    def description(self, name):
        return self.find(name).description

    def enabled(self, name):
        return self.find(name).getState().contains(self.pyatspi.STATE_SENSITIVE)

    def focused_name(self):
        for node in self._walk(self.frame):
            if node.getState().contains(self.pyatspi.STATE_FOCUSED):
                return self.own_name(node)
        return None

    def extents(self, node):
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def click(self, node):
        x, y, width, height = self.extents(node)
        self.machine.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                             "click", "1")

    # Keys go through XTEST to the window that has the X input focus, as from a keyboard.
    def key(self, *keys):
        self.machine.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.machine.xdotool("type", "--delay", "5", "--", text)

    def error_message(self):
        for window in self.app:
            if (window is not None and self.has_role(window, "NOTIFICATION")
                    and window.getState().contains(self.pyatspi.STATE_SHOWING)):
                for node in self._walk(window):
                    if "太大" in (node.name or ""):
                        return window
        return None

    def box_window(self):
        """The X window of the message box: the program's other window called Tallywick."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^Tallywick$"],
                               env=self.machine.env, capture_output=True, text=True).stdout.split()
        others = [window for window in found if window != self.x_window]
        return others[0] if others else None

    def log_pixels_painted(self, rows):
        """Whether purple log text shows in the first rows lines of the log box."""
        x, y, width, height = self.extents(self.find("答题记录"))
        pixels = self.machine.screenshot(x + 2, y + 2, width - 4, min(height - 4, rows * 16))
        return any(r > 120 and g < 110 and b > 120 for row in pixels for (r, g, b) in row)
