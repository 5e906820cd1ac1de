#!/usr/bin/env python3
"""The browser edition as a user works it, in a real headless Chromium: the panel's pictures
and lamps read from the page's pixels, programs keyed in with the keys and the mouse and run
at FAST and SLOW, a source opened through the file input, an image saved as a download and
compared with torvex-asm's, the memory window's rows, the boxes, and the accessible names.

Usage: web_test.py WEB_DIR TORVEX_ASM EXAMPLES_DIR"""

import json
import re
import os
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, PageServer, decode_png, pixel  # noqa: E402

LIT, DARK = (255, 0, 0), (128, 0, 0)
REGISTERS = ["PC", "MA", "MB", "AC"]


class Panel:
    """The page as a user sees it: where things are, what its pixels show, keys and clicks."""

    def __init__(self, browser, url):
        self.b = browser
        self.requests = []
        self.b.send("Network.enable")
        self.b.navigate(url)
        self.b.wait_for("window.torvex && window.torvex.ready === true")
        self.layout = self.b.evaluate("window.torvex.layout")
        box = self.b.evaluate("(() => { const r = document.getElementById('panel')"
                              ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        self.origin = box[:2]
        self.size = box[2:]
        self.ratio = self.b.evaluate("window.devicePixelRatio")

    def frames(self, n=2):
        """Waits until the page has drawn n more frames."""
        self.b.evaluate("new Promise(done => { let n = %d; const f = () => --n ? "
                        "requestAnimationFrame(f) : done(true); requestAnimationFrame(f); })" % n)

    def picture(self):
        """The panel's pixels, at the screen's pixel ratio."""
        x, y = self.origin
        w, h = self.size
        png = self.b.send("Page.captureScreenshot", {
            "format": "png", "clip": {"x": x, "y": y, "width": w, "height": h, "scale": 1}})["data"]
        import base64
        return decode_png(base64.b64decode(png))

    def at(self, picture, x, y):
        """The pixel at CSS pixel (x, y) of the panel, the middle of its device pixels."""
        scale = picture[0] / self.size[0]
        return pixel(picture, int((x + 0.5) * scale), int((y + 0.5) * scale))

    def lamp_colours(self, picture=None):
        picture = picture or self.picture()
        dx, dy, dw, dh = self.layout["shapes"]["disc"]
        return [self.at(picture, l["box"][0] + dx + dw // 2, l["box"][1] + dy + dh // 2)
                for l in self.layout["lamps"]]

    def registers(self, picture=None):
        """The four registers as their lamps show them, from the pixels; None for a lamp
        that is neither lit nor dark."""
        colours = self.lamp_colours(picture)
        values = {}
        for r, name in enumerate(REGISTERS):
            value = 0
            for i in range(8):  # bit 7 first
                colour = colours[8 * r + i]
                if colour not in (LIT, DARK):
                    return {"bad lamp": (name, 7 - i, colour)}
                value = value * 2 + (colour == LIT)
            values[name] = value
        return values

    def lamp(self, name, picture=None):
        index = [l["name"] for l in self.layout["lamps"]].index(name)
        colour = self.lamp_colours(picture)[index]
        return {LIT: 1, DARK: 0}.get(colour, colour)

    def switch_index(self, name):
        return [s["name"] for s in self.layout["switches"]].index(name)

    def switch_position(self, name, picture=None):
        """0 (up) or 1 (down), from the block's place in the paddle's picture."""
        picture = picture or self.picture()
        s = self.layout["switches"][self.switch_index(name)]
        body, block, _ = self.layout["colours"]["paddles"][s["colour"]]
        x = s["box"][0] + 15
        up = self.at(picture, x, s["box"][1] + 12)
        down = self.at(picture, x, s["box"][1] + 30)
        if up == tuple(block) and down == tuple(body):
            return 0
        if down == tuple(block) and up == tuple(body):
            return 1
        return (up, down)

    def key(self, key, down=None, repeat=False):
        self.b.key(key, down, repeat)

    def type_octal(self, digits):
        self.b.type_octal(digits)

    def switch_centre(self, name):
        s = self.layout["switches"][self.switch_index(name)]
        return (self.origin[0] + s["box"][0] + s["box"][2] / 2,
                self.origin[1] + s["box"][1] + s["box"][3] / 2)

    def mouse(self, kind, x, y):
        self.b.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                 "buttons": 1 if kind != "mouseReleased" else 0,
                                                 "clickCount": 1})

    def click(self, name):
        x, y = self.switch_centre(name)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def core(self, expression):
        return self.b.evaluate("(() => { const c = window.torvex.core; return %s; })()" % expression)


class Results:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def case(self, name, function, *args):
        try:
            function(*args)
        except Exception as error:
            self.failed += 1
            print("FAIL %s: %s" % (name, error))
            if not isinstance(error, AssertionError):
                traceback.print_exc()
        else:
            self.passed += 1
            print("ok   %s" % name)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def keyed_program_runs_fast_and_slow(p):
    # 000 IAC, 001 IAC, 002 HLT, keyed in with the keys.
    p.type_octal("0")
    p.key("L")
    for word in ("341", "341", "361"):
        p.type_octal(word)
        p.key("D")
    p.type_octal("0")
    p.key("L")
    p.frames()
    regs = p.registers()
    expect(regs.get("PC") == 0 and regs.get("MB") == 0o361, "after keying in: %s" % regs)
    p.core("c._tvx_register(3)")  # AC as power-on left it
    p.type_octal("0")  # AC is what the program starts with; its lamps show it from the pixels
    before = p.registers()["AC"]
    p.key("R")
    p.b.wait_for("window.torvex.core._tvx_major_state() === 0 && "
                 "window.torvex.core._tvx_register(0) === 3", timeout=5)
    p.frames()
    regs = p.registers()
    expect(regs == {"PC": 3, "MA": 2, "MB": 0o361, "AC": (before + 2) & 0xFF},
           "after the run at FAST: %s (AC was %03o)" % (regs, before))
    expect(p.lamp("RUN lamp") == 0, "RUN lamp still lit")

    # At SLOW one major state a second: RUN is lit and FETCH has not moved on at once.
    p.key("F")
    p.frames()
    expect(p.switch_position("SLOW/FAST switch") == 0, "SLOW/FAST not at SLOW")
    p.type_octal("0")
    p.key("L")
    p.key("R")
    step = p.core("c._tvx_step_number()")
    p.frames(3)
    # The first state comes at once, at the interval the last run left; then one a second.
    expect(p.core("c._tvx_step_number()") - step <= 1, "more than one state at once at SLOW")
    expect(p.lamp("RUN lamp") == 1, "RUN lamp dark at SLOW")
    time.sleep(1.3)
    steps = p.core("c._tvx_step_number()") - step
    expect(1 <= steps <= 3, "%d major states in 1.3 s at SLOW" % steps)
    p.key("H", down=True)  # HALT held: the run stops at the end of the instruction
    p.b.wait_for("document.querySelectorAll('[aria-label=\"RUN lamp, dark\"]').length === 1",
                 timeout=10)
    expect(p.core("c._tvx_major_state()") == 0 and p.registers()["PC"] in (1, 2),
           "HALT stopped the run at %s" % p.registers())
    p.key("H", down=False)
    p.key("F")
    p.frames()
    expect(p.switch_position("SLOW/FAST switch") == 1, "SLOW/FAST not back at FAST")


def mouse_works_the_switches(p):
    for i in (0, 2):  # data switches 0 and 2: 005
        p.click("Data switch %d" % i)
    p.frames()
    expect(p.switch_position("Data switch 0") == 1 and p.switch_position("Data switch 1") == 0,
           "data switches after the clicks")
    x, y = p.switch_centre("LOAD ADDR switch")
    pc = p.core("c._tvx_register(0)")
    p.mouse("mousePressed", x, y)
    p.frames()
    expect(p.switch_position("LOAD ADDR switch") == 1, "LOAD ADDR not held down")
    expect(p.core("c._tvx_register(0)") == pc, "LOAD ADDR acted on the press")
    p.mouse("mouseMoved", x + 200, y)
    p.mouse("mouseReleased", x + 200, y)  # released anywhere: it springs back and acts
    p.frames()
    expect(p.registers()["PC"] == 5, "PC after LOAD ADDR: %s" % p.registers())
    expect(p.switch_position("LOAD ADDR switch") == 0, "LOAD ADDR did not spring back")
    # A latching switch flips only when released on it.
    x, y = p.switch_centre("SINGLE/CONT switch")
    p.mouse("mousePressed", x, y)
    p.mouse("mouseMoved", x, y + 200)
    p.mouse("mouseReleased", x, y + 200)
    p.frames()
    expect(p.switch_position("SINGLE/CONT switch") == 1, "SINGLE/CONT flipped off the switch")
    p.click("SINGLE/CONT switch")
    p.frames()
    expect(p.switch_position("SINGLE/CONT switch") == 0, "SINGLE/CONT did not flip")
    p.click("SINGLE/CONT switch")
    # HALT holds while pressed: a loop at 005 (JMP 005) stops while it is held.
    p.type_octal("245")
    p.key("D")
    p.type_octal("5")
    p.key("L")
    p.key("R")
    p.frames(3)
    expect(p.lamp("RUN lamp") == 1, "the loop is not running")
    x, y = p.switch_centre("HALT switch")
    p.mouse("mousePressed", x, y)
    p.b.wait_for("window.torvex.core._tvx_major_state() === 0 && "
                 "document.querySelectorAll('[aria-label=\"RUN lamp, dark\"]').length === 1")
    p.frames()
    expect(p.switch_position("HALT switch") == 1, "HALT not held")
    expect(p.lamp("RUN lamp") == 0, "RUN lamp lit with HALT held")
    p.mouse("mouseReleased", x, y)
    p.frames()
    expect(p.switch_position("HALT switch") == 0, "HALT did not spring back")


