#!/usr/bin/env python3
"""The packing benchmark: what packer.exe adds to the archiver's own time, and what it uses
itself, on three items (a corpus of about 200 MB, 200,000 small files, one byte).

Run by ./bench.sh after the build, with WINEPREFIX, LC_ALL and WINEDEBUG set and the
prefix's wineserver up. The parts:

  make_items.py  writes the items (deterministic; kept when unchanged);
  plan.py        takes the lines of the ways B and C from packer.exe and its bridge;
  ways.py        runs the ways A, B and C and checks each run's archive;
  processes.py   runs a process tree and reads each process's rusage as its reaper;
  summary.py     medians, ratios pair by pair, packer.exe's share and peak;
  report.py      the report, from the saved figures.

The figures go to <build>/packing-results.json and the report to <build>/packing-report.md
(and stdout). docs/benchmarks.md states the goals and holds the results that count.
"""
import argparse
import datetime
import json
import os
import platform
import shutil
import subprocess
import sys
import time

import make_items
import report
from plan import REPOSITORY, WINE, take_plan
from processes import RunFailed, WineServer, become_subreaper, reap_leftovers, run
from ways import Item, Tools, rounds

ARCHIVER = "/usr/bin/rar"


def load_average():
    with open("/proc/loadavg") as f:
        return [float(x) for x in f.read().split()[:3]]


def wait_for_quiet(threshold, minutes, log):
    """Checks the load every minute until it is below the threshold or the time is up."""
    if minutes <= 0:
        return ""
    deadline = time.monotonic() + 60 * minutes
    waited = 0
    while load_average()[0] >= threshold:
        if time.monotonic() >= deadline:
            log("load stayed at or above %.1f for %d min; measuring anyway" % (threshold, minutes))
            return " (it never fell below %.1f in the %d min the run waited for it)" % (threshold, minutes)
        log("load %.2f: waiting for it to fall below %.1f (%d min at most)" % (load_average()[0], threshold, minutes))
        time.sleep(60)
        waited += 1
    return " (after waiting %d min for a load below %.1f)" % (waited, threshold) if waited else ""


def product_version():
    """The commit the product was built from, and the sources that differed from it."""
    def git(*arguments):
        return subprocess.run(["git", "-C", REPOSITORY] + list(arguments), capture_output=True, text=True).stdout.strip()
    commit = git("rev-parse", "--short", "HEAD") or "unknown"
    changed = git("status", "--porcelain", "--", "src", "payload", "tools", "CMakeLists.txt", "cmake").splitlines()
    if not changed:
        return "commit %s" % commit
    return "commit %s with uncommitted changes in %s" % (commit, ", ".join(line[3:] for line in changed))


def machine():
    model = ""
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem_kib = int(next(line for line in f if line.startswith("MemTotal")).split()[1])
    wine = subprocess.run([WINE, "--version"], capture_output=True, text=True).stdout.strip()
    rar = subprocess.run([ARCHIVER], capture_output=True, text=True).stdout.strip().splitlines()
    rar = next((line for line in rar if line.startswith("RAR")), "?")
    return {"processors": os.cpu_count(), "model": model, "memory_gib": mem_kib / 1048576,
            "kernel": platform.system() + " " + platform.release(), "wine": wine,
            "archiver": " ".join(rar.split()[:2]), "python": platform.python_version()}


def fixed_costs(paths, tools, count):
    """The WMI query of packer.exe timed on its own (wmi-cost.exe), and any Windows process
    under Wine (measure-run.exe started without arguments prints its usage and ends)."""
    wmi = []
    bare = []
    for _ in range(count):
        done = run([WINE, paths.wmi_cost], tools.run_folder, tools.files_folder)
        fields = done.fields()
        if done.exit_code != 0 or "first_s" not in fields:
            raise RunFailed("wmi-cost failed (%d): %s %s" % (done.exit_code, done.output, done.errors))
        process = done.process("wmi-cost.exe")
        wmi.append({key: float(value) for key, value in fields.items()} |
                   {"process": process.as_dict() if process else None})
        done = run([WINE, paths.measure_run], tools.run_folder, tools.files_folder)
        process = done.process("measure-run.exe")
        bare.append({"outer_wall_s": done.wall, "process": process.as_dict() if process else None})
    return wmi, bare


class Paths:
    def __init__(self, build):
        self.build = build
        self.packer_built = os.path.join(build, "packer.exe")
        self.measure_run = os.path.join(build, "bench", "packing", "measure-run.exe")
        self.wmi_cost = os.path.join(build, "bench", "packing", "wmi-cost.exe")
        self.items = os.path.join(build, "items")
        self.stamps = os.path.join(build, "item-stamps")
        # A packer.exe of its own, in a folder that holds nothing else, which is also the
        # interpreter's current folder: the archiver must not find anything else there.
        self.run_folder = os.path.join(build, "run")
        self.packer = os.path.join(self.run_folder, "packer.exe")
        self.files = os.path.join(build, "run-files")
        self.results = os.path.join(build, "packing-results.json")
        self.report = os.path.join(build, "packing-report.md")


