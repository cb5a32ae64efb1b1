#!/usr/bin/env python3
"""The storing benchmark: what storing the files that cannot shrink saves against the line
that compresses everything, on a folder such as users share and on a folder of text alone,
and what the decision itself costs on 200,000 small files.

Run by ./bench.sh (packing or storing) after the build, with WINEPREFIX, LC_ALL and
WINEDEBUG set and the prefix's wineserver up. For each item, packer.exe's own archiver line
is taken from the product (plan.py: the bridge writes it down instead of packing), and the
Linux archiver runs it in three forms, side by side in rotating order:

  specified  the line without its -ms lists: everything compressed with -m3, as the
             program packed before it stored anything;
  default    the line as packer.exe composes it by default: what cannot shrink stored;
  store all  the line without -ms and with -m0: nothing compressed, the floor of the time.

Each way's first archive is extracted with unrar and compared file by file with the item.
sampling-cost.exe times the decision (one walk of the item, the samples) with the product's
code inside Wine, as packer.exe makes it before the archiver starts.

    storing.py --build <folder> [--rounds N] [--files N] [--shared-mb N] [--text-mb N]

Figures: <build>/storing-results.json; report: <build>/storing-report.md (and stdout).
"""
import argparse
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

import make_items
from make_items import Stream, text_bytes
from plan import WINE, put_back_comment_copy, take_plan, windows_path
from processes import RunFailed, WineServer, become_subreaper, reap_leftovers, run

WAYS = ("specified", "default", "store all")
SHARED_RECIPE = "storing-shared-v2"
TEXT_RECIPE = "storing-text-v1"
MIB = 1 << 20


def csv_bytes(stream, size):
    """Order lines as a shop's export has them: the columns repeat, the values do not."""
    out = bytearray(b"order_id,date,customer,city,item,quantity,amount\r\n")
    cities = ["北京", "上海", "广州", "深圳", "成都", "杭州", "武汉", "西安"]
    items = ["book", "phone case", "cable", "lamp", "cup", "keyboard", "mouse", "charger"]
    number = 0
    while len(out) < size:
        picks = stream.take(12)
        number += 1
        out += ("%d,2026-%02d-%02d,user%05d,%s,%s,%d,%d.%02d\r\n" % (
            100000 + number, 1 + picks[0] % 12, 1 + picks[1] % 28, int.from_bytes(picks[2:4], "little") % 50000,
            cities[picks[4] % len(cities)], items[picks[5] % len(items)], 1 + picks[6] % 5,
            int.from_bytes(picks[7:9], "little") % 2000, picks[9] % 100)).encode("utf-8")
    return bytes(out[:size])


def installer_bytes(stream, size):
    """An installer: the setup program's code and resources (text-like, 6 %) ahead of the
    packed payload."""
    head = size * 6 // 100
    return text_bytes(stream, head) + stream.take(size - head)


class SharedFolder:
    """Videos, photos, an installer, a game's data file of an unknown extension, logs and CSV."""

    def __init__(self, megabytes):
        self.scale = megabytes / 275
        self.name = "共享-%dmb" % megabytes
        self.recipe = "%s mb=%d" % (SHARED_RECIPE, megabytes)

    def plan(self):
        s = self.scale
        files = [("视频/旅行.mp4", "random", 60 * MIB), ("视频/会议录像.mp4", "random", 40 * MIB),
                 ("视频/教程.mkv", "random", 30 * MIB), ("视频/片段.mov", "random", 20 * MIB)]
        sizes = Stream("storing-photo-sizes")
        files += [("照片/IMG_%04d.jpg" % i, "random", 300 * 1024 + sizes.below(400 * 1024)) for i in range(60)]
        files += [("照片/截图-%02d.png" % i, "random", 500 * 1024) for i in range(20)]
        files += [("安装包/setup.exe", "installer", 25 * MIB), ("游戏/assets.gdat", "random", 40 * MIB)]
        files += [("日志/server-%02d.log" % i, "text", 1 * MIB) for i in range(10)]
        files += [("表格/订单-%d.csv" % i, "csv", 5 * MIB) for i in range(2)]
        return [(path, kind, max(1, int(size * s))) for path, kind, size in files]

    def contents(self):
        makers = {"random": lambda st, n: st.take(n), "text": text_bytes, "csv": csv_bytes, "installer": installer_bytes}
        for relative, kind, size in self.plan():
            yield relative, makers[kind](Stream(self.recipe + relative), size)

    def describe(self, found):
        count, size, digest = found
        return ("%d files, %d bytes: 4 videos (mp4, mkv, mov), 80 photos (jpg, png), an installer (6 %% the setup "
                "program's text-like code, the rest its packed payload), a game data file of an unknown extension "
                "with random content, 10 logs and 2 CSV tables (7 %% of the bytes); recipe \"%s\", SHA-256 %s" % (count, size, self.recipe, digest))