def keys_follow_the_desktop_rules(p):
    p.type_octal("20")
    p.key("L")
    p.type_octal("7")
    p.key("D", down=True)
    p.key("D", down=True, repeat=True)
    p.key("D", down=True, repeat=True)
    p.key("D", down=False)
    expect(p.core("c._tvx_register(0)") == 0o21, "auto-repeat deposited again")
    p.type_octal("30")
    p.key("L", down=True)
    p.frames()
    expect(p.switch_position("LOAD ADDR switch") == 1, "LOAD ADDR key not held")
    p.b.evaluate("window.dispatchEvent(new Event('blur'))")
    p.frames()
    expect(p.switch_position("LOAD ADDR switch") == 0, "a held key was kept past the blur")
    expect(p.registers()["PC"] == 0o30, "the blur's release did not load PC")
    p.key("L", down=False)
    p.key("Backspace")
    p.frames()
    expect(p.switch_position("Data switch 1") == 1 and p.switch_position("Data switch 3") == 0,
           "Backspace did not take the digit back")


def pick_file(p, path):
    """The file given to Open's file picker, as a user picks it; lastLoad is the load's."""
    document = p.b.send("DOM.getDocument")
    node = p.b.send("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                          "selector": "#OpenFile"})["nodeId"]
    p.b.evaluate("window.torvex.lastLoad = undefined")
    p.b.send("DOM.setFileInputFiles", {"files": [path], "nodeId": node})


def open_run_save_and_compare(p, examples, asm, downloads):
    source = os.path.abspath(os.path.join(examples, "add.asm"))
    pick_file(p, source)
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    load = p.b.evaluate("window.torvex.lastLoad")
    expect(load["file"] == "add.asm" and load["first"] == 0 and load["words"] == 9,
           "the load: %s" % load)
    expect(not p.b.evaluate("document.getElementById('Mem_Reload').disabled"), "Reload disabled")
    p.type_octal("0")
    p.key("L")
    p.key("R")
    p.b.wait_for("window.torvex.core._tvx_register(0) === 6 && "
                 "window.torvex.core._tvx_major_state() === 0", timeout=5)
    p.frames()
    regs = p.registers()
    expect(regs == {"PC": 0o6, "MA": 0o5, "MB": 0o361, "AC": 0o14}, "add.asm ran to %s" % regs)
    # Save downloads the image under the name Open set; it is torvex-asm's, word for word.
    p.b.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": "s", "code": "KeyS",
                                        "windowsVirtualKeyCode": 83, "modifiers": 2})
    p.b.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "s", "code": "KeyS",
                                        "windowsVirtualKeyCode": 83, "modifiers": 2})
    done = p.b.wait_event("Browser.downloadProgress", timeout=30,
                          match=lambda e: e.get("state") == "completed")
    saved = [f for f in os.listdir(downloads) if not f.endswith(".crdownload")]
    expect(p.b.evaluate("window.torvex.lastDownload") == "add.asm", "download name")
    path = os.path.join(downloads, done.get("guid", "")) if done.get("guid") in saved else \
        os.path.join(downloads, saved[0])
    image = open(path, "rb").read()
    with tempfile.TemporaryDirectory() as scratch:
        expected_path = os.path.join(scratch, "add.img")
        subprocess.run([asm, "--run", "-o", expected_path, source], check=True,
                       stdout=subprocess.DEVNULL)
        expected = open(expected_path, "rb").read()
    expect(len(image) == 1280, "the download has %d bytes" % len(image))
    expect(image == expected, "the download differs from torvex-asm -o")


def focus_source(p):
    p.b.evaluate("document.querySelector('[aria-label=\"Source\"]').focus()")


