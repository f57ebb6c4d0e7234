#!/usr/bin/env python3
"""Measures every goal of the benchmarks and prints one table a section: what is measured, its goal, the
figure with its spread and whether the goal is met, or "not measured" and why, with the cores and the
machine's load average.

    bench/goals.py BUILD [--only PROGRAM ...] [--no-xvfb] [--readme bench/README.md]
    bench/goals.py --check-readme bench/README.md

BUILD is a Release build with the benchmarks (-DKEYSTREL_BUILD_BENCH=ON), measured as it is. The Google
Benchmark programs report medians of five repetitions with the lowest and highest (or their coefficient of
variation where a program reports only its aggregates); the Xvfb measures come from bench/compare-peers.sh
(start-up, memory and typing beside the peers, two typing rounds), bench/memory-after-runs.sh and
bench/albums-frames.sh, which --no-xvfb leaves out. --only runs only the named benchmark programs (and no
Xvfb measure). The database benchmarks build their database of 100,000 races once (about five minutes at
rest), in $TMPDIR/keystrel-queries-bench or at $KEYSTREL_BENCH_DATABASE.

The goals are this file's table, GOALS, and nowhere else: --readme writes the tables of the sections this
run measured into the README, between its "<!-- goals.py: SECTION -->" and "<!-- end of goals.py: SECTION
-->" lines, and --check-readme fails when the README's tables name other goals than GOALS. The exit status
is 1 when a program that was asked for measured nothing (it is missing, failed, or a benchmark of a goal
reported an error or no run), 0 otherwise, whether the goals are met or not.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import textwrap
from dataclasses import dataclass
from typing import Callable

HERE = os.path.dirname(os.path.abspath(__file__))
TO_SECONDS = {"ns": 1e-9, "us": 1e-6, "µs": 1e-6, "ms": 1e-3, "s": 1.0}
SECTIONS = {
    "start": "Start-up and memory beside the peers",
    "typing": "Typing beside the peers",
    "programs": "The Google Benchmark programs",
}
# The options Google Benchmark adds to a run's name ("/min_time:2.000", "/repeats:5", "/manual_time"): a
# goal names a run without them, so that a program may change how it repeats without losing its goal.
HARNESS_SUFFIX = re.compile(r"/(?:(?:min_time|min_warmup_time|iterations|repeats|threads):[^/]+|"
                            r"manual_time|real_time|process_time)$")


class NotMeasured(Exception):
    """The reason a goal has no figure. `failed` when a program that was asked for measured nothing."""

    def __init__(self, reason, failed=True):
        super().__init__(reason)
        self.failed = failed


@dataclass
class Figure:
    value: float
    text: str


@dataclass
class Goal:
    section: str
    what: str
    goal: str
    limit: float
    measure: Callable[["Runs"], Figure]


def load():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def number(value):
    return f"{value:.3g}" if abs(value) < 100 else f"{value:.0f}"


def bench_name(run_name):
    while HARNESS_SUFFIX.search(run_name):
        run_name = HARNESS_SUFFIX.sub("", run_name)
    return run_name


def read_benchmarks(entries):
    """A program's JSON entries as run name -> {"figures": {figure: median}, "spread": {figure: text},
    "error": message or None}; times in seconds."""
    runs = {}
    for entry in entries:
        name = bench_name(entry.get("run_name", entry["name"]))
        run = runs.setdefault(name, {"samples": {}, "medians": {}, "cv": {}, "error": None})
        if entry.get("error_occurred") or entry.get("skipped"):
            run["error"] = entry.get("error_message") or entry.get("skip_message") or "it reported an error"
            continue
        aggregate = entry.get("aggregate_name") if entry.get("run_type") == "aggregate" else None
        if aggregate not in (None, "median", "cv"):
            continue
        scale = TO_SECONDS[entry.get("time_unit", "ns")]
        for key, value in entry.items():
            if key in ("real_time", "cpu_time"):
                key, value = key[:-5], value * (1 if aggregate == "cv" else scale)
            elif not isinstance(value, (int, float)) or isinstance(value, bool) or key in (
                    "iterations", "repetitions", "repetition_index", "threads", "family_index",
                    "per_family_instance_index"):
                continue
            if aggregate is None:
                run["samples"].setdefault(key, []).append(value)
            elif aggregate == "median":
                run["medians"][key] = value
            else:
                run["cv"][key] = value
    read = {}
    for name, run in runs.items():
        figures, spread = {}, {}
        for key in set(run["samples"]) | set(run["medians"]):
            samples = run["samples"].get(key, [])
            figures[key] = run["medians"].get(key, statistics.median(samples) if samples else 0)
            if len(samples) > 1:
                spread[key] = (min(samples), max(samples))
            elif key in run["cv"]:
                spread[key] = run["cv"][key]
        read[name] = {"figures": figures, "spread": spread, "error": run["error"]}
    return read


def median_spread(values, unit, scale=1.0):
    values = sorted(value / scale for value in values)
    middle = statistics.median(values)
    return middle, f"{middle:.0f} {unit} ({values[0]:.0f}-{values[-1]:.0f})"


class Runs:
    """What this run measured, each program run once when a goal first asks for it."""

    def __init__(self, build, only, xvfb):
        self.build, self.only, self.xvfb = build, only, xvfb
        self.programs, self.peers_samples, self.peers_table, self.runs_text, self.frames = {}, None, "", None, None
        self.opening_text = None
        # The 1-minute load average before and after each program or script, and those a section used.
        self.loads, self.used = [], set()

    def note_load(self, source):
        self.loads.append((source, float(load().split()[0])))
        self.used.add(source)

    def program(self, program):
        if self.only is not None and program not in self.only:
            raise NotMeasured("left out by --only", failed=False)
        if program not in self.programs:
            self.programs[program] = self.run_program(program)
        self.used.add(program)
        outcome = self.programs[program]
        if isinstance(outcome, NotMeasured):
            raise outcome
        return outcome

    def run_program(self, program):
        path = os.path.join(self.build, "bench", program)
        if not os.access(path, os.X_OK):
            return NotMeasured(f"{path} is missing")
        print(f"goals: running {program}", file=sys.stderr)
        self.note_load(program)
        with tempfile.TemporaryDirectory() as scratch:
            out = os.path.join(scratch, "out.json")
            # Offscreen, as their figures are given, whatever display the caller has.
            ran = subprocess.run([path, "--benchmark_repetitions=5", "--benchmark_display_aggregates_only=true",
                                  "--benchmark_out=" + out, "--benchmark_out_format=json"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                 env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            self.note_load(program)
            sys.stderr.write(ran.stderr)
            if ran.returncode != 0 or not os.path.exists(out):
                return NotMeasured(f"{program} failed (exit status {ran.returncode}): {last_line(ran.stderr)}")
            with open(out) as written:
                return read_benchmarks(json.load(written)["benchmarks"])

    def script(self, what, command):
        if not self.xvfb:
            raise NotMeasured("left out by --no-xvfb" if self.only is None else "left out by --only", failed=False)
        print(f"goals: running {what}", file=sys.stderr)
        self.note_load(what)
        ran = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.note_load(what)
        sys.stderr.write(ran.stderr)
        if ran.returncode != 0:
            return NotMeasured(f"{what} failed (exit status {ran.returncode}): {last_line(ran.stderr)}")
        return ran.stdout

    def peers(self):
        if self.peers_samples is None:
            with tempfile.TemporaryDirectory() as samples:
                printed = self.script("compare-peers.sh", [os.path.join(HERE, "compare-peers.sh"), "--build",
                                                           self.build, "--runs", "9", "--typing-runs", "2",
                                                           "--samples", samples])
                if isinstance(printed, NotMeasured):
                    self.peers_samples = printed
                else:
                    self.peers_table = printed.strip()
                    self.peers_samples = read_samples(samples)
        self.used.add("compare-peers.sh")
        if isinstance(self.peers_samples, NotMeasured):
            raise self.peers_samples
        return self.peers_samples

    def memory_after_runs(self):
        if self.runs_text is None:
            self.runs_text = self.script("memory-after-runs.sh",
                                         [os.path.join(HERE, "memory-after-runs.sh"), self.build, "--runs", "20"])
        self.used.add("memory-after-runs.sh")
        if isinstance(self.runs_text, NotMeasured):
            raise self.runs_text
        return self.runs_text

    def database_opening(self):
        # It starts on a copy of the query benchmark's database, which that program makes on its first run.
        if self.opening_text is None:
            self.program("data_queries_bench")
            self.opening_text = self.script("database-opening.sh",
                                            [os.path.join(HERE, "database-opening.sh"), self.build, "--runs", "3"])
        self.used.add("database-opening.sh")
        if isinstance(self.opening_text, NotMeasured):
            raise self.opening_text
        return self.opening_text

    def albums_frames(self):
        if self.frames is None:
            with tempfile.TemporaryDirectory() as scratch:
                out = os.path.join(scratch, "out.json")
                printed = self.script("albums-frames.sh", [os.path.join(HERE, "albums-frames.sh"), self.build,
                                                           "--benchmark_out=" + out, "--benchmark_out_format=json"])
                if isinstance(printed, NotMeasured):
                    self.frames = printed
                else:
                    with open(out) as written:
                        self.frames = read_benchmarks(json.load(written)["benchmarks"])
        self.used.add("albums-frames.sh")
        if isinstance(self.frames, NotMeasured):
            raise self.frames
        return self.frames


def last_line(text):
    lines = [line for line in text.strip().splitlines() if line.strip()]
    return lines[-1] if lines else "it printed nothing"


def read_samples(folder):
    """compare-peers.sh's samples: {"starts": {program: {measure: [values]}}, "typing-…": [lines]}."""
    samples = {"starts": {}}
    with open(os.path.join(folder, "starts")) as starts:
        for line in starts:
            words = line.split()
            program = samples["starts"].setdefault(words[0], {})
            for key, value in zip(words[1::2], words[2::2]):
                program.setdefault(key, []).append(float(value))
    for name in os.listdir(folder):
        if name.startswith("typing-"):
            with open(os.path.join(folder, name)) as typing:
                samples[name] = typing.read().splitlines()
    return samples


