#!/usr/bin/env python3
"""Figures for the browser edition, for the record, not a test. It serves the page's folder on
127.0.0.1 and drives a headless Chromium over its DevTools pipe (tests/web/browser.py):

  fast_rate        major states a second at FAST, a loop (000: JMP 000) run for --seconds
                   (20 by default), counted by the core and timed by the page's clock; the
                   goal is 199.5 to 200.5
  cpu              CPU time of the renderer and GPU processes together, in % of one core,
                   over --cpu-seconds, for each of:
                     count    the page at FAST on the desktop's counting loop
                              (bench/counting-loop.asm)
                     jmp      the page at FAST on 000: JMP 000
                     source   the page at FAST on the counting loop's source, assembled in
                              the Source pane, which follows the line being run
                     idle     the page stopped
                     canvas   a page that draws eight lamp discs on a canvas every animation
                              frame and nothing else: what the lamps' drawing costs at least
                     empty    a page with the same requestAnimationFrame loop and nothing else
                   with --before DIR count, jmp and idle again for the page in DIR. The cases
                   take turns in one browser, --rounds times; the medians are quoted, with
                   each case's figure over the canvas page's
  first_paint_ms   from the start of navigation to the panel first painted (the page's
                   performance mark), median of --loads warm loads
  sizes            every file the page loads, raw and gzip -9, and their total

Usage: scripts/measure-web.py [--web build/web] [--before DIR] [--seconds 20]
                              [--cpu-seconds 6] [--rounds 5] [--loads 9]
"""

import argparse
import gzip
import json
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