def source_key(p, key, code, vk, modifiers=0):
    for kind in ("keyDown", "keyUp"):
        p.b.send("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                            "windowsVirtualKeyCode": vk, "modifiers": modifiers})


def type_into_source(p, text):
    """Letters and digits as key presses, which the panel would take as its keys; the rest
    as text."""
    for ch in text:
        if ch == "\n":
            source_key(p, "Enter", "Enter", 13)
        elif ch.isalnum():
            code = ("Digit" + ch) if ch.isdigit() else ("Key" + ch.upper())
            for kind in ("keyDown", "keyUp"):
                event = {"type": kind, "key": ch, "code": code, "windowsVirtualKeyCode": ord(ch.upper())}
                if kind == "keyDown":
                    event["text"] = ch
                p.b.send("Input.dispatchKeyEvent", event)
        else:
            p.b.send("Input.insertText", {"text": ch})


def source_typed_and_assembled(p):
    p.b.wait_for("window.torvex.editor !== undefined")
    # The editable area is found by its accessible name, typed into, and assembled by
    # Ctrl+Enter; letters and digits typed there never work the panel's switches.
    focus_source(p)
    switches = p.core("Array.from({length: 15}, (_, i) => c._tvx_switch_state(i)).join()")
    pc = p.core("c._tvx_register(0)")
    type_into_source(p, "START, CLA / LDR 1 7\n")
    p.b.send("Input.insertText", {"text": "TAD A\nHLT\nA, 7\n"})
    source_key(p, "Enter", "Enter", 13, modifiers=2)
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    load = p.b.evaluate("window.torvex.lastLoad")
    expect(load["first"] == 0 and load["words"] == 4, "the load: %s" % load)
    text = p.b.evaluate("window.torvex.editor.view.state.doc.toString()")
    expect(text.startswith("START, CLA / LDR 1 7\nTAD A"), "the editor holds %r" % text)
    p.frames()
    expect(p.core("Array.from({length: 15}, (_, i) => c._tvx_switch_state(i)).join()") ==
           switches and p.core("c._tvx_register(0)") == pc,
           "keys typed into the editor reached the panel")
    # Escape gives the panel its keys again.
    source_key(p, "Escape", "Escape", 27)
    expect(p.b.evaluate("document.activeElement.id") == "panel", "Escape left the focus at %s" %
           p.b.evaluate("document.activeElement.className"))
    p.type_octal("3")
    p.key("L")
    p.frames()
    expect(p.registers()["PC"] == 3, "the panel's keys after Escape: %s" % p.registers())


def set_source(p, text):
    """The editor's whole text replaced, as a paste would, and assembled by Ctrl+Enter."""
    p.b.evaluate("(() => { const v = window.torvex.editor.view; v.dispatch({changes: "
                 "{from: 0, to: v.state.doc.length, insert: %s}}); })()" % json.dumps(text))
    focus_source(p)
    p.b.evaluate("window.torvex.lastLoad = undefined")
    source_key(p, "Enter", "Enter", 13, modifiers=2)
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    p.frames()
    return p.b.evaluate("window.torvex.lastLoad")


def marked_lines(p, selector):
    """The numbers of the editor's lines that hold an element matching selector."""
    return p.b.evaluate("(() => { const v = window.torvex.editor.view; return Array.from("
                        "document.querySelectorAll('#source-editor %s')).map(e => "
                        "v.state.doc.lineAt(v.posAtDOM(e)).number); })()" % selector)


def margin_lines(p, selector):
    """The numbers of the lines beside which the editor's margins show selector."""
    return p.b.evaluate("(() => { const v = window.torvex.editor.view; return Array.from("
                        "document.querySelectorAll('#source-editor %s')).map(e => v.state.doc."
                        "lineAt(v.lineBlockAtHeight((e.getBoundingClientRect().top + e."
                        "getBoundingClientRect().bottom) / 2 - v.documentTop).from).number); "
                        "})()" % selector)


def source_colours(p):
    # Each token takes the part the assembler gives it; a character of two bytes in UTF-8
    # moves no colour.
    set_source(p, "LOOP, TAD I X / caf\u00e9 X\nCLA IAC\n\"AB\"\n")
    parts = p.b.evaluate("(() => { const out = {}; for (const e of document.querySelectorAll("
                         "'#source-editor [class^=\"tvx-\"]')) (out[e.className] ||= [])"
                         ".push(e.textContent); return out; })()")
    expect(parts == {"tvx-label": ["LOOP,"], "tvx-mnemonic": ["TAD", "CLA"],
                     "tvx-indirect": ["I"], "tvx-name": ["X"],
                     "tvx-comment": ["/ caf\u00e9 X"], "tvx-ignored": ["IAC"],
                     "tvx-text": ["\"AB\""]}, "the colours: %s" % parts)


def source_markers(p):
    # A page report: the assembler makes it where X is defined, on another page than the JMP
    # that used it, and the pane marks both lines with the core's texts.
    load = set_source(p, "JMP X\n" + "0\n" * 15 + "X, 0\n")
    expect(load["complaints"] == 1, "the load: %s" % load)
    errors = sorted(set(marked_lines(p, ".cm-lintRange-error")))
    expect(errors == [1, 17], "complaints marked at lines %s" % errors)
    gutter = margin_lines(p, ".cm-lint-marker-error")
    expect(gutter == [1, 17], "margin symbols at %s" % gutter)
    cursor = "(() => { const v = window.torvex.editor.view; " \
             "return v.state.doc.lineAt(v.state.selection.main.head).number; })()"
    # F8 and Shift+F8 go from marker to marker; a Messages row moves the editor to its line.
    p.b.evaluate("(() => { const v = window.torvex.editor.view; "
                 "v.dispatch({selection: {anchor: 0}}); })()")
    visited = []
    for shift in (False, False, True):
        source_key(p, "F8", "F8", 119, modifiers=8 if shift else 0)
        visited.append(p.b.evaluate(cursor))
    expect(visited == [17, 1, 17], "F8, F8, Shift+F8 went to %s" % visited)
    if p.b.evaluate("document.getElementById('messages').hidden"):
        p.b.evaluate("document.getElementById('View_Messages').click()")
    p.frames()
    p.b.evaluate("(() => { const v = window.torvex.editor.view; "
                 "v.dispatch({selection: {anchor: v.state.doc.line(5).from}}); })()")
    p.b.evaluate("document.querySelector('#messages-table tbody tr.complaint').click()")
    expect(p.b.evaluate(cursor) == 17, "the Messages row moved the editor to line %s" %
           p.b.evaluate(cursor))
    p.b.evaluate("document.getElementById('View_Messages').click()")
    # A clean source takes the marks away: all but the warning of a load away from PC, at
    # the line of its first word, when PC stands elsewhere.
    load = set_source(p, "CLA\nHLT\n")
    expect(not marked_lines(p, ".cm-lintRange-error"), "complaints marked after a clean Assemble")
    warned = sorted(set(marked_lines(p, ".cm-lintRange-warning")))
    expect(warned == ([1] if load["warnings"] else []),
           "warnings marked at %s after a clean Assemble: %s" % (warned, load))


def source_follows_the_run(p):
    set_source(p, "START, CLA\n\n        IAC / one\n        IAC\n        HLT\n")
    source_key(p, "Escape", "Escape", 27)
    p.type_octal("0")
    p.key("L")
    p.frames()
    expect(marked_lines(p, ".tvx-run") == [1], "after LOAD ADDR 000: %s" % marked_lines(p, ".tvx-run"))
    p.b.evaluate("window.scrollTo(0, 0)")  # where the panel's switches were found
    p.click("SINGLE/CONT switch")
    for line, pc in ((3, 1), (4, 2), (5, 3)):
        p.key("R")
        p.b.wait_for("window.torvex.core._tvx_is_stopped() === 1 && "
                     "window.torvex.core._tvx_register(0) === %d" % pc, timeout=5)
        p.frames()
        run = marked_lines(p, ".tvx-run")
        status = p.b.evaluate("document.getElementById('source-status').textContent")
        expect(run == [line] and status == "Line %d: word %03o" % (line, pc),
               "PC %03o: line %s highlighted, status %r" % (pc, run, status))
    # A word no line stored shows no line.
    p.type_octal("40")
    p.key("L")
    p.frames()
    status = p.b.evaluate("document.getElementById('source-status').textContent")
    expect(not marked_lines(p, ".tvx-run") and "040" in status, "at 040: %r" % status)
    p.click("SINGLE/CONT switch")
    # A line far down is brought into the editor's view, and the page stays where it is.
    set_source(p, "/ nothing\n" * 60 + "HLT\n")
    source_key(p, "Escape", "Escape", 27)
    p.type_octal("0")
    p.key("L")
    p.frames(3)
    shown = p.b.evaluate("(() => { const e = document.querySelector('#source-editor .tvx-run'); "
                         "const s = document.querySelector('#source-editor .cm-scroller')"
                         ".getBoundingClientRect(); if (!e) return false; const r = e."
                         "getBoundingClientRect(); return r.top >= s.top && r.bottom <= s.bottom;"
                         " })()")
    expect(shown and marked_lines(p, ".tvx-run") == [61], "line 61 not in view")
    expect(p.b.evaluate("window.scrollY") == 0, "the page scrolled")


def source_breakpoints(p):
    set_source(p, "CLA\n/ nothing\nIAC\nHLT\n")
    if p.b.evaluate("document.getElementById('memory').hidden"):
        p.b.evaluate("document.getElementById('View_Memory').click()")
    # A click in the breakpoint margin at line 3 sets the breakpoint on its word, 001.
    x, y = p.b.evaluate("(() => { const v = window.torvex.editor.view; const g = document."
                        "querySelector('#source-editor .tvx-breakpoints').getBoundingClientRect(); "
                        "const c = v.coordsAtPos(v.state.doc.line(3).from); "
                        "return [g.left + g.width / 2, (c.top + c.bottom) / 2]; })()")
    p.mouse("mousePressed", x, y)
    p.mouse("mouseReleased", x, y)
    p.frames()
    rows = p.b.evaluate("Array.from(document.querySelectorAll('#memory-table tbody tr'))"
                        ".map((r, i) => r.classList.contains('breakpoint') ? i : -1)"
                        ".filter(i => i >= 0)")
    expect(rows == [1], "the memory window's breakpoints: %s" % rows)
    expect(margin_lines(p, ".tvx-breakpoint") == [3], "the margin's: %s" %
           margin_lines(p, ".tvx-breakpoint"))
    # F9 in the memory window on word 002 shows in the margin at line 4; the pane's F9 takes
    # line 3's away.
    x, y = p.b.evaluate("(() => { const r = document.querySelectorAll('#memory-table tbody tr')"
                        "[2].getBoundingClientRect(); return [r.left + 10, (r.top + r.bottom) / 2];"
                        " })()")
    p.mouse("mousePressed", x, y)
    p.mouse("mouseReleased", x, y)
    source_key(p, "F9", "F9", 120)
    p.frames()
    expect(margin_lines(p, ".tvx-breakpoint") == [3, 4], "after F9 in the memory window: %s" %
           margin_lines(p, ".tvx-breakpoint"))
    p.b.evaluate("(() => { const v = window.torvex.editor.view; "
                 "v.dispatch({selection: {anchor: v.state.doc.line(3).from}}); })()")
    focus_source(p)
    source_key(p, "F9", "F9", 120)
    p.frames()
    expect(margin_lines(p, ".tvx-breakpoint") == [4], "after F9 in the pane: %s" %
           margin_lines(p, ".tvx-breakpoint"))
    p.b.evaluate("document.getElementById('Debug_ClearBreakpoints').click()")
    p.frames()
    expect(not margin_lines(p, ".tvx-breakpoint"), "Clear Breakpoints left some in the margin")


def choose_example(p, file):
    p.b.evaluate("(() => { const s = document.getElementById('Source_Examples'); "
                 "s.value = Array.from(s.options).find(o => o.text === %s).value; "
                 "s.dispatchEvent(new Event('change')); })()" % json.dumps(file))


def answer_save_changes(p, value):
    p.b.wait_for("document.getElementById('save-changes').open")
    question = p.b.evaluate("document.getElementById('save-changes-text').textContent")
    p.b.evaluate("document.querySelector('#save-changes button[value=%s]').click()" % value)
    return question


def source_keeps_edits(p, examples, downloads):
    # Unsaved edits are asked for before an example or a file replaces them.
    edits = "CLA / mine\nHLT\n"
    set_source(p, edits)
    doc = "window.torvex.editor.view.state.doc.toString()"
    choose_example(p, "add.asm")
    question = answer_save_changes(p, "cancel")
    expect(question == "Save changes to untitled.asm?", "the question: %r" % question)
    p.frames()
    expect(p.b.evaluate(doc) == edits, "Cancel did not keep the edits")
    before = set(os.listdir(downloads))
    choose_example(p, "add.asm")
    answer_save_changes(p, "save")
    p.b.wait_event("Browser.downloadProgress", timeout=30,
                   match=lambda e: e.get("state") == "completed")
    new = [f for f in set(os.listdir(downloads)) - before if not f.endswith(".crdownload")]
    expect(open(os.path.join(downloads, new[0])).read() == edits, "Save did not keep the edits")
    p.b.wait_for("window.torvex.editor.view.state.doc.toString().startsWith('/ ADD.ASM')")
    # Open's file, once the edits are discarded.
    focus_source(p)
    type_into_source(p, "X")
    pick_file(p, os.path.abspath(os.path.join(examples, "countdown.asm")))
    answer_save_changes(p, "discard")
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    expect(p.b.evaluate(doc) == open(os.path.join(examples, "countdown.asm")).read(),
           "Open after Discard did not show the file")
    # New Source: an empty, untitled source; with no edits it asks nothing.
    p.b.evaluate("document.getElementById('Source_New').click()")
    p.frames()
    expect(p.b.evaluate(doc) == "" and not p.b.evaluate("document.getElementById"
                                                         "('save-changes').open"),
           "New Source with no edits")
    expect(p.b.evaluate("document.getElementById('source-name').textContent") == "untitled.asm",
           "the new source's name")


def source_open_and_save(p, scratch, downloads):
    # Open shows the file in the editor as the assembler reads its lines (its byte-order mark
    # and CR LF ends gone, its UTF-8 comment whole) and assembles it; Save Source gives the
    # file's own bytes back.
    original = ("\ufeff/ caf\u00e9\r\nSTART, CLA\r\n        HLT\r\n").encode("utf-8")
    path = os.path.join(scratch, "crlf.asm")
    with open(path, "wb") as f:
        f.write(original)
    pick_file(p, path)
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    text = p.b.evaluate("window.torvex.editor.view.state.doc.toString()")
    expect(text == "/ caf\u00e9\nSTART, CLA\n        HLT\n", "the editor holds %r" % text)
    expect(p.b.evaluate("window.torvex.lastLoad.words") == 2, "Open did not assemble it")
    expect(p.b.evaluate("document.getElementById('source-name').textContent") == "crlf.asm",
           "the pane's name")
    before = set(os.listdir(downloads))
    p.b.evaluate("document.getElementById('Source_Save').click()")
    p.b.wait_event("Browser.downloadProgress", timeout=30,
                   match=lambda e: e.get("state") == "completed")
    new = [f for f in set(os.listdir(downloads)) - before if not f.endswith(".crdownload")]
    expect(p.b.evaluate("window.torvex.lastDownload") == "crlf.asm", "download name")
    saved = open(os.path.join(downloads, new[0]), "rb").read()
    expect(saved == original, "Save Source wrote %r" % saved)


def source_example_opened(p, examples):
    p.b.evaluate("window.torvex.lastLoad = undefined")
    choose_example(p, "multiply.asm")
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    text = p.b.evaluate("window.torvex.editor.view.state.doc.toString()")
    expect(text == open(os.path.join(examples, "multiply.asm")).read(), "the editor's text")
    load = p.b.evaluate("window.torvex.lastLoad")
    expect(load["file"] == "multiply.asm" and load["first"] == 0 and load["complaints"] == 0,
           "the example's load: %s" % load)
    names = p.b.evaluate("Array.from(document.getElementById('Source_Examples').options)"
                         ".map(o => o.text).slice(1)")
    expect(names == sorted(f for f in os.listdir(examples) if f.endswith(".asm")),
           "the Examples list: %s" % names)
    # Its case file comes with it: the Checks pane checks the example against it.
    p.b.wait_for("document.querySelectorAll('#checks-list li').length === 6")
    lines = check_lines(p)
    expect(lines[:5] == ["PASS answer", "PASS small", "PASS one", "PASS wrap", "PASS ac"],
           "the example's checks %s" % lines)


def seeded_power_on(browser, url):
    def words(query):
        p = Panel(browser, url + query)
        return p.core("JSON.parse(c.UTF8ToString(c._tvx_memory_rows())).map(r => r[2]).join(' ')")
    largest = words("?seed=18446744073709551615")
    expect(largest == words("?seed=18446744073709551615"), "the largest seed was not taken")
    five = words("?seed=5")
    expect(five == words("?seed=0005") and five != largest, "seed 5 and 0005 differ")


def refused_power_on(browser, url):
    # What torvex --seed and --fill refuse, the address refuses with a note naming the value,
    # and the memory comes from the clock; what they take shows no note.
    def page(query):
        p = Panel(browser, url + query)
        return p, p.b.evaluate("Array.from(document.querySelectorAll('#notes .note'))"
                               ".map(n => n.firstChild.textContent)")
    clock = "; the memory was filled from the clock"
    for query, note in [
            ("?seed=18446744073709551616",
             "?seed= needs a decimal number, not '18446744073709551616'"),
            ("?seed=-1", "?seed= needs a decimal number, not '-1'"),
            ("?seed=+5", "?seed= needs a decimal number, not '+5'"),
            ("?seed=", "?seed= needs a decimal number, not ''"),
            ("?seed=5%00", "?seed= needs a decimal number, not '5\\x00'"),
            ("?fill=zero&seed=5", "?seed= needs ?fill=random"),
            ("?fill=ones", "?fill= needs zero or random, not 'ones'"),
            ("?seed=5", None), ("?fill=random&seed=5", None), ("?fill=zero", None)]:
        _, notes = page(query)
        expect(notes == ([note + clock] if note else []), "%s: the notes %s" % (query, notes))
    words = "JSON.parse(c.UTF8ToString(c._tvx_memory_rows())).map(r => r[2]).join(' ')"
    five = page("?seed=5")[0].core(words)
    expect(page("?seed=5%00")[0].core(words) != five, "?seed=5%00 was read as 5")


def open_file(p, path):
    document = p.b.send("DOM.getDocument")
    node = p.b.send("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                          "selector": "#OpenFile"})["nodeId"]
    p.b.send("DOM.setFileInputFiles", {"files": [path], "nodeId": node})


def shown_box(p, box):
    """The open box's text and the line that names its file (None where it names none)."""
    p.b.wait_for("document.getElementById('%s').open" % box)
    shown = p.b.evaluate("['%s-text', '%s-file'].map(id => document.getElementById(id))"
                         ".map(e => e.hidden ? null : e.textContent)" % (box, box))
    p.b.evaluate("document.getElementById('%s').close()" % box)
    return shown


def files_too_large_refused(p, scratch):
    # One byte over the desktop's bound is refused before it is read, with the desktop's text,
    # and the messages list it; what was loaded stays. The file is sparse: nothing is written.
    big = os.path.join(scratch, "big.asm")
    with open(big, "wb") as f:
        f.truncate(256 * 1024 * 1024 + 1)
    before = p.b.evaluate("window.torvex.lastLoad")
    open_file(p, big)
    text = "The file is larger than 256 MiB, too large for a source"
    shown = shown_box(p, "warning")
    expect(shown == [text, None], "the box %s" % shown)
    expect(p.b.evaluate("window.torvex.lastLoad") == before, "the load changed")
    rows = p.b.evaluate("Array.from(document.querySelectorAll('#messages-table tbody tr'))"
                        ".map(r => r.textContent)")
    expect(rows and text in rows[-1] and "big.asm" in rows[-1], "the messages end %s" % rows[-1:])


def a_line_too_large_to_show(p, scratch):
    # A file of one line of 17 MiB is loaded, and the Source pane, which cannot hold such a
    # line (one of 128 MiB takes the tab down), says so and shows nothing.
    huge = os.path.join(scratch, "huge.asm")
    with open(huge, "wb") as f:
        f.write(b"5 / " + b"x" * (17 * 1024 * 1024) + b"\n")
    p.b.evaluate("window.torvex.lastLoad = undefined")
    open_file(p, huge)
    p.b.wait_for("window.torvex.lastLoad !== undefined", timeout=30)
    expect(p.b.evaluate("window.torvex.lastLoad.words") == 1, "the huge line did not load")
    shown = notes(p.b)
    expect("huge.asm is loaded, but at 17 MiB it is too large to show in the Source pane." in
           shown, "the notes %s" % shown)
    expect(p.b.evaluate("window.torvex.editor.view.state.doc.length") == 0,
           "the Source pane holds the huge line")
    p.b.evaluate("document.querySelectorAll('#notes .note .close').forEach(b => b.click())")


def core_failures_are_boxes(p, scratch):
    # Whatever the core's call throws (a C++ exception reaches the page as a number) is a box
    # with what it says, and the page goes on: the next Open works.
    source = os.path.join(scratch, "five.asm")
    with open(source, "w") as f:
        f.write("5\n")
    p.b.evaluate("window.torvex.keptOpen = window.torvex.core._tvx_open;"
                 "window.torvex.core._tvx_open = () => { throw 5295240; }")
    try:
        open_file(p, source)
        shown = shown_box(p, "warning")
        expect(shown == ["5295240", None], "the box %s" % shown)
    finally:
        p.b.evaluate("window.torvex.core._tvx_open = window.torvex.keptOpen")
    # The Source pane's Assemble too.
    p.b.wait_for("window.torvex.editor !== undefined")
    p.b.evaluate("window.torvex.keptAssemble = window.torvex.core._tvx_assemble;"
                 "window.torvex.core._tvx_assemble = () => { throw 5295240; }")
    try:
        p.b.evaluate("window.torvex.editor.assemble()")
        shown = shown_box(p, "warning")
        expect(shown[0] == "5295240", "Assemble's box %s" % shown)
    finally:
        p.b.evaluate("window.torvex.core._tvx_assemble = window.torvex.keptAssemble")
    p.b.evaluate("window.torvex.lastLoad = undefined")
    open_file(p, source)
    p.b.wait_for("window.torvex.lastLoad !== undefined")
    expect(p.b.evaluate("window.torvex.lastLoad.words") == 1, "the next Open did not load")


def names_beyond_latin1(p, scratch):
    # A name outside Latin-1 reaches the core as UTF-8 and comes back as it was: in the load,
    # the messages' summary, the box that names it, and Save's download.
    name = "\u00fcn\u00efc\u00f8d\u00e9\u540d\u524d.asm"
    source = os.path.join(scratch, name)
    with open(source, "w") as f:
        f.write("JMP 200\n")
    p.b.evaluate("window.torvex.lastLoad = undefined")
    open_file(p, source)
    shown_box(p, "file-errors")
    load = p.b.evaluate("window.torvex.lastLoad")
    expect(load["file"] == name and load["summary"].startswith(name + ": "), "the load %s" % load)
    p.b.evaluate("void window.torvex.files.reload()")  # its promise is kept when the box closes
    expect(shown_box(p, "file-errors")[1] == "File: " + name, "Reload's box names it otherwise")
    p.b.evaluate("window.torvex.files.save()")
    expect(p.b.evaluate("window.torvex.lastDownload") == name, "the download's name")
    p.b.wait_event("Browser.downloadProgress", timeout=30,
                   match=lambda e: e.get("state") == "completed")


def several_files_dropped(p):
    # Dropped together, files load in order, each box naming its file, the next waiting until
    # the box before is closed.
    p.b.evaluate("window.torvex.lastLoad = undefined;"
                 "(() => { const files = new DataTransfer();"
                 "files.items.add(new File(['JMP 200\\n'], 'one.asm'));"
                 "files.items.add(new File(['5\\n'], 'two.asm'));"
                 "files.items.add(new File(['CLA\\nJMP 300\\n'], 'three.asm'));"
                 "document.dispatchEvent(new DragEvent('drop', {dataTransfer: files, "
                 "bubbles: true, cancelable: true})); })()")
    first = shown_box(p, "file-errors")
    expect(first[1] == "File: one.asm" and "JMP 200" in first[0], "the first box %s" % first)
    third = shown_box(p, "file-errors")
    expect(third[1] == "File: three.asm" and "JMP 300" in third[0], "the next box %s" % third)
    p.b.wait_for("window.torvex.lastLoad.file === 'three.asm'")
    rows = p.b.evaluate("Array.from(document.querySelectorAll('#messages-table tbody tr'))"
                        ".map(r => r.cells[0].textContent).filter(t => / words? at /.test(t))")
    expect([r.split(":")[0] for r in rows[-3:]] == ["one.asm", "two.asm", "three.asm"],
           "the loads' summaries %s" % rows[-3:])


CHECK_RIGHT = ("        CLA\\n        TAD B\\n        CMA,IAC\\n        DCA CNT\\nLOOP,   TAD A\\n"
               "        ISZ CNT\\n        JMP LOOP\\n        DCA PROD\\n        HLT\\nA,      0\\n"
               "B,      0\\nCNT,    0\\nPROD,   0\\n")
CHECK_WRONG = CHECK_RIGHT.replace("CMA,IAC", "CMA")
CHECK_LOOP = "LOOP,   JMP LOOP\\nA,      0\\nB,      0\\nPROD,   0\\n"
CHECK_CASES = ("small --set A=2 --set B=3 --expect PROD=6\n"
               "answer --set A=6 --set B=7 --expect PROD=52 --max-instructions 200\n")


def drop_files(p, files):
    """files: (name, text as a JS string literal's inside) dropped on the page together."""
    items = "".join("files.items.add(new File(['%s'], '%s'));" % (text, name)
                    for name, text in files)
    p.b.evaluate("(() => { const files = new DataTransfer();" + items +
                 "document.dispatchEvent(new DragEvent('drop', {dataTransfer: files, "
                 "bubbles: true, cancelable: true})); })()")


def check_lines(p):
    return p.b.evaluate("Array.from(document.querySelectorAll('#checks-list li'))"
                        ".map(li => li.textContent)")


def checks_pane(p, scratch):
    # The case file through the page's own input, which takes .cases.
    cases = os.path.join(scratch, "prod.cases")
    with open(cases, "w") as f:
        f.write(CHECK_CASES)
    p.b.evaluate("document.getElementById('Mem_ResetAssembler').click()")
    drop_files(p, [("prod.asm", CHECK_WRONG)])
    p.b.wait_for("window.torvex.lastLoad && window.torvex.lastLoad.file === 'prod.asm'")
    expect(p.b.evaluate("document.getElementById('CaseFile').accept").startswith(".cases"),
           "the case file input's accept")
    document = p.b.send("DOM.getDocument")
    node = p.b.send("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                          "selector": "#CaseFile"})["nodeId"]
    before = p.b.evaluate("[0, 1, 2, 3].map(r => window.torvex.core._tvx_register(r))"
                          ".concat([window.torvex.core._tvx_major_state()])")
    p.b.send("DOM.setFileInputFiles", {"files": [cases], "nodeId": node})
    p.b.wait_for("document.querySelectorAll('#checks-list li').length === 3")
    summary = "summary: 1 file, 2 cases: %s; 0 files with complaints"
    expect(check_lines(p) == ["FAIL small: expect PROD (014) = 010, want 006",
                              "FAIL answer: expect PROD (014) = 060, want 052",
                              summary % "0 passed, 2 failed, 0 did not halt"],
           "a wrong program's lines %s" % check_lines(p))
    expect(p.b.evaluate("document.getElementById('checks').getAttribute('aria-label')") ==
           "Torvex Checks", "the pane's name")
    after = p.b.evaluate("[0, 1, 2, 3].map(r => window.torvex.core._tvx_register(r))"
                         ".concat([window.torvex.core._tvx_major_state()])")
    expect(before == after, "the machine changed: %s, then %s" % (before, after))
    # A failed case's line shows its word in the memory window.
    p.b.evaluate("document.querySelector('#checks-list li.word').click()")
    expect(p.b.evaluate("!document.getElementById('memory').hidden") and
           p.b.evaluate("window.torvex.memory.chosenWord()") == 0o14, "PROD not chosen")
    p.b.evaluate("document.getElementById('CopyChecks').click()")
    expect(p.b.evaluate("window.torvex.lastCopy") == "".join(l + "\n" for l in check_lines(p)),
           "Copy gave %r" % p.b.evaluate("window.torvex.lastCopy"))
    # Each load checks again: a right program, then one that never halts.
    for program, want in ((CHECK_RIGHT, ["PASS small", "PASS answer",
                                         summary % "2 passed, 0 failed, 0 did not halt"]),
                          (CHECK_LOOP, ["NO HALT small: 100000 instructions",
                                        "NO HALT answer: 200 instructions",
                                        summary % "0 passed, 0 failed, 2 did not halt"])):
        p.b.evaluate("window.torvex.lastLoad = undefined;"
                     "document.getElementById('Mem_ResetAssembler').click()")
        drop_files(p, [("prod.asm", program)])
        p.b.wait_for("window.torvex.lastLoad !== undefined")
        p.b.wait_for("document.querySelector('#checks-list li').textContent === '%s'" % want[0])
        expect(check_lines(p) == want, "after the load %s" % check_lines(p))
    # A malformed case file, dropped: its FILE:LINE: message, and no case runs.
    drop_files(p, [("bad.cases", "small --set A=2\\nbad --sett A=1\\n")])
    p.b.wait_for("document.querySelectorAll('#checks-list li').length === 1")
    expect(check_lines(p) == ["bad.cases:2: unknown option '--sett'"],
           "a malformed case file %s" % check_lines(p))


def notes(b):
    return b.evaluate("Array.from(document.querySelectorAll('#notes .note'))"
                      ".map(n => n.firstChild.textContent)")


def kept_work(b):
    return b.evaluate("JSON.parse(localStorage.getItem('torvex.work'))")


def work_shown(p):
    """What a reload must bring back: the Source pane, the memory, the breakpoints, the
    registers, the switches and the open windows."""
    return p.b.evaluate(
        "(() => { const t = window.torvex, c = t.core; return {"
        "source: [t.editor.name(), t.editor.view.state.doc.toString()],"
        "memory: JSON.parse(c.UTF8ToString(c._tvx_memory_rows())).map(r => r[2]).join(' '),"
        "breakpoints: Array.from({length: 256}, (_, a) => a).filter(a => "
        "JSON.parse(c.UTF8ToString(c._tvx_memory_rows()))[a][6] === 1),"
        "registers: [0, 1, 2, 3].map(r => c._tvx_register(r)), state: c._tvx_major_state(),"
        "switches: Array.from({length: 15}, (_, i) => c._tvx_switch_state(i)),"
        "windows: ['memory', 'messages', 'history'].filter(id => "
        "!document.getElementById(id).hidden)}; })()")


def reload_restores_the_work(browser, url):
    # A first visit: a program typed into the Source pane and assembled, a word deposited, a
    # breakpoint, SLOW, the memory window open; within a second it is kept.
    p = Panel(browser, url)
    expect(notes(p.b) == [], "a first visit shows %s" % notes(p.b))
    p.b.evaluate("(() => { const e = window.torvex.editor;"
                 "e.show('mine.asm', new TextEncoder().encode('CLA\\nTAD A\\nHLT\\nA, 5\\n'));"
                 "e.assemble(); })()")
    p.type_octal("20")
    p.key("L")
    p.type_octal("123")
    p.key("D")
    p.key("F")
    p.core("c._tvx_toggle_breakpoint(2)")
    if p.b.evaluate("document.getElementById('memory').hidden"):
        p.b.evaluate("document.getElementById('View_Memory').click()")
    p.frames()
    before = work_shown(p)
    expect(before["breakpoints"] == [2] and before["switches"][14] == 0, "set up: %s" % before)
    p.b.wait_for("(JSON.parse(localStorage.getItem('torvex.work')) || {}).machine === "
                 "window.torvex.core.UTF8ToString(window.torvex.core._tvx_kept_state())", timeout=3)
    p = Panel(browser, url)
    after = work_shown(p)
    expect(after == before, "after the reload %s, before %s" % (after, before))
    shown = notes(p.b)
    expect(len(shown) == 1 and re.fullmatch(r"Your work from \d\d:\d\d was restored\.",
                                                  shown[0]), "the notes %s" % shown)
    expect(p.lamp("RUN lamp") == 0, "restored running")
    # Start afresh asks, and then powers on as a first visit does.
    p.b.evaluate("document.getElementById('StartAfresh').click()")
    p.b.wait_for("document.getElementById('ask').open")
    p.b.evaluate("document.getElementById('ask').close('no')")
    expect(kept_work(p.b) is not None, "No forgot the work")
    p.b.evaluate("document.getElementById('StartAfresh').click()")
    p.b.wait_for("document.getElementById('ask').open")
    p.b.events = [e for e in p.b.events if e["method"] != "Page.loadEventFired"]
    p.b.evaluate("document.getElementById('ask').close('yes')")
    p.b.wait_event("Page.loadEventFired")
    p.b.wait_for("window.torvex && window.torvex.ready === true")
    fresh = work_shown(p)
    expect(notes(p.b) == [] and fresh["breakpoints"] == [] and fresh["source"][1] == "" and
           fresh["memory"] != before["memory"], "after Start afresh: %s" % fresh)


def unreadable_work_is_kept_aside(browser, url):
    p = Panel(browser, url)
    p.b.wait_for("localStorage.getItem('torvex.work') !== null", timeout=3)
    p.b.evaluate("localStorage.setItem('torvex.work', JSON.stringify({version: 1, saved: 0, "
                 "machine: 'Torvex state 1\\nmemory 999\\n'}))")
    browser.navigate(url)
    p.b.wait_for("window.torvex && window.torvex.ready === true")
    shown = notes(p.b)
    expect(len(shown) == 1 and shown[0].startswith("The work kept from before could not be read"),
           "the notes %s" % shown)
    aside = p.b.evaluate("Object.keys(localStorage).filter(k => "
                         "k.startsWith('torvex.work.unreadable.'))"
                         ".map(k => JSON.parse(localStorage.getItem(k)).machine)")
    expect(aside == ["Torvex state 1\nmemory 999\n"], "kept aside: %s" % aside)


def storage_refused(browser, url):
    # A browser that refuses the page its storage: one note, and the page works.
    script = browser.send("Page.addScriptToEvaluateOnNewDocument", {"source":
        "Object.defineProperty(window, 'localStorage', {get() { "
        "throw new DOMException('refused', 'SecurityError'); }});"})["identifier"]
    try:
        p = Panel(browser, url)
        time.sleep(1.2)
        shown = notes(p.b)
        expect(shown == ["Your work will not be kept in this browser: its storage refuses the "
                         "page (SecurityError). Everything else works."], "the notes %s" % shown)
        p.type_octal("7")
        p.key("L")
        expect(p.core("c._tvx_register(0)") == 7, "the panel does not work")
    finally:
        browser.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})


def a_second_tab(browser, url):
    # The second tab of the page says the work is open in the first, and takes it over when
    # asked: the first then keeps nothing, and says so.
    first = Panel(browser, url)
    first.core("c._tvx_toggle_breakpoint(0o77)")
    first.b.wait_for("(JSON.parse(localStorage.getItem('torvex.work')) || {}).machine === "
                     "window.torvex.core.UTF8ToString(window.torvex.core._tvx_kept_state())",
                     timeout=3)
    one = browser.session
    target = browser.send("Target.createTarget", {"url": "about:blank"}, browser=True)
    two = browser.send("Target.attachToTarget", {"targetId": target["targetId"], "flatten": True},
                       browser=True)["sessionId"]
    browser.session = two
    try:
        for domain in ("Page", "Runtime"):
            browser.send(domain + ".enable")
        second = Panel(browser, url)
        shown = notes(browser)
        expect(shown == ["Your work is open in another tab of Torvex; this tab does not keep "
                         "it."], "the second tab's notes %s" % shown)
        expect(second.core("c._tvx_memory_rows() && JSON.parse(c.UTF8ToString("
                           "c._tvx_memory_rows()))[0o77][6]") == 0, "the second tab restored")
        browser.evaluate("document.getElementById('TakeOver').click()")
        browser.wait_for("document.getElementById('restored-note') !== null", timeout=5)
        expect(second.core("JSON.parse(c.UTF8ToString(c._tvx_memory_rows()))[0o77][6]") == 1,
               "the work taken over lacks the breakpoint")
        browser.session = one
        browser.wait_for("document.getElementById('other-tab-note') !== null", timeout=5)
        expect("Another tab took your work over; this tab no longer keeps it." in notes(browser),
               "the first tab's notes %s" % notes(browser))
        expect(not browser.evaluate("window.torvex.keeping.owner()"), "the first tab still keeps")
    finally:
        browser.session = one
        browser.send("Target.closeTarget", {"targetId": target["targetId"]}, browser=True)


SHARED = "CLA\nTAD A\nTAD B\nHLT\nA, 3\nB, 4\n"


def shared_link(browser, url):
    # Share makes a link that carries the Source pane's program in its fragment, shown in the
    # field named "Share link"; opened in a fresh profile it puts the program in the Source pane
    # and assembles it, and the work kept there before stays kept.
    p = Panel(browser, url)
    p.b.evaluate("(() => { const e = window.torvex.editor; e.show('sum.asm', "
                 "new TextEncoder().encode(%s)); })()" % json.dumps(SHARED))
    p.b.evaluate("window.torvex.checks.take(new File([%s], 'sum.cases'))" %
                 json.dumps("given --expect AC=7\nwrong --expect AC=1\n"))
    p.b.evaluate("document.getElementById('Share').click()")
    p.b.wait_for("document.querySelector('[aria-label=\"Share link\"]').value !== ''")
    link = p.b.evaluate("document.querySelector('[aria-label=\"Share link\"]').value")
    expect(link.startswith(url + "#") and "source=" in link and "CLA" not in link,
           "the link %s" % link)
    fresh = Browser()
    try:
        q = Panel(fresh, url)
        q.core("c._tvx_toggle_breakpoint(0o40)")
        q.b.wait_for("localStorage.getItem('torvex.work') !== null", timeout=3)
        kept = kept_work(q.b)
        fresh.navigate("about:blank")  # else only the fragment changes: no new page
        q = Panel(fresh, link)
        shown = q.b.evaluate("[window.torvex.editor.name(), "
                             "window.torvex.editor.view.state.doc.toString(), "
                             "window.torvex.lastLoad && window.torvex.lastLoad.words]")
        expect(shown == ["sum.asm", SHARED, 6], "the link opened as %s" % shown)
        expect(notes(q.b) == ["This is sum.asm from a shared link. Your own work is kept, as it "
                              "was."], "the notes %s" % notes(q.b))
        # The link's case file, checked in the Checks pane: one case passes, one fails.
        q.b.wait_for("!document.getElementById('checks').hidden && "
                     "window.torvex.checks.linesText() !== ''", timeout=10)
        lines = q.b.evaluate("window.torvex.checks.linesText()")
        expect("PASS given\n" in lines and "FAIL wrong: " in lines and
               q.b.evaluate("window.torvex.checks.caseFile().name") == "sum.cases",
               "the checks %r" % lines)
        time.sleep(1.2)
        expect(kept_work(q.b)["machine"] == kept["machine"], "the kept work was replaced")
        # Back to my work: the plain address, and the work as it was.
        fresh.events = [e for e in fresh.events if e["method"] != "Page.loadEventFired"]
        q.b.evaluate("document.getElementById('BackToMyWork').click()")
        fresh.wait_event("Page.loadEventFired")
        fresh.wait_for("window.torvex && window.torvex.ready === true")
        expect(q.core("JSON.parse(c.UTF8ToString(c._tvx_memory_rows()))[0o40][6]") == 1,
               "the work kept before did not come back")
    finally:
        fresh.close()


def damaged_links(browser, url):
    # A damaged or oversized link says so and changes nothing: the page is as a plain visit.
    import base64
    import zlib
    big = base64.urlsafe_b64encode(zlib.compress(b"0\n" * 700000, 9)).decode().rstrip("=")
    for fragment, why in [("source=not*base64", "not a link's characters"),
                          ("source=AAAA", None),
                          ("source=" + big, "longer than a program can be"),
                          ("source=" + "A" * 70000, "longer than a link can be")]:
        browser.navigate("about:blank")
        p = Panel(browser, url + "#" + fragment)
        shown = notes(p.b)[:1]  # then, from the second on, the work kept is restored
        expect(len(shown) == 1 and shown[0].startswith("The shared link could not be read (") and
               shown[0].endswith("); nothing was changed.") and (why is None or why in shown[0]),
               "%s: the notes %s" % (fragment[:20], shown))
        expect(p.b.evaluate("window.torvex.editor.view.state.doc.toString()") == "",
               "%s: the Source pane changed" % fragment[:20])


def offline_reload(browser, url):
    # After one visit the page loads and runs with the network gone.
    p = Panel(browser, url)
    # The worker takes the page over once it has kept every file.
    p.b.wait_for("navigator.serviceWorker.controller !== null", timeout=15)
    p.b.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                  "downloadThroughput": -1, "uploadThroughput": -1})
    try:
        p = Panel(browser, url + "?fill=zero")
        p.type_octal("0")
        p.key("L")
        p.type_octal("341")  # IAC
        p.key("D")
        p.type_octal("361")  # HLT
        p.key("D")
        p.type_octal("0")
        p.key("L")
        p.key("R")
        p.b.wait_for("window.torvex.core._tvx_register(0) === 2 && "
                     "window.torvex.core._tvx_major_state() === 0", timeout=5)
        p.frames()
        expect(p.registers()["PC"] == 2, "offline, the run ended at %s" % p.registers())
        fonts = p.b.evaluate("document.fonts.check('12px \"Panel Sans\"')")
        expect(fonts, "offline, the panel's font did not load")
        expect(p.b.evaluate("!!window.torvex.editor"), "offline, the Source pane did not start")
        expect(p.b.evaluate("window.torvex.editor !== undefined"),
               "offline, the Source pane's editor did not load")
    finally:
        p.b.send("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                                      "downloadThroughput": -1,
                                                      "uploadThroughput": -1})