def found(figures, program, name, figure):
    if name not in figures:
        raise NotMeasured(f"{program} printed no run {name}")
    run = figures[name]
    if run["error"]:
        raise NotMeasured(f"{program} {name}: {run['error']}")
    if figure not in run["figures"]:
        raise NotMeasured(f"{program} {name} reported no {figure}")
    return run


def bench(program, name, unit, figure="real"):
    """A Google Benchmark run's median: its wall time ("real"), CPU ("cpu") or a counter, in `unit`."""

    def measure(runs):
        run = found(runs.program(program), program, name, figure)
        scale = TO_SECONDS[unit] if figure in ("real", "cpu") else 1
        value = run["figures"][figure] / scale
        spread = run["spread"].get(figure)
        if isinstance(spread, tuple):
            around = f" ({number(spread[0] / scale)}-{number(spread[1] / scale)})"
        elif spread is not None:
            around = f" (cv {100 * spread:.0f} %)"
        else:
            around = ""
        return Figure(value, f"{number(value)} {unit}{around}")

    return measure


def bench_ratio(program, numerator, denominator):
    def measure(runs):
        figures = runs.program(program)
        above = found(figures, program, numerator, "real")["figures"]["real"]
        below = found(figures, program, denominator, "real")["figures"]["real"]
        return Figure(above / below, f"{above / below:.2f} ×")

    return measure


