"""Prints the table of benchmark results against their goals, as Markdown, from the files that
bench/run.sh leaves in its results folder. Usage: report.py RESULTS_DIR"""
import json
import pathlib
import sys

results = pathlib.Path(sys.argv[1])
SIZES = [1000, 10000, 100000]
TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def medians(file_name):
    """{(benchmark, reports): median real time in ns} of a Google Benchmark JSON file."""
    found = {}
    path = results / file_name
    if not path.exists():
        return found
    for b in json.loads(path.read_text())["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/")
        reports = int(next(p for p in name if p.startswith("reports:")).split(":")[1])
        # Further arguments (the journal's sync) name the variant: BM_AddWithJournal/sync:1.
        variant = "/".join([name[0]] + [p for p in name[1:] if ":" in p and
                                        not p.startswith("reports:") and
                                        not p.startswith("real_time")])
        found[(variant, reports)] = b["real_time"] * TO_NS[b["time_unit"]]
    return found


def key_values(file_name):
    path = results / file_name
    if not path.exists():
        return {}
    pairs = (line.split("=", 1) for line in path.read_text().split() if "=" in line)
    return {k: v for k, v in pairs}


def show(ns):
    if ns is None:
        return "n/a"
    if ns < 1e3:
        return f"{ns:.0f} ns"
    if ns < 1e6:
        return f"{ns / 1e3:.1f} µs"
    return f"{ns / 1e6:.1f} ms"


times = {**medians("core.json"), **medians("window.json"), **medians("logcheck.json")}


def row(label, bench, goal, met, sizes=SIZES):
    """A row of the table; a benchmark run at fewer sizes leaves the others empty."""
    values = [times.get((bench, n)) for n in sizes]
    verdict = "n/a" if None in values else ("met" if met(values) else "missed")
    cells = [show(times.get((bench, n))) if n in sizes else "" for n in SIZES]
    print(f"| {label} | " + " | ".join(cells) + f" | {goal} | {verdict} |")


print("| Measure (median) | 1,000 | 10,000 | 100,000 | Goal | |")
print("|---|---|---|---|---|---|")
row("QSO line builder, one line", "BM_BuildQsoLine", "< 1 µs", lambda v: max(v) < 1e3)
row("ADIF record of one line", "BM_AdifRecord", "< 1 µs", lambda v: max(v) < 1e3)
row("Save: Cabrillo file written", "BM_WriteCabrillo", "< 100 ms at 100,000",
    lambda v: v[2] < 100e6)
row("Cabrillo file read back with the restore", "BM_ReadCabrillo", "< 100 ms at 100,000",
    lambda v: v[2] < 100e6)
row("ADIF file of the log written", "BM_WriteAdif", "< 100 ms at 100,000",
    lambda v: v[2] < 100e6)
row("Add in the main window, list repainted", "BM_Add",
    "< 1 ms at 100,000 and ≤ 2 × the 1,000 figure", lambda v: v[2] < 1e6 and v[2] <= 2 * v[0])
row("Add handler alone (for comparison)", "BM_AddHandler", "same", lambda v: v[2] < 1e6 and v[2] <= 2 * v[0])
row("Load into the main window until its last line shows, dupe index and call index built",
    "BM_Load", "< 15 ms at 100,000", lambda v: v[2] < 15e6)
row("Dupe index rebuilt after a Load (part of the Load above)", "BM_DupeReset",
    "a few ms at 100,000", lambda v: v[2] < 3e6)
row("Dupe index: the question at a keystroke", "BM_DupeFirstRow", "< 1 µs",
    lambda v: max(v) < 1e3)
row("Dupe index: an Add", "BM_DupeAppend", "< 1 µs", lambda v: max(v) < 1e3)
row("Dupe index: a report anywhere corrected", "BM_DupeReplace", "< 1 µs",
    lambda v: max(v) < 1e3)
row("Dupe index: the first report deleted", "BM_DupeRemoveFirst", "< 1 µs",
    lambda v: max(v) < 1e3)
row("Page Down or Up in the log list, painted", "BM_ListPage",
    "< 16 ms at 100,000 and ≤ 2 × the 1,000 figure", lambda v: v[2] < 16e6 and v[2] <= 2 * v[0])
row("Recovery journal: one Add recorded and synced", "BM_JournalAppend",
    "≤ 2 × the 1,000 figure", lambda v: v[2] <= 2 * v[0])
row("Recovery journal: one Add recorded, no sync (for comparison)", "BM_JournalAppendNoSync",
    "< 20 µs at 100,000 and ≤ 2 × the 1,000 figure", lambda v: v[2] < 20e3 and v[2] <= 2 * v[0])
row("Recovery journal: snapshot of the whole log, synced", "BM_JournalSnapshot",
    "< 100 ms at 100,000", lambda v: v[2] < 100e6)
row("Recovery journal: snapshot, no sync (for comparison)", "BM_JournalSnapshotNoSync", "same",
    lambda v: v[2] < 100e6)
row("Recovery journal read at the start: N removals replayed", "BM_JournalReplayRemovals",
    "< 200 ms at 100,000 and ≤ 20 × the 10,000 figure", lambda v: v[2] < 200e6 and v[2] <= 20 * v[1])

row("Check of the whole log, no call data", "BM_CheckLog/data:0", "< 100 ms at 100,000",
    lambda v: v[2] < 100e6)
row("Check of the whole log, with country and SCP data", "BM_CheckLog/data:1",
    "< 100 ms at 100,000", lambda v: v[2] < 100e6)
row("The call data's answers alone (for comparison)", "BM_CallDataAlone", "(reported)",
    lambda v: True)