def a_new_build(browser, url, web):
    # A new build served to a page its worker serves waits until asked: the page goes on with
    # its own build's files, says a new version is ready, and its Reload brings the new build
    # whole. The builds are two copies of the page's folder, the second with a changed style.
    import shutil
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "web")
        shutil.copytree(web, folder)
        server = PageServer(folder)
        try:
            p = Panel(browser, server.url)
            p.b.wait_for("navigator.serviceWorker.controller !== null", timeout=15)
            style = "fetch('panel.css').then(r => r.text()).then(t => t.includes('new build'))"
            with open(os.path.join(folder, "panel.css"), "a") as f:
                f.write("\n/* a new build */\n")
            worker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                  "scripts", "web-worker.py")
            template = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "src", "web", "page", "sw.js")
            files = [f for f in os.listdir(folder) if f != "sw.js"]
            subprocess.run([sys.executable, worker, template, folder] + files, check=True)
            p = Panel(browser, server.url)
            p.b.wait_for("document.getElementById('new-version-note') !== null", timeout=15)
            expect(not p.b.evaluate(style), "the old build's page was served the new style")
            browser.events = [e for e in browser.events if e["method"] != "Page.loadEventFired"]
            p.b.evaluate("document.getElementById('ReloadNewVersion').click()")
            browser.wait_event("Page.loadEventFired", timeout=15)
            browser.wait_for("window.torvex && window.torvex.ready === true")
            expect(p.b.evaluate(style), "the new build's page has the old style")
            expect(p.b.evaluate("document.getElementById('new-version-note')") is None,
                   "the new build still offers itself")
        finally:
            server.close()


