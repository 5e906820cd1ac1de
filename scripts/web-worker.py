#!/usr/bin/env python3
"""Writes the page's service worker into WEB_DIR: the template with the build's name (a hash of
every file the page is made of) and the list of those files, relative to the page's folder.

A FILE that is a folder stands for every file in it (a bundle's split-off modules, whose names
carry their own hashes).

Usage: web-worker.py TEMPLATE WEB_DIR FILE..."""

import hashlib
import os
import sys


def main():
    template, web = sys.argv[1], sys.argv[2]
    files = []
    for name in sys.argv[3:]:
        folder = os.path.join(web, name)
        if os.path.isdir(folder):
            files += [name.rstrip("/") + "/" + f for f in os.listdir(folder)
                      if os.path.isfile(os.path.join(folder, f))]
        else:
            files.append(name)
    files.sort()
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(web, name), "rb") as f:
            digest.update(f.read())
    listed = ", ".join('"%s"' % f for f in ["./"] + files)
    worker = (open(template).read().replace("@BUILD@", digest.hexdigest()[:16])
              .replace('"@FILES@"', listed))
    path = os.path.join(web, "sw.js")
    old = open(path).read() if os.path.exists(path) else None
    if worker != old:  # an unchanged build keeps its worker, byte for byte
        with open(path, "w") as f:
            f.write(worker)


if __name__ == "__main__":
    main()
