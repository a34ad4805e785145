#!/usr/bin/python3
"""Tours the module as a screen reader does, through the desktop accessibility bus (AT-SPI).

Two ways to run it (tools/a11y/README.md):

  drive.py --launch [--page PAGE] [STEP ...]
      starts its own Xvfb, session bus, accessibility bus, the sandbox (127.0.0.1, free port) and
      the demo host on it, runs the steps, then stops everything it started.

  drive.py [STEP ...]
      runs the steps against whatever already runs on $DISPLAY's session bus.

Steps (each one argument; with none, "tree"):
  tree            every visible object of the module's window (marked offscreen below the fold): role, name, states, actions,
                  text and value
  tree-all        the same, hidden objects included
  check           the findings a screen-reader user meets: controls without a name, texts whose
                  name differs from their text, empty texts, named panels...
  press NAME      the first visible object named NAME that has an action: invokes "Press" (or its
                  only action); then reports whether the tree changed
  press#N NAME    the N-th such object (1-based)
  do ACTION NAME  the same with another action: do Increase Pain level, do Toggle Time
  wait SECONDS    lets the module work
  page PAGE [KEY=JSON ...]
                  sends the demo host a new configuration with this startingPage and entries
                  (page relief reliefId=1; --launch only)
  log             the demo host's last lines of output (--launch only)
  shot FILE       a PNG of the screen (--launch only; needs ImageMagick's import)

Nothing here reaches beyond this machine: the X server listens on no TCP port, the buses are
Unix sockets, and the sandbox the module talks to listens on 127.0.0.1.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    warnings.filterwarnings("ignore", category=DeprecationWarning)
except (ImportError, ValueError):
    sys.exit(
        "drive.py needs python3-gi and gir1.2-atspi-2.0 (and at-spi2-core, dbus-daemon for --launch):\n"
        "  scripts/deps.sh --a11y\n"
        "Run it with Debian's /usr/bin/python3, which sees those packages."
    )

APP_NAME = "zuno-demo-host"
CONTROL_ROLES = {
    "push button",
    "toggle button",
    "check box",
    "radio button",
    "menu item",
    "link",
    "slider",
    "spin button",
    "combo box",
    "page tab",
    "list item",
    "switch",
}
TEXT_ROLES = {"static", "label", "text"}
KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "space": 0x20, "Escape": 0xFF1B, "Up": 0xFF52, "Down": 0xFF54,
           "Left": 0xFF51, "Right": 0xFF53}


# ---------------------------------------------------------------------------------------------
# Reading the tree


def states_of(obj):
    s = obj.get_state_set()
    return sorted(Atspi.StateType(v).value_nick for v in s.get_states())


def actions_of(obj):
    act = obj.get_action_iface()
    if act is None:
        return []
    return [act.get_action_name(i) for i in range(act.get_n_actions())]


def text_of(obj):
    t = obj.get_text_iface()
    if t is None:
        return None
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def value_of(obj):
    v = obj.get_value_iface()
    if v is None:
        return None
    return (Atspi.Value.get_current_value(obj), Atspi.Value.get_minimum_value(obj), Atspi.Value.get_maximum_value(obj))


def extents_of(obj):
    c = obj.get_component_iface()
    if c is None:
        return None
    e = Atspi.Component.get_extents(obj, Atspi.CoordType.WINDOW)
    return (e.x, e.y, e.width, e.height)


class Node:
    """A snapshot of one accessible object, so a walk can be compared with a later one."""

    __slots__ = ("obj", "depth", "role", "name", "description", "states", "actions", "text", "value", "extents")

    def __init__(self, obj, depth):
        self.obj = obj
        self.depth = depth
        self.role = obj.get_role_name()
        self.name = obj.get_name() or ""
        self.description = obj.get_description() or ""
        self.states = states_of(obj)
        self.actions = actions_of(obj)
        self.text = text_of(obj)
        self.value = value_of(obj)
        self.extents = extents_of(obj)

    @property
    def visible(self):
        # "showing" is only what lies inside the window now; a phone's screen reader also reaches
        # what a list scrolls to, so the tour keeps every visible object and marks the rest.
        return "visible" in self.states

    def key(self):
        return (self.depth, self.role, self.name, tuple(self.states), self.text, self.value)

    def line(self):
        parts = ["  " * self.depth + f"[{self.role}]", json.dumps(self.name, ensure_ascii=False)]
        shown = [s for s in self.states if s not in ("enabled", "sensitive", "visible", "showing", "focusable")]
        if "showing" not in self.states and self.depth > 1:
            shown.append("offscreen")
        if "enabled" not in self.states:
            shown.append("DISABLED")
        if shown:
            parts.append("{" + ",".join(shown) + "}")
        if self.actions:
            parts.append("actions=" + ",".join(self.actions))
        if self.text is not None and self.text != self.name:
            parts.append("text=" + json.dumps(self.text, ensure_ascii=False))
        if self.value is not None:
            parts.append("value=%g [%g..%g]" % self.value)
        if self.description:
            parts.append("desc=" + json.dumps(self.description, ensure_ascii=False))
        if self.extents is not None:
            parts.append("@%d,%d %dx%d" % self.extents)
        return " ".join(parts)


def find_app(timeout=15.0, required=True):
    deadline = time.monotonic() + timeout
    while True:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == APP_NAME:
                return app
        if time.monotonic() > deadline:
            if not required:
                return None
            names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
            sys.exit(f"no {APP_NAME} on the accessibility bus (applications: {names})")
        time.sleep(0.3)


def walk(include_hidden=False):
    app = find_app()
    app.clear_cache()
    nodes = []

    def visit(obj, depth):
        node = Node(obj, depth)
        if not include_hidden and depth > 1 and not node.visible:
            return
        nodes.append(node)
        for i in range(obj.get_child_count()):
            child = obj.get_child_at_index(i)
            if child is not None:
                visit(child, depth + 1)

    visit(app, 0)
    return nodes


# ---------------------------------------------------------------------------------------------
# Findings


def findings(nodes):
    out = []
    for n in nodes:
        where = f"[{n.role}] {json.dumps(n.name, ensure_ascii=False)}"
        if n.role in CONTROL_ROLES or n.actions:
            if not n.name.strip():
                out.append(f"control without an accessible name: {n.line().strip()}")
            if n.role in CONTROL_ROLES and not n.actions and "enabled" in n.states:
                out.append(f"control without an action: {where}")
        if n.role in TEXT_ROLES and n.text is not None and n.text.strip() and n.name != n.text:
            out.append(f"text whose name is not its text: {where} text={json.dumps(n.text, ensure_ascii=False)}")
        if n.role in TEXT_ROLES and not n.name.strip() and not (n.text or "").strip():
            out.append(f"empty text object: {n.line().strip()}")
        # Each route is a pane or a dialog just under the window, named by its title, which a
        # reader says as the focus moves into it.
        route = n.depth == 2 and n.role in ("panel", "dialog")
        if route and not n.name.strip():
            out.append(f"a route without a title: {n.line().strip()}")
        if n.role in ("filler", "unknown", "panel") and n.name.strip() and not n.actions and not route:
            out.append(f"named object exposed as {n.role}, not as text or a control: {where}")
    return out


# ---------------------------------------------------------------------------------------------
# Pressing


def press(name, nth=1, action="Press"):
    nodes = walk()
    matches = [n for n in nodes if n.name == name and n.actions and (action == "Press" or action in n.actions)]
    if len(matches) < nth:
        near = sorted({n.name for n in nodes if n.actions and n.name})
        print(f"press {name!r}: no visible object of that name with an action (named ones: {near})")
        return False
    target = matches[nth - 1]
    act = target.obj.get_action_iface()
    names = actions_of(target.obj)
    index = names.index(action) if action in names else (0 if len(names) == 1 and action == "Press" else None)
    if index is None:
        print(f"press {name!r}: no {action} action among {names}")
        return False
    before = [n.key() for n in nodes]
    ok = act.do_action(index)
    time.sleep(1.5)
    if find_app(timeout=3, required=False) is None:
        print(f"press {name!r} ({target.role}, action {names[index]!r}): do_action={ok}, and {APP_NAME} left the bus")
        return True
    after = [n.key() for n in walk()]
    changed = before != after
    print(f"press {name!r} ({target.role}, action {names[index]!r}): do_action={ok}, tree changed={changed}")
    if not changed:
        print(f"FINDING: pressing {name!r} changed nothing a screen reader can see")
    return changed


# ---------------------------------------------------------------------------------------------
# Launching a private session

# Run by Orca at start-up: every utterance, as Orca hands it to speech, one a line.
ORCA_CUSTOMIZATION = """
from orca import speech