def kept_at_most_once_a_second(browser, url):
    # A program running at FAST changes the machine at every frame; the work is written at
    # most once a second, and not at all once the machine stands still.
    p = Panel(browser, url)
    p.b.evaluate("(() => { const set = Storage.prototype.setItem; window.writes = 0;"
                 "Storage.prototype.setItem = function(...a) { window.writes++; "
                 "return set.apply(this, a); }; })()")
    p.type_octal("245")  # JMP 005, at 005
    p.key("D")
    p.type_octal("5")
    p.key("L")
    p.type_octal("0")
    p.key("L")
    p.key("R")
    time.sleep(3.5)
    running = p.b.evaluate("window.writes")
    expect(1 <= running <= 4, "%d writes in 3.5 s of a run" % running)
    p.key("H", down=True)  # HALT held until the run has stopped
    p.b.wait_for("window.torvex.core._tvx_is_stopped() === 1", timeout=5)
    p.key("H", down=False)
    time.sleep(1.5)
    before = p.b.evaluate("window.writes")
    time.sleep(2.5)
    expect(p.b.evaluate("window.writes") == before, "written while nothing changed")


OUTSIDE = """(() => { const w = document.documentElement.clientWidth;
  const h = document.documentElement.clientHeight;
  const out = Array.from(document.querySelectorAll('#menus, #notes .note, #panel, #memory, '
      + '#messages, #history, #source, dialog[open]'))
    .filter(e => !e.hidden && e.getClientRects().length)
    .map(e => [e.id || e.className, e.getBoundingClientRect()])
    .filter(([, r]) => r.left < 0 || r.right > w + 0.5 || r.width === 0)
    .map(([id, r]) => id + ' ' + Math.round(r.left) + '..' + Math.round(r.right));
  return {out, sideways: document.documentElement.scrollWidth > w, w, h}; })()"""


