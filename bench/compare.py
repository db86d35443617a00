"""The measuring half of bench/compare.sh: paired whole-process runs and the benchmark's floors.

Each figure is the median over paired runs of (app / peer). Wall time and peak memory come
from a small parent of each command (bench/measure.c), so nothing of this script is counted.
"""

import argparse
import json
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile

NOW = "2024-03-15T10:00:00"
EXPORT_NAME = "ExportTrips_15032024.csv"
MEASURE = None  # bench/measure.c's program in the build, set by main()


def measured(cmd, stdin_text=None, env=None):
    """Runs cmd under bench/measure.c's small parent, which times it and reads its peak memory
    from wait4; returns (seconds, peak resident KiB, standard output). Started from Python
    itself, a command's peak would read at least Python's own (Linux keeps the high-water mark
    of the image a process replaces at exec), about 14 MiB for the smallest command."""
    with tempfile.NamedTemporaryFile(mode="r") as result:
        p = subprocess.run([MEASURE, result.name] + cmd, input=stdin_text or "",
                           capture_output=True, text=True, env=env)
        fields = result.read().split()
    if p.returncode != 0 or len(fields) != 3:
        sys.exit(f"compare: {' '.join(cmd)} ended with {p.returncode}")
    return float(fields[0]), int(fields[1]), p.stdout


def median_ratio(pairs):
    return statistics.median(a / b for a, b in pairs if b > 0)


class Paths:
    def __init__(self, build, work):
        self.build = build
        self.work = work
        self.app = os.path.join(build, "qt", "kelvaro")
        self.bare = os.path.join(build, "bench", "bare_window", "kelvaro_bare_window")
        self.driver = os.path.join(build, "tools", "driver", "kelvaro-driver")
        self.bench = os.path.join(build, "bench", "kelvaro_bench")
        self.assets = os.path.join(build, "assets")
        self.sqlite3 = shutil.which("sqlite3")

    def driver_cmd(self, data):
        return [self.driver, "--data", data, "--assets", self.assets, "--now", NOW]


def first_frame(paths, runs):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", KELVARO_EXIT_AFTER_FIRST_FRAME="1")
    data = os.path.join(paths.work, "window-data")
    app = [paths.app, "--data", data, "--assets", paths.assets]
    measured(app, env=env)  # the first start copies the database; a returning driver's does not
    times, memory = [], []
    for _ in range(runs):
        a = measured(app, env=env)
        b = measured([paths.bare], env=env)
        times.append((a[0], b[0]))
        memory.append((a[1], b[1]))
    print(f"first frame, offscreen   app {statistics.median(t[0] for t in times) * 1000:7.1f} ms"
          f"   bare window {statistics.median(t[1] for t in times) * 1000:7.1f} ms"
          f"   ratio {median_ratio(times):5.2f}")
    print(f"peak memory, first frame app {statistics.median(m[0] for m in memory) / 1024:7.1f} MiB"
          f"  bare window {statistics.median(m[1] for m in memory) / 1024:7.1f} MiB"
          f"  ratio {median_ratio(memory):5.2f}")


def fresh_log(paths, name):
    """A data folder the app has started in once: salat.db with an empty trip table."""
    data = os.path.join(paths.work, name)
    shutil.rmtree(data, ignore_errors=True)
    measured(paths.driver_cmd(data), "frames 30\nquit\n")
    return data


def fill(data, count):
    db = sqlite3.connect(os.path.join(data, "salat.db"))
    rows = []
    for i in range(count):
        month = i * 24 // count
        date = f"{i % 28 + 1:02d}{month % 12 + 1:02d}{2023 + month // 12:04d}"
        expense = i % 10 == 0
        rows.append(("Credit" if expense else "Debit", date, f"Harbour to airport {i}", "08:00",
                     "09:15", 75, 0, 0 if expense else 112.5, 40 if expense else 0,
                     1 if i % 3 == 0 else 0, "", "", "Crane" if i % 7 == 0 else "",
                     15 if i % 7 == 0 else 0))
    db.executemany(
        "INSERT INTO TripEntry (TripType, Date, Details, TripStart, TripEnd, DayMin, NightMin, "
        "Amount, Expense, IsPaid, IsHourCharged, IsSpecialTrip, ExtraCharge, ExtraChargeAmount) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", rows)
    db.commit()
    db.close()


def count_rows(data):
    db = sqlite3.connect(os.path.join(data, "salat.db"))
    (n,) = db.execute("SELECT COUNT(*) FROM TripEntry").fetchone()
    db.close()
    return n