_said = open({path}, "a", buffering=1)
_speak = speech._speak
# No speech server here: the utterances are only written down.
speech._initSpeechServer = lambda *args: None


def _written(text, acss, interrupt):
    _said.write(("" if interrupt else "(queued) ") + " ".join(text.split()) + "\\n")
    _speak(text, acss, interrupt)


speech._speak = _written

from orca import debug
_println = debug.println


def _flushed(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = _flushed
"""


class Session:
    def __init__(self, bin_dir, page, size, screenshots, extra, orca=False):
        self.extra = extra
        self.orca = orca
        self.orca_log = None
        self.orca_read = 0
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="zuno-a11y-")
        self.bin_dir = bin_dir
        self.page = page
        self.base = None
        self.host = None
        self.size = size
        self.screenshots = screenshots

    def spawn(self, argv, **kw):
        p = subprocess.Popen(argv, start_new_session=True, **kw)
        self.procs.append(p)
        return p

    def start(self):
        for tool in ("Xvfb", "dbus-daemon"):
            if shutil.which(tool) is None:
                sys.exit(f"--launch needs {tool}: scripts/deps.sh --a11y")
        launcher = next(
            (p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher") if os.path.exists(p)),
            None,
        )
        if launcher is None:
            sys.exit("--launch needs at-spi2-core: scripts/deps.sh --a11y")

        # X server on a free display number, no TCP. Numbers from a random start, so that tours run
        # side by side (and other Xvfb users) do not race for the same one.
        xlog = open(os.path.join(self.tmp, "xvfb.log"), "w")
        for n in [200 + (os.getpid() * 7 + i) % 700 for i in range(20)]:
            if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
                continue
            xvfb = subprocess.Popen(["Xvfb", f":{n}", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                                    start_new_session=True, stderr=xlog)
            for _ in range(50):
                if os.path.exists(f"/tmp/.X11-unix/X{n}") or xvfb.poll() is not None:
                    break
                time.sleep(0.1)
            time.sleep(0.3)
            if xvfb.poll() is None:
                self.procs.append(xvfb)
                display = str(n)
                break
        else:
            sys.exit("Xvfb did not start: " + open(xlog.name).read()[-2000:])
        os.environ["DISPLAY"] = ":" + display

        # Session bus on a Unix socket in our own folder.
        r, w = os.pipe()
        self.spawn(["dbus-daemon", "--session", "--nofork", f"--address=unix:dir={self.tmp}", f"--print-address={w}"],
                   pass_fds=(w,), stderr=subprocess.DEVNULL)
        os.close(w)
        address = b""
        while not address.endswith(b"\n"):
            chunk = os.read(r, 256)
            if not chunk:
                sys.exit("dbus-daemon did not start")
            address += chunk
        os.close(r)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address.decode().strip()
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["QT_ACCESSIBILITY"] = "1"
        self.spawn([launcher, "--launch-immediately"], stderr=subprocess.DEVNULL)
        if self.orca:
            self.start_orca()

        log = os.path.join(self.tmp, "sandbox.log")
        with open(log, "w") as f:
            self.spawn([os.path.join(self.bin_dir, "zuno-sandbox"), "--port", "0"], stdout=f, stderr=subprocess.STDOUT)
        for _ in range(100):
            m = re.search(r"listening on (http://127\.0\.0\.1:\d+)", open(log).read())
            if m:
                self.base = m.group(1)
                break
            time.sleep(0.1)
        else:
            sys.exit("the sandbox did not start: " + open(log).read())

        config = os.path.join(self.tmp, "config.json")
        with open(config, "w") as f:
            f.write(self.configuration(self.page, self.extra))
        argv = [os.path.join(self.bin_dir, "zuno-demo-host"), "--config", config, "--size", self.size]
        if self.screenshots:
            argv += ["--screenshots", self.screenshots]
        self.host_log = open(os.path.join(self.tmp, "host.log"), "w")
        self.host = self.spawn(argv, stdin=subprocess.PIPE, stdout=self.host_log, stderr=subprocess.STDOUT)
        time.sleep(3)

    def start_orca(self):
        # The real screen reader, with its own preferences in our folder. Its debug log is
        # buffered, so a customization (which Orca runs from its preferences folder) writes each
        # utterance to our own file as it is spoken, whether or not a speech server answers.
        if shutil.which("orca") is None:
            sys.exit("--orca needs orca: apt-get install orca")
        prefs = os.path.join(self.tmp, "orca")
        os.makedirs(prefs)
        self.orca_log = os.path.join(self.tmp, "orca-said.txt")
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATION.format(path=repr(self.orca_log)))
        env = dict(os.environ, HOME=self.tmp, XDG_CONFIG_HOME=self.tmp, XDG_RUNTIME_DIR=self.tmp)
        self.spawn(["orca", "--replace", "-d", "braille", "-u", prefs, "--debug-file", os.path.join(self.tmp, "orca.log")], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(4)

    def speech(self):
        """What Orca said since the last call, one utterance a line."""
        if not self.orca_log or not os.path.exists(self.orca_log):
            return []
        with open(self.orca_log, errors="replace") as f:
            f.seek(self.orca_read)
            text = f.read()
            self.orca_read = f.tell()
        return [line for line in text.splitlines() if line]

    def configuration(self, page, extra):
        config = {
            "apiKey": "sandbox-key",
            "userId": "demo-user",
            "startingPage": page,
            "workout_categories": [
                {"name": "Strength", "tags": ["strength"]},
                {"name": "Mobility", "tags": ["mobility", "stretch"]},
            ],
        }
        config.update(extra)
        # Only the sandbox this session started, on loopback.
        config["apiBaseUrl"] = self.base
        return json.dumps(config)

    def send_page(self, page, extra):
        self.host.stdin.write((self.configuration(page, {**self.extra, **extra}) + "\n").encode())
        self.host.stdin.flush()
        time.sleep(2.5)

    def host_output(self, lines=30):
        self.host_log.flush()
        with open(self.host_log.name, errors="replace") as f:
            return "".join(f.readlines()[-lines:])

    def stop(self):
        if self.procs and self.procs[0].poll() is not None:
            print("Xvfb stopped early: " + open(os.path.join(self.tmp, "xvfb.log")).read()[-2000:], file=sys.stderr)
        for p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.procs):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
        if os.environ.get("ZUNO_A11Y_KEEP"):
            print("kept " + self.tmp, file=sys.stderr)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)


# ---------------------------------------------------------------------------------------------


def parse_pairs(pairs):
    """KEY=JSON pairs (reliefId=1, assessmentId=3, dashboard_items='["assessments"]')."""
    out = {}
    for pair in pairs:
        key, sep, value = pair.partition("=")
        if not sep:
            sys.exit(f"expected KEY=JSON, got {pair!r}")
        try:
            out[key] = json.loads(value)
        except json.JSONDecodeError:
            out[key] = value
    return out


def run_step(step, session):
    word, _, arg = step.partition(" ")
    if word in ("tree", "tree-all"):
        nodes = walk(include_hidden=word == "tree-all")
        for n in nodes:
            print(n.line())
        if len(nodes) <= 2 and session is not None:
            # An empty window: most often a QML error; the host's output says which.
            print("the window exposes nothing; the demo host said:\n" + session.host_output())
    elif word == "log":
        if session is None:
            sys.exit("log needs --launch")
        print(session.host_output())
    elif word == "check":
        found = findings(walk())
        for f in found:
            print("FINDING: " + f)
        if not found:
            print("no findings")
    elif word.startswith("press"):
        nth = int(word[6:]) if word.startswith("press#") else 1
        press(arg, nth)
    elif word == "do":
        # do ACTION NAME: another action than Press (Increase, Decrease, Toggle...)
        action, _, name = arg.partition(" ")
        press(name, 1, action)
    elif word == "wait":
        time.sleep(float(arg))
    elif word == "key":
        # key NAME [N]: a key pressed and released N times, through the X server as a keyboard
        # sends it (to the focused control, which the screen reader follows)
        name, _, count = arg.partition(" ")
        if name not in KEYSYMS:
            sys.exit(f"unknown key {name!r} (one of {sorted(KEYSYMS)})")
        for _ in range(int(count or 1)):
            Atspi.generate_keyboard_event(KEYSYMS[name], None, Atspi.KeySynthType.SYM)
            time.sleep(0.4)
        time.sleep(1)
    elif word == "page":
        if session is None:
            sys.exit("page needs --launch")
        page, *pairs = arg.split()
        session.send_page(page, parse_pairs(pairs))
    elif word == "shot":
        if shutil.which("import") is None:
            print("shot needs ImageMagick (imagemagick)")
        else:
            subprocess.run(["import", "-window", "root", arg], check=False)
    else:
        sys.exit(f"unknown step {step!r} (see drive.py --help)")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--launch", action="store_true", help="start a private session (Xvfb, buses, sandbox, demo host)")
    parser.add_argument("--page", default="directory", help="startingPage of the first configuration (--launch)")
    parser.add_argument("--bin", default=os.path.join(here, "..", "..", "build", "release", "bin"),
                        help="folder with zuno-sandbox and zuno-demo-host (default: the release build)")
    parser.add_argument("--size", default="375x812", help="window size WxH (--launch)")
    parser.add_argument("--screenshots", help="the demo host saves a PNG per top route here (--launch)")
    parser.add_argument("--set", action="append", default=[], metavar="KEY=JSON",
                        help="a further configuration entry, e.g. reliefId=1 (--launch; apiBaseUrl stays the sandbox's)")
    parser.add_argument("--orca", action="store_true",
                        help="run the Orca screen reader in the session and print what it says after each step (--launch)")
    parser.add_argument("--stdin", action="store_true", help="after the steps, read more steps, one a line")
    parser.add_argument("steps", nargs="*")
    args = parser.parse_args()

    session = None
    if args.launch:
        session = Session(os.path.abspath(args.bin), args.page, args.size, args.screenshots, parse_pairs(args.set),
                          args.orca)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        if session:
            session.start()  # before the first Atspi call, which connects to the bus it then finds
        Atspi.set_timeout(5000, 20000)
        steps = args.steps or ([] if args.stdin else ["tree"])
        def said():
            if session and session.orca:
                time.sleep(1)
                for line in session.speech():
                    print("SAID: " + line)

        said()
        for step in steps:
            print(f"== {step}", flush=True)
            run_step(step, session)
            said()
        if args.stdin:
            for line in sys.stdin:
                if line.strip():
                    print(f"== {line.strip()}", flush=True)
                    run_step(line.strip(), session)
                    said()
                    sys.stdout.flush()
    finally:
        if session:
            session.stop()


if __name__ == "__main__":
    main()