def starts(program, key, runs, unit="ms", scale=1.0):
    values = runs.peers()["starts"].get(program, {}).get(key)
    if not values:
        raise NotMeasured(f"compare-peers.sh timed no start of {program}")
    return median_spread(values, unit, scale)


def start_against_tipp10(key):
    def measure(runs):
        keystrel, shown = starts("keystrel", key, runs)
        tipp10, tipp10_shown = starts("tipp10", key, runs)
        return Figure(keystrel / tipp10, f"{shown} against TIPP10's {tipp10_shown}")

    return measure


def start_over_floor(key):
    def measure(runs):
        keystrel, shown = starts("keystrel", key, runs)
        floor, floor_shown = starts("minimal", key, runs)
        return Figure(keystrel - floor, f"{keystrel - floor:.0f} ms: {shown} against {floor_shown}")

    return measure


def first_launch(key):
    def measure(runs):
        first, shown = starts("first", key, runs)
        warm, warm_shown = starts("keystrel", key, runs)
        return Figure(first / warm, f"{first / warm:.2f} ×: {shown} against {warm_shown}")

    return measure


def start_memory(runs):
    value, shown = starts("keystrel", "rss_kib", runs, "MiB", 1024)
    return Figure(value, shown)


def typing_figures(runs, which, pattern):
    lines = runs.peers().get(f"typing-{which}")
    if lines is None:
        raise NotMeasured(f"compare-peers.sh typed nothing into {which}")
    values = [float(match.group(1)) for match in map(re.compile(pattern).search, lines) if match]
    if not values:
        raise NotMeasured(f"compare-peers.sh printed no figure of {which} like /{pattern}/")
    return statistics.median(values), ", ".join(f"{value:g}" for value in values)