def data_paths(paths, sizes, runs):
    for count in sizes:
        source = fresh_log(paths, f"log-{count}")
        fill(source, count)
        export_pairs, import_pairs, import_memory = [], [], []
        csv_path = os.path.join(paths.work, f"export-{count}.csv")
        for _ in range(max(1, runs // 4)):
            # The app's export, as a driver asks for it.
            exported = os.path.join(source, EXPORT_NAME)
            if os.path.exists(exported):
                os.remove(exported)
            app = measured(paths.driver_cmd(source),
                           "frames 30\ncall Trips.ExportRecords\nframes 5\nquit\n")
            shutil.copy(exported, csv_path)
            shell_out = os.path.join(paths.work, "shell-export.csv")
            shell = measured([paths.sqlite3, os.path.join(source, "salat.db")],
                             f".headers on\n.mode csv\n.once {shell_out}\n"
                             "SELECT * FROM TripEntry;\n")
            export_pairs.append((app[0], shell[0]))

            # The app's import of its own export into a log of its own.
            target = fresh_log(paths, f"import-{count}")
            app = measured(paths.driver_cmd(target),
                           f"frames 30\ncall ImportRecords.ImportCSV {json.dumps(csv_path)}\n"
                           "answer import-preview replace\nframes 30\nquit\n")
            if count_rows(target) != count:
                sys.exit(f"compare: the import stored {count_rows(target)} of {count} entries")
            shell_db = os.path.join(paths.work, "shell-import.db")
            if os.path.exists(shell_db):
                os.remove(shell_db)
            shell = measured([paths.sqlite3, shell_db],
                             f"BEGIN;\n.import --csv {csv_path} TripEntry\nCOMMIT;\n")
            import_pairs.append((app[0], shell[0]))
            import_memory.append((app[1], shell[1]))
        print(f"{count:>9} entries  export ratio {median_ratio(export_pairs):5.2f}"
              f"   import ratio {median_ratio(import_pairs):5.2f}"
              f" ({statistics.median(p[0] for p in import_pairs):6.2f} s against"
              f" {statistics.median(p[1] for p in import_pairs):6.2f} s)"
              f"   import peak memory ratio {median_ratio(import_memory):6.2f}"
              f" ({statistics.median(p[0] for p in import_memory) / 1024:6.1f} MiB against"
              f" {statistics.median(p[1] for p in import_memory) / 1024:5.1f} MiB)")


def floors(paths, sizes):
    result = subprocess.run(
        [paths.bench, "--benchmark_filter=^BM_(GroupedByMonth|HomeTotals)(Floor)?/",
         "--benchmark_format=json", "--benchmark_repetitions=3"],
        capture_output=True, text=True, check=True)
    medians = {}
    for b in json.loads(result.stdout)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"]
    for count in sizes:
        for name in ("GroupedByMonth", "HomeTotals"):
            app = medians.get(f"BM_{name}/{count}")
            floor = medians.get(f"BM_{name}Floor/{count}")
            if app and floor:
                print(f"{count:>9} entries  {name:<15} {app:8.1f} ms  floor {floor:8.1f} ms"
                      f"  ratio {app / floor:5.2f}")


def window_history(paths):
    """The history in the real window, offscreen, on a log of 100,000 entries in 100 months
    (bench/window/window_bench.cpp, against the stand-in back ends on loopback): the Trips tab
    with 1,000 rows, the month list, and a 1,000-entry month opened from it; the time to all
    rows shown and to the busy cover gone, and the longest event-loop block meanwhile."""
    program = os.path.join(paths.build, "bench", "window", "kelvaro_window_bench")
    if not os.path.exists(program):
        print("window history: kelvaro_window_bench is not built")
        return
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(
        [program, "--benchmark_filter=^BM_Window(TripsTab|MonthList|MonthOpen)",
         "--benchmark_format=json"], capture_output=True, text=True, env=env, timeout=1800)
    if result.returncode != 0 or not result.stdout:
        sys.exit(f"compare: kelvaro_window_bench ended with {result.returncode}")
    for b in json.loads(result.stdout)["benchmarks"]:
        name = b["name"].split("/")[0].removeprefix("BM_Window")
        if b.get("error_occurred"):
            print(f"window, 100,000 entries  {name:<10} {b.get('error_message')}")
            continue
        print(f"window, 100,000 entries  {name:<10} rows {b['rows_ms']:7.1f} ms"
              f"   cover gone {b['cover_ms']:7.1f} ms"
              f"   longest block {b['longest_block_ms']:6.1f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--sizes", type=int, nargs="+", default=[10000, 100000, 1000000])
    args = parser.parse_args()
    paths = Paths(args.build, args.work)
    global MEASURE
    MEASURE = os.path.join(args.build, "bench", "kelvaro_measure")
    if not paths.sqlite3:
        sys.exit("compare: the sqlite3 shell is missing (Debian package sqlite3)")
    first_frame(paths, args.runs)
    data_paths(paths, args.sizes, args.runs)
    floors(paths, args.sizes)
    window_history(paths)


if __name__ == "__main__":
    main()
