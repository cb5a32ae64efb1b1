#!/usr/bin/env python3
"""The packing benchmark's measurement: what packer.exe adds to the archiver's own time.

Run by ./bench.sh after the build, with WINEPREFIX, LC_ALL and WINEDEBUG set and the
prefix's wineserver up.  Three ways of packing the same corpus into the same archive path:

  A  packer.exe under Wine on the corpus folder (default settings, the Wine bridge as Rar.exe);
  B  the bridge under Wine alone, run as packer.exe runs it: "cmd.exe /c " and the very line
     packer.exe composed (taken from a recording run), with output on a drained pipe;
  C  the Linux archiver alone, with the same arguments in Unix form.

A and B are started by measure-run.exe, which takes the command line from a file (Wine
re-quotes a command line handed over from Linux) and times the process inside Wine.  C is
timed here.  After one warm-up of each, the three run in turn, the order rotating from round
to round, and the ratios A/B and B/C are taken within each round: on a shared machine the
load drifts, and a ratio of two neighbouring runs suffers less from it than absolute times.

packer.exe's own processor time and peak memory come from Linux: this script makes itself
the child subreaper, so every process of the run (packer.exe, cmd.exe, the bridge, /bin/sh
with the archiver) is reaped here, and wait4 hands over each one's own rusage.  Under Wine 8
the Windows calls cannot give them: GetProcessTimes answers the caller's own times for
another process, GetProcessMemoryInfo answers zeros once the process has ended.

The results go to stdout, to <build>/bench-results.json and into docs/benchmarks.md between
the markers RESULTS_BEGIN and RESULTS_END.
"""
import argparse
import ctypes
import datetime
import json
import os
import platform
import shlex
import shutil
import statistics
import subprocess
import sys
import time

RESULTS_BEGIN = "<!-- packing benchmark results: written by bench/packing/measure.py -->"
RESULTS_END = "<!-- end of packing benchmark results -->"
SECTION_TITLE = "## Packing: what packer.exe adds to the archiver's own time"

PR_SET_CHILD_SUBREAPER = 36
RUN_FILES = "."  # where run() keeps the outputs of the process it runs; set by main()
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The project's way of starting a Windows program; it ends in exec, so the process it starts
# is the Windows program itself.
WINE = os.path.join(REPOSITORY, "tools", "wine-run.sh")
ARCHIVER = "/usr/bin/rar"
PASSWORD = "38wf"  # the default settings' password
PASSWORD_NAME = "\uff08\u5bc6\u7801\uff1a%s\uff09.rar" % PASSWORD  # （密码：38wf）.rar, the default naming

GOAL_RATIO_AB = 1.02
GOAL_CPU_SHARE = 0.01
GOAL_PEAK_MIB = 32


def fail(message):
    sys.exit("measure: " + message)


def load_average():
    with open("/proc/loadavg") as f:
        return [float(x) for x in f.read().split()[:3]]


# ---------------------------------------------------------------- running and reaping

class Reaped:
    """One ended process of a run, with its own resource usage (and that of the children it
    waited for itself: Wine's short-lived intermediate forks)."""

    def __init__(self, pid, name, usage, status):
        self.pid = pid
        self.name = name
        self.cpu = usage.ru_utime + usage.ru_stime
        self.user = usage.ru_utime
        self.system = usage.ru_stime
        self.peak_kib = usage.ru_maxrss
        self.status = status

    def as_dict(self):
        return {"pid": self.pid, "name": self.name, "user_s": self.user, "system_s": self.system,
                "peak_rss_kib": self.peak_kib}


def process_name(pid):
    try:
        with open("/proc/%d/stat" % pid, "rb") as f:
            stat = f.read().decode("utf-8", "replace")
        return stat[stat.index("(") + 1:stat.rindex(")")]
    except (OSError, ValueError):
        return "?"


def reap_one(block):
    """Reaps one ended descendant; None when none has ended (and block is False)."""
    flags = os.WEXITED | os.WNOWAIT | (0 if block else os.WNOHANG)
    try:
        info = os.waitid(os.P_ALL, 0, flags)
    except ChildProcessError:
        return None
    if info is None:
        return None
    name = process_name(info.si_pid)  # readable while it is a zombie
    _, status, usage = os.wait4(info.si_pid, 0)
    return Reaped(info.si_pid, name, usage, status)