PER_KEY = r"keys/s, ([0-9.]+) ms of CPU per key"
SENT = r"keys at ([0-9.]+) keys/s"


def key_cpu(runs):
    value, rounds = typing_figures(runs, "keystrel-default", PER_KEY)
    _, sent = typing_figures(runs, "keystrel-default", SENT)
    return Figure(value, f"{value:.2f} ms ({rounds}; keys sent at {sent} a second)")


def key_cpu_against(which, name):
    def measure(runs):
        value, rounds = typing_figures(runs, "keystrel-default", PER_KEY)
        other, other_rounds = typing_figures(runs, which, PER_KEY)
        return Figure(value / other, f"{value / other:.2f} × ({rounds} against {name} {other_rounds} ms)")

    return measure


def key_to_frame(runs):
    value, rounds = typing_figures(runs, "keystrel-default", r"p99 ([0-9.]+) ms")
    _, medians = typing_figures(runs, "keystrel-default", r"median ([0-9.]+) ms")
    return Figure(value, f"{value:.2f} ms ({rounds}; median {medians} ms)")


def waiting(runs):
    value, rounds = typing_figures(runs, "keystrel-default", r"waiting: ([0-9.]+) %")
    return Figure(value, f"{value:.1f} % ({rounds})")


def memory_after_runs(runs):
    text = runs.memory_after_runs()
    last = re.search(r"after run 20: ([0-9]+) MiB \(typed at ([0-9.]+)", text)
    if not last:
        raise NotMeasured("memory-after-runs.sh printed no figure after run 20")
    earlier = [int(value) for value in re.findall(r"after run (?:1[1-9]|20): ([0-9]+) MiB", text)]
    return Figure(float(last.group(1)), f"{last.group(1)} MiB ({min(earlier)}-{max(earlier)} over runs 11-20; "
                                        f"keys sent at {last.group(2)} a second)")


def database_opening(pattern, unit):
    """The highest figure of `pattern` over every start of `database-opening.sh`, with and without room."""
    def measure(runs):
        values = [float(value) for value in re.findall(pattern, runs.database_opening())]
        if not values:
            raise NotMeasured("database-opening.sh printed no start")
        return Figure(max(values), f"{max(values):.0f} {unit} at most ({min(values):.0f}-{max(values):.0f} over "
                                   f"{len(values)} starts)")

    return measure


def albums(name, counter):
    def measure(runs):
        run = found(runs.albums_frames(), "albums_frames_bench", name, counter)
        value = run["figures"][counter]
        return Figure(value, f"{value:.1f} ms ({run['figures'].get('frames', 0):.0f} frames)")

    return measure


def goal(section, what, limit, unit, measure, text=None):
    return Goal(section, what, text or f"{limit:g} {unit}", limit, measure)


def programs_goal(what, limit, unit, program, name, figure="real"):
    return goal("programs", what, limit, unit, bench(program, name, unit, figure))


def ratio_goal(what, limit, program, numerator, denominator):
    return goal("programs", what, limit, "×", bench_ratio(program, numerator, denominator))


