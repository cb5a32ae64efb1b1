"""Running a process tree and reading each process's own processor time and peak memory.

Under Wine 8 the Windows calls cannot give them: GetProcessTimes answers the caller's own
times for another process, GetProcessMemoryInfo answers zeros once the process has ended.
So the benchmark makes itself the child subreaper: every process of a run (packer.exe,
cmd.exe, the bridge, /bin/sh with the archiver) is reaped here, and wait4 hands over each
one's rusage, whose ru_maxrss is the VmHWM that Wine reports as PeakWorkingSetSize.
"""
import ctypes
import os
import subprocess
import time

PR_SET_CHILD_SUBREAPER = 36


class RunFailed(Exception):
    pass


def become_subreaper():
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise RunFailed("cannot become the child subreaper")


class Reaped:
    """One ended process of a run, with its own resource usage (and that of the children it
    waited for itself: Wine's short-lived intermediate forks)."""

    def __init__(self, pid, name, usage, status):
        self.pid = pid
        self.name = name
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


def reap_leftovers():
    while reap_one(block=False) is not None:
        pass


class Run:
    """The outcome of run(): the outer wall time, the exit code, both outputs and every
    process reaped meanwhile."""

    def __init__(self, wall, exit_code, output, errors, reaped):
        self.wall = wall
        self.exit_code = exit_code
        self.output = output
        self.errors = errors
        self.reaped = reaped

    def process(self, name):
        """The last reaped process of that name, or None."""
        found = [r for r in self.reaped if r.name == name]
        return found[-1] if found else None

    def fields(self):
        """The "name=value" words of the output, as a dict."""
        return dict(part.split("=", 1) for part in self.output.split() if "=" in part)


def run(argv, cwd, files_folder, wanted=(), output_file=None, env=None):
    """Runs argv and waits for it and for the descendants named in wanted (Wine reports a
    process ended a moment before its Unix process is gone). Standard output and error go
    to files in files_folder, not pipes: a Wine process started on the way may keep a pipe
    open after the run."""
    output_file = output_file or os.path.join(files_folder, "stdout.txt")
    errors_file = os.path.join(files_folder, "stderr.txt")
    with open(output_file, "wb") as out, open(errors_file, "wb") as err:
        start = time.perf_counter()
        child = subprocess.Popen(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out, stderr=err, env=env)
        reaped = []
        main = None
        while main is None:
            one = reap_one(block=True)
            if one is None:
                raise RunFailed("lost the child process of " + argv[0])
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
        raise RunFailed("%s ended, but not %s" % (argv[-1], ", ".join(missing)))
    with open(output_file, "rb") as f:
        output = f.read().decode("utf-8", "replace")
    with open(errors_file, "rb") as f:
        errors = f.read().decode("utf-8", "replace")
    return Run(wall, child.returncode, output, errors, reaped)


class WineServer:
    """The prefix's wineserver: Wine processes ask it for most of what they do (each poll
    of a pipe is a request), so part of their work is its processor time. It is no process
    of a run, so its time is read from /proc before and after."""

    def __init__(self, prefix):
        self.pid = None
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or process_name(int(entry)) not in ("wineserver64", "wineserver"):
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    variables = f.read().split(b"\0")
            except OSError:
                continue
            if ("WINEPREFIX=" + prefix).encode() in variables:
                self.pid = int(entry)

    def ticks(self):
        if self.pid is None:
            return None
        try:
            with open("/proc/%d/stat" % self.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])  # utime and stime
        except (OSError, IndexError, ValueError):
            return None

    @staticmethod
    def seconds_between(before, after):
        if before is None or after is None:
            return None
        return (after - before) / os.sysconf("SC_CLK_TCK")