def run(argv, cwd, wanted=(), output_file=None):
    """Runs argv and waits for it and for the descendants named in wanted (Wine reports a
    process ended a moment before its Unix process is gone). Standard output and error go
    to files, not pipes: a Wine process started on the way may keep a pipe open after the
    run. Answers the outer wall time, the exit code, both outputs and every process reaped
    meanwhile."""
    output_file = output_file or os.path.join(RUN_FILES, "stdout.txt")
    errors_file = os.path.join(RUN_FILES, "stderr.txt")
    with open(output_file, "wb") as out, open(errors_file, "wb") as err:
        start = time.perf_counter()
        child = subprocess.Popen(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        reaped = []
        main = None
        while main is None:
            one = reap_one(block=True)
            if one is None:
                fail("lost the child process of " + argv[0])
            reaped.append(one)
            if one.pid == child.pid:
                main = one
        wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(main.status)  # reaped here, not by Popen
    deadline = time.monotonic() + 10
    while any(name not in [r.name for r in reaped] for name in wanted) and time.monotonic() < deadline:
        one = reap_one(block=False)
        if one is None:
            time.sleep(0.002)
        else:
            reaped.append(one)
    missing = [name for name in wanted if name not in [r.name for r in reaped]]
    if missing:
        fail("%s ended, but not %s" % (argv[-1], ", ".join(missing)))
    with open(output_file, "rb") as f:
        output = f.read().decode("utf-8", "replace")
    with open(errors_file, "rb") as f:
        errors = f.read().decode("utf-8", "replace")
    return wall, child.returncode, output, errors, reaped


def reap_leftovers():
    while reap_one(block=False) is not None:
        pass


def windows_path(path):
    out = subprocess.run([WINE, "winepath", "-w", path], capture_output=True, check=True).stdout
    return out.decode("utf-8").strip()


def unix_paths(paths):
    if not paths:
        return []
    out = subprocess.run([WINE, "winepath", "-u"] + paths, capture_output=True, check=True).stdout
    lines = out.decode("utf-8").replace("\r", "").rstrip("\n").split("\n")
    if len(lines) != len(paths):
        fail("winepath answered %d paths for %d" % (len(lines), len(paths)))
    return lines


# ---------------------------------------------------------------- the three ways

class Setup:
    """Paths and command lines of one packing case (the corpus or the 1-byte file)."""

    def __init__(self, item, run_folder, command_folder, label):
        self.item = item
        self.label = label
        # packer.exe names the archive after a folder, or after a file without its extension.
        self.archive = (item if os.path.isdir(item) else os.path.splitext(item)[0]) + PASSWORD_NAME
        self.run_folder = run_folder
        self.a_file = os.path.join(command_folder, label + "-A.txt")
        self.b_file = os.path.join(command_folder, label + "-B.txt")
        self.composed = None      # the line packer.exe composed, as the recorder received it
        self.b_line = None
        self.c_argv = None


def interpreter_line(composed):
    """What packer.exe hands to CreateProcessA: "cmd.exe /c " and the composed line, which
    gets one more pair of quotes when it starts with a quote. The recorder sees the line after
    cmd.exe, so a "%" in it would no longer be the composed text."""
    if "%" in composed:
        fail("the recorded line holds a %, which cmd.exe may have expanded: " + composed)
    return "cmd.exe /c " + ('"%s"' % composed if composed.startswith('"') else composed)


def unix_arguments(arguments):
    """The bridge's translation: Windows paths (also behind -z) in Unix form, other items as
    they are, switches only before "--"."""
    def is_windows_path(text):
        return len(text) >= 3 and text[0].isalpha() and text[1] == ":" and text[2] in "\\/"

    to_convert = []
    switches_ended = False
    for argument in arguments:
        is_switch = not switches_ended and argument.startswith("-")
        if is_switch and argument == "--":
            switches_ended = True
        if is_switch and argument[1:2] in ("z", "Z") and is_windows_path(argument[2:]):
            to_convert.append(argument[2:])
        elif not is_switch and is_windows_path(argument):
            to_convert.append(argument)
    converted = dict(zip(to_convert, unix_paths(to_convert)))
    result = []
    switches_ended = False
    for argument in arguments:
        is_switch = not switches_ended and argument.startswith("-")
        if is_switch and argument == "--":
            switches_ended = True
        if is_switch and argument[1:2] in ("z", "Z") and argument[2:] in converted:
            result.append(argument[:2] + converted[argument[2:]])
        elif not is_switch and argument in converted:
            result.append(converted[argument])
        else:
            result.append(argument)
    return result


def record(setups, paths):
    """One run of packer.exe per case with the recording stand-in as data\\Rar.exe; then the
    stand-in goes, and the next run of packer.exe writes its own Rar.exe (the bridge)."""
    data = os.path.join(paths.run_folder, "data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    shutil.copyfile(paths.recorder, os.path.join(data, "Rar.exe"))
    for setup in setups:
        for name in ("recorded-cmdline.txt", "recorded-args.bin"):
            if os.path.exists(os.path.join(data, name)):
                os.remove(os.path.join(data, name))
        run([WINE, paths.packer, windows_path(setup.item)], paths.run_folder, wanted=("Rar.exe",))
        with open(os.path.join(data, "recorded-cmdline.txt"), encoding="utf-8") as f:
            cmdline = f.read()
        with open(os.path.join(data, "recorded-args.bin"), "rb") as f:
            arguments = f.read().decode("utf-8").split("\0")[:-1]
        # The recorder receives the line with its own path first; packer.exe names it
        # DataDir + "Rar.exe" unquoted, and the interpreter passes the line on as it is.
        setup.composed = cmdline
        setup.b_line = interpreter_line(cmdline)
        setup.c_argv = [ARCHIVER] + unix_arguments(arguments)
        with open(setup.a_file, "w", encoding="utf-8") as f:
            f.write('"%s" "%s"' % (windows_path(paths.packer), windows_path(setup.item)))
        with open(setup.b_file, "w", encoding="utf-8") as f:
            f.write(setup.b_line)
    for name in ("Rar.exe", "recorded-cmdline.txt", "recorded-args.bin"):
        os.remove(os.path.join(data, name))


def remove_archive(setup):
    if os.path.exists(setup.archive):
        os.remove(setup.archive)


def check_archive(setup, way):
    if not os.path.isfile(setup.archive) or os.path.getsize(setup.archive) == 0:
        fail("%s made no archive at %s" % (way, setup.archive))
    return os.path.getsize(setup.archive)


def by_name(reaped, name):
    found = [r for r in reaped if r.name == name]
    return found[-1] if found else None


def test_archive(setup, way):
    """unrar tests every file with the password: the run made a whole, encrypted archive."""
    tested = subprocess.run(["unrar", "t", "-idq", "-p" + PASSWORD, setup.archive], capture_output=True)
    if tested.returncode != 0:
        fail("%s made an archive that unrar does not accept (%d): %s" % (
            way, tested.returncode, tested.stderr.decode("utf-8", "replace")))


def measure_once(way, setup, paths, test=False):
    """One run of one way; answers a dict with its times and the processes of interest.
    With test, unrar checks the archive afterwards (outside the timing)."""
    remove_archive(setup)
    if way == "A":
        wanted = ("packer.exe", "cmd.exe", "Rar.exe", "sh")
        argv = [WINE, paths.measure_run, "plain", windows_path(setup.a_file)]
    elif way == "B":
        wanted = ("cmd.exe", "Rar.exe", "sh")
        argv = [WINE, paths.measure_run, "piped", windows_path(setup.b_file)]
    else:
        wanted = ()
        argv = setup.c_argv
    if way == "C":
        wall, code, _, errors, reaped = run(argv, setup.run_folder, output_file=paths.archiver_output)
        inner = wall
        exit_code = code
    else:
        wall, code, output, errors, reaped = run(argv, setup.run_folder, wanted=wanted)
        fields = dict(part.split("=", 1) for part in output.split() if "=" in part)
        if code != 0 or "wall_s" not in fields:
            fail("measure-run failed (%d): %s %s" % (code, output, errors))
        inner = float(fields["wall_s"])
        exit_code = int(fields["exit_code"])
    result = {"way": way, "wall_s": inner, "outer_wall_s": wall, "exit_code": exit_code,
              "archive_bytes": check_archive(setup, way),
              "processes": {name: by_name(reaped, name).as_dict() for name in wanted}}
    if way == "C":
        main = [r for r in reaped if r.name == "rar"]
        result["processes"]["rar"] = main[-1].as_dict() if main else None
    if test:
        test_archive(setup, way)
    remove_archive(setup)
    return result


def rounds(ways, setup, paths, count, log):
    """One warm-up of each way, whose archive unrar tests, then count rounds with the order
    rotating. Every run must make an archive of the same size: the ways do the same work."""
    sizes = set()
    for way in ways:
        log("  warm-up %s" % way)
        sizes.add(measure_once(way, setup, paths, test=True)["archive_bytes"])
    results = []
    for i in range(count):
        order = ways[i % len(ways):] + ways[:i % len(ways)]
        round_results = {}
        for way in order:
            round_results[way] = measure_once(way, setup, paths)
            sizes.add(round_results[way]["archive_bytes"])
            log("  round %d %s: %.2f s" % (i + 1, way, round_results[way]["wall_s"]))
        results.append(round_results)
    if len(sizes) != 1:
        fail("the runs made archives of different sizes: %s" % sorted(sizes))
    return results


def wmi_costs(paths, count):
    results = []
    for _ in range(count):
        _, code, output, errors, reaped = run([WINE, paths.wmi_cost], paths.run_folder)
        fields = dict(part.split("=", 1) for part in output.split() if "=" in part)
        if code != 0 or "first_s" not in fields:
            fail("wmi-cost failed (%d): %s %s" % (code, output, errors))
        process = [r for r in reaped if r.name == "wmi-cost.exe"]
        results.append({key: float(value) for key, value in fields.items()} |
                       {"process": process[-1].as_dict() if process else None})
    return results


def bare_process(paths, count):
    """The cost of any Windows process under Wine: measure-run.exe started without
    arguments, which prints its usage and ends."""
    results = []
    for _ in range(count):
        wall, _, _, _, reaped = run([WINE, paths.measure_run], paths.run_folder)
        process = [r for r in reaped if r.name == "measure-run.exe"]
        results.append({"outer_wall_s": wall, "process": process[-1].as_dict() if process else None})
    return results


# ---------------------------------------------------------------- summary and report

def median(values):
    return statistics.median(values) if values else float("nan")


def run_processor_time(result):
    return sum(p["user_s"] + p["system_s"] for p in result["processes"].values() if p)


def summarise(case_rounds):
    summary = {}
    for way in ("A", "B", "C"):
        walls = [r[way]["wall_s"] for r in case_rounds if way in r]
        if walls:
            summary[way] = {"median": median(walls), "min": min(walls), "max": max(walls), "runs": walls}
    if "B" in summary:
        ab = [r["A"]["wall_s"] / r["B"]["wall_s"] for r in case_rounds]
        diff = [r["A"]["wall_s"] - r["B"]["wall_s"] for r in case_rounds]
        summary["A/B"] = {"median": median(ab), "min": min(ab), "max": max(ab), "runs": ab}
        summary["A-B"] = {"median": median(diff), "min": min(diff), "max": max(diff), "runs": diff}
    if "C" in summary:
        bc = [r["B"]["wall_s"] / r["C"]["wall_s"] for r in case_rounds]
        summary["B/C"] = {"median": median(bc), "min": min(bc), "max": max(bc), "runs": bc}
    packer = [r["A"]["processes"]["packer.exe"] for r in case_rounds]
    cpu = [p["user_s"] + p["system_s"] for p in packer]
    share = [c / r["A"]["wall_s"] for c, r in zip(cpu, case_rounds)]
    summary["packer_cpu_s"] = {"median": median(cpu), "min": min(cpu), "max": max(cpu), "runs": cpu,
                               "user_median": median([p["user_s"] for p in packer]),
                               "system_median": median([p["system_s"] for p in packer])}
    summary["packer_cpu_share"] = {"median": median(share), "max": max(share), "runs": share}
    peaks = [p["peak_rss_kib"] for p in packer]
    summary["packer_peak_kib"] = {"median": median(peaks), "max": max(peaks), "runs": peaks}
    # The processor time of every process of a run (measure-run.exe aside): it suffers less
    # from other load on the machine than the wall time does.
    tree = [(run_processor_time(r["A"]), run_processor_time(r["B"])) for r in case_rounds]
    ratios = [a / b for a, b in tree]
    summary["run_cpu_A"] = median([a for a, _ in tree])
    summary["run_cpu_B"] = median([b for _, b in tree])
    summary["run_cpu A/B"] = {"median": median(ratios), "min": min(ratios), "max": max(ratios), "runs": ratios}
    differences = [a - b for a, b in tree]
    summary["run_cpu A-B"] = {"median": median(differences), "min": min(differences), "max": max(differences)}
    for way, name in (("A", "Rar.exe"), ("B", "Rar.exe"), ("A", "cmd.exe"), ("B", "cmd.exe")):
        values = [r[way]["processes"][name]["user_s"] + r[way]["processes"][name]["system_s"] for r in case_rounds]
        summary["%s %s cpu_s" % (way, name)] = median(values)
    return summary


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


def seconds(value):
    return "%.2f s" % value


def verdict(ok):
    return "met" if ok else "**missed**"


def report(data):
    m = data["machine"]
    big = data["corpus"]["summary"]
    tiny = data["tiny"]["summary"]
    wmi = data["wmi"]
    bare = data["bare"]
    loads = data["loads"]
    peak_mib = big["packer_peak_kib"]["max"] / 1024
    # What packer.exe can add at most: its fixed cost, measured on the 1-byte file where the
    # archiver's own time hardly varies, and the processor time it spends while it waits,
    # each second of which the archiver (as many threads as processors) may have to wait for.
    waiting_cpu = max(0.0, big["packer_cpu_s"]["median"] - tiny["packer_cpu_s"]["median"])
    bound = 1 + (tiny["A-B"]["median"] + waiting_cpu) / big["B"]["median"]
    lines = []
    add = lines.append
    add(RESULTS_BEGIN)
    add("### Latest results (%s)" % data["finished"])
    add("")
    add("Machine: %d processors (%s), %.1f GiB memory, %s, %s, %s, Python %s." % (
        m["processors"], m["model"], m["memory_gib"], m["kernel"], m["wine"], m["archiver"], m["python"]))
    add("Load average (1, 5, 15 min): %s at the start of the run, %s when the measurement began%s, "
        "%s at the end." % (
            " / ".join("%.2f" % x for x in loads["start"]), " / ".join("%.2f" % x for x in loads["measure"]),
            loads["wait_note"], " / ".join("%.2f" % x for x in loads["end"])))
    add("Product: packer.exe built from %s, the Wine bridge embedded as Rar.exe." % data["product"])
    add("Corpus: %s." % data["corpus"]["description"])
    add("Runs: one warm-up of each way (its archive tested with unrar t), then %d rounds on the corpus and %d on "
        "the 1-byte file, the order rotating from round to round; every run made an archive of the same size "
        "(%d bytes for the corpus), removed after the run." % (
            len(data["corpus"]["rounds"]), len(data["tiny"]["rounds"]), data["corpus"]["rounds"][0]["A"]["archive_bytes"]))
    add("")
    add("| Corpus (%s) | median | fastest | slowest |" % data["corpus"]["size"])
    add("|---|---|---|---|")
    for key, label in (("A", "A packer.exe (wall, inside Wine)"), ("B", "B bridge through cmd.exe (wall, inside Wine)"),
                       ("C", "C Linux rar alone (wall)")):
        s = big[key]
        add("| %s | %s | %s | %s |" % (label, seconds(s["median"]), seconds(s["min"]), seconds(s["max"])))
    for key, label in (("A/B", "A/B, pair by pair"), ("B/C", "B/C, pair by pair")):
        s = big[key]
        add("| %s | %.4f | %.4f | %.4f |" % (label, s["median"], s["min"], s["max"]))
    s = big["A-B"]
    add("| A - B, pair by pair | %s | %s | %s |" % (seconds(s["median"]), seconds(s["min"]), seconds(s["max"])))
    s = big["run_cpu A/B"]
    add("| processor time of all processes of the run, A/B pair by pair (A: %.1f s, B: %.1f s) | %.4f | %.4f | %.4f |" % (
        big["run_cpu_A"], big["run_cpu_B"], s["median"], s["min"], s["max"]))
    s = big["run_cpu A-B"]
    add("| ... A - B | %.2f s | %.2f s | %.2f s |" % (s["median"], s["min"], s["max"]))
    s = big["packer_cpu_s"]
    add("| packer.exe's own processor time (user + system) | %.3f s (%.3f + %.3f) | %.3f s | %.3f s |" % (
        s["median"], s["user_median"], s["system_median"], s["min"], s["max"]))
    s = big["packer_cpu_share"]
    add("| ... as a share of A's wall time | %.3f %% | | %.3f %% |" % (100 * s["median"], 100 * s["max"]))
    s = big["packer_peak_kib"]
    add("| packer.exe's peak resident memory (VmHWM) | %.1f MiB | | %.1f MiB |" % (s["median"] / 1024, s["max"] / 1024))
    add("| the bridge's own processor time in B (Rar.exe, polling for the archiver's end) | %.3f s | | |" %
        big["B Rar.exe cpu_s"])
    add("| cmd.exe's own processor time in B | %.3f s | | |" % big["B cmd.exe cpu_s"])
    add("")
    add("| 1-byte file | median | fastest | slowest |")
    add("|---|---|---|---|")
    for key, label in (("A", "A packer.exe"), ("B", "B bridge through cmd.exe")):
        s = tiny[key]
        add("| %s | %s | %s | %s |" % (label, seconds(s["median"]), seconds(s["min"]), seconds(s["max"])))
    s = tiny["A-B"]
    add("| fixed cost A - B, pair by pair | %s | %s | %s |" % (seconds(s["median"]), seconds(s["min"]), seconds(s["max"])))
    s = tiny["packer_cpu_s"]
    add("| packer.exe's own processor time | %.3f s | %.3f s | %.3f s |" % (s["median"], s["min"], s["max"]))
    s = tiny["packer_peak_kib"]
    add("| packer.exe's peak resident memory | %.1f MiB | | %.1f MiB |" % (s["median"] / 1024, s["max"] / 1024))
    first = [w["first_s"] for w in wmi]
    first_cpu = [w["first_cpu_s"] for w in wmi]
    second = [w["second_s"] for w in wmi]
    wmi_peak = [w["process"]["peak_rss_kib"] for w in wmi if w["process"]]
    add("| WMI query, first in a fresh process (wmi-cost.exe: COM start, connect, query, disconnect) | %s | %s | %s |" % (
        seconds(median(first)), seconds(min(first)), seconds(max(first))))
    add("| ... its processor time | %.3f s | %.3f s | %.3f s |" % (median(first_cpu), min(first_cpu), max(first_cpu)))
    add("| ... the same query again in that process | %s | %s | %s |" % (
        seconds(median(second)), seconds(min(second)), seconds(max(second))))
    add("| peak resident memory of wmi-cost.exe | %.1f MiB | | %.1f MiB |" % (median(wmi_peak) / 1024, max(wmi_peak) / 1024))
    bare_cpu = [b["process"]["user_s"] + b["process"]["system_s"] for b in bare if b["process"]]
    bare_peak = [b["process"]["peak_rss_kib"] for b in bare if b["process"]]
    add("| a bare Windows process (measure-run.exe printing its usage): processor time | %.3f s | %.3f s | %.3f s |" % (
        median(bare_cpu), min(bare_cpu), max(bare_cpu)))
    add("| ... its peak resident memory | %.1f MiB | | %.1f MiB |" % (median(bare_peak) / 1024, max(bare_peak) / 1024))
    add("")
    add("| Goal | measured | |")
    add("|---|---|---|")
    add("| A/B at most %.2f on the corpus (median of the pairs) | %.4f | %s |" % (
        GOAL_RATIO_AB, big["A/B"]["median"], verdict(big["A/B"]["median"] <= GOAL_RATIO_AB)))
    ab = big["A/B"]
    add("| ... the spread of those pairs | %.4f to %.4f | |" % (ab["min"], ab["max"]))
    add("| A/B from the parts: 1 + (fixed cost + packer.exe's extra processor time while it waits) / B | %.4f | %s |" % (
        bound, verdict(bound <= GOAL_RATIO_AB)))
    add("| packer.exe's processor time at most 1 %% of A's wall time | %.3f %% (slowest run %.3f %%) | %s |" % (
        100 * big["packer_cpu_share"]["median"], 100 * big["packer_cpu_share"]["max"],
        verdict(big["packer_cpu_share"]["max"] <= GOAL_CPU_SHARE)))
    add("| packer.exe's peak memory at most %d MiB | %.1f MiB (%.1f MB) | %s |" % (
        GOAL_PEAK_MIB, peak_mib, peak_mib * 1.048576, verdict(peak_mib <= GOAL_PEAK_MIB)))
    add("")
    add("Every round, pair by pair (seconds; A and B timed inside Wine by measure-run.exe, the outer time "
        "from Linux in brackets):")
    add("")
    add("| case | round | A | B | C | A/B | B/C | packer.exe processor | packer.exe peak |")
    add("|---|---|---|---|---|---|---|---|---|")
    for case in ("corpus", "tiny"):
        for i, r in enumerate(data[case]["rounds"]):
            packer = r["A"]["processes"]["packer.exe"]
            c = "%.2f" % r["C"]["wall_s"] if "C" in r else ""
            bc = "%.4f" % (r["B"]["wall_s"] / r["C"]["wall_s"]) if "C" in r else ""
            add("| %s | %d | %.2f (%.2f) | %.2f (%.2f) | %s | %.4f | %s | %.3f s | %.1f MiB |" % (
                "corpus" if case == "corpus" else "1 byte", i + 1, r["A"]["wall_s"], r["A"]["outer_wall_s"],
                r["B"]["wall_s"], r["B"]["outer_wall_s"], c, r["A"]["wall_s"] / r["B"]["wall_s"], bc,
                packer["user_s"] + packer["system_s"], packer["peak_rss_kib"] / 1024))
    add("")
    add("The exact commands (working folder `%s` for all of them, as packer.exe passes no folder of its own "
        "to the interpreter; environment `WINEPREFIX=%s LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all`):" % (
            data["commands"]["cwd"], data["commands"]["wineprefix"]))
    add("")
    for label, key in (("A", "A"), ("B", "B"), ("C", "C")):
        add("- %s: `%s`" % (label, data["commands"][key]))
        if key + " line" in data["commands"]:
            add("  with the file holding `%s`" % data["commands"][key + " line"])
    add("- the 1-byte file: the same with `%s` in place of the corpus" % data["commands"]["tiny item"])
    add("")
    add("Raw figures of every run: %s." % data["results_file"])
    add(RESULTS_END)
    return "\n".join(lines) + "\n"


def write_doc(doc, block):
    text = open(doc, encoding="utf-8").read() if os.path.exists(doc) else "# Benchmarks\n"
    if RESULTS_BEGIN in text and RESULTS_END in text:
        head, rest = text.split(RESULTS_BEGIN, 1)
        _, tail = rest.split(RESULTS_END, 1)
        text = head + block.rstrip("\n") + tail
    else:
        if SECTION_TITLE not in text:
            text = text.rstrip("\n") + "\n\n" + SECTION_TITLE + "\n"
        text = text.rstrip("\n") + "\n\n" + block
    with open(doc, "w", encoding="utf-8") as f:
        f.write(text)


# ---------------------------------------------------------------- main

class Paths:
    def __init__(self, build, helpers):
        self.build = build
        self.packer_built = os.path.join(build, "packer.exe")
        self.bridge = os.path.join(build, "tools", "rarbridge.exe")
        self.recorder = os.path.join(build, "tools", "rarrecorder.exe")
        self.measure_run = os.path.join(helpers, "measure-run.exe")
        self.wmi_cost = os.path.join(helpers, "wmi-cost.exe")
        self.run_folder = os.path.join(build, "run")
        self.packer = os.path.join(self.run_folder, "packer.exe")
        self.command_folder = os.path.join(build, "run-files")
        self.archiver_output = os.path.join(self.command_folder, "archiver-output.txt")
        self.results = os.path.join(build, "bench-results.json")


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


def rewrite_report(paths, doc):
    with open(paths.results, encoding="utf-8") as f:
        data = json.load(f)
    data["corpus"]["summary"] = summarise(data["corpus"]["rounds"])
    data["tiny"]["summary"] = summarise(data["tiny"]["rounds"])
    block = report(data)
    write_doc(doc, block)
    print(block)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the product's build folder")
    parser.add_argument("--helpers", help="the build folder of bench/packing")
    parser.add_argument("--corpus")
    parser.add_argument("--corpus-description")
    parser.add_argument("--tiny", help="the 1-byte file")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--tiny-runs", type=int, default=10)
    parser.add_argument("--quiet-below", type=float, default=1.0)
    parser.add_argument("--quiet-wait", type=int, default=15, help="minutes to wait for a quiet machine")
    parser.add_argument("--doc", required=True)
    parser.add_argument("--start-load", help="the load average when bench.sh started")
    parser.add_argument("--report-only", action="store_true",
                        help="write the report again from <build>/bench-results.json, measuring nothing")
    args = parser.parse_args()
    if args.report_only:
        rewrite_report(Paths(os.path.abspath(args.build), ""), args.doc)
        return
    if not (args.helpers and args.corpus and args.corpus_description and args.tiny):
        fail("--helpers, --corpus, --corpus-description and --tiny are needed for a measurement")
    if args.runs < 5:
        fail("at least 5 rounds")

    def log(message):
        print(message, flush=True)

    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        fail("cannot become the child subreaper")
    product = product_version()  # before the long run, as close to the build as possible
    paths = Paths(os.path.abspath(args.build), os.path.abspath(args.helpers))
    start_load = [float(x) for x in args.start_load.split()] if args.start_load else load_average()

    # A packer.exe of its own, in a folder that holds nothing else: the archiver is run in
    # this folder, and its lone "c" item makes it search the whole folder tree for files named c.
    shutil.rmtree(paths.run_folder, ignore_errors=True)
    os.makedirs(paths.run_folder)
    os.makedirs(paths.command_folder, exist_ok=True)
    shutil.copyfile(paths.packer_built, paths.packer)
    global RUN_FILES
    RUN_FILES = paths.command_folder
    corpus = Setup(os.path.abspath(args.corpus), paths.run_folder, paths.command_folder, "corpus")
    tiny = Setup(os.path.abspath(args.tiny), paths.run_folder, paths.command_folder, "tiny")
    for setup in (corpus, tiny):
        remove_archive(setup)

    log("recording the command lines packer.exe composes")
    record([corpus, tiny], paths)
    log("  " + corpus.composed)

    wait_note = wait_for_quiet(args.quiet_below, args.quiet_wait, log)
    measure_load = load_average()
    log("load average when measuring: %s" % measure_load)

    log("corpus: A, B, C")
    corpus_rounds = rounds(["A", "B", "C"], corpus, paths, args.runs, log)
    with open(os.path.join(paths.run_folder, "data", "Rar.exe"), "rb") as written, open(paths.bridge, "rb") as bridge:
        if written.read() != bridge.read():
            fail("packer.exe's data\\Rar.exe is not the bridge")
    log("1-byte file: A, B")
    tiny_rounds = rounds(["A", "B"], tiny, paths, args.tiny_runs, log)
    log("WMI query and a bare process")
    wmi = wmi_costs(paths, 5)
    bare = bare_process(paths, 5)
    reap_leftovers()

    data = {
        "finished": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"),
        "machine": machine(),
        "product": product,
        "loads": {"start": start_load, "measure": measure_load, "end": load_average(), "wait_note": wait_note},
        "corpus": {"description": args.corpus_description, "rounds": corpus_rounds,
                   "size": "%.0f MB" % (sum(os.path.getsize(os.path.join(d, n)) for d, _, ns in os.walk(corpus.item)
                                            for n in ns) / 1e6)},
        "tiny": {"rounds": tiny_rounds},
        "wmi": wmi,
        "bare": bare,
        "commands": {
            "cwd": paths.run_folder,
            "wineprefix": os.environ.get("WINEPREFIX", ""),
            "A": "tools/wine-run.sh %s plain %s" % (paths.measure_run, windows_path(corpus.a_file)),
            "A line": open(corpus.a_file, encoding="utf-8").read(),
            "B": "tools/wine-run.sh %s piped %s" % (paths.measure_run, windows_path(corpus.b_file)),
            "B line": corpus.b_line,
            "C": shlex.join(corpus.c_argv) + " </dev/null >" + shlex.quote(paths.archiver_output),
            "tiny item": windows_path(tiny.item),
        },
        "results_file": os.path.relpath(paths.results, REPOSITORY),
    }
    data["corpus"]["summary"] = summarise(corpus_rounds)
    data["tiny"]["summary"] = summarise(tiny_rounds)
    with open(paths.results, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    block = report(data)
    write_doc(args.doc, block)
    print(block)


if __name__ == "__main__":
    main()
