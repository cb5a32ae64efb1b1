"""The fixed processor time of packer.exe builds, side by side: each build packs a tiny item
(or starts without one) many times, the builds taking turns, and the processor time (user +
system) of the packer.exe process is read from Linux as in the packing benchmark.

    python3 -B bench/packing/start_cost.py [--item file|folder|none] [--runs N] LABEL=PACKER_EXE ...

file packs a one-byte file, folder a folder holding one (its name without an extension), none
starts packer.exe with no item, as a double-click does. Each build runs from a folder of its
own under build/start-cost, with the data folder it provisions at a warm-up run. Needs a
running Wine server for the prefix (bash tools/wine-prefix.sh start), WINEPREFIX naming it or
build/windows/wineprefix, and measure-run.exe from the main build (build/windows).
"""
import argparse
import os
import shutil
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import processes  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MEASURE_RUN = os.path.join(REPO, "build/windows/bench/packing/measure-run.exe")
ITEMS = {"file": "one.txt", "folder": "folder", "none": None}


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def prepare(folder, exe, item):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "items"))
    shutil.copy(exe, os.path.join(folder, "packer.exe"))
    line = '"%s"' % windows_path(os.path.join(folder, "packer.exe"))
    if item:
        target = os.path.join(folder, "items", item)
        if item == ITEMS["folder"]:
            os.makedirs(target)
            target = os.path.join(target, "one.txt")
        with open(target, "wb") as f:
            f.write(b"x")
        line += ' "%s"' % windows_path(os.path.join(folder, "items", item))
    with open(os.path.join(folder, "command.txt"), "w", encoding="utf-8") as f:
        f.write(line)


def run_once(folder, item, env):
    items = os.path.join(folder, "items")
    for name in os.listdir(items):  # the archive of the run before
        if name != item:
            os.remove(os.path.join(items, name))
    run = processes.run([os.path.join(REPO, "tools/wine-run.sh"), MEASURE_RUN, "plain",
                         windows_path(os.path.join(folder, "command.txt"))], folder, folder,
                        wanted=("packer.exe",), env=env)
    packer = run.process("packer.exe")
    if run.fields().get("exit_code") != "0":
        raise processes.RunFailed("packer.exe in %s: %s" % (folder, run.output.strip()))
    return packer.user + packer.system


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--item", choices=sorted(ITEMS), default="file")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("builds", nargs="+", metavar="LABEL=PACKER_EXE")
    args = parser.parse_args()
    env = dict(os.environ, WINEDEBUG="-all", LC_ALL="zh_CN.UTF-8")
    env.setdefault("WINEPREFIX", os.path.join(REPO, "build/windows/wineprefix"))
    item = ITEMS[args.item]
    builds = [b.split("=", 1) for b in args.builds]
    folders = {}
    for label, exe in builds:
        folders[label] = os.path.join(REPO, "build/start-cost", label)
        prepare(folders[label], os.path.abspath(exe), item)
    processes.become_subreaper()
    for label in folders:
        run_once(folders[label], item, env)  # warm-up: provisions the data folder
    times = {label: [] for label in folders}
    labels = list(folders)
    for i in range(args.runs):
        for label in labels[i % len(labels):] + labels[:i % len(labels)]:
            times[label].append(run_once(folders[label], item, env))
            processes.reap_leftovers()
    for label, seconds in times.items():
        print("%s: packer.exe's processor time, median of %d: %.3f s (%.3f s to %.3f s)" % (
            label, len(seconds), statistics.median(seconds), min(seconds), max(seconds)))


if __name__ == "__main__":
    main()