def screen_of(browser, url, width, height, ratio, mobile):
    """The page on a screen of that size with every window open, each checked to lie on it,
    and a box too, with nothing to scroll sideways."""
    browser.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                        "deviceScaleFactor": ratio,
                                                        "mobile": mobile})
    p = Panel(browser, url + "?fill=zero")
    for button in ("View_Memory", "View_Messages", "View_History"):
        if p.b.evaluate("document.getElementById('%s').getAttribute('aria-pressed')" % button) \
                != "true":
            p.b.evaluate("document.getElementById('%s').click()" % button)
    p.frames()
    for box in (None, "warning"):
        if box:
            p.b.evaluate("document.getElementById('%s').showModal()" % box)
        placed = p.b.evaluate(OUTSIDE)
        if box:
            p.b.evaluate("document.getElementById('%s').close()" % box)
        expect(not placed["out"] and not placed["sideways"],
               "at %d x %d, %s: %s" % (width, height, box or "the windows", placed))
    return p


def fits_a_laptop(browser, url):
    # At 1366 x 768 every window lies on the screen with nothing to scroll sideways, and the
    # memory window's status line is in view above the end of its rows.
    try:
        p = screen_of(browser, url, 1366, 768, 1, False)
        status = p.b.evaluate("(() => { const s = document.getElementById('memory-status')"
                              ".getBoundingClientRect(), m = document.getElementById('memory')"
                              ".getBoundingClientRect(); return [s.top, s.bottom, m.bottom, "
                              "innerHeight]; })()")
        expect(status[1] <= status[2] + 0.5 and status[1] - status[0] > 5 and
               status[2] - status[0] < 60, "the status line is not in view: %s" % status)
    finally:
        browser.send("Emulation.clearDeviceMetricsOverride")


