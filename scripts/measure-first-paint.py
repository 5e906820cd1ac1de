#!/usr/bin/env python3
"""The panel's first paint on a first visit, for the record, not a test: the page in --web
(and, with --before, another build's page after it) served on 127.0.0.1 and loaded --loads
times, each page by a headless Chromium of its own (tests/web/browser.py, so that no download
of one page's shares the slowed link with the other's) with its cache off, over a link
the browser slows to --mbits megabits a second down with --latency ms each way (10 and 40 by
default: a school's shared wifi; --mbits 0 for loopback as it is). The figure is the page's
own mark, from the start of navigation to the frame in which the panel is first painted.

Usage: scripts/measure-first-paint.py [--web build/web] [--before DIR] [--loads 9]
                                      [--mbits 10] [--latency 40]
"""

import argparse
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
from browser import Browser, PageServer  # noqa: E402

MARK = "performance.getEntriesByName('torvex-panel-painted')"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--before", help="another build's page, measured in turns with --web")
    parser.add_argument("--loads", type=int, default=9)
    parser.add_argument("--mbits", type=float, default=10)
    parser.add_argument("--latency", type=float, default=40)
    args = parser.parse_args()

    pages = [("page", args.web)] + ([("before", args.before)] if args.before else [])
    times = {}
    for name, folder in pages:
        server = PageServer(folder)
        browser = Browser()
        try:
            browser.send("Network.enable")
            browser.send("Network.setCacheDisabled", {"cacheDisabled": True})
            if args.mbits > 0:
                rate = args.mbits * 1e6 / 8
                browser.send("Network.emulateNetworkConditions", {
                    "offline": False, "latency": args.latency, "downloadThroughput": rate,
                    "uploadThroughput": rate})
            times[name] = []
            for _ in range(args.loads):
                browser.navigate(server.url + "?fill=zero")
                browser.wait_for(MARK + ".length > 0", timeout=60)
                times[name].append(browser.evaluate(MARK + "[0].startTime"))
        finally:
            browser.close()
            server.close()
    link = ("%g Mbit/s, %g ms" % (args.mbits, args.latency)) if args.mbits > 0 else "loopback"
    for name, _ in pages:
        t = times[name]
        print("first_paint_ms  %-6s median %.0f, min %.0f, max %.0f over %d cold loads (%s)"
              % (name, statistics.median(t), min(t), max(t), len(t), link))


if __name__ == "__main__":
    main()
