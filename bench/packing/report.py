#!/usr/bin/env python3
"""The packing benchmark's report: the saved figures of a run as Markdown, for a person to
read and to carry into docs/benchmarks.md. It states figures only; the goals they are held
against are in docs/benchmarks.md.

    report.py <results.json> [<report.md>]

writes the report again from a run's saved figures, measuring nothing.
"""
import json
import shlex
import sys

from summary import median, ratio_from_parts, summarise

LABELS = {"corpus": "corpus", "files": "many files", "tiny": "1 byte"}


def seconds(value):
    return "%.2f s" % value


def rounds_text(count):
    return "1 round" if count == 1 else "%d rounds" % count


def spread_text(s, form):
    if s["min"] == s["max"]:
        return form % s["median"]
    return "%s (%s to %s)" % (form % s["median"], form % s["min"], form % s["max"])


def render(data):
    lines = []
    add = lines.append
    m = data["machine"]
    loads = data["loads"]
    items = data["items"]
    keys = [key for key in ("corpus", "files", "tiny") if key in items]
    summaries = {key: summarise(items[key]["rounds"]) for key in keys}

    add("# Packing benchmark, %s" % data["finished"])
    add("")
    add("Machine: %d processors (%s), %.1f GiB memory, %s, %s, %s, Python %s." % (
        m["processors"], m["model"], m["memory_gib"], m["kernel"], m["wine"], m["archiver"], m["python"]))
    add("Load average (1, 5, 15 min): %s at the start, %s when the measurement began%s, %s at the end." % (
        " / ".join("%.2f" % x for x in loads["start"]), " / ".join("%.2f" % x for x in loads["measure"]),
        loads["wait_note"], " / ".join("%.2f" % x for x in loads["end"])))
    add("Product: packer.exe built from %s, the Wine bridge embedded as Rar.exe." % data["product"])
    add("")
    for key in keys:
        item = items[key]
        add("- %s, `%s`: %s. Ways %s; one warm-up of each (archive tested with unrar t), then %s, "
            "the order rotating; every run made one archive of %d bytes. A's archive: `%s`." % (
                LABELS[key], item["name"], item["description"], ", ".join(item["ways"]), rounds_text(len(item["rounds"])),
                item["rounds"][0]["A"]["archive_bytes"], item["published_name"]))
    add("")

    add("Medians, with the fastest and slowest run in brackets (A and B timed inside Wine by measure-run.exe; "
        "ratios pair by pair within a round):")
    add("")
    add("| | %s |" % " | ".join("%s (%s)" % (LABELS[k], rounds_text(len(items[k]["rounds"]))) for k in keys))
    add("|---|" + "---|" * len(keys))

    def row(label, cell):
        add("| %s | %s |" % (label, " | ".join(cell(summaries[k], k) for k in keys)))

    row("A packer.exe, wall", lambda s, k: spread_text(s["A"], "%.2f s"))
    row("B the same line through cmd.exe, output drained, wall", lambda s, k: spread_text(s["B"], "%.2f s"))
    row("C Linux rar alone, wall", lambda s, k: spread_text(s["C"], "%.2f s") if "C" in s else "")
    row("A/B", lambda s, k: spread_text(s["A/B"], "%.4f"))
    row("A - B", lambda s, k: spread_text(s["A-B"], "%.2f s"))
    row("B/C", lambda s, k: spread_text(s["B/C"], "%.4f") if "B/C" in s else "")
    row("A/B from the parts: 1 + (fixed cost + extra processor time of packer.exe and the wineserver) / B",
        lambda s, k: "%.4f" % ratio_from_parts(s, summaries["tiny"]) if k != "tiny" and "tiny" in summaries else "")
    row("packer.exe's own processor time (user + system)", lambda s, k: "%s (user %.3f, system %.3f)" % (
        spread_text(s["packer_cpu_s"], "%.3f s"), s["packer_cpu_s"]["user_median"],
        s["packer_cpu_s"]["system_median"]))
    row("... as a share of A's wall time", lambda s, k: spread_text(
        {x: 100 * s["packer_cpu_share"][x] for x in ("median", "min", "max")}, "%.3f %%"))
    row("packer.exe's peak resident memory (VmHWM)", lambda s, k: spread_text(
        {x: s["packer_peak_kib"][x] / 1024 for x in ("median", "min", "max")}, "%.1f MiB"))
    row("wineserver's processor time during A / during B / A - B", lambda s, k: "%.2f s / %.2f s / %.2f s" % (
        s["wineserver A"], s["wineserver B"], s["wineserver A-B"]) if "wineserver A" in s else "not read")
    row("processor time of all processes of the run, A/B", lambda s, k: "%s (A %.1f s, B %.1f s)" % (
        spread_text(s["run_cpu A/B"], "%.4f"), s["run_cpu_A"], s["run_cpu_B"]))
    row("the bridge's own processor time in B", lambda s, k: "%.3f s" % s["B Rar.exe cpu_s"])
    row("cmd.exe's own processor time in B", lambda s, k: "%.3f s" % s["B cmd.exe cpu_s"])
    add("")

    wmi = data["wmi"]
    bare = data["bare"]
    if wmi and bare:
        add("Fixed costs, 5 runs each (median, fastest to slowest):")
        add("")
        add("| | median | range |")
        add("|---|---|---|")
        for label, values, form in (
                ("WMI query, first in a fresh process (wmi-cost.exe: COM start, connect, query, disconnect)",
                 [w["first_s"] for w in wmi], "%.3f s"),
                ("... its processor time", [w["first_cpu_s"] for w in wmi], "%.3f s"),
                ("... the same query again in that process", [w["second_s"] for w in wmi], "%.3f s"),
                ("peak resident memory of wmi-cost.exe",
                 [w["process"]["peak_rss_kib"] / 1024 for w in wmi if w["process"]], "%.1f MiB"),
                ("a bare Windows process (measure-run.exe printing its usage): processor time",
                 [b["process"]["user_s"] + b["process"]["system_s"] for b in bare if b["process"]], "%.3f s"),
                ("... its peak resident memory",
                 [b["process"]["peak_rss_kib"] / 1024 for b in bare if b["process"]], "%.1f MiB")):
            add("| %s | %s | %s to %s |" % (label, form % median(values), form % min(values), form % max(values)))
        add("")

    add("Every round (seconds; the outer time from Linux in brackets):")
    add("")
    add("| item | round | A | B | C | A/B | packer.exe processor | share | peak | wineserver A / B |")
    add("|---|---|---|---|---|---|---|---|---|---|")
    for key in keys:
        for i, r in enumerate(items[key]["rounds"]):
            packer = r["A"]["processes"]["packer.exe"]
            cpu = packer["user_s"] + packer["system_s"]
            server = ("%.2f / %.2f" % (r["A"]["wineserver_cpu_s"], r["B"]["wineserver_cpu_s"])
                      if r["A"].get("wineserver_cpu_s") is not None and r["B"].get("wineserver_cpu_s") is not None
                      else "")
            add("| %s | %d | %.2f (%.2f) | %.2f (%.2f) | %s | %.4f | %.3f s | %.3f %% | %.1f MiB | %s |" % (
                LABELS[key], i + 1, r["A"]["wall_s"], r["A"]["outer_wall_s"], r["B"]["wall_s"],
                r["B"]["outer_wall_s"], "%.2f" % r["C"]["wall_s"] if "C" in r else "",
                r["A"]["wall_s"] / r["B"]["wall_s"], cpu, 100 * cpu / r["A"]["wall_s"],
                packer["peak_rss_kib"] / 1024, server))
    add("")

    env = data["environment"]
    add("The commands, run in `%s` (A and B; C in the folder the bridge named), with `WINEPREFIX=%s "
        "LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all`; paths relative to the repository:" % (env["run_folder"], env["wineprefix"]))
    add("")
    for key in keys:
        c = items[key]["commands"]
        add("- %s:" % LABELS[key])
        add("  - A: `%s`, the file holding `%s`" % (shlex.join(c["A"]), c["A line"]))
        add("  - B: `%s`, the file holding `%s`" % (shlex.join(c["B"]), c["B line"]))
        if "C" in items[key]["ways"]:
            add("  - C: `%s` in `%s`, output to a file" % (shlex.join(c["C"]), c["C folder"]))
    add("")
    add("Raw figures of every run: `%s`." % data["results_file"])
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: report.py <results.json> [<report.md>]")
    with open(sys.argv[1], encoding="utf-8") as f:
        text = render(json.load(f))
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w", encoding="utf-8") as f:
            f.write(text)
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