def relative(path):
    return os.path.relpath(path, REPOSITORY) if os.path.isabs(path) and path.startswith(REPOSITORY) else path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the build folder of ./bench.sh")
    parser.add_argument("--rounds", type=int, default=5, help="rounds on the corpus and the many files (5)")
    parser.add_argument("--tiny-rounds", type=int, default=10, help="rounds on the 1-byte file (10)")
    parser.add_argument("--corpus-mb", type=int, default=make_items.CORPUS_MB,
                        help="size of the corpus (%d; less for a quick check)" % make_items.CORPUS_MB)
    parser.add_argument("--files", type=int, default=make_items.FILES_COUNT,
                        help="count of the small files (%d; less for a quick check)" % make_items.FILES_COUNT)
    parser.add_argument("--quiet-below", type=float, default=1.0, help="the load average to wait for (1.0)")
    parser.add_argument("--quiet-wait", type=int, default=15,
                        help="minutes to wait for that load before measuring anyway (15; 0 measures at once)")
    parser.add_argument("--start-load", help="the load average when bench.sh started")
    args = parser.parse_args()
    if min(args.rounds, args.tiny_rounds, args.corpus_mb, args.files) < 1:
        parser.error("--rounds, --tiny-rounds, --corpus-mb and --files must be at least 1")

    def log(message):
        print(message, flush=True)

    become_subreaper()
    product = product_version()  # before the long run, as close to the build as possible
    paths = Paths(os.path.abspath(args.build))
    start_load = [float(x) for x in args.start_load.split()] if args.start_load else load_average()

    log("items (%d MB corpus, %d small files)" % (args.corpus_mb, args.files))
    made = make_items.ensure_items(paths.items, paths.stamps, args.corpus_mb, args.files)
    for path, description in made.values():
        log("  %s: %s" % (os.path.basename(path), description))
    # Archives of an earlier run that ended early would make A publish under a numbered name.
    for name in os.listdir(paths.items):
        if name.endswith(".rar") and os.path.isfile(os.path.join(paths.items, name)):
            os.remove(os.path.join(paths.items, name))

    shutil.rmtree(paths.run_folder, ignore_errors=True)
    os.makedirs(paths.run_folder)
    os.makedirs(paths.files, exist_ok=True)
    shutil.copyfile(paths.packer_built, paths.packer)
    wineserver = WineServer(os.environ.get("WINEPREFIX", ""))
    if wineserver.pid is None:
        log("no wineserver of this prefix is running: its processor time will be missing")
    tools = Tools(paths.packer, paths.measure_run, paths.run_folder, paths.files, wineserver)

    log("taking the command lines from packer.exe and its bridge")
    items = {}
    for key, (path, description) in made.items():
        plan = take_plan(paths.packer, path, paths.run_folder, paths.files)
        items[key] = Item(key, path, description, plan, tools)
        log("  %s: %s" % (key, plan.interpreter_line))

    wait_note = wait_for_quiet(args.quiet_below, args.quiet_wait, log)
    measure_load = load_average()
    log("load average when measuring: %s" % measure_load)

    # C shows what the bridge adds; the corpus shows it, the other items would only add time.
    plans = (("corpus", ["A", "B", "C"], args.rounds), ("files", ["A", "B"], args.rounds),
             ("tiny", ["A", "B"], args.tiny_rounds))
    results = {}
    for key, ways, count in plans:
        item = items[key]
        log("%s: %s" % (os.path.basename(item.path), ", ".join(ways)))
        item_rounds = rounds(ways, item, tools, count, log)
        commands = item.commands()
        for way in ("A", "B"):
            commands[way] = [relative(part) for part in commands[way]]
        results[key] = {"name": os.path.basename(item.path), "description": item.description, "ways": ways,
                        "rounds": item_rounds, "published_name": item.published_name, "commands": commands}
    log("WMI query and a bare process")
    wmi, bare = fixed_costs(paths, tools, 5)
    reap_leftovers()

    data = {
        "finished": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"),
        "machine": machine(),
        "product": product,
        "loads": {"start": start_load, "measure": measure_load, "end": load_average(), "wait_note": wait_note},
        "items": results,
        "wmi": wmi,
        "bare": bare,
        "environment": {"run_folder": relative(paths.run_folder),
                        "wineprefix": relative(os.environ.get("WINEPREFIX", ""))},
        "results_file": relative(paths.results),
    }
    with open(paths.results, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    text = report.render(data)
    with open(paths.report, "w", encoding="utf-8") as f:
        f.write(text)
    log("")
    log(text)
    log("report: %s" % relative(paths.report))


if __name__ == "__main__":
    try:
        main()
    except RunFailed as failure:
        sys.exit("measure: %s" % failure)
