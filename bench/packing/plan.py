"""The command lines of the ways B and C, taken from the product rather than restated.

One run of packer.exe per item with RARBRIDGE_PLAN set: packer.exe composes its line and
starts the interpreter as always, and its Rar.exe (the bridge) writes down, instead of
running anything, the interpreter's whole command line as packer.exe handed it over, and
the Linux archiver's arguments and folder as the bridge would run them
(tools/rarbridge/BridgePlan.h). So the naming of the temporary archive, the interpreter's
line and the translation of Windows paths are the product's own; a plan that the bridge
wrote also shows that packer.exe ran the bridge.
"""
import json
import os
import subprocess
import tempfile

from processes import RunFailed, run

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The project's way of starting a Windows program; it ends in exec, so the process it starts
# is the Windows program itself.
WINE = os.path.join(REPOSITORY, "tools", "wine-run.sh")
PLAN_VARIABLE = "RARBRIDGE_PLAN"


def windows_path(path):
    """Wine's own name for a Unix path (winepath), as a Windows program must be given it.
    The answer comes through a file: Wine's services, started with the first program of the
    prefix, inherit the output and would hold a pipe open as long as the wineserver runs."""
    with tempfile.TemporaryFile() as out:
        subprocess.run([WINE, "winepath", "-w", path], stdin=subprocess.DEVNULL, stdout=out,
                       stderr=subprocess.DEVNULL, check=True)
        out.seek(0)
        return out.read().decode("utf-8").strip()


class Plan:
    def __init__(self, fields):
        self.interpreter_line = fields["parent_command_line"]
        self.archiver_line = fields["command_line"]
        self.folder = fields["folder"]
        self.argv = fields["argv"]
        self.comment_copies = []  # (path, bytes) of the comment copy the line names

    def password(self):
        """The archive's password, for unrar: the value of the archiver's -hp switch."""
        for argument in self.argv[1:]:
            if argument == "--":
                break
            if argument[:3].lower() == "-hp":
                return argument[3:]
        return None


def take_plan(packer, item, run_folder, files_folder):
    """Runs packer.exe on the item in run_folder with the bridge writing its plan."""
    plan_file = os.path.join(files_folder, "plan.json")
    if os.path.exists(plan_file):
        os.remove(plan_file)
    environment = dict(os.environ)
    environment[PLAN_VARIABLE] = windows_path(plan_file)
    done = run([WINE, packer, windows_path(item)], run_folder, files_folder, wanted=("Rar.exe",), env=environment)
    if not os.path.exists(plan_file):
        raise RunFailed("packer.exe on %s ran no bridge that wrote a plan (exit code %d): %s" % (
            item, done.exit_code, done.errors))
    with open(plan_file, encoding="utf-8") as f:
        plan = Plan(json.load(f))
    if plan.interpreter_line is None or plan.folder is None:
        raise RunFailed("the bridge could not read the interpreter's line or its folder: %s" % plan_file)
    keep_comment_copy(plan, run_folder)
    return plan


def keep_comment_copy(plan, run_folder):
    """packer.exe hands the archiver a UTF-16 copy of the comment beside the temporary
    archive and removes it when the archiver is done; B and C run the same line later, so
    the copy is put back where the line names it, as packer.exe writes it (beside the
    items, not in them). Each run of packer.exe removes such copies whose process is gone
    as leftovers, so put_back_comment_copy writes it again before every run of B and C."""
    with open(os.path.join(run_folder, "data", "注释.txt"), "rb") as f:
        saved = f.read()
    text = saved.decode("utf-8-sig")
    plan.comment_copies = [(argument[2:], b"\xff\xfe" + text.encode("utf-16-le"))
                           for argument in plan.argv[1:] if argument[:2].lower() == "-z"]
    put_back_comment_copy(plan)


def put_back_comment_copy(plan):
    for path, content in plan.comment_copies:
        with open(path, "wb") as f:
            f.write(content)