GOALS = [
    goal("start", "warm start to the first window mapped, against TIPP10", 1, "", start_against_tipp10("mapped_ms"),
         "no slower than TIPP10's"),
    goal("start", "warm start to the first window mapped, over the minimal Qt Quick window", 20, "ms",
         start_over_floor("mapped_ms")),
    goal("start", "warm start to the first frame drawn, against TIPP10", 1, "", start_against_tipp10("frame_ms"),
         "no slower than TIPP10's"),
    goal("start", "warm start to the first frame drawn, over the minimal Qt Quick window", 20, "ms",
         start_over_floor("frame_ms")),
    goal("start", "first launch (no database, the welcome tour) to the window mapped, against the warm start",
         1.5, "×", first_launch("mapped_ms")),
    goal("start", "first launch to the first frame drawn, against the warm start", 1.5, "×",
         first_launch("frame_ms")),
    goal("start", "resident memory 3 s after the start", 60, "MiB", start_memory),
    goal("start", "resident memory after 20 typed runs (`memory-after-runs.sh`)", 80, "MiB", memory_after_runs),
    goal("typing", "CPU per key on the practice page under Xvfb, above waiting", 1, "ms", key_cpu),
    goal("typing", "the same, against TIPP10's", 1, "", key_cpu_against("tipp10", "TIPP10's"),
         "no more than TIPP10's"),
    goal("typing", "the same, against reduced motion", 1.5, "×", key_cpu_against("keystrel-reduced", "reduced motion")),
    goal("typing", "key press to frame shown, p99, at rest", 6.94, "ms", key_to_frame),
    goal("typing", "the same, with the machine at load 2 from other programs", 16.7, "ms", key_to_frame),
    goal("typing", "waiting on the practice page for the first key", 1, "% of a core", waiting),
    goal("typing", "the albums screen, 20 flights out and back, 95th percentile frame", 20, "ms",
         albums("flightsOutAndBack", "p95_ms")),
    goal("typing", "the same, longest frame", 34, "ms", albums("flightsOutAndBack", "max_ms")),
    goal("typing", "the albums screen, scrolling 300 cards, 95th percentile frame", 20, "ms",
         albums("scrollingCards", "p95_ms")),
    goal("typing", "the same, longest frame", 34, "ms", albums("scrollingCards", "max_ms")),
    programs_goal("`runSummaries`, all 45,000 practice runs", 50, "ms", "data_queries_bench",
                  "ProgressRunSummariesOfAllRuns"),
    programs_goal("`runSummaries`, one day", 50, "ms", "data_queries_bench", "ProgressRunSummariesOfADay"),
    programs_goal("`dailyRunCounts`, 37 days", 50, "ms", "data_queries_bench", "ProgressDailyRunCounts"),
    programs_goal("the progress page's snapshot", 100, "ms", "data_queries_bench", "ProgressSnapshot"),
    programs_goal("the progress export, 5,000 runs", 500, "ms", "data_queries_bench", "ProgressExport"),
    programs_goal("`saveRace`, a run of about 340 keystrokes", 2, "ms", "data_queries_bench", "SaveRace"),
    programs_goal("the last key to the race committed, 5,000 characters, while its analysis and a history reload run, "
                  "p99", 50, "ms", "practice_save_bench", "BM_LastKeyToRaceCommitted/5000/0", figure="p99_ms"),
    goal("programs", "a start on 100,000 runs of an earlier version, to its first window (`database-opening.sh`)",
         1000, "ms", database_opening(r"first window ([0-9]+) ms", "ms")),
    goal("programs", "the same, peak memory", 300, "MiB", database_opening(r"peak ([0-9]+) MiB", "MiB")),
    programs_goal("`raceHistory`, one page of 200", 50, "ms", "data_queries_bench", "RaceHistoryPage"),
    programs_goal("`homeStats`", 50, "ms", "data_queries_bench", "HomeStatistics"),
    programs_goal("`practiceCalendar`", 50, "ms", "data_queries_bench", "PracticeCalendarYear"),
    programs_goal("`speedHistory`, a year", 50, "ms", "data_queries_bench", "SpeedHistoryOfRange/3"),
    programs_goal("`recentKeystrokes`, 15 runs", 50, "ms", "data_queries_bench", "RecentKeystrokes"),
    programs_goal("the home page's local load, a year", 50, "ms", "data_queries_bench", "HomeLocalLoad/3"),
    programs_goal("`importPulledRaces`, a page of 100", 100, "ms", "data_queries_bench", "SyncImportPulledPage"),
    programs_goal("a push batch of 99 races, read and settled", 50, "ms", "data_queries_bench", "SyncPushBatch"),
    programs_goal("reading a pulled page of 100 races", 50, "ms", "race_pull_bench", "readPulledPage"),
    programs_goal("a keystroke on the practice page offscreen, 2,000 characters, hands over the keys", 0.5, "ms",
                  "practice_keystroke_bench", "practiceKeystroke/length:2000/hands:1"),
    programs_goal("the same, keyboard alone", 0.5, "ms", "practice_keystroke_bench",
                  "practiceKeystroke/length:2000/hands:0"),
    ratio_goal("the same with the hands, 10,000 against 100 characters", 1.3, "practice_keystroke_bench",
               "practiceKeystroke/length:10000/hands:1", "practiceKeystroke/length:100/hands:1"),
    programs_goal("a keystroke through the typing session, 100 characters", 2, "µs", "typing_session_bench",
                  "typingSessionKeystroke/100"),
    programs_goal("the same, 10,000 characters", 2, "µs", "typing_session_bench", "typingSessionKeystroke/10000"),
    ratio_goal("the same, 10,000 against 100 characters", 1.3, "typing_session_bench",
               "typingSessionKeystroke/10000", "typingSessionKeystroke/100"),
    programs_goal("a keystroke through `PracticeModel.handleInput`, 100 characters", 20, "µs",
                  "practice_model_bench", "BM_HandleInput/100"),
    programs_goal("the same, 10,000 characters", 20, "µs", "practice_model_bench", "BM_HandleInput/10000"),
    ratio_goal("the same, 10,000 against 100 characters", 1.3, "practice_model_bench", "BM_HandleInput/10000",
               "BM_HandleInput/100"),
    programs_goal("`beginText` on the most-run text, main thread", 16, "ms", "practice_model_bench",
                  "BM_BeginTextMostRunText"),
    programs_goal("mixing a 10 ms period of 12 voices (1 % of a core is 100 µs)", 100, "µs", "keyboard_mixer_bench",
                  "MixTenMillisecondsWithTwelveVoices"),
    programs_goal("the rows of a 100-racer leaderboard page", 2, "ms", "leaderboard_bench", "rowsOfAPage"),
    programs_goal("the country picker's list and flags, first opened", 100, "ms", "account_countries_bench",
                  "firstOpening/english"),
    programs_goal("the text editor's work after a key, 5,000 units", 4, "ms", "custom_texts_bench",
                  "EditorContentKeystroke/5000"),
    programs_goal("the content's checks of a key, 200,000 units", 5, "ms", "custom_texts_bench",
                  "ContentChecksOnTheWorker/200000"),
    programs_goal("a key into a 1,000,000-unit content, up to its frame", 50, "ms", "custom_texts_editor_bench",
                  "EditorKeystrokeWithFrame/1000000/0"),
    programs_goal("`customTexts`, 300 own texts with 30,000 runs", 30, "ms", "custom_texts_bench",
                  "CustomTextsOf300TextsWith30000Runs"),
    programs_goal("the 400 × 400 picture export", 20, "ms", "profile_picture_bench", "BM_Export400"),
    programs_goal("6000 × 4000 JPEG to 1600 px", 300, "ms", "profile_picture_bench", "BM_DecodeJpeg6000x4000"),
    programs_goal("the same, peak memory", 200, "MiB", "profile_picture_bench", "BM_DecodeJpeg6000x4000",
                  "peak_rss_MiB"),
    programs_goal("12 Mpx HEIC grid to 1600 px", 800, "ms", "profile_picture_bench", "BM_DecodeHeic12MpxGrid"),
    programs_goal("12 Mpx HEIC in one frame to 1600 px", 800, "ms", "profile_picture_bench",
                  "BM_DecodeHeic12MpxFrame"),
    programs_goal("the same, peak memory", 200, "MiB", "profile_picture_bench", "BM_DecodeHeic12MpxFrame",
                  "peak_rss_MiB"),
]


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def measured_rows(runs, section):
    """The section's table rows, whether a program asked for measured nothing, and whether an option left a
    goal out."""
    rows, failed, left_out = [], False, False
    for each in (goal for goal in GOALS if goal.section == section):
        try:
            figure = each.measure(runs)
            verdict, shown = ("met" if figure.value <= each.limit else "missed"), figure.text
        except NotMeasured as reason:
            verdict, shown = f"not measured: {reason}", ""
            failed, left_out = failed or reason.failed, left_out or not reason.failed
        rows.append(f"| {each.what} | {each.goal} | {shown} | {verdict} |")
    return rows, failed, left_out