def fits_a_phone(browser, url):
    # On a 390 x 844 phone the panel is scaled to the screen's width, the same drawing, every
    # switch usable where it is drawn; the windows stack below it; a box lies on the screen.
    try:
        p = screen_of(browser, url, 390, 844, 3, True)
        boxes = p.b.evaluate("['panel', 'memory', 'messages', 'history'].map(id => "
                             "document.getElementById(id).getBoundingClientRect())"
                             ".map(r => [r.left, r.top, r.width, r.bottom])")
        panel = boxes[0]
        expect(panel[2] > 300 and panel[2] <= 390, "the panel is %s wide" % panel[2])
        expect(all(b[1] >= panel[3] - 0.5 for b in boxes[1:]), "not below the panel: %s" % boxes)
        # A data switch tapped where it is drawn flips, and its lamps are on the screen.
        hit = p.b.evaluate("(() => { const s = document.querySelectorAll('.switch')[0]"
                           ".getBoundingClientRect(); return [s.left + s.width / 2, "
                           "s.top + s.height / 2]; })()")
        before = p.core("c._tvx_switch_state(0)")
        for kind in ("touchStart", "touchEnd"):
            p.b.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [] if
                     kind == "touchEnd" else [{"x": hit[0], "y": hit[1]}]})
        p.frames()
        expect(p.core("c._tvx_switch_state(0)") == 1 - before, "the tapped switch did not flip")
        lamps = p.b.evaluate("Array.from(document.querySelectorAll('.lamp')).map(l => "
                             "l.getBoundingClientRect()).filter(r => r.left < 0 || r.right > 390)"
                             ".length")
        expect(lamps == 0, "%d lamps off the screen" % lamps)
    finally:
        browser.send("Emulation.clearDeviceMetricsOverride")


def follows_the_dark_scheme(p):
    # In the system's dark scheme the page is dark, and the panel keeps the machine's colours.
    light = p.picture()
    colours = p.b.evaluate("[document.body, document.getElementById('memory')].map(e => "
                           "getComputedStyle(e).backgroundColor)")
    p.b.send("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme",
                                                          "value": "dark"}]})
    try:
        p.frames()
        dark = p.b.evaluate("[document.body, document.getElementById('memory')].map(e => "
                            "getComputedStyle(e).backgroundColor)")
        expect(all(d != c for d, c in zip(dark, colours)), "not dark: %s, light %s" %
               (dark, colours))
        expect(p.picture() == light, "the panel's pixels changed in the dark scheme")
    finally:
        p.b.send("Emulation.setEmulatedMedia", {"features": []})


def memory_window_rows(p):
    p.b.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": "m", "code": "KeyM",
                                        "windowsVirtualKeyCode": 77, "modifiers": 2})
    p.b.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "m", "code": "KeyM",
                                        "windowsVirtualKeyCode": 77, "modifiers": 2})
    p.frames()
    rows = p.b.evaluate("Array.from(document.querySelectorAll('#memory-table tbody tr'))"
                        ".map(r => Array.from(r.cells).map(c => c.textContent))")
    expect(len(rows) == 256, "%d rows" % len(rows))
    expect(rows[0] == ["000", "350", "START", "CLA"], "row 000: %s" % rows[0])
    expect(rows[1] == ["001", "046", "", "TAD A (006)"], "row 001: %s" % rows[1])
    expect(rows[6][0:3] == ["006 PC", "005", "A"], "row 006: %s" % rows[6])
    expect(rows[5][0] == "005 MA", "row 005: %s" % rows[5])
    expect(rows[0o10][2] == "SUM" and rows[0o10][1] == "014", "row 010: %s" % rows[0o10])
    expect(len([r for r in rows if " PC" in r[0]]) == 1, "not one PC row")
    status = p.b.evaluate("document.getElementById('memory-status').textContent")
    expect("LC 011" in status and "Switches 000" in status, "status: %s" % status)
    # Opened at power-on, with PC at 007: the one warning says how to run it from 000.
    expect(p.b.evaluate("window.torvex.lastLoad.summary") ==
           "add.asm: 9 words at 000-010, no complaints, 1 warning", "the load summary: %s" %
           p.b.evaluate("window.torvex.lastLoad.summary"))


def debugger(p):
    # The memory window is open; F9 on a chosen row sets its breakpoint, and a run stops there.
    p.b.evaluate("document.querySelectorAll('#memory-table tbody tr')[4].click()")
    p.b.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": "F9", "code": "F9",
                                        "windowsVirtualKeyCode": 120})
    p.b.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "F9", "code": "F9",
                                        "windowsVirtualKeyCode": 120})
    p.frames()
    marked = p.b.evaluate("Array.from(document.querySelectorAll('#memory-table tbody tr'))"
                          ".map((r, i) => r.classList.contains('breakpoint') ? i : -1)"
                          ".filter(i => i >= 0)")
    expect(marked == [4], "breakpoints at %s" % marked)
    p.type_octal("0")
    p.key("L")
    p.key("R")
    p.b.wait_for("window.torvex.core._tvx_is_stopped() === 1", timeout=5)
    p.frames()
    regs = p.registers()
    expect(regs["PC"] == 4, "the run stopped at %s" % regs)
    status = p.b.evaluate("document.getElementById('memory-status').textContent")
    expect(status.startswith("Breakpoint at 004"), "status: %s" % status)
    # B steps back one major state: the execute of DCA SUM, with AC as it was before it.
    p.key("B")
    p.frames()
    regs = p.registers()
    expect(regs["PC"] == 4 and regs["AC"] == 0o14, "after B: %s" % regs)
    p.b.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": "h", "code": "KeyH",
                                        "windowsVirtualKeyCode": 72, "modifiers": 2})
    p.b.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "h", "code": "KeyH",
                                        "windowsVirtualKeyCode": 72, "modifiers": 2})
    p.frames()
    lines = p.b.evaluate("Array.from(document.querySelectorAll('#history-list li'))"
                         ".map(l => l.textContent)")
    expect(lines and lines[-1].startswith("FETCH 003"), "history ends %s" % lines[-3:])
    p.b.evaluate("document.getElementById('Debug_ClearBreakpoints').click()")


def file_errors_box(p, scratch):
    source = os.path.join(scratch, "far.asm")
    with open(source, "w") as f:
        f.write("X, 0\n" + "0\n" * 15 + "JMP X\n")
    pick_file(p, source)
    p.b.wait_for("document.getElementById('file-errors').open")
    title = p.b.evaluate("document.getElementById('file-errors-title').textContent")
    body = p.b.evaluate("document.getElementById('file-errors-text').textContent")
    expect(title == "File errors", "title %r" % title)
    expect(body == "JMP X\n>Operand not on current page (020)\n", "text %r" % body)
    p.b.evaluate("document.getElementById('file-errors').close()")
    # The messages opened by themselves, as on the desktop, and list it too, with its file and
    # line; choosing it shows its word.
    p.frames()
    expect(not p.b.evaluate("document.getElementById('messages').hidden"),
           "the messages did not open after a load with a complaint")
    rows = p.b.evaluate("Array.from(document.querySelectorAll('#messages-table tbody tr'))"
                        ".map(r => Array.from(r.cells).map(c => c.textContent))")
    complaint = [r for r in rows if len(r) == 5 and r[2] == "complaint"]
    expect(complaint and complaint[0][:2] == ["far.asm:17", "031"] and
           complaint[0][3] == "Operand not on current page (020)", "messages: %s" % rows)
    expect(rows[-1][0].startswith("far.asm: 17 words at 011-031, 1 complaint"),
           "the summary: %s" % rows[-1])
    p.b.evaluate("document.querySelector('#messages-table tbody tr.complaint').click()")
    p.frames()
    chosen = p.b.evaluate("Array.from(document.querySelectorAll('#memory-table tbody tr'))"
                          ".findIndex(r => r.classList.contains('chosen'))")
    expect(chosen == 0o31, "the chosen word is %o" % chosen)


