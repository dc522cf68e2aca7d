#!/usr/bin/python3
"""The real chemie under Xvfb with openbox at 1366x768, driven by xdotool as a pupil at the keyboard would.

Usage: desktop.py PROGRAM RUNTIME_DIR [SCREENSHOT_DIR]
Checks what only a window manager shows: the exit question after Alt+F4 and the close box, the count dialog
above the stay-on-top quiz with the focus, Escape and Alt+F4 refused by the exercise and evaluation windows,
the main window with its frame inside the screen, and one examination from the main window to the recap done
with keys only. Every wait is a poll with a bounded timeout; Xvfb, openbox and the program are always ended.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1366, 768
TIMEOUT = 30.0

# Window titles as xdotool's regular expressions, which see UTF-8 bytes: the Czech letters are left to [^ ]+.
MAIN = "^Prvkovna$"
TOPICS = "^Zna[^ ]+ chemick"
COUNT = "^Volba po[^ ]+ ot[^ ]+zek$"
QUIZ = "^Zna[^ ]+ prvk"
EVALUATION = "^Hodnocen"
RECAP = "^Rekapitulace"


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


class Desktop:
    def __init__(self, screenshots):
        self.env = dict(os.environ)
        self.screenshots = screenshots
        self.processes = []

    def start(self):
        # -displayfd: the server picks a display number that nothing else uses and tells it here.
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                    "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        # openbox has been seen to end at once, silently, while other tests started; a second start works.
        for attempt in range(3):
            openbox = self.spawn(["openbox", "--sm-disable"], stderr=subprocess.PIPE)

            def running():
                return openbox.poll() is not None or \
                    "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
            wait_for("openbox", running)
            if openbox.poll() is None:
                return
        raise Failure("openbox ended: " + openbox.stderr.read().decode(errors="replace"))

    def spawn(self, command, stderr=subprocess.DEVNULL, **kwargs):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=stderr, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def run(self, *command):
        try:
            result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return ""
        return result.stdout if result.returncode == 0 else ""

    def windows(self, title_pattern):
        return [int(w) for w in self.run("xdotool", "search", "--onlyvisible", "--name", title_pattern).split()]

    def window(self, title_pattern, besides=()):
        def found():
            candidates = [w for w in self.windows(title_pattern) if w not in besides]
            return candidates[0] if candidates else None
        return wait_for("a window named " + title_pattern, found)

    def gone(self, window):
        wait_for(f"window {window} to go", lambda: window not in self.stacking())

    def active(self):
        text = self.run("xdotool", "getactivewindow").strip()
        return int(text) if text else None

    def stacking(self):
        # _NET_CLIENT_LIST_STACKING lists the managed windows from the bottom to the top.
        text = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in text.split("#")[-1].replace(",", " ").split()] if "#" in text else []

    def visible(self, window):
        return "IsViewable" in self.run("xwininfo", "-id", str(window))

    def frame(self, window):
        """The outer rectangle (x, y, width, height) of a window with its window manager frame."""
        info = self.run("xwininfo", "-id", str(window))
        field = {line.split(":")[0].strip(): line.split(":")[-1].strip() for line in info.splitlines() if ":" in line}
        x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
        width, height = int(field["Width"]), int(field["Height"])
        extents = self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS").split("=")[-1]
        left, right, top, bottom = (int(v) for v in extents.split(","))
        return x - left, y - top, width + left + right, height + top + bottom, top

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def keys_to(self, window, *keys):
        wait_for(f"window {window} to have the focus", lambda: self.active() == window)
        self.key(*keys)

    def shot(self, name):
        if self.screenshots:
            self.run("import", "-window", "root", os.path.join(self.screenshots, name + ".png"))


def check(condition, message):
    if not condition:
        raise Failure(message)


def above(desktop, upper, lower):
    order = desktop.stacking()
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def scenario(desktop, program, workdir):
    chemie = desktop.spawn([program], cwd=workdir)
    main = desktop.window(MAIN)
    wait_for("the main window to be active", lambda: desktop.active() == main)

    # The desktop entry's StartupWMClass is the main window's class, so that a dock puts the window with it.
    window_class = desktop.run("xprop", "-id", str(main), "WM_CLASS").split(",")[-1].strip().strip('"')
    with open(os.path.join(workdir, "prvkovna.desktop"), encoding="utf-8") as entry:
        check(f"StartupWMClass={window_class}\n" in entry.read(),
              f"the desktop entry's StartupWMClass is not the window class {window_class}")

    # Maximised within the screen, frame included, and the frame's title bar on the screen.
    wait_for("the maximised main window", lambda: desktop.frame(main)[3] > HEIGHT - 80)
    x, y, width, height, title_bar = desktop.frame(main)
    check(x >= 0 and y >= 0 and x + width <= WIDTH and y + height <= HEIGHT,
          f"main window with its frame {width}x{height}+{x}+{y} leaves the {WIDTH}x{HEIGHT} screen")
    check(title_bar > 0 and width >= WIDTH - 10, "the main window is not maximised with its frame")

    # Alt+F4 asks; Escape answers "Ne" and the program goes on.
    desktop.keys_to(main, "alt+F4")
    question = desktop.window(MAIN, besides=(main,))
    wait_for("the exit question to have the focus", lambda: desktop.active() == question)
    desktop.shot("exit-question-alt-f4")
    desktop.key("Escape")
    desktop.gone(question)
    check(chemie.poll() is None and desktop.visible(main), "'Ne' to the exit question ended the program")

    # A keyboard-only examination: "Značky prvků" has the focus; Alt+Z starts with the topics offered.
    desktop.keys_to(main, "space")
    topics = desktop.window(TOPICS, besides=(main,))
    desktop.keys_to(topics, "alt+z")
    count = desktop.window(COUNT)
    quiz = desktop.window(QUIZ)
    wait_for("the count dialog above the quiz", lambda: above(desktop, count, quiz))
    wait_for("the count dialog to have the focus", lambda: desktop.active() == count)
    desktop.shot("count-dialog-above-quiz")
    desktop.key("1", "Return")
    desktop.gone(count)

    evaluation = desktop.window(EVALUATION)
    wait_for("the quiz to have the focus", lambda: desktop.active() == quiz)
    for window in (quiz, evaluation):
        desktop.run("xdotool", "windowactivate", "--sync", str(window))
        desktop.keys_to(window, "Escape", "alt+F4")
    # The quiz takes the focus and an answer only if it is still up; the keys before were handled first.
    desktop.run("xdotool", "windowactivate", "--sync", str(quiz))
    desktop.keys_to(quiz, "Down", "Return")
    check(desktop.visible(quiz) and desktop.visible(evaluation), "Escape or Alt+F4 hid an examination window")
    desktop.shot("quiz-answered")
    desktop.keys_to(quiz, "F10")
    recap = desktop.window(RECAP)
    wait_for("the recap above the main window", lambda: above(desktop, recap, main))
    desktop.shot("recap")
    check(not desktop.windows(QUIZ), "the quiz is left after the end key")
    desktop.keys_to(recap, "alt+z")
    desktop.gone(recap)
    desktop.gone(evaluation)

    # Back in the menu the focus is on a button: Space starts the same exercise again.
    desktop.keys_to(main, "space")
    topics = desktop.window(TOPICS, besides=(main,))
    desktop.keys_to(topics, "alt+m")
    desktop.gone(topics)

    # The close box asks too; Enter takes the default "Ano" and the program ends.
    x, y, width, height, title_bar = desktop.frame(main)
    desktop.run("xdotool", "mousemove", "--sync", str(x + width - 12), str(y + title_bar // 2), "click", "1")
    question = desktop.window(MAIN, besides=(main,))
    desktop.keys_to(question, "Return")
    wait_for("the program to end", lambda: chemie.poll() is not None or None)
    check(chemie.returncode == 0, f"the program ended with code {chemie.returncode}")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program, runtime = os.path.abspath(sys.argv[1]), sys.argv[2]
    screenshots = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    desktop = Desktop(screenshots)
    with tempfile.TemporaryDirectory() as workdir:
        # A copy of the runtime folder: the examination may write its settings.
        shutil.copytree(runtime, workdir, dirs_exist_ok=True)
        desktop.env.update({"QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": workdir, "HOME": workdir,
                            "XDG_CONFIG_HOME": os.path.join(workdir, ".config")})
        try:
            desktop.start()
            scenario(desktop, program, workdir)
        except (Failure, OSError) as failure:
            desktop.shot("failure")
            print("FAIL:", failure)
            return 1
        finally:
            desktop.stop()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