def section_text(runs, rows):
    loads = [value for source, value in runs.loads if source in runs.used]
    taken = (f"load average (1 minute) {loads[0]:.1f} to {loads[-1]:.1f}, at most {max(loads):.1f}, before and "
             f"after each of {', '.join(sorted(runs.used))}" if loads else f"load average {load()}")
    return "\n".join([textwrap.fill(f"{os.cpu_count()} cores; {taken}.", 110, break_on_hyphens=False), "", "| what | goal | figure | |",
                      "|---|---|---|---|", *rows])


def write_readme(path, blocks):
    with open(path) as readme:
        text = readme.read()
    for name, block in blocks.items():
        pattern = re.compile(rf"(<!-- goals.py: {name} -->\n)(?:.*?\n)?(<!-- end of goals.py: {name} -->)", re.S)
        if not pattern.search(text):
            sys.exit(f"goals: {path} has no block for {name}")
        text = pattern.sub(lambda match: match.group(1) + block + "\n" + match.group(2), text)
    with open(path, "w") as readme:
        readme.write(text)


def check_readme(path):
    """The README's goal tables against GOALS: the differences, one a line."""
    with open(path) as readme:
        text = readme.read()
    differences = []
    for section in SECTIONS:
        block = re.search(rf"<!-- goals.py: {section} -->\n(.*?)<!-- end of goals.py: {section} -->", text, re.S)
        if not block:
            differences.append(f"{path} has no table of the goals of {section}")
            continue
        written = [cells(line)[:2] for line in block.group(1).splitlines()
                   if line.startswith("|") and not line.startswith("|---") and cells(line)[0] != "what"]
        wanted = [[goal.what, goal.goal] for goal in GOALS if goal.section == section]
        for index in range(max(len(written), len(wanted))):
            has = written[index] if index < len(written) else None
            should = wanted[index] if index < len(wanted) else None
            if has != should:
                differences.append(f"{section}, row {index + 1}: the README says {has}, goals.py {should}")
    return differences


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?")
    parser.add_argument("--only", nargs="+")
    parser.add_argument("--no-xvfb", action="store_true")
    parser.add_argument("--readme")
    parser.add_argument("--check-readme")
    arguments = parser.parse_args()
    if arguments.check_readme:
        differences = check_readme(arguments.check_readme)
        print("\n".join(differences) or f"{arguments.check_readme} names the goals of goals.py")
        sys.exit(1 if differences else 0)
    if not arguments.build:
        parser.error("the build folder is needed")
    runs = Runs(os.path.abspath(arguments.build), arguments.only,
                not arguments.no_xvfb and not arguments.only)
    blocks, failed = {}, False
    for section, title in SECTIONS.items():
        runs.used = set()
        rows, section_failed, left_out = measured_rows(runs, section)
        failed = failed or section_failed
        text = section_text(runs, rows)
        print(f"\n{title}\n\n{text}")
        if not left_out:
            blocks[section] = text
    if runs.peers_table:
        blocks["peers"] = runs.peers_table
        print(f"\n{runs.peers_table}")
    if arguments.readme:
        write_readme(arguments.readme, blocks)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
