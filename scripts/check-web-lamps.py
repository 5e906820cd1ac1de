#!/usr/bin/env python3
"""Checks what the page's lamps show against the machine, frame by frame, in headless Chromium
at device pixel ratios 1, 1.5 and 2, as scripts/check-lamps.sh does for the desktop. The
desktop's counting loop (bench/counting-loop.asm) runs at FAST; after each of --frames frames,
once the page has drawn it, every disc's middle is read back from the canvas it is drawn on
and compared with the core's lamps. When the run is stopped, the lamps are read once more
from a screenshot of the page, what the browser put on the screen. Then it checks the check:
in a run with --drops lamps painted wrong on purpose, one a frame, every one must be found.
A check to run by hand when the page's drawing changes, not a test.

Usage: scripts/check-web-lamps.py [--web build/web] [--frames 1200] [--drops 300]
"""

import argparse
import base64
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer, decode_png, pixel  # noqa: E402

# Runs in the page: after each frame the page draws, reads back every disc's middle from its
# canvas and compares it with the core's lamp. With drops, each frame first paints one lamp's
# middle in the other colour on purpose, to be found, and mends it after the reading.
CHECKER = """
(frames, drops) => new Promise((done) => {
  const t = window.torvex;
  const [dx, dy, dw, dh] = t.layout.shapes.disc;
  const colour = (c) => c[0] * 65536 + c[1] * 256 + c[2];
  const lit = colour(t.layout.colours.lit), dark = colour(t.layout.colours.dark);
  const panel = document.getElementById("panel").getBoundingClientRect();
  const canvases = Array.from(document.querySelectorAll("#panel canvas")).map((canvas) => {
    const r = canvas.getBoundingClientRect();
    return { canvas, r, g: canvas.getContext("2d") };
  });
  // Each disc's middle, in device pixels of the canvas it lies on.
  const middles = t.layout.lamps.map((l) => {
    const x = panel.left + l.box[0] + dx + dw / 2, y = panel.top + l.box[1] + dy + dh / 2;
    // The topmost canvas there, the one that shows.
    const c = canvases.findLast((c) => x >= c.r.left && x < c.r.right && y >= c.r.top &&
                                       y < c.r.bottom);
    if (!c) throw new Error("no canvas under " + l.name);
    return { c, x: Math.floor((x - c.r.left) * c.canvas.width / c.r.width),
             y: Math.floor((y - c.r.top) * c.canvas.height / c.r.height) };
  });
  const result = { frames: 0, readings: 0, changes: 0, wrong: 0, dropped: 0, found: 0,
                   first: null };
  let before = null;
  const paint = (m, value) => {
    m.c.g.save();
    m.c.g.setTransform(1, 0, 0, 1, 0, 0);
    m.c.g.fillStyle = "#" + value.toString(16).padStart(6, "0");
    m.c.g.fillRect(m.x - 1, m.y - 1, 3, 3);
    m.c.g.restore();
  };
  function check() {
    const p = t.core._tvx_lamps();
    const states = t.core.HEAPU8.slice(p, p + middles.length);
    if (before) result.changes += states.filter((s, i) => s !== before[i]).length;
    before = states;
    let drop = -1;
    if (drops && result.frames % Math.max(1, Math.floor(frames / drops)) === 0 &&
        result.dropped < drops) {
      drop = result.frames % middles.length;
      paint(middles[drop], states[drop] ? dark : lit);
      result.dropped++;
    }
    const pictures = new Map(canvases.map((c) => [c, c.g.getImageData(0, 0, c.canvas.width,
                                                                       c.canvas.height)]));
    middles.forEach((m, i) => {
      const data = pictures.get(m.c).data, at = 4 * (m.y * m.c.canvas.width + m.x);
      const shown = colour([data[at], data[at + 1], data[at + 2]]);
      result.readings++;
      if (shown !== (states[i] ? lit : dark)) {
        if (i === drop) {
          result.found++;
        } else {
          result.wrong++;
          if (!result.first) result.first = [result.frames, t.layout.lamps[i].name, shown];
        }
      }
    });
    if (drop >= 0) paint(middles[drop], states[drop] ? lit : dark);
    if (++result.frames < frames) requestAnimationFrame(check);
    else done(result);
  }
  requestAnimationFrame(check);
})
"""


def screen_check(browser):
    """The lamps on a screenshot of the stopped page, against the core's: the wrong ones."""
    layout = browser.evaluate("window.torvex.layout")
    box = browser.evaluate("(() => { const r = document.getElementById('panel')"
                           ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
    png = base64.b64decode(browser.send("Page.captureScreenshot", {
        "format": "png", "clip": {"x": box[0], "y": box[1], "width": box[2], "height": box[3],
                                  "scale": 1}})["data"])
    picture = decode_png(png)
    scale = picture[0] / box[2]
    states = browser.evaluate("(() => { const c = window.torvex.core, p = c._tvx_lamps(); "
                              "return Array.from(c.HEAPU8.slice(p, p + %d)); })()"
                              % len(layout["lamps"]))
    dx, dy, dw, dh = layout["shapes"]["disc"]
    colours = {1: tuple(layout["colours"]["lit"]), 0: tuple(layout["colours"]["dark"])}
    wrong = 0
    for lamp, state in zip(layout["lamps"], states):
        x, y = lamp["box"][0] + dx + dw / 2, lamp["box"][1] + dy + dh / 2
        if pixel(picture, int(x * scale), int(y * scale)) != colours[state]:
            wrong += 1
    return wrong, len(states)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--frames", type=int, default=1200)
    parser.add_argument("--drops", type=int, default=300)
    args = parser.parse_args()
    server = PageServer(args.web)
    status = 0
    try:
        for ratio in (1, 1.5, 2):
            browser = Browser(ratio=ratio)
            try:
                for drops in (0, args.drops):
                    browser.navigate(server.url + "?fill=zero")
                    browser.wait_for("window.torvex && window.torvex.ready === true")
                    browser.key_in(["350", "150", "341", "370", "242", "110", "242"])
                    r = browser.evaluate("(%s)(%d, %d)" % (CHECKER, args.frames, drops),
                                         timeout=args.frames)
                    line = ("ratio %-3s %s: %d frames, %d lamp readings (%d changes), %d wrong"
                            % (ratio, "drops" if drops else "run  ", r["frames"], r["readings"],
                               r["changes"], r["wrong"]))
                    if r["wrong"]:
                        line += " (first: frame %d, %s showed %06x)" % tuple(r["first"])
                        status = 1
                    if drops:
                        line += ", %d of %d painted wrong on purpose found" % (r["found"],
                                                                             r["dropped"])
                        if r["found"] != r["dropped"]:
                            status = 1
                    else:
                        browser.key("H", down=True)
                        browser.wait_for("window.torvex.core._tvx_is_stopped() === 1")
                        browser.evaluate("new Promise(done => requestAnimationFrame(() => "
                                         "requestAnimationFrame(() => done(true))))")
                        wrong, lamps = screen_check(browser)
                        browser.key("H", down=False)
                        line += "; stopped, on the screen: %d of %d lamps wrong" % (wrong, lamps)
                        if wrong:
                            status = 1
                    print(line)
            finally:
                browser.close()
    finally:
        server.close()
    return status


if __name__ == "__main__":
    sys.exit(main())
