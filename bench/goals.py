#!/usr/bin/env python3
"""Runs every benchmark that has a goal and prints one table: what is measured, its goal, the figure and
whether the goal is met, with the machine's load average before and after.

    bench/goals.py BUILD_DIR [--only PROGRAM ...] [--no-xvfb]

BUILD_DIR is a Release build with the benchmarks (-DKEYSTREL_BUILD_BENCH=ON). The Google Benchmark programs
report medians of five repetitions; the Xvfb measures come from bench/compare-peers.sh (start-up, memory and
typing beside TIPP10, one typing round), bench/memory-after-runs.sh and bench/albums-frames.sh, which
--no-xvfb leaves out. --only runs only the named benchmark programs (and no Xvfb measure). The database
benchmarks build their database of 100,000 races once (about five minutes at rest), in
$TMPDIR/keystrel-queries-bench or at $KEYSTREL_BENCH_DATABASE.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# (program, benchmark's run name as a regular expression, figure, goal, unit, what). The figure is "real"
# (wall time), "cpu" or a counter's name; times are in `unit`, converted from the benchmark's own unit.
BENCHMARK_GOALS = [
    ("typing_session_bench", r"typingSessionKeystroke/100$", "real", 2, "µs",
     "a keystroke through the typing session, 100 characters"),
    ("typing_session_bench", r"typingSessionKeystroke/10000$", "real", 2, "µs",
     "a keystroke through the typing session, 10,000 characters"),
    ("keyboard_mixer_bench", r"MixTenMillisecondsWithTwelveVoices$", "real", 100, "µs",
     "mixing a 10 ms period of 12 voices (1 % of a core is 100 µs)"),
    ("leaderboard_bench", r"rowsOfAPage$", "real", 2, "ms", "the rows of a 100-racer leaderboard page"),
    ("practice_model_bench", r"BM_HandleInput/100/", "real", 20, "µs",
     "a keystroke through PracticeModel.handleInput, 100 characters"),
    ("practice_model_bench", r"BM_HandleInput/10000/", "real", 20, "µs",
     "a keystroke through PracticeModel.handleInput, 10,000 characters"),
    ("practice_model_bench", r"BM_BeginTextMostRunText$", "real", 16, "ms",
     "beginText on the most-run text, main thread"),
    ("race_pull_bench", r"readPulledPage$", "real", 50, "ms", "reading a pulled page of 100 races"),
    ("account_countries_bench", r"firstOpening/english$", "real", 100, "ms",
     "the country picker's list and flags, first opened"),
    ("custom_texts_bench", r"EditorContentKeystroke/5000$", "real", 4, "ms",
     "the text editor's work after a key, 5,000 units"),
    ("custom_texts_bench", r"ContentChecksOnTheWorker/200000/", "real", 5, "ms",
     "the content's checks of a key, 200,000 units"),
    ("custom_texts_bench", r"CustomTextsOf300TextsWith30000Runs$", "real", 30, "ms",
     "customTexts, 300 own texts with 30,000 runs"),
    ("custom_texts_editor_bench", r"EditorKeystrokeWithFrame/1000000/0", "real", 50, "ms",
     "a key into a 1,000,000-unit content, up to its frame"),
    ("profile_picture_bench", r"BM_DecodeJpeg6000x4000$", "real", 300, "ms", "6000 × 4000 JPEG to 1600 px"),
    ("profile_picture_bench", r"BM_DecodeJpeg6000x4000$", "peak_rss_MiB", 200, "MiB",
     "6000 × 4000 JPEG to 1600 px, peak memory"),
    ("profile_picture_bench", r"BM_DecodeHeic12MpxGrid$", "real", 800, "ms", "12 Mpx HEIC grid to 1600 px"),
    ("profile_picture_bench", r"BM_DecodeHeic12MpxFrame$", "real", 800, "ms",
     "12 Mpx HEIC in one frame to 1600 px"),
    ("profile_picture_bench", r"BM_DecodeHeic12MpxFrame$", "peak_rss_MiB", 200, "MiB",
     "12 Mpx HEIC in one frame to 1600 px, peak memory"),
    ("profile_picture_bench", r"BM_Export400$", "real", 20, "ms", "the 400 × 400 picture export"),
    ("data_queries_bench", r"SaveRace$", "real", 2, "ms", "saveRace, a run of about 340 keystrokes"),
    ("data_queries_bench", r"RaceHistoryPage$", "real", 50, "ms", "raceHistory, one page of 200"),
    ("data_queries_bench", r"HomeStatistics$", "real", 50, "ms", "homeStats"),
    ("data_queries_bench", r"PracticeCalendarYear$", "real", 50, "ms", "practiceCalendar"),
    ("data_queries_bench", r"SpeedHistoryOfRange/3$", "real", 50, "ms", "speedHistory, a year"),
    ("data_queries_bench", r"RecentKeystrokes$", "real", 50, "ms", "recentKeystrokes, 15 runs"),
    ("data_queries_bench", r"HomeLocalLoad/3$", "real", 50, "ms", "the home page's local load, a year"),
    ("data_queries_bench", r"ProgressDailyRunCounts$", "real", 50, "ms", "dailyRunCounts, 37 days"),
    ("data_queries_bench", r"ProgressRunSummariesOfADay$", "real", 50, "ms", "runSummaries, one day"),
    ("data_queries_bench", r"ProgressRunSummariesOfAllRuns$", "real", 50, "ms",
     "runSummaries, all 45,000 practice runs"),
    ("data_queries_bench", r"ProgressExport$", "real", 500, "ms", "the progress export, 5,000 runs"),
    ("data_queries_bench", r"ProgressSnapshot$", "real", 100, "ms", "the progress page's snapshot"),
    ("data_queries_bench", r"SyncImportPulledPage$", "real", 100, "ms", "importPulledRaces, a page of 100"),
    ("data_queries_bench", r"SyncPushBatch$", "real", 50, "ms", "a push batch of 99 races, read and settled"),
    ("practice_keystroke_bench", r"practiceKeystroke/length:2000/hands:0$", "real", 0.5, "ms",
     "a keystroke on the practice page offscreen, 2,000 characters, keyboard alone"),
    ("practice_keystroke_bench", r"practiceKeystroke/length:2000/hands:1$", "real", 0.5, "ms",
     "a keystroke on the practice page offscreen, 2,000 characters, hands over the keys"),
]
# (what, numerator, denominator, at most): two figures of the table above, as a ratio.
RATIO_GOALS = [
    ("a keystroke through the typing session, 10,000 against 100 characters",
     r"typingSessionKeystroke/10000$", r"typingSessionKeystroke/100$", 1.3),
    ("a keystroke through handleInput, 10,000 against 100 characters",
     r"BM_HandleInput/10000/", r"BM_HandleInput/100/", 1.3),
    ("a keystroke on the practice page offscreen, 10,000 against 100 characters, hands over the keys",
     r"practiceKeystroke/length:10000/hands:1$", r"practiceKeystroke/length:100/hands:1$", 1.3),
]
TO_SECONDS = {"ns": 1e-9, "us": 1e-6, "µs": 1e-6, "ms": 1e-3, "s": 1.0}


def load():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def run_benchmarks(build, program):
    """The figures of one program: run name -> {figure: median}, times in seconds."""
    path = os.path.join(build, "bench", program)
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([path, "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                        "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                       stdout=subprocess.DEVNULL, check=True)
        entries = json.load(open(out.name))["benchmarks"]
    gathered = {}
    for entry in entries:
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        if entry.get("error_occurred"):
            print(f"goals: {program} {entry['name']}: {entry.get('error_message')}", file=sys.stderr)
            continue
        scale = TO_SECONDS[entry.get("time_unit", "ns")]
        # A program that fixes its own repetitions names its runs with them ("SaveRace/repeats:5").
        name = re.sub(r"/repeats:\d+$", "", entry["run_name"])
        figures = gathered.setdefault(name, {})
        for key, value in entry.items():
            if key in ("real_time", "cpu_time"):
                figures.setdefault(key[:-5], []).append(value * scale)
            elif isinstance(value, (int, float)) and key not in ("iterations", "repetitions",
                                                                  "repetition_index", "threads",
                                                                  "family_index",
                                                                  "per_family_instance_index"):
                figures.setdefault(key, []).append(value)
    return {name: {key: statistics.median(values) for key, values in figures.items()}
            for name, figures in gathered.items()}


def find(figures, pattern):
    matches = [name for name in figures if re.search(pattern, name)]
    return figures[matches[0]] if matches else None


def formatted(value, unit):
    return f"{value:.3g} {unit}" if value < 100 else f"{value:.0f} {unit}"


def row(what, goal, figure, met):
    return f"| {what} | {goal} | {figure} | {'met' if met else 'missed'} |"


def xvfb_rows(build):
    rows = []
    peers = subprocess.run([os.path.join(HERE, "compare-peers.sh"), "--build", build, "--runs", "9",
                            "--typing-runs", "1"], stdout=subprocess.PIPE, text=True, check=True).stdout
    cells = {}
    for line in peers.splitlines():
        parts = [part.strip() for part in line.strip().strip("|").split("|")]
        if len(parts) == 4:
            cells[parts[0]] = parts[1:]
    first = lambda text: float(re.search(r"[0-9.]+", text).group())
    start = cells["warm start to first frame drawn"]
    keystrel, tipp10, floor = (first(cell) for cell in start)
    rows.append(row("warm start to the first frame, against TIPP10", "no slower than TIPP10's",
                    f"{keystrel:.0f} ms against {tipp10:.0f} ms", keystrel <= tipp10))
    rows.append(row("warm start to the first frame, over the minimal Qt Quick window", "40 ms",
                    f"{keystrel - floor:.0f} ms ({keystrel:.0f} against {floor:.0f} ms)",
                    keystrel - floor <= 40))
    memory = first(cells["resident memory 3 s after start"][0])
    rows.append(row("resident memory 3 s after the start", "64 MiB", f"{memory:.0f} MiB", memory <= 64))
    per_key = cells[next(name for name in cells if name.startswith("CPU per key"))][0]
    default, reduced = (float(x) for x in re.findall(r"([0-9.]+) at [0-9.]+/s", per_key)[:2])
    sent = re.search(r"at ([0-9.]+)/s", per_key).group(1)
    rows.append(row("a keystroke on the practice page under Xvfb, CPU", "1 ms",
                    f"{default:.2f} ms (keys sent at {sent}/s)", default <= 1))
    rows.append(row("the same, against reduced motion", "1.5 ×",
                    f"{default / reduced:.2f} × ({reduced:.2f} ms)", default / reduced <= 1.5))
    p99 = float(re.search(r"/ ([0-9.]+)", cells["key press to frame shown, median / p99 (ms)"][0]).group(1))
    rows.append(row("key press to frame shown under Xvfb, p99", "6.94 ms", f"{p99:.2f} ms", p99 <= 6.94))
    waiting = first(cells["waiting for the first key (% of a core)"][0])
    rows.append(row("waiting on the practice page for the first key", "1 % of a core", f"{waiting:.1f} %",
                    waiting <= 1))

    runs = subprocess.run([os.path.join(HERE, "memory-after-runs.sh"), build, "--runs", "20"],
                          stdout=subprocess.PIPE, text=True, check=True).stdout
    last = re.search(r"after run 20: ([0-9]+) MiB \(typed at ([0-9.]+)", runs)
    rows.append(row("resident memory after 20 typed runs", "80 MiB",
                    f"{last.group(1)} MiB (keys sent at {last.group(2)}/s)", int(last.group(1)) <= 80))

    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([os.path.join(HERE, "albums-frames.sh"), build, "--benchmark_out=" + out.name,
                        "--benchmark_out_format=json"], stdout=subprocess.DEVNULL, check=True)
        frames = {entry["name"]: entry for entry in json.load(open(out.name))["benchmarks"]}
    for name, what in (("flightsOutAndBack", "the albums screen, 20 flights out and back"),
                       ("scrollingCards", "the albums screen, scrolling 300 cards")):
        entry = next(value for key, value in frames.items() if key.startswith(name))
        rows.append(row(f"{what}, 95th percentile / longest frame", "20 / 34 ms",
                        f"{entry['p95_ms']:.1f} / {entry['max_ms']:.1f} ms",
                        entry["p95_ms"] <= 20 and entry["max_ms"] <= 34))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--only", nargs="+")
    parser.add_argument("--no-xvfb", action="store_true")
    arguments = parser.parse_args()
    before = load()
    programs = list(dict.fromkeys(goal[0] for goal in BENCHMARK_GOALS))
    if arguments.only:
        programs = [program for program in programs if program in arguments.only]
    figures = {}
    for program in programs:
        print(f"goals: running {program}", file=sys.stderr)
        figures.update(run_benchmarks(arguments.build, program))

    rows = []
    for program, pattern, figure, goal, unit, what in BENCHMARK_GOALS:
        found = find(figures, pattern) if program in programs else None
        if found is None or figure not in found:
            continue
        value = found[figure] / TO_SECONDS[unit] if figure in ("real", "cpu") else found[figure]
        rows.append(row(what, f"{goal} {unit}", formatted(value, unit), value <= goal))
    for what, numerator, denominator, most in RATIO_GOALS:
        above, below = find(figures, numerator), find(figures, denominator)
        if above and below:
            ratio = above["real"] / below["real"]
            rows.append(row(what, f"{most} ×", f"{ratio:.2f} ×", ratio <= most))
    if not arguments.no_xvfb and not arguments.only:
        rows += xvfb_rows(arguments.build)

    print(f"\n{os.cpu_count()} cores, load average {before} before, {load()} after.\n")
    print("| what | goal | figure | |\n|---|---|---|---|")
    print("\n".join(rows))


if __name__ == "__main__":
    main()
