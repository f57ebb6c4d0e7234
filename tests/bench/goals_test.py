#!/usr/bin/env python3
"""bench/goals.py over a build folder of stand-in benchmark programs, each writing the JSON that Google
Benchmark writes, and its check of bench/README.md's goal tables."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOALS = os.path.join(ROOT, "bench", "goals.py")
README = os.path.join(ROOT, "bench", "README.md")

# A stand-in program: writes its entries where --benchmark_out names, then prints to standard error and
# exits as told.
STAND_IN = """#!/usr/bin/env python3
import sys
out = next(argument.split("=", 1)[1] for argument in sys.argv if argument.startswith("--benchmark_out="))
open(out, "w").write({entries!r})
sys.stderr.write({stderr!r})
sys.exit({status})
"""


def repetitions(name, milliseconds, **counters):
    """Five repetitions of a run in milliseconds and their median, as a program without
    ReportAggregatesOnly writes them."""
    entries = [dict(name=name, run_name=name, run_type="iteration", real_time=value, cpu_time=value,
                    time_unit="ms", iterations=3, **counters) for value in milliseconds]
    middle = sorted(milliseconds)[len(milliseconds) // 2]
    entries.append(dict(name=name + "_median", run_name=name, run_type="aggregate", aggregate_name="median",
                        real_time=middle, cpu_time=middle, time_unit="ms", iterations=5, **counters))
    return entries


def aggregates_only(name, milliseconds, cv):
    return [dict(name=name + "_" + aggregate, run_name=name, run_type="aggregate", aggregate_name=aggregate,
                 real_time=value, cpu_time=value, time_unit="ms", iterations=5)
            for aggregate, value in (("mean", milliseconds), ("median", milliseconds), ("cv", cv))]


def failed(name, message):
    return [dict(name=name, run_name=name, run_type="iteration", error_occurred=True, error_message=message,
                 real_time=0, cpu_time=0, time_unit="ms", iterations=0)]


PICTURES = (repetitions("BM_Export400", [14, 13, 15, 16, 14])
            + repetitions("BM_DecodeJpeg6000x4000/min_time:2.000", [150, 140, 160, 148, 151], peak_rss_MiB=48.0)
            + repetitions("BM_DecodeHeic12MpxGrid/min_time:2.000", [900, 880, 910, 905, 920])
            + repetitions("BM_DecodeHeic12MpxFrame/min_time:2.000", [560, 570, 550, 565, 555], peak_rss_MiB=150.0))
TYPING = (repetitions("typingSessionKeystroke/100", [0.0002] * 5)
          + repetitions("typingSessionKeystroke/10000", [0.0002] * 5))


class Goals(unittest.TestCase):
    def setUp(self):
        self.build = tempfile.mkdtemp()
        os.mkdir(os.path.join(self.build, "bench"))

    def tearDown(self):
        shutil.rmtree(self.build)

    def program(self, name, entries, status=0, stderr=""):
        path = os.path.join(self.build, "bench", name)
        with open(path, "w") as program:
            program.write(STAND_IN.format(entries=json.dumps({"benchmarks": entries}), stderr=stderr,
                                          status=status))
        os.chmod(path, 0o755)

    def goals(self, *programs):
        ran = subprocess.run([sys.executable, GOALS, self.build, "--only", *programs], capture_output=True,
                             text=True)
        rows = {}
        for line in ran.stdout.splitlines():
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if line.startswith("|") and len(cells) == 4:
                rows.setdefault(cells[0], []).append(cells[1:])
        return ran.returncode, rows

    def test_runs_named_with_the_harness_options_meet_or_miss_their_goals(self):
        self.program("profile_picture_bench", PICTURES)
        self.program("data_queries_bench", aggregates_only("SaveRace/repeats:5", 2.5, 0.04))
        status, rows = self.goals("profile_picture_bench")
        self.assertEqual(status, 0, rows)
        self.assertEqual(rows["6000 × 4000 JPEG to 1600 px"], [["300 ms", "150 ms (140-160)", "met"]])
        self.assertEqual(rows["12 Mpx HEIC grid to 1600 px"], [["800 ms", "905 ms (880-920)", "missed"]])
        self.assertIn(["200 MiB", "150 MiB (150-150)", "met"], rows["the same, peak memory"])
        # The other programs' goals are there, said to be left out.
        self.assertEqual(rows["`saveRace`, a run of about 340 keystrokes"][0][2], "not measured: left out by --only")
        # A program that reports only its aggregates gives their spread as the coefficient of variation.
        status, rows = self.goals("data_queries_bench")
        self.assertEqual(rows["`saveRace`, a run of about 340 keystrokes"], [["2 ms", "2.5 ms (cv 4 %)", "missed"]])
        self.assertEqual(status, 1, "the other runs of data_queries_bench are missing")

    def test_a_program_that_measured_nothing_fails_the_run_and_says_why(self):
        cases = [
            ("an error", dict(entries=failed("typingSessionKeystroke/100", "no frames were drawn") + TYPING[6:]),
             "not measured: typing_session_bench typingSessionKeystroke/100: no frames were drawn"),
            ("no run of the goal", dict(entries=TYPING[6:]),
             "not measured: typing_session_bench printed no run typingSessionKeystroke/100"),
            ("a failed program", dict(entries=TYPING, status=3, stderr="Opening the database failed\n"),
             "not measured: typing_session_bench failed (exit status 3): Opening the database failed"),
            ("a missing program", None, "not measured: " + os.path.join("{build}", "bench", "typing_session_bench")
             + " is missing"),
        ]
        for case, program, verdict in cases:
            with self.subTest(case):
                if program is not None:
                    self.program("typing_session_bench", **program)
                status, rows = self.goals("typing_session_bench")
                self.assertEqual(status, 1)
                self.assertEqual(rows["a keystroke through the typing session, 100 characters"][0][2],
                                 verdict.format(build=os.path.realpath(self.build)))
                path = os.path.join(self.build, "bench", "typing_session_bench")
                if os.path.exists(path):
                    os.remove(path)
        self.program("typing_session_bench", TYPING)
        status, rows = self.goals("typing_session_bench")
        self.assertEqual(status, 0, rows)
        self.assertEqual(rows["the same, 10,000 against 100 characters"][0], ["1.3 ×", "1.00 ×", "met"])


class ReadmeGoals(unittest.TestCase):
    def check(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".md") as readme:
            readme.write(text)
            readme.flush()
            return subprocess.run([sys.executable, GOALS, "--check-readme", readme.name], capture_output=True,
                                  text=True)

    def test_the_readme_names_the_goals_that_goals_py_measures(self):
        with open(README) as readme:
            text = readme.read()
        self.assertEqual(self.check(text).returncode, 0, self.check(text).stdout)
        changed = re.sub(r"(\| resident memory 3 s after the start \| )60 MiB", r"\g<1>64 MiB", text)
        self.assertNotEqual(changed, text)
        checked = self.check(changed)
        self.assertEqual(checked.returncode, 1)
        self.assertIn("64 MiB", checked.stdout)
        dropped = self.check(text.replace("| 6000 × 4000 JPEG to 1600 px |", "| a JPEG |"))
        self.assertEqual(dropped.returncode, 1)


if __name__ == "__main__":
    unittest.main()
