"""The three ways of packing one item, and the check of the archive each run made.

  A  packer.exe under Wine on the item (default settings, the bridge as its Rar.exe),
     started as Explorer starts a program an item was dropped on;
  B  the same interpreter line that packer.exe handed over (from the plan), started hidden
     with output and errors on a pipe that is drained, as packer.exe starts it;
  C  the Linux archiver alone, with the arguments and folder the bridge would give it (from
     the plan), its output going to a file as the bridge's does.

A and B are started by measure-run.exe, which takes the command line from a file (Wine
re-quotes a command line handed over from Linux) and times the process inside Wine; C is
timed here. Every way must make exactly one new file beside the item, an archive that
unrar accepts with the password, of the same size as every other run's: the ways do the
same work. A's archive must have the same name in every run: packer.exe writes under a new
temporary name each time, so only the published name can repeat.
"""
import os
import subprocess

from plan import WINE, put_back_comment_copy, windows_path
from processes import RunFailed, run

# The processes that make up a run of each way; the run waits until all have been reaped.
WANTED = {"A": ("packer.exe", "cmd.exe", "Rar.exe", "sh"), "B": ("cmd.exe", "Rar.exe", "sh"), "C": ()}


class Tools:
    """The programs and folders shared by every run."""

    def __init__(self, packer, measure_run, run_folder, files_folder, wineserver):
        self.packer = packer
        self.measure_run = measure_run
        self.run_folder = run_folder
        self.files_folder = files_folder
        self.archiver_output = os.path.join(files_folder, "archiver-output.txt")
        self.wineserver = wineserver


class Item:
    """One item to pack, with the command lines of its three ways."""

    def __init__(self, key, path, description, plan, tools):
        self.key = key
        self.path = path
        self.description = description
        self.folder = os.path.dirname(path)
        self.plan = plan
        self.password = plan.password()
        self.a_file = os.path.join(tools.files_folder, key + "-A.txt")
        self.b_file = os.path.join(tools.files_folder, key + "-B.txt")
        self.a_line = '"%s" "%s"' % (windows_path(tools.packer), windows_path(path))
        with open(self.a_file, "w", encoding="utf-8") as f:
            f.write(self.a_line)
        with open(self.b_file, "w", encoding="utf-8") as f:
            f.write(plan.interpreter_line)
        self.argv = {"A": [WINE, tools.measure_run, "plain", windows_path(self.a_file)],
                     "B": [WINE, tools.measure_run, "piped", windows_path(self.b_file)]}
        self.published_name = None

    def commands(self):
        return {"A": self.argv["A"], "A line": self.a_line, "B": self.argv["B"], "B line": self.plan.interpreter_line,
                "C": self.plan.argv, "C folder": self.plan.folder}


def new_archive(item, before, way):
    """The one file the run left beside the item."""
    made = sorted(set(os.listdir(item.folder)) - before)
    if len(made) != 1:
        raise RunFailed("%s on %s left %d new entries beside it, not one archive: %s" % (way, item.key, len(made), made))
    path = os.path.join(item.folder, made[0])
    if not os.path.isfile(path) or os.path.getsize(path) == 0:
        raise RunFailed("%s on %s made no archive, only %s" % (way, item.key, path))
    return path


def test_archive(item, path, way):
    """unrar tests every file with the password: the run made a whole, encrypted archive."""
    tested = subprocess.run(["unrar", "t", "-idq", "-p" + item.password, path], capture_output=True)
    if tested.returncode != 0:
        raise RunFailed("%s made an archive that unrar does not accept (%d): %s" % (
            way, tested.returncode, tested.stderr.decode("utf-8", "replace")))


def measure_once(way, item, tools, test=False):
    """One run of one way; answers its times and the processes of interest. With test,
    unrar checks the archive afterwards (outside the timing)."""
    if way in ("B", "C"):
        put_back_comment_copy(item.plan)
    before = set(os.listdir(item.folder))
    server_before = tools.wineserver.ticks()
    if way == "C":
        done = run(item.plan.argv, item.plan.folder, tools.files_folder, output_file=tools.archiver_output)
        inner, exit_code = done.wall, done.exit_code
    else:
        done = run(item.argv[way], tools.run_folder, tools.files_folder, wanted=WANTED[way])
        fields = done.fields()
        if done.exit_code != 0 or "wall_s" not in fields:
            raise RunFailed("measure-run failed (%d): %s %s" % (done.exit_code, done.output, done.errors))
        inner, exit_code = float(fields["wall_s"]), int(fields["exit_code"])
    server_seconds = tools.wineserver.seconds_between(server_before, tools.wineserver.ticks())
    archive = new_archive(item, before, way)
    if way == "A":
        name = os.path.basename(archive)
        if item.published_name not in (None, name):
            raise RunFailed("A named its archive %s once and %s another time: one of them is no published name" % (
                item.published_name, name))
        item.published_name = name
    result = {"way": way, "wall_s": inner, "outer_wall_s": done.wall, "exit_code": exit_code,
              "wineserver_cpu_s": server_seconds, "archive_bytes": os.path.getsize(archive),
              "processes": {name: done.process(name).as_dict() for name in WANTED[way]}}
    if way == "C":
        archiver = done.process("rar")
        result["processes"]["rar"] = archiver.as_dict() if archiver else None
    try:
        if exit_code != 0:
            raise RunFailed("%s on %s ended with %d" % (way, item.key, exit_code))
        if test:
            test_archive(item, archive, way)
    finally:
        os.remove(archive)
    return result


def rounds(ways, item, tools, count, log):
    """One warm-up of each way, whose archive unrar tests, then count rounds with the order
    rotating (ABC, BCA, CAB, ...): on a shared machine the load drifts, and a ratio of two
    neighbouring runs suffers less from it than absolute times."""
    sizes = set()
    for way in ways:
        log("  warm-up %s" % way)
        sizes.add(measure_once(way, item, tools, test=True)["archive_bytes"])
    results = []
    for i in range(count):
        order = ways[i % len(ways):] + ways[:i % len(ways)]
        round_results = {}
        for way in order:
            round_results[way] = measure_once(way, item, tools)
            sizes.add(round_results[way]["archive_bytes"])
            log("  round %d %s: %.2f s" % (i + 1, way, round_results[way]["wall_s"]))
        results.append(round_results)
    if len(sizes) != 1:
        raise RunFailed("the runs on %s made archives of different sizes: %s" % (item.key, sorted(sizes)))
    return results
