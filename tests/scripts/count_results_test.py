#!/usr/bin/env python3
"""Runs scripts/count-results over small result sets, each written as ctest and the test programs leave
them, and checks the closing line, the lines that name what failed, and the exit status."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

count_results = Path(__file__).resolve().parents[2] / "scripts" / "count-results"


def ctest_results(*tests):
    """ctest's JUnit file: each test as (name, status)."""
    cases = "".join(f'<testcase name="{name}" classname="{name}" status="{status}"/>' for name, status in tests)
    return f'<?xml version="1.0" encoding="UTF-8"?><testsuite tests="{len(tests)}">{cases}</testsuite>'


def program_results(passed=0, failed=0, skipped=0):
    """A test program's own file, as GoogleTest writes it."""
    cases = ['<testcase name="Passes" status="run" result="completed"/>'] * passed
    cases += ['<testcase name="Fails" status="run" result="completed"><failure message="x"/></testcase>'] * failed
    cases += ['<testcase name="Skips" status="run" result="skipped"><skipped message=""/></testcase>'] * skipped
    return f'<?xml version="1.0" encoding="UTF-8"?><testsuites><testsuite>{"".join(cases)}</testsuite></testsuites>'


GOOD = {
    "ctest.xml": ctest_results(("controls", "run"), ("binaries", "run")),
    "controls_test.xml": program_results(passed=3, skipped=1),
}

# Each case: its name, the suites' files by architecture (None: no results folder), the arguments, then the
# closing line, the status, and a line that must be among what it prints.
CASES = [
    ("good", {"x64": GOOD}, ["--suite", "x64=passed"], "4 passed, 0 failed, 1 skipped", 0,
     "x64: 4 passed, 0 failed, 1 skipped, of which 1 test programs"),
    ("a failed case", {"x64": {"ctest.xml": ctest_results(("controls", "fail")),
                               "controls_test.xml": program_results(passed=2, failed=1)}},
     ["--suite", "x64=failed"], "2 passed, 1 failed, 0 skipped", 1, None),
    ("a program that crashed after its cases passed",
     {"x64": {"ctest.xml": ctest_results(("controls", "fail")), "controls_test.xml": program_results(passed=2)}},
     ["--suite", "x64=failed"], "2 passed, 1 failed, 0 skipped", 1, None),
    ("a test that ctest could not run", {"x64": {"ctest.xml": ctest_results(("controls", "notrun"))}},
     ["--suite", "x64=failed"], "0 passed, 1 failed, 0 skipped", 1, None),
    ("a program that could not run", {"x64": {"ctest.xml": ctest_results(("controls", "notrun")),
                                              "controls_test.xml": program_results()}},
     ["--suite", "x64=failed"], "0 passed, 1 failed, 0 skipped", 1, None),
    ("a suite that left no results", {"x64": GOOD, "x86": None}, ["--suite", "x64=passed", "--suite", "x86=failed"],
     "4 passed, 1 failed, 1 skipped", 1, "x86: the suite failed and left no results; counted as one failed case"),
    ("a suite that passed and left no results", {"x64": None}, ["--suite", "x64=passed"],
     "0 passed, 1 failed, 0 skipped", 1, "x64: the suite passed and left no results; counted as one failed case"),
    ("a malformed ctest file", {"x64": {"ctest.xml": GOOD["ctest.xml"][:-20]}}, ["--suite", "x64=failed"],
     "0 passed, 1 failed, 0 skipped", 1, "x64: the suite failed and left no results; counted as one failed case"),
    ("a program's malformed file, and the others counted",
     {"x64": {"ctest.xml": ctest_results(("controls", "fail"), ("viewer", "run")),
              "controls_test.xml": program_results(passed=5)[:-30], "viewer_test.xml": program_results(passed=2)}},
     ["--suite", "x64=failed"], "2 passed, 1 failed, 0 skipped", 1,
     "x64: controls left results that cannot be read; counted as one failed case"),
    ("a failed suite with nothing failed in its results", {"x64": GOOD}, ["--suite", "x64=failed"],
     "4 passed, 1 failed, 1 skipped", 1,
     "x64: the suite failed with nothing failed in its results; counted as one failed case more"),
    ("a disabled test", {"x64": {"ctest.xml": ctest_results(("controls", "disabled"))}}, ["--suite", "x64=passed"],
     "0 passed, 0 failed, 1 skipped", 0, None),
    ("checks", {}, ["--check", "one=passed", "--check", "two=failed"], "1 passed, 1 failed, 0 skipped", 1, "two: failed"),
]


class CountResults(unittest.TestCase):
    def test_closing_line_and_status(self):
        for name, suites, arguments, closing, status, named in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as build:
                for arch, files in suites.items():
                    (Path(build) / arch).mkdir()
                    if files is not None:
                        results = Path(build) / arch / "results"
                        results.mkdir()
                        for file, text in files.items():
                            (results / file).write_text(text)
                run = subprocess.run([sys.executable, count_results, "--build", build, *arguments],
                                     capture_output=True, text=True)
                lines = run.stdout.splitlines()
                self.assertEqual(run.stderr, "")
                self.assertEqual(lines[-1:], [closing])
                self.assertEqual(run.returncode, status)
                if named:
                    self.assertIn(named, lines)


if __name__ == "__main__":
    unittest.main()
