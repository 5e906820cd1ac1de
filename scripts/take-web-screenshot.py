#!/usr/bin/env python3
"""Takes docs/web-panel.png again: the page in build/web (make web) in a headless Chromium at
1400 x 900, with add.asm from the Examples list in the Source pane, one mnemonic mistyped and
assembled (its warning marked), a breakpoint at its HLT and two instructions run at SINGLE, so
that the line being run is highlighted.

Usage: scripts/take-web-screenshot.py [--web build/web] [--out docs/web-panel.png]"""

import argparse
import base64
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer  # noqa: E402


def key(browser, k, code, vk, text=None, modifiers=0):
    for kind in ("keyDown", "keyUp"):
        event = {"type": kind, "key": k, "code": code, "windowsVirtualKeyCode": vk,
                 "modifiers": modifiers}
        if text and kind == "keyDown":
            event["text"] = text
        browser.send("Input.dispatchKeyEvent", event)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--out", default=os.path.join(HERE, "..", "docs", "web-panel.png"))
    args = parser.parse_args()
    server = PageServer(args.web)
    browser = Browser(width=1400, height=900)
    try:
        browser.navigate(server.url + "?fill=zero")
        browser.wait_for("window.torvex && window.torvex.ready === true")
        run = lambda js: browser.evaluate("(() => { const t = window.torvex, v = t.editor.view; "
                                          "%s })()" % js)
        run("const s = document.getElementById('Source_Examples'); s.value = Array.from("
            "s.options).find(o => o.text === 'add.asm').value; "
            "s.dispatchEvent(new Event('change'));")
        text = run("return v.state.doc.toString();")
        at = text.index("TAD B")
        run("v.dispatch({changes: {from: %d, to: %d, insert: 'TDA'}, selection: {anchor: %d}});"
            " v.focus();" % (at, at + 3, at))
        key(browser, "Enter", "Enter", 13, modifiers=2)  # Ctrl+Enter: Assemble
        hlt = run("return v.state.doc.lineAt(v.state.doc.toString().indexOf('HLT')).number;")
        run("t.core._tvx_toggle_line_breakpoint(%d); t.refresh();" % hlt)
        key(browser, "Escape", "Escape", 27)  # the panel has its keys
        key(browser, "Delete", "Delete", 46)
        key(browser, "l", "KeyL", 76, "l")  # LOAD ADDR 000
        x, y = run("const r = document.querySelectorAll('.switch')[13].getBoundingClientRect();"
                   " return [r.left + r.width / 2, r.top + r.height / 2];")  # SINGLE/CONT
        for kind in ("mousePressed", "mouseReleased"):
            browser.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                      "button": "left", "clickCount": 1})
        for _ in range(2):
            key(browser, "r", "KeyR", 82, "r")
            browser.wait_for("window.torvex.core._tvx_is_stopped() === 1")
        run("v.focus(); v.dispatch({selection: {anchor: %d}});" % at)
        time.sleep(0.3)
        box = browser.evaluate("(() => { const r = document.getElementById('desk')"
                               ".getBoundingClientRect(); return [r.width, r.bottom]; })()")
        png = browser.send("Page.captureScreenshot", {
            "format": "png", "clip": {"x": 0, "y": 0, "width": box[0], "height": box[1],
                                      "scale": 1}})["data"]
        with open(args.out, "wb") as f:
            f.write(base64.b64decode(png))
        print("take-web-screenshot: wrote %s" % args.out)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
