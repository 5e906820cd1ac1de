#!/usr/bin/env python3
"""Compares the panel's picture, pixel by pixel, between two builds of the page in headless
Chromium at device pixel ratios 1, 1.5 and 2, in two lamp patterns keyed in with the panel's
keys (each lamp lit in one of them and dark in the other). Differences inside a lamp's square
(its disc's edge) are counted apart from those anywhere else. A check to run by hand when the
page's drawing changes, not a test; it fails when a pixel outside the lamps' squares differs
by more than --tolerance levels (1 by default: text that a layer of its own blended onto the
face comes out a level apart from text drawn onto it).

Usage: scripts/compare-web-picture.py BEFORE [AFTER]
  BEFORE, AFTER  folders with a built page (AFTER defaults to build/web)
  --save DIR     keeps the pictures (PNG) of both builds there
  --tolerance N  the levels a pixel outside the lamps' squares may differ by
"""

import argparse
import base64
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer, decode_png  # noqa: E402

# PC 125, MA 124, MB 252 after a deposit; then the other way round.
PATTERNS = {"a": ("125", "252"), "b": ("252", "125")}


def picture(browser, url, pattern):
    browser.navigate(url + "?fill=zero")
    browser.wait_for("window.torvex && window.torvex.ready === true")
    browser.wait_for("performance.getEntriesByName('torvex-panel-painted').length > 0")
    address, word = PATTERNS[pattern]
    browser.type_octal(address)
    browser.key("L")
    browser.type_octal(word)
    browser.key("D")
    browser.evaluate("new Promise(done => requestAnimationFrame(() => "
                     "requestAnimationFrame(() => done(true))))")
    box = browser.evaluate("(() => { const r = document.getElementById('panel')"
                           ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
    png = base64.b64decode(browser.send("Page.captureScreenshot", {
        "format": "png", "clip": {"x": box[0], "y": box[1], "width": box[2], "height": box[3],
                                  "scale": 1}})["data"])
    layout = browser.evaluate("window.torvex.layout")
    return png, layout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after", nargs="?", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--save")
    parser.add_argument("--tolerance", type=int, default=1)
    args = parser.parse_args()
    servers = [PageServer(args.before), PageServer(args.after)]
    status = 0
    try:
        for ratio in (1, 1.5, 2):
            browser = Browser(ratio=ratio)
            try:
                for pattern in PATTERNS:
                    (png0, layout), (png1, _) = (picture(browser, s.url, pattern)
                                                 for s in servers)
                    if args.save:
                        for name, png in (("before", png0), ("after", png1)):
                            path = os.path.join(args.save, "%s-%s-%s.png" % (name, ratio, pattern))
                            with open(path, "wb") as f:
                                f.write(png)
                    w0, h0, c0, rows0 = decode_png(png0)
                    w1, h1, c1, rows1 = decode_png(png1)
                    if (w0, h0) != (w1, h1):
                        print("ratio %s pattern %s: sizes differ, %dx%d and %dx%d"
                              % (ratio, pattern, w0, h0, w1, h1))
                        status = 1
                        continue
                    scale = w0 / layout["area"][2]
                    squares = [[int(v * scale) for v in (b[0], b[1], b[0] + b[2], b[1] + b[3])]
                               for b in (lamp["box"] for lamp in layout["lamps"])]
                    in_squares = elsewhere = 0
                    most = [0, 0]  # the largest difference of a channel, in and out of them
                    first = None
                    for y in range(h0):
                        r0, r1 = rows0[y], rows1[y]
                        if r0 == r1:
                            continue
                        for x in range(w0):
                            if r0[x * c0:x * c0 + 3] == r1[x * c1:x * c1 + 3]:
                                continue
                            step = max(abs(a - b) for a, b in zip(r0[x * c0:x * c0 + 3],
                                                                  r1[x * c1:x * c1 + 3]))
                            if any(s[0] - 1 <= x <= s[2] and s[1] - 1 <= y <= s[3]
                                   for s in squares):
                                in_squares += 1
                                most[0] = max(most[0], step)
                            else:
                                elsewhere += 1
                                most[1] = max(most[1], step)
                                first = first or (x, y)
                    print("ratio %-3s pattern %s: %dx%d device pixels, %d differ in the lamps'"
                          " squares (by up to %d), %d elsewhere (by up to %d)%s"
                          % (ratio, pattern, w0, h0, in_squares, most[0], elsewhere, most[1],
                             " first at %d, %d" % first if first else ""))
                    if most[1] > args.tolerance:
                        status = 1
            finally:
                browser.close()
    finally:
        for s in servers:
            s.close()
    return status


if __name__ == "__main__":
    sys.exit(main())
