"""The figures of an item's rounds: medians and spreads, ratios taken pair by pair within a
round, packer.exe's own processor time, its share of A's wall time and its peak memory."""
import statistics


def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values):
    return {"median": median(values), "min": min(values), "max": max(values), "runs": values}


def processor_seconds(process):
    return process["user_s"] + process["system_s"]


def run_processor_time(result):
    """Every process of a run (measure-run.exe aside): it suffers less from other load on
    the machine than the wall time does."""
    return sum(processor_seconds(p) for p in result["processes"].values() if p)


def summarise(item_rounds):
    summary = {}
    for way in ("A", "B", "C"):
        walls = [r[way]["wall_s"] for r in item_rounds if way in r]
        if walls:
            summary[way] = spread(walls)
    summary["A/B"] = spread([r["A"]["wall_s"] / r["B"]["wall_s"] for r in item_rounds])
    summary["A-B"] = spread([r["A"]["wall_s"] - r["B"]["wall_s"] for r in item_rounds])
    if "C" in summary:
        summary["B/C"] = spread([r["B"]["wall_s"] / r["C"]["wall_s"] for r in item_rounds])

    packer = [r["A"]["processes"]["packer.exe"] for r in item_rounds]
    summary["packer_cpu_s"] = spread([processor_seconds(p) for p in packer])
    summary["packer_cpu_s"]["user_median"] = median([p["user_s"] for p in packer])
    summary["packer_cpu_s"]["system_median"] = median([p["system_s"] for p in packer])
    summary["packer_cpu_share"] = spread([processor_seconds(p) / r["A"]["wall_s"] for p, r in zip(packer, item_rounds)])
    summary["packer_peak_kib"] = spread([p["peak_rss_kib"] for p in packer])

    tree = [(run_processor_time(r["A"]), run_processor_time(r["B"])) for r in item_rounds]
    summary["run_cpu_A"] = median([a for a, _ in tree])
    summary["run_cpu_B"] = median([b for _, b in tree])
    summary["run_cpu A/B"] = spread([a / b for a, b in tree])
    summary["run_cpu A-B"] = spread([a - b for a, b in tree])

    server = [(r["A"].get("wineserver_cpu_s"), r["B"].get("wineserver_cpu_s")) for r in item_rounds]
    server = [(a, b) for a, b in server if a is not None and b is not None]
    if server:
        summary["wineserver A"] = median([a for a, _ in server])
        summary["wineserver B"] = median([b for _, b in server])
        summary["wineserver A-B"] = median([a - b for a, b in server])

    for way, name in (("A", "Rar.exe"), ("B", "Rar.exe"), ("A", "cmd.exe"), ("B", "cmd.exe")):
        summary["%s %s cpu_s" % (way, name)] = median([processor_seconds(r[way]["processes"][name])
                                                       for r in item_rounds])
    return summary


def ratio_from_parts(item, tiny):
    """What packer.exe can add at most: its fixed cost, measured on the 1-byte file where the
    archiver's own time hardly varies, plus the processor time it and the wineserver spend
    for it while it waits, each second of which the archiver (as many threads as
    processors) may have to wait for. Independent of the archiver's run-to-run variation."""
    waiting_cpu = max(0.0, item["packer_cpu_s"]["median"] - tiny["packer_cpu_s"]["median"])
    server_extra = 0.0
    if "wineserver A-B" in item and "wineserver A-B" in tiny:
        server_extra = max(0.0, item["wineserver A-B"] - tiny["wineserver A-B"])
    return 1 + (tiny["A-B"]["median"] + waiting_cpu + server_extra) / item["B"]["median"]