def long_report_closes_as_the_desktops(p, scratch):
    # 1,200 page errors: the assembler keeps the first thousand reports, and the report closes
    # with the line the desktop's box ends with, its file's name as it was.
    name = "m\u00e9ny\u540d.asm"
    source = os.path.join(scratch, name)
    with open(source, "w") as f:
        f.write("JMP 200\n" * 1200)
    pick_file(p, source)
    p.b.wait_for("document.getElementById('file-errors').open")
    report = p.b.evaluate("document.getElementById('file-errors-report').textContent")
    closing = "... and 184 more complaints; torvex-asm %s lists them all\n" % name
    expect(report.endswith(closing), "the report ends %r" % report[-120:])
    expect(report.count("\n") == 2001, "%d lines in the report" % report.count("\n"))
    p.b.evaluate("document.getElementById('file-errors').close()")


def accessible_names(p):
    p.frames()
    picture = p.picture()
    colours = p.lamp_colours(picture)
    labels = p.b.evaluate("Array.from(document.querySelectorAll('.lamp'))"
                          ".map(l => l.getAttribute('aria-label'))")
    expect(labels[0].startswith("PC bit 7, ") and labels[40].startswith("RUN lamp, "),
           "lamp names %s" % labels[:1])
    for label, colour in zip(labels, colours):
        expect(label.endswith(", lit") == (colour == LIT), "%s shows %s" % (label, colour))
    switches = p.b.evaluate("Array.from(document.querySelectorAll('.switch')).map(s => "
                            "[s.getAttribute('role'), s.getAttribute('aria-label'), "
                            "s.getAttribute('aria-checked'), s.getAttribute('aria-pressed')])")
    expect(switches[8][0:2] == ["button", "LOAD ADDR switch, released"] and
           switches[8][3] == "false", "LOAD ADDR: %s" % switches[8])
    expect(switches[13][0:2] == ["checkbox", "SINGLE/CONT switch, CONT"] and
           switches[13][2] == "true", "SINGLE/CONT: %s" % switches[13])
    expect(switches[0][0] == "checkbox" and switches[0][1].startswith("Data switch 0, "),
           "Data switch 0: %s" % switches[0])


def geometry_and_pictures(p):
    expect(p.size == [910, 381], "the panel is %s CSS pixels" % p.size)
    picture = p.picture()
    grey = tuple(p.layout["colours"]["grey"])
    expect(p.at(picture, 5, 5) == grey, "the face is not grey")
    frame = p.layout["frames"][0]
    expect(p.at(picture, frame[0] + 2, frame[1] + 2) == (0, 0, 0), "a black panel is not black")
    for colour in p.lamp_colours(picture):
        expect(colour in (LIT, DARK), "a lamp's centre is %s" % (colour,))
    # The arrows' top rows are black across their whole width, their last row 2 pixels wide.
    arrow = p.layout["arrows"][0]
    expect(p.at(picture, arrow[0], arrow[1]) == (0, 0, 0), "arrow's first row")
    expect(p.at(picture, arrow[0] + 14, arrow[1] + 8) == (0, 0, 0) and
           p.at(picture, arrow[0] + 12, arrow[1] + 8) == grey, "arrow's point")


def core_that_cannot_start(browser, url):
    # The core's WebAssembly refused: the page says it could not start, in place of a blank page.
    browser.send("Network.enable")
    browser.send("Network.setBlockedURLs", {"urls": ["*torvex.wasm"]})
    browser.send("Network.setBypassServiceWorker", {"bypass": True})
    try:
        browser.navigate(url + "?fill=zero")
        browser.wait_for("!document.getElementById('start-failure').hidden")
        shown = browser.evaluate("[document.getElementById('start-failure').innerText, "
                                 "document.getElementById('desk').hidden, window.torvex]")
        expect(shown[0].startswith("Torvex could not start in this browser (") and shown[1] and
               shown[2] is None, "the page shows %s" % shown)
    finally:
        browser.send("Network.setBlockedURLs", {"urls": []})
        browser.send("Network.setBypassServiceWorker", {"bypass": False})


def no_other_host(p, url):
    entries = p.b.evaluate("performance.getEntriesByType('resource').map(e => e.name)")
    others = [e for e in entries if not e.startswith(url)]
    expect(not others, "requests to other hosts: %s" % others)


def main():
    web, asm, examples = sys.argv[1:4]
    results = Results()
    server = PageServer(web)
    try:
        for ratio in (1, 2):
            browser = Browser(ratio=ratio)
            try:
                p = Panel(browser, server.url + "?fill=zero")
                prefix = "at ratio %s: " % ratio
                results.case(prefix + "geometry and pictures", geometry_and_pictures, p)
                if ratio == 2:
                    results.case(prefix + "a program keyed in and run", keyed_program_runs_fast_and_slow, p)
                    continue
                results.case(prefix + "nothing from another host", no_other_host, p, server.url)
                results.case(prefix + "a core that cannot start is a message on the page",
                             core_that_cannot_start, browser, server.url)
                p = Panel(browser, server.url + "?fill=zero")
                results.case(prefix + "a program keyed in runs at FAST and SLOW",
                             keyed_program_runs_fast_and_slow, p)
                results.case(prefix + "the mouse works the switches", mouse_works_the_switches, p)
                results.case(prefix + "the keys follow the desktop's rules",
                             keys_follow_the_desktop_rules, p)
                results.case(prefix + "accessible names and states", accessible_names, p)
                results.case(prefix + "the dark scheme for all but the panel",
                             follows_the_dark_scheme, p)
                results.case(prefix + "?seed= powers on as the desktop's --seed", seeded_power_on,
                             browser, server.url)
                p = Panel(browser, server.url + "?fill=zero&source")
                results.case(prefix + "a program typed into the Source pane and assembled",
                             source_typed_and_assembled, p)
                results.case(prefix + "the Source pane's colours are the assembler's parts",
                             source_colours, p)
                results.case(prefix + "the Source pane marks complaints at their lines",
                             source_markers, p)
                results.case(prefix + "the Source pane follows the line being run",
                             source_follows_the_run, p)
                results.case(prefix + "breakpoints by line, shown in the memory window",
                             source_breakpoints, p)
                results.case(prefix + "unsaved edits are asked for before they are replaced",
                             source_keeps_edits, p, examples, browser.downloads)
                with tempfile.TemporaryDirectory() as scratch:
                    results.case(prefix + "Open shows the file, Save Source gives it back",
                                 source_open_and_save, p, scratch, browser.downloads)
                results.case(prefix + "an example opened in the Source pane",
                             source_example_opened, p, examples)
                # A fresh page for the files: the first Open stores from 000.
                p = Panel(browser, server.url + "?fill=zero&files")
                results.case(prefix + "Open, run, Save: the download is torvex-asm's image",
                             open_run_save_and_compare, p, examples, asm, browser.downloads)
                results.case(prefix + "the memory window's rows", memory_window_rows, p)
                results.case(prefix + "breakpoints, stepping back and the history", debugger, p)
                with tempfile.TemporaryDirectory() as scratch:
                    results.case(prefix + "the File errors box", file_errors_box, p, scratch)
                    results.case(prefix + "a long report closes as the desktop's does",
                                 long_report_closes_as_the_desktops, p, scratch)
                    results.case(prefix + "a file over 256 MiB is refused unread",
                                 files_too_large_refused, p, scratch)
                    results.case(prefix + "a failure in the core is a box",
                                 core_failures_are_boxes, p, scratch)
                    results.case(prefix + "a line too large for the Source pane",
                                 a_line_too_large_to_show, p, scratch)
                    results.case(prefix + "names beyond Latin-1 stay as they are",
                                 names_beyond_latin1, p, scratch)
                    results.case(prefix + "the Checks pane runs the cases on a copy",
                                 checks_pane, p, scratch)
                results.case(prefix + "several files dropped load in order", several_files_dropped,
                             p)
                results.case(prefix + "?seed= and ?fill= refused with a note", refused_power_on,
                             browser, server.url)
            finally:
                browser.close()
        # Keeping work, each in a fresh browser: its storage is the page's alone.
        for name, case in [("a reload restores the work, Start afresh forgets it",
                            reload_restores_the_work),
                           ("kept work that cannot be read is kept aside",
                            unreadable_work_is_kept_aside),
                           ("storage refused: a note, and the page works", storage_refused),
                           ("a second tab offers to take the work over", a_second_tab),
                           ("Share makes a link a fresh profile opens", shared_link),
                           ("a damaged or oversized link changes nothing", damaged_links),
                           ("after one visit the page loads and runs offline", offline_reload),
                           ("at 1366 x 768 every window is on the screen", fits_a_laptop),
                           ("on a 390 x 844 phone the panel fits and works", fits_a_phone),
                           ("the work is written at most once a second",
                            kept_at_most_once_a_second)]:
            browser = Browser()
            try:
                results.case(name, case, browser, server.url)
            finally:
                browser.close()
        browser = Browser()
        try:
            results.case("a new build waits, then comes whole when asked", a_new_build, browser,
                         server.url, web)
        finally:
            browser.close()
    finally:
        server.close()
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