class TextFolder:
    """Text alone: documents, logs, tables and notes."""

    def __init__(self, megabytes):
        self.megabytes = megabytes
        self.name = "文本-%dmb" % megabytes
        self.recipe = "%s mb=%d" % (TEXT_RECIPE, megabytes)

    def plan(self):
        size = self.megabytes * MIB // 40
        endings = ["txt", "log", "csv", "md"]
        return [("%s/文本-%02d.%s" % (endings[i % 4], i, endings[i % 4]), "csv" if i % 4 == 2 else "text", size)
                for i in range(40)]

    def contents(self):
        for relative, kind, size in self.plan():
            stream = Stream(self.recipe + relative)
            yield relative, csv_bytes(stream, size) if kind == "csv" else text_bytes(stream, size)

    def describe(self, found):
        count, size, digest = found
        return "%d files, %d bytes of text (txt, log, csv, md); recipe \"%s\", SHA-256 %s" % (
            count, size, self.recipe, digest)


def way_argv(plan_argv, way):
    if way == "default":
        return list(plan_argv)
    argv = [argument for argument in plan_argv if not argument.lower().startswith("-ms")]
    if way == "store all":
        argv = ["-m0" if argument.lower() == "-m3" else argument for argument in argv]
    return argv


def stored_lists(plan_argv):
    return [argument[3:] for argument in plan_argv if argument.lower().startswith("-ms")]


def new_archive(folder, before, label):
    made = sorted(set(os.listdir(folder)) - before)
    if len(made) != 1:
        raise RunFailed("%s left %d new entries beside the item, not one archive: %s" % (label, len(made), made))
    return os.path.join(folder, made[0])


def extracts_exactly(archive, password, item, files_folder):
    """unrar extracts every file, and the extracted tree is the item's, path for path and byte for byte."""
    with tempfile.TemporaryDirectory(dir=files_folder) as out:
        done = subprocess.run(["unrar", "x", "-idq", "-p" + password, archive, out + "/"], capture_output=True)
        if done.returncode != 0:
            return False
        return make_items.digest_of(os.path.join(out, os.path.basename(item))) == make_items.digest_of(item)


def measure(item, plan, way, files_folder, check=False):
    put_back_comment_copy(plan)
    folder = os.path.dirname(item)
    before = set(os.listdir(folder))
    done = run(way_argv(plan.argv, way), plan.folder, files_folder,
               output_file=os.path.join(files_folder, "archiver-output.txt"))
    archive = new_archive(folder, before, way)
    try:
        if done.exit_code != 0:
            raise RunFailed("%s on %s ended with %d" % (way, item, done.exit_code))
        rar = done.process("rar")
        result = {"wall_s": done.wall, "cpu_s": rar.user + rar.system if rar else None,
                  "archive_bytes": os.path.getsize(archive)}
        if check:
            result["extracts_exactly"] = extracts_exactly(archive, plan.password(), item, files_folder)
        return result
    finally:
        os.remove(archive)