# Eight discs of the panel's size and colours on a black canvas at the screen's pixel ratio,
# all drawn again at every frame, showing a count that moves on at each frame.
CANVAS_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>eight discs</title>
</head><body style="margin: 0">
<canvas id="lamps" style="position: absolute; left: 56px; top: 96px; width: 247px; height: 23px">
</canvas><script>
const canvas = document.getElementById("lamps");
const ratio = window.devicePixelRatio || 1;
canvas.width = Math.round(247 * ratio);
canvas.height = Math.round(23 * ratio);
const g = canvas.getContext("2d");
g.setTransform(ratio, 0, 0, ratio, 0, 0);
let count = 0;
function frame() {
  count = (count + 3) & 255;
  g.fillStyle = "rgb(0, 0, 0)";
  g.fillRect(0, 0, 247, 23);
  for (let bit = 0; bit < 8; bit++) {
    g.fillStyle = count & (128 >> bit) ? "rgb(255, 0, 0)" : "rgb(128, 0, 0)";
    g.beginPath();
    g.arc(32 * bit + 11.5, 11.5, 7.5, 0, 2 * Math.PI);
    g.fill();
  }
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
window.torvex = { ready: true };
</script></body></html>
"""

# The desktop's counting loop (bench/counting-loop.asm: CLA; DCA 10; IAC; SZA; JMP 2; ISZ 10;
# JMP 2), and a jump to itself.
PROGRAMS = {"count": ["350", "150", "341", "370", "242", "110", "242"], "jmp": ["240"]}


def process_cpu(browser):
    """CPU seconds so far of each renderer and GPU process, by id."""
    info = browser.send("SystemInfo.getProcessInfo", browser=True)
    return {p["id"]: p["cpuTime"] for p in info["processInfo"]
            if p["type"] in ("renderer", "GPU")}


def open_page(browser, url, program):
    browser.navigate(url + "?fill=zero")
    browser.wait_for("window.torvex && window.torvex.ready === true")
    if program == "source":
        # The counting loop's source in the Source pane, assembled, and run from 000: the pane
        # follows the line being run.
        with open(os.path.join(HERE, "..", "bench", "counting-loop.asm")) as f:
            source = f.read()
        browser.evaluate("(() => { const v = window.torvex.editor.view; v.dispatch({changes: "
                         "{from: 0, to: v.state.doc.length, insert: %s}}); "
                         "window.torvex.editor.assemble(); })()" % json.dumps(source))
        browser.type_octal("0")
        browser.key("L")
        browser.key("R")
    elif program:
        browser.key_in(PROGRAMS[program])


def measure_rate(browser, url, seconds):
    open_page(browser, url, "jmp")
    time.sleep(1)  # settled
    sample = "[window.torvex.core._tvx_step_number(), performance.now()]"
    steps0, t0 = browser.evaluate(sample)
    time.sleep(seconds)
    steps1, t1 = browser.evaluate(sample)
    return (steps1 - steps0) / ((t1 - t0) / 1000.0)


def measure_cpu(browser, url, program, seconds):
    open_page(browser, url, program)
    time.sleep(1.5)  # the load's own work done
    c0, t0 = process_cpu(browser), time.monotonic()
    time.sleep(seconds)
    c1, t1 = process_cpu(browser), time.monotonic()
    used = sum(c - c0.get(pid, 0.0) for pid, c in c1.items())
    return 100.0 * used / (t1 - t0)


def measure_first_paint(browser, url, loads):
    browser.navigate(url + "?fill=zero")  # the cache warmed
    times = []
    for _ in range(loads):
        browser.navigate(url + "?fill=zero")
        browser.wait_for("performance.getEntriesByName('torvex-panel-painted').length > 0")
        times.append(browser.evaluate(
            "performance.getEntriesByName('torvex-panel-painted')[0].startTime"))
    return times


def sizes(browser, url):
    """The files a load of the page asks for, from the page's own resource timing, with the
    page itself."""
    browser.navigate(url + "?fill=zero")
    browser.wait_for("window.torvex && window.torvex.ready === true")
    time.sleep(0.5)
    names = browser.evaluate("performance.getEntriesByType('resource').map(e => e.name)")
    files = ["index.html"] + sorted({n[len(url):].split("?")[0] for n in names
                                     if n.startswith(url)})
    return files


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--before", help="another build's page, measured beside --web")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--cpu-seconds", type=float, default=6)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--loads", type=int, default=9)
    args = parser.parse_args()

    pages = [("page", args.web)] + ([("before", args.before)] if args.before else [])
    with tempfile.TemporaryDirectory() as scratch:
        for name, text in (("empty", EMPTY_PAGE), ("canvas", CANVAS_PAGE)):
            os.mkdir(os.path.join(scratch, name))
            with open(os.path.join(scratch, name, "index.html"), "w") as f:
                f.write(text)
        servers = {name: PageServer(folder) for name, folder in pages}
        for name in ("empty", "canvas"):
            servers[name] = PageServer(os.path.join(scratch, name))
        cases = [("page", program) for program in ("count", "jmp", "source", "idle")]
        cases += [(page, program) for page, _ in pages[1:] for program in ("count", "jmp", "idle")]
        cases += [("canvas", None), ("empty", None)]
        browser = Browser()
        files = {}
        try:
            version = browser.send("Browser.getVersion", browser=True)["product"]
            print("browser          %s" % version)
            for page, _ in pages:
                rate = measure_rate(browser, servers[page].url, args.seconds)
                print("fast_rate        %-6s %.2f states/s over %g s (goal 199.5-200.5)"
                      % (page, rate, args.seconds))
            figures = {case: [] for case in cases}
            for r in range(args.rounds):
                # Each round in another order, so that no case always follows the same one.
                turn = cases[r % len(cases):] + cases[:r % len(cases)]
                for page, program in turn:
                    figures[(page, program)].append(measure_cpu(
                        browser, servers[page].url, None if program == "idle" else program,
                        args.cpu_seconds))
            floor = statistics.median(figures[("canvas", None)])
            for case in cases:
                values = figures[case]
                m = statistics.median(values)
                print("cpu  %-14s median %5.1f %% of one core (%.2f x canvas; rounds %s)"
                      % ("%s %s" % (case[0], case[1] or ""), m, m / floor,
                         " ".join("%.1f" % v for v in values)))
            for page, _ in pages:
                times = measure_first_paint(browser, servers[page].url, args.loads)
                print("first_paint_ms   %-6s median %.0f, min %.0f, max %.0f over %d warm loads"
                      % (page, statistics.median(times), min(times), max(times), len(times)))
                files[page] = sizes(browser, servers[page].url)
        finally:
            browser.close()
            for server in servers.values():
                server.close()
    for page, folder in pages:
        total_raw = total = 0
        for name in files[page]:
            data = open(os.path.join(folder, name), "rb").read()
            packed = len(gzip.compress(data, 9, mtime=0))
            total_raw += len(data)
            total += packed
            print("size %-6s %-30s %7d bytes raw, %6d gzip" % (page, name, len(data), packed))
        print("size %-6s total %7d bytes raw, %6d gzip" % (page, total_raw, total))


if __name__ == "__main__":
    main()