row("Check as the log check window runs it: real cty.dat and MASTER.SCP, SCP notes on",
    "BM_CheckLogRealData/notes:1", "< 100 ms at 100,000", lambda v: v[2] < 100e6)
row("The same with the SCP notes switched off", "BM_CheckLogRealData/notes:0",
    "< 100 ms at 100,000", lambda v: v[2] < 100e6)
row("The same, SCP notes on, over a log of 2,460 stations heard again and again",
    "BM_CheckLogHeardStations", "< 100 ms at 100,000", lambda v: v[2] < 100e6)

row("Add with the journal, no sync", "BM_AddWithJournal/sync:0", "< 1 ms at 100,000",
    lambda v: v[-1] < 1e6, sizes=[1000, 100000])
row("Add with the journal, synced (the sync's own cost beside)", "BM_AddWithJournal/sync:1",
    "(reported)", lambda v: True, sizes=[1000, 100000])
row("A keystroke in Call 1, the dupe mark updated and painted", "BM_Call1Keystroke",
    "< 0.2 ms", lambda v: max(v) < 0.2e6, sizes=[1000, 100000])
row("Delete of a report in the list, answered Yes", "BM_Delete", "< 5 ms", lambda v: max(v) < 5e6,
    sizes=[1000, 100000])
row("Replace: a report taken back, changed, put in its place", "BM_Replace", "< 5 ms",
    lambda v: max(v) < 5e6, sizes=[1000, 100000])


def call_data_table():
    """The call data's rows, from calls.json: a keystroke's median and 99th percentile, the log's
    call index at a Load and at its build, its changes, and the worker's read of both files."""
    path = results / "calls.json"
    if not path.exists():
        return
    found = {b["run_name"]: b for b in json.loads(path.read_text())["benchmarks"]
             if b.get("aggregate_name") == "median"}

    def time_of(name):
        b = found.get(name)
        return None if b is None else b["real_time"] * TO_NS[b["time_unit"]]

    def counter_of(name, key):
        b = found.get(name)
        return None if b is None or key not in b else b[key] * 1e3  # µs to ns

    def line(label, values, goal, met=None):
        verdict = "" if met is None else (
            "n/a" if None in values else ("met" if met(values) else "missed"))
        print(f"| {label} | " + " | ".join(show(v) for v in values) + f" | {goal} | {verdict} |")

    keystroke = [f"BM_CallKeystroke/reports:{n}/manual_time" for n in SIZES]
    print("\n| Call data (median of the runs) | 1,000 | 10,000 | 100,000 | Goal | |")
    print("|---|---|---|---|---|---|")
    line("A keystroke in a call field: country and check-partial, median",
         [counter_of(k, "p50_us") for k in keystroke], "< 0.2 ms", lambda v: max(v) < 0.2e6)
    line("The same, 99th percentile", [counter_of(k, "p99_us") for k in keystroke], "< 0.2 ms",
         lambda v: max(v) < 0.2e6)
    line("The log's call index at a Load (it only takes the lines)",
         [time_of(f"BM_LogCallIndexReset/reports:{n}") for n in SIZES], "a few ms at 100,000",
         lambda v: v[2] < 3e6)
    line("The log's call index built (after a Load, part of the Load's figure)",
         [time_of(f"BM_LogCallIndexBuild/reports:{n}") for n in SIZES], "(reported)")
    for label, name in [("Its Add", "Append"), ("Its correction", "Replace"),
                        ("Its Delete of the first report", "RemoveFirst")]:
        line(label, [time_of(f"BM_LogCallIndex{name}/reports:{n}") for n in SIZES], "< 10 µs",
             lambda v: max(v) < 10e3)
    whole = time_of("BM_LoadCallData/real_time")
    parts = [time_of(n) for n in ["BM_ReadCountryFile", "BM_BuildCountryTable",
                                  "BM_ReadCallDatabase", "BM_BuildCallDatabaseIndex"]]
    if whole is not None:
        print(f"| Both real files read and indexed, in the worker thread | {show(whole)} | | "
              f"| (reported) | |")
        print("| Of which: country file read, its table, call database read, its index | "
              + " / ".join(show(p) for p in parts) + " | | | | |")


call_data_table()

start = key_values("startup.txt")
if start:
    shown, memory = float(start["shown_ratio"]), float(start["maxrss_ratio"])
    print(f"| Start to the shown main window (program / bare Qt window) "
          f"| {start['program_shown_ms']} ms / {start['bare_shown_ms']} ms | ratio {shown:.2f} | "
          f"| ≤ 1.5 × | {'met' if shown <= 1.5 else 'missed'} |")
    print(f"| Peak memory (program / bare Qt window) "
          f"| {int(start['program_maxrss_kb']) / 1024:.1f} MB / "
          f"{int(start['bare_maxrss_kb']) / 1024:.1f} MB | ratio {memory:.2f} | "
          f"| ≤ 1.5 × | {'met' if memory <= 1.5 else 'missed'} |")
tqsl = key_values("tqsl.txt")
if tqsl:
    ratio = float(tqsl["ratio"])
    print(f"| cbr2adi / tqsl-read, {int(tqsl['reports']):,} lines, whole processes | | "
          f"| {tqsl['cbr2adi_ms']} ms / {tqsl['tqsl_read_ms']} ms = {ratio:.2f} "
          f"| < 0.25 | {'met' if ratio < 0.25 else 'missed'} |")
load = results / "load.txt"
if load.exists():
    print(f"\nLoad average when the run began: {' '.join(load.read_text().split()[:3])}")