def sampling_cost(tool, item, run_folder, files_folder, wineserver):
    before = wineserver.ticks()
    done = run([WINE, tool, windows_path(item)], run_folder, files_folder)
    fields = done.fields()
    if done.exit_code != 0 or "wall_s" not in fields:
        raise RunFailed("sampling-cost failed (%d): %s %s" % (done.exit_code, done.output, done.errors))
    return {"wall_s": float(fields["wall_s"]), "cpu_s": float(fields["cpu_s"]), "entries": int(fields["entries"]),
            "walk_s": float(fields["walk_s"]), "walk_cpu_s": float(fields["walk_cpu_s"]),
            "wineserver_cpu_s": wineserver.seconds_between(before, wineserver.ticks()),
            "stored": done.output.split("stored=", 1)[1].strip()}


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def render(data):
    lines = ["## Storing what cannot shrink (%s)" % data["finished"], "",
             "Machine: %s; the Linux archiver runs each way's line directly (way C of the packing benchmark), "
             "%d rounds in rotating order; medians." % (data["machine"], data["rounds"]), ""]
    for key in ("shared", "text", "files"):
        item = data["items"][key]
        lines += ["### %s" % item["name"], "", item["description"], "",
                  "| way | wall s | processor s | archive bytes | against specified | extracts exactly |",
                  "|---|---|---|---|---|---|"]
        baseline = item["medians"]["specified"]
        for way in item["ways"]:
            m = item["medians"][way]
            against = "%.2f× faster, %+.3f %% size" % (baseline["wall_s"] / m["wall_s"],
                                                     100.0 * (m["archive_bytes"] / baseline["archive_bytes"] - 1))
            lines.append("| %s | %.2f | %.2f | %d | %s | %s |" % (
                way, m["wall_s"], m["cpu_s"] or 0, m["archive_bytes"], "—" if way == "specified" else against,
                {True: "yes", False: "**no**", None: "—"}[m.get("extracts_exactly")]))
        cost = item["sampling"]
        lines += ["", "Decision: %.3f s wall, %.3f s processor (wineserver %.3f s), %.3f %% of the default way's "
                  "wall time; stored: `%s`" % (cost["wall_s"], cost["cpu_s"], cost["wineserver_cpu_s"] or 0,
                                               100.0 * cost["wall_s"] / item["medians"]["default"]["wall_s"],
                                               cost["stored"] or "(nothing)"),
                  "", "Of it the walk alone (listing every folder, and the look for a folder looping back above "
                  "itself; all that 压缩方式=存储 does): %.3f s wall, %.3f s processor; the sampling's own share: "
                  "%.3f s, %.3f %%." % (cost["walk_s"], cost["walk_cpu_s"], cost["wall_s"] - cost["walk_s"],
                                        100.0 * (cost["wall_s"] - cost["walk_s"]) /
                                        item["medians"]["default"]["wall_s"]), ""]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--files", type=int, default=make_items.FILES_COUNT)
    parser.add_argument("--shared-mb", type=int, default=275)
    parser.add_argument("--text-mb", type=int, default=160)
    args = parser.parse_args()

    def log(message):
        print(message, flush=True)

    become_subreaper()
    build = os.path.abspath(args.build)
    items_folder = os.path.join(build, "storing-items")
    stamps = os.path.join(build, "item-stamps")
    run_folder = os.path.join(build, "storing-run")
    files_folder = os.path.join(build, "storing-run-files")
    os.makedirs(items_folder, exist_ok=True)
    os.makedirs(stamps, exist_ok=True)
    shutil.rmtree(run_folder, ignore_errors=True)
    os.makedirs(run_folder)
    os.makedirs(files_folder, exist_ok=True)
    packer = os.path.join(run_folder, "packer.exe")
    shutil.copyfile(os.path.join(build, "packer.exe"), packer)
    tool = os.path.join(build, "bench", "packing", "sampling-cost.exe")
    wineserver = WineServer(os.environ.get("WINEPREFIX", ""))

    log("items")
    made = {"shared": make_items.ensure_tree(SharedFolder(args.shared_mb), items_folder, stamps),
            "text": make_items.ensure_tree(TextFolder(args.text_mb), items_folder, stamps),
            "files": make_items.ensure_tree(make_items.ManyFiles(args.files), items_folder, stamps)}
    for name in os.listdir(items_folder):
        if name.endswith(".rar"):
            os.remove(os.path.join(items_folder, name))
    results = {}
    for key, (path, description) in made.items():
        log("%s: %s" % (os.path.basename(path), description))
        plan = take_plan(packer, path, run_folder, files_folder)
        log("  stored: %s" % (stored_lists(plan.argv) or "nothing"))
        ways = list(WAYS) if key != "files" else ["specified", "default"]
        item_rounds = []
        for way in ways:
            log("  check %s" % way)
            item_rounds.append({way: measure(path, plan, way, files_folder, check=True)})
        for i in range(args.rounds if key != "files" else 1):
            order = ways[i % len(ways):] + ways[:i % len(ways)]
            one = {}
            for way in order:
                one[way] = measure(path, plan, way, files_folder)
                log("  round %d %s: %.2f s wall, %.2f s processor, %d bytes" % (
                    i + 1, way, one[way]["wall_s"], one[way]["cpu_s"] or 0, one[way]["archive_bytes"]))
            item_rounds.append(one)
        medians = {}
        for way in ways:
            runs = [r[way] for r in item_rounds if way in r]
            checked = [r.get("extracts_exactly") for r in runs if "extracts_exactly" in r]
            medians[way] = {"wall_s": median([r["wall_s"] for r in runs[1:]] or [runs[0]["wall_s"]]),
                            "cpu_s": median([r["cpu_s"] for r in runs[1:]] or [runs[0]["cpu_s"]]),
                            "archive_bytes": runs[0]["archive_bytes"],
                            "extracts_exactly": all(checked) if checked else None}
        log("  decision")
        costs = [sampling_cost(tool, path, run_folder, files_folder, wineserver) for _ in range(3)]
        sampling = dict(costs[0])
        for field in ("wall_s", "cpu_s", "wineserver_cpu_s", "walk_s", "walk_cpu_s"):
            sampling[field] = median([c[field] for c in costs])
        results[key] = {"name": os.path.basename(path), "description": description, "ways": ways,
                        "rounds": item_rounds, "medians": medians, "sampling": sampling,
                        "stored_lists": stored_lists(plan.argv)}
    reap_leftovers()
    with open("/proc/cpuinfo") as f:
        model = next((line.split(":", 1)[1].strip() for line in f if line.startswith("model name")), "?")
    data = {"finished": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"),
            "machine": "%d processors, %s" % (os.cpu_count(), model), "rounds": args.rounds, "items": results}
    with open(os.path.join(build, "storing-results.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    text = render(data)
    with open(os.path.join(build, "storing-report.md"), "w", encoding="utf-8") as f:
        f.write(text)
    log("")
    log(text)


if __name__ == "__main__":
    try:
        main()
    except RunFailed as failure:
        sys.exit("storing: %s" % failure)
