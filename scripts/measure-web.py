#!/usr/bin/env python3
"""Figures for the browser edition, for the record, not a test. It serves build/web on
127.0.0.1 and drives a headless Chromium over its DevTools pipe (tests/web/browser.py):

  fast_rate        major states a second at FAST, a loop (000: JMP 000) run for --seconds
                   (20 by default), counted by the core and timed by the page's clock; the
                   goal is 199.5 to 200.5
  renderer_cpu     CPU time of the renderer process(es), in % of one core, over --cpu-seconds
                   at FAST, side by side with an empty page that runs the same
                   requestAnimationFrame loop and nothing else (the reference), each in turn
                   in the same browser
  first_paint_ms   from the start of navigation to the frame in which the panel is first
                   painted (the page's performance mark), median of --loads loads; goal
                   under 300 ms on loopback
  sizes            torvex.wasm and torvex.js, raw and gzip -9, and the page's own files;
                   goal under 150 kB gzip, fonts aside

Usage: scripts/measure-web.py [--web build/web] [--seconds 20] [--cpu-seconds 10] [--loads 9]
"""

import argparse
import gzip
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer  # noqa: E402

EMPTY_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>empty</title></head>
<body><script>
function frame() { requestAnimationFrame(frame); }
requestAnimationFrame(frame);
window.torvex = { ready: true };
</script></body></html>
"""


def renderer_cpu(browser):
    info = browser.send("SystemInfo.getProcessInfo", browser=True)
    return sum(p["cpuTime"] for p in info["processInfo"] if p["type"] == "renderer")


def key(browser, k, code, vk, text=None):
    for kind in ("keyDown", "keyUp"):
        event = {"type": kind, "key": k, "code": code, "windowsVirtualKeyCode": vk}
        if text and kind == "keyDown":
            event["text"] = text
        browser.send("Input.dispatchKeyEvent", event)


def start_loop(browser):
    """000: JMP 000, keyed in with the panel's keys, then LOAD ADDR 000 and RUN."""
    def digit(d):
        key(browser, d, "Digit" + d, ord(d), d)

    def letter(c):
        key(browser, c.lower(), "Key" + c, ord(c), c.lower())

    key(browser, "Delete", "Delete", 46)
    letter("L")
    for d in "240":
        digit(d)
    letter("D")
    key(browser, "Delete", "Delete", 46)
    letter("L")
    letter("R")


def measure_rate(browser, url, seconds):
    browser.navigate(url + "?fill=zero")
    browser.wait_for("window.torvex && window.torvex.ready === true")
    start_loop(browser)
    time.sleep(1)  # settled
    sample = ("[window.torvex.core._tvx_step_number(), performance.now()]")
    steps0, t0 = browser.evaluate(sample)
    time.sleep(seconds)
    steps1, t1 = browser.evaluate(sample)
    return (steps1 - steps0) / ((t1 - t0) / 1000.0)


def measure_cpu(browser, url, seconds, run):
    browser.navigate(url)
    browser.wait_for("window.torvex && window.torvex.ready === true")
    if run:
        start_loop(browser)
    time.sleep(1)
    c0, t0 = renderer_cpu(browser), time.monotonic()
    time.sleep(seconds)
    c1, t1 = renderer_cpu(browser), time.monotonic()
    return 100.0 * (c1 - c0) / (t1 - t0)


def measure_first_paint(browser, url, loads):
    times = []
    for _ in range(loads):
        browser.navigate(url + "?fill=zero")
        browser.wait_for("performance.getEntriesByName('torvex-panel-painted').length > 0")
        times.append(browser.evaluate(
            "performance.getEntriesByName('torvex-panel-painted')[0].startTime"))
    return times


def sizes(web):
    rows = []
    for name in ("torvex.wasm", "torvex.js", "panel.js", "files.js", "memory.js", "messages.js",
                 "debug.js", "panel.css", "index.html"):
        data = open(os.path.join(web, name), "rb").read()
        rows.append((name, len(data), len(gzip.compress(data, 9, mtime=0))))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--cpu-seconds", type=float, default=10)
    parser.add_argument("--loads", type=int, default=9)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "index.html"), "w") as f:
            f.write(EMPTY_PAGE)
        page, empty = PageServer(args.web), PageServer(scratch)
        browser = Browser()
        try:
            version = browser.send("Browser.getVersion", browser=True)["product"]
            print("browser          %s" % version)
            rate = measure_rate(browser, page.url, args.seconds)
            print("fast_rate        %.2f states/s over %g s (goal 199.5-200.5)"
                  % (rate, args.seconds))
            panel = measure_cpu(browser, page.url + "?fill=zero", args.cpu_seconds, True)
            reference = measure_cpu(browser, empty.url, args.cpu_seconds, False)
            print("renderer_cpu     panel at FAST %.1f %%, empty rAF page %.1f %% (of one core,"
                  " over %g s)" % (panel, reference, args.cpu_seconds))
            times = measure_first_paint(browser, page.url, args.loads)
            print("first_paint_ms   median %.0f, min %.0f, max %.0f over %d loads (goal < 300)"
                  % (statistics.median(times), min(times), max(times), len(times)))
        finally:
            browser.close()
            page.close()
            empty.close()
    total = 0
    for name, raw, packed in sizes(args.web):
        total += packed
        print("size %-11s  %7d bytes raw, %6d gzip" % (name, raw, packed))
    print("size total        %6d bytes gzip, fonts aside (goal < 150 kB)" % total)


if __name__ == "__main__":
    main()
