# SPDX-License-Identifier: GPL-3.0-or-later
"""The measuring half of bench/compare.sh: paired whole-process runs and the benchmark's floors.

Each figure is the median over paired runs of (app / peer). Wall time and peak memory come
from a small parent of each command (bench/measure.c), so nothing of this script is counted.
Every run of the app is given a settings file (--config) that points each of its back ends at
the stand-in server on loopback, so no run asks the machine's resolver for an outside address.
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
import threading

NOW = "2024-03-15T10:00:00"
EXPORT_NAME = "ExportTrips_15032024.csv"
MEASURE = None  # bench/measure.c's program in the build, set by main()
MIN_PAIRS = 7  # paired runs per figure, at least
# A signed-in driver of the stand-in server's sample data.
RETURNING_DRIVER = "600000001"
# What a driver waits for, as the window's own exit conditions (KELVARO_EXIT_WHEN_SHOWN): the
# frame that shows the sign-in panel, and the usable home page (cover gone).
SIGN_IN_SHOWN = "MainScript.LoginPanel,MainScript.ProceedBtn"
HOME_USABLE = "MainScript.MainPanel,MainScript.HomePagePanel,!MainScript.BusyPanel"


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
    def __init__(self, build, work, server):
        self.build = build
        self.work = work
        self.app = os.path.join(build, "qt", "kelvaro")
        self.bare = os.path.join(build, "bench", "bare_window", "kelvaro_bare_window")
        self.driver = os.path.join(build, "tools", "driver", "kelvaro-driver")
        self.bench = os.path.join(build, "bench", "kelvaro_bench")
        self.assets = os.path.join(build, "assets")
        self.sqlite3 = shutil.which("sqlite3")
        self.server = server
        self.config = os.path.join(work, "config.json")

    def driver_cmd(self, data):
        return [self.driver, "--data", data, "--assets", self.assets, "--now", NOW,
                "--config", self.config]

    def app_cmd(self, data):
        return [self.app, "--data", data, "--assets", self.assets, "--config", self.config]


def start_server(paths):
    """The stand-in back ends on a free loopback port, and a settings file that points every
    address of the app at them (as tools/run-app.sh writes it)."""
    data = os.path.join(paths.work, "devserver-data.json")
    shutil.copy(os.path.join(os.path.dirname(__file__), "..", "tools", "devserver",
                             "sample-data.json"), data)
    server = subprocess.Popen([paths.server, "--port", "0", "--data", data, "--quiet"],
                              stdout=subprocess.PIPE, text=True)
    base = None
    for line in server.stdout:
        if line.startswith("listening on "):
            base = line[len("listening on "):].strip()
            break
    if not base or not base.startswith(("http://127.0.0.1:", "https://127.0.0.1:")):
        server.kill()
        sys.exit(f"compare: the stand-in server did not listen on loopback ({base})")
    # Whatever else it prints is read away, so that it never waits on a full pipe.
    threading.Thread(target=server.stdout.read, daemon=True).start()
    with open(paths.config, "w") as f:
        json.dump({"jsonUrl": f"{base}/localdb.json", "phpUrl": f"{base}/kv_sendPinCode.php",
                   "TlqUrl": f"{base}/vehicle_vuvuv_new_api",
                   "updatePushUrl": f"{base}/DivOvo/updatePush.php",
                   "updateUserDataUrl": f"{base}/DivOvo/updateUserData.php",
                   "prayerTimesUrl": base, "weatherUrl": base, "secretCode": "dev-secret",
                   "apiKey": "0123456789abcdef0123456789abcdef", "appId": "kelvaro-dev",
                   "pushServer": base}, f)
    return server


def window_env(exit_when):
    return dict(os.environ, QT_QPA_PLATFORM="offscreen", KELVARO_EXIT_WHEN_SHOWN=exit_when)


def against_bare(paths, data, exit_when, runs):
    """Paired runs of the window until it shows `exit_when` and of the bare window to its first
    frame: (app seconds, bare seconds) and (app KiB, bare KiB) per pair."""
    bare_env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env = window_env(exit_when)
    measured(paths.app_cmd(data), env=env)  # the first run pays for cold caches
    times, memory = [], []
    for _ in range(runs):
        a = measured(paths.app_cmd(data), env=env)
        b = measured([paths.bare], env=bare_env)
        times.append((a[0], b[0]))
        memory.append((a[1], b[1]))
    return times, memory


def ms(pairs, i):
    return statistics.median(p[i] for p in pairs) * 1000


def sign_in_frame(paths, runs):
    """A driver who has not signed in: the first frame that shows the sign-in panel."""
    data = fresh_log(paths, "window-data")
    times, memory = against_bare(paths, data, SIGN_IN_SHOWN, runs)
    print(f"sign-in panel shown      app {ms(times, 0):7.1f} ms   bare window {ms(times, 1):7.1f} ms"
          f"   ratio {median_ratio(times):5.2f} (target 1.50)")
    print(f"peak memory, sign-in     app {statistics.median(m[0] for m in memory) / 1024:7.1f} MiB"
          f"  bare window {statistics.median(m[1] for m in memory) / 1024:7.1f} MiB"
          f"  ratio {median_ratio(memory):5.2f}")


def sign_in_before(data):
    """The preferences of a driver who signed in on an earlier start and answered the
    notification question then (no, here), so that it is not asked again."""
    with open(os.path.join(data, "push-client.json")) as f:
        push_user = json.load(f)["userId"]
    db = sqlite3.connect(os.path.join(data, "preferences.db"))
    for key, kind, number, text in (("TGID", 2, 0, RETURNING_DRIVER),
                                    ("OneSignalId", 2, 0, push_user), ("OneSignal", 0, 0, ""),
                                    ("Permission", 0, 0, "")):
        db.execute("INSERT OR REPLACE INTO Prefs (Key, Type, IntValue, FloatValue, TextValue) "
                   "VALUES (?, ?, ?, 0, ?)", (key, kind, number, text))
    db.commit()
    db.close()


def returning_home(paths, sizes, runs):
    """A returning signed-in driver: start to the home page shown with its cover gone, which
    includes the fixed 0.5 s before the sign-in and the driver record's round trip."""
    for count in sizes:
        data = fresh_log(paths, f"home-{count}")
        fill(data, count)
        sign_in_before(data)
        times, memory = against_bare(paths, data, HOME_USABLE, runs)
        target = 500 + 5 * ms(times, 1)
        print(f"{count:>9} entries  returning driver's home  app {ms(times, 0):7.1f} ms"
              f"   bare window {ms(times, 1):6.1f} ms   target {target:7.1f} ms"
              f" (0.5 s + 5 x bare)   peak memory"
              f" {statistics.median(m[0] for m in memory) / 1024:6.1f} MiB")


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
        for _ in range(max(MIN_PAIRS, runs // 4)):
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
        [paths.bench,
         "--benchmark_filter=^BM_(GroupedByMonth|HomeTotals|MonthSummaries)(Floor|AfterSave)?/",
         "--benchmark_format=json", "--benchmark_repetitions=3"],
        capture_output=True, text=True, check=True)
    medians = {}
    for b in json.loads(result.stdout)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"]
    for count in sizes:
        for name in ("GroupedByMonth", "MonthSummaries", "HomeTotals"):
            app = medians.get(f"BM_{name}/{count}")
            floor = medians.get(f"BM_{name}Floor/{count}")
            if app and floor:
                print(f"{count:>9} entries  {name:<15} {app:8.1f} ms  floor {floor:8.1f} ms"
                      f"  ratio {app / floor:5.2f}")
        after = medians.get(f"BM_HomeTotalsAfterSave/{count}")
        if after:
            print(f"{count:>9} entries  HomeTotals after a save {after:8.2f} ms")


def window_history(paths):
    """The history in the real window, offscreen, on a log of 100,000 entries in 100 months
    (bench/window/window_bench.cpp, against the stand-in back ends on loopback): the Trips tab
    with 1,000 rows, the month list, and a 1,000-entry month opened from it; the time to all
    rows shown and to the busy cover gone, and the longest event-loop block meanwhile; then ten
    tours of every screen: the peak memory after the first and overall, and the growth from
    the second to the tenth."""
    program = os.path.join(paths.build, "bench", "window", "kelvaro_window_bench")
    if not os.path.exists(program):
        print("window history: kelvaro_window_bench is not built")
        return
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(
        [program, "--benchmark_filter=^BM_Window(TripsTab|MonthList|MonthOpen|Tours)",
         "--benchmark_format=json"], capture_output=True, text=True, env=env, timeout=1800)
    if result.returncode != 0 or not result.stdout:
        sys.exit(f"compare: kelvaro_window_bench ended with {result.returncode}")
    for b in json.loads(result.stdout)["benchmarks"]:
        name = b["name"].split("/")[0].removeprefix("BM_Window")
        if b.get("error_occurred"):
            print(f"window, 100,000 entries  {name:<10} {b.get('error_message')}")
            continue
        if name == "Tours":
            print(f"window, 100,000 entries  tours      peak after the first"
                  f" {b['peak_after_first_MiB']:6.1f} MiB   peak {b['peak_MiB']:6.1f} MiB"
                  f"   growth 2nd to 10th {b['growth_2nd_to_last_MiB']:5.1f} MiB")
            continue
        print(f"window, 100,000 entries  {name:<10} rows {b['rows_ms']:7.1f} ms"
              f"   cover gone {b['cover_ms']:7.1f} ms"
              f"   longest block {b['longest_block_ms']:6.1f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--home-sizes", type=int, nargs="+", default=[100000])
    parser.add_argument("--server", required=True, help="the stand-in back ends' program")
    parser.add_argument("--sizes", type=int, nargs="+", default=[10000, 100000, 1000000])
    args = parser.parse_args()
    paths = Paths(args.build, args.work, args.server)
    global MEASURE
    MEASURE = os.path.join(args.build, "bench", "kelvaro_measure")
    if not paths.sqlite3:
        sys.exit("compare: the sqlite3 shell is missing (Debian package sqlite3)")
    runs = max(MIN_PAIRS, args.runs)
    server = start_server(paths)
    try:
        sign_in_frame(paths, runs)
        returning_home(paths, args.home_sizes, runs)
        data_paths(paths, args.sizes, runs)
    finally:
        server.terminate()
        server.wait()
    floors(paths, args.sizes)
    window_history(paths)


if __name__ == "__main__":
    main()
