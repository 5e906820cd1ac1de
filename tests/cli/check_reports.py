#!/usr/bin/env python3
"""Grades the class folder in one command and reads the reports as the tools that take them
would: the CSV with Python's csv module (and as a spreadsheet would: no cell a formula), the
JUnit XML with its XML parser, and the JSON and Gradescope's results.json with its json
module. Usage: check_reports.py TORVEX_ASM CLASS_DIR"""
import collections
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

tool, class_dir = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# (outcome of each case in lab.cases: small, answer, random), complaints
EXPECTED = {
    "complaints.asm": (["PASS"] * 3, 1),
    "loop.asm": (["NO HALT"] * 3, 0),
    "o'neil & co, v2.asm": (["PASS"] * 3, 0),
    "right.asm": (["PASS"] * 3, 0),
    "unreadable.asm": (["ERROR"] * 3, 0),
    "wrong.asm": (["FAIL"] * 3, 0),
}
CASES = ["small", "answer", "random"]

with tempfile.TemporaryDirectory() as work:
    for name in os.listdir(class_dir):
        shutil.copy(os.path.join(class_dir, name), work)
    os.mkfifo(os.path.join(work, "unreadable.asm"))  # refused by --each, even for root
    files = sorted(EXPECTED)

    def grade(*options):
        command = [tool, "--each", "--cases", "lab.cases", "--max-instructions", "2000",
                   *options, *files]
        run = subprocess.run(command, cwd=work, capture_output=True)
        check(run.returncode == 4, f"{options}: status {run.returncode}, want 4")
        return run

    grade("--report", "csv", "--report-file", "grades.csv")
    with open(os.path.join(work, "grades.csv"), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    check(rows[0] == ["file", "case", "outcome", "message", "instructions", "complaints",
                      "points"], f"CSV header {rows[0]}")
    got = collections.defaultdict(list)
    totals = {}
    for row in rows[1:]:
        check(len(row) == 7, f"CSV row of {len(row)} fields: {row}")
        check(row[5] == str(EXPECTED[row[0]][1]), f"CSV complaints of {row}")
        if row[2] == "TOTAL":
            totals[row[0]] = row[6]
            continue
        got[row[0]].append((row[1], row[2]))
        check((row[4] != "") == (row[2] != "ERROR"), f"CSV instructions of {row}")
        check(row[6] == ("1" if row[2] == "PASS" else "0"), f"CSV points of {row}")
    for name, (outcomes, _) in EXPECTED.items():
        check(totals.get(name) == str(outcomes.count("PASS")), f"CSV total of {name}")
    for name, (outcomes, _) in EXPECTED.items():
        check(got[name] == list(zip(CASES, outcomes)), f"CSV rows of {name}: {got[name]}")

    run = grade("--report", "junit")
    root = ET.fromstring(run.stdout)
    check(root.tag == "testsuites", f"JUnit root {root.tag}")
    check((root.get("tests"), root.get("failures"), root.get("errors")) == ("18", "6", "3"),
          f"JUnit totals {root.attrib}")
    suites = root.findall("testsuite")
    check([s.get("name") for s in suites] == files, "JUnit suites " + str(
        [s.get("name") for s in suites]))
    for suite in suites:
        outcomes, complaints = EXPECTED[suite.get("name")]
        cases = suite.findall("testcase")
        check([c.get("name") for c in cases] == CASES, f"JUnit cases of {suite.get('name')}")
        failed = sum(1 for c in cases if c.find("failure") is not None)
        errors = sum(1 for c in cases if c.find("error") is not None)
        check(suite.get("tests") == str(len(cases)) and suite.get("failures") == str(failed)
              and suite.get("errors") == str(errors), f"JUnit counts of {suite.attrib}")
        check(failed == sum(o in ("FAIL", "NO HALT") for o in outcomes)
              and errors == outcomes.count("ERROR"), f"JUnit outcomes of {suite.get('name')}")
        props = {p.get("name"): p.get("value") for p in suite.iter("property")}
        check(props.get("complaints") == str(complaints), f"JUnit complaints of {props}")

    run = grade("--json")
    data = json.loads(run.stdout)
    check(data["numbers"] == "decimal", "JSON numbers")
    check(data["summary"] == {"files": 6, "cases": 18, "passed": 9, "failed": 3,
                              "not_halted": 3, "not_run": 3, "files_with_complaints": 1,
                              "files_not_read": 1}, f"JSON summary {data['summary']}")
    for program in data["programs"]:
        name = program["files"][0]["name"]
        outcomes = [c["outcome"] for c in program["cases"]]
        check(outcomes == EXPECTED[name][0], f"JSON outcomes of {name}: {outcomes}")

    # A submission whose name a spreadsheet would run as a formula: every cell stays text.
    hostile = ["=2+3 grace.asm", "+1.asm", "-x.asm", "@sum.asm", "\tt.asm", "\rr.asm"]
    for name in hostile:
        shutil.copy(os.path.join(work, "right.asm"), os.path.join(work, name))
    run = subprocess.run([tool, "--each", "--cases", "lab.cases", "--report", "csv", "--", *hostile],
                         cwd=work, capture_output=True)
    check(run.returncode == 0, f"hostile names: status {run.returncode}")
    rows = list(csv.reader(run.stdout.decode("utf-8").splitlines(keepends=True), strict=True))
    for row in rows[1:]:
        check(row[0].startswith("'") and row[0][1:] in hostile, f"CSV hostile name {row[0]!r}")
        for cell in row:
            check(not cell or cell[0] not in "=+-@\t\r", f"CSV cell a spreadsheet runs: {cell!r}")
    check([r[0][1:] for r in rows[1:] if r[2] == "TOTAL"] == hostile, "CSV hostile totals")
    for line in run.stdout.decode("utf-8").split("\r\n")[1:-1]:
        check(line.startswith("\"'"), f"CSV line does not open with a quoted text: {line!r}")

    # Gradescope's results.json: the fields it reads, and their types.
    for source, status in (("right.asm", 0), ("wrong.asm", 4), ("complaints.asm", 1),
                           ("loop.asm", 4)):
        run = subprocess.run([tool, "--cases", "lab.cases", "--max-instructions", "2000",
                              "--points", "2", "--report", "gradescope", "--report-file",
                              "results.json", source], cwd=work, capture_output=True)
        check(run.returncode == status, f"gradescope {source}: status {run.returncode}")
        with open(os.path.join(work, "results.json"), encoding="utf-8") as f:
            results = json.load(f)
        outcomes = EXPECTED[source][0]
        check(results["score"] == 2 * outcomes.count("PASS"), f"gradescope score {results}")
        check(isinstance(results["output"], str)
              and (results["output"] != "") == (source == "complaints.asm"),
              f"gradescope output {results['output']!r}")
        check([t["name"] for t in results["tests"]] == CASES, f"gradescope names {results}")
        for test, outcome in zip(results["tests"], outcomes):
            passed = outcome == "PASS"
            check(test["status"] == ("passed" if passed else "failed")
                  and test["score"] == (2 if passed else 0) and test["max_score"] == 2
                  and (test["output"] == "") == passed
                  and (passed or test["output"].startswith(outcome + " " + test["name"])),
                  f"gradescope test {test}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
