#!/usr/bin/env python3
"""Backups killed at random moments: the set stays whole, and a backup is whole or none.

The large set of save_crash.py (199 players of 80 games) is backed up again and
again; each round kills the backup with SIGKILL at a random moment within one and a
half times the longest backup seen, alternately
- `teeward backup BASEPATH` (the backup alone), and
- the program on a new day, killed during the first save of that day, whose
  backup of the day comes before the save is written.
After each kill:
- the set is byte for byte the set before the round, or (a program whose save got
  through) the set after its save;
- every folder in the set's backups folder is a whole backup (its BACKUP.CRC lists
  every file with the right size and CRC-32, and they are the set as it stood) or a
  temporary folder (NAME.tmp-PID), which `teeward backups --check` never lists;
- `teeward backups --check` finds nothing damaged.
At the end the next start of the program, with a save, leaves no temporary folder.

Prints the counts; exits 1 when a check fails, 0 otherwise.

usage: backup_crash.py TEEWARD_BINARY WORK_DIR [KILLS [SEED]]
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import save_crash  # noqa: E402  the large set and the program's environment

BASE = "\\TEEWRD\\GOLF"
WAIT_SECONDS = 60
RUN = ["click Ok", "click Ok", "click File &Modification Menu", "click E&xit to main menu", "click E&xit program"]


class Failed(Exception):
    pass


def env(day):
    values = save_crash.program_env()
    values["TEEWARD_DATE"] = day
    return values


def day_of(n):
    """A new day for each round: January 1st, 2027 plus n."""
    import datetime
    return (datetime.date(2027, 1, 1) + datetime.timedelta(days=n)).strftime("%m-%d-%Y")


def without_day(files):
    """The files with the day file's date left out: each save writes today's."""
    files = dict(files)
    if "GOLF.HLD" in files:
        files["GOLF.HLD"] = files["GOLF.HLD"].split(b"\r\n", 1)[1]
    return files


def the_set(data):
    return without_day({n: open(os.path.join(data, n), "rb").read() for n in sorted(os.listdir(data))
                        if not n.startswith(".") and os.path.isfile(os.path.join(data, n))})


def check_list(folder):
    """The files a BACKUP.CRC lists with their sizes and CRCs; None when it is not whole."""
    try:
        text = open(os.path.join(folder, "BACKUP.CRC"), "rb").read()
    except OSError:
        return None
    lines = text.split(b"\r\n")
    if len(lines) < 3 or lines[-1] != b"" or lines[0] != b"teeward checked folder 1":
        return None
    end = lines[-2]
    body = text[:len(text) - len(end) - 2]
    if end != b"end %08X" % zlib.crc32(body):
        return None
    listed = {}
    for line in lines[1:-2]:
        crc, size, name = line.split(b" ", 2)
        listed[name.decode()] = (int(size), int(crc, 16))
    return listed


def check_backups(folder, sets):
    """(whole, temporary) counts; fails on anything else."""
    whole = temporary = 0
    if not os.path.isdir(folder):
        return 0, 0
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if ".tmp-" in name:
            temporary += 1
            continue
        listed = check_list(path)
        if listed is None:
            raise Failed("%s: a folder of a backup's name without a whole check list" % name)
        files = {n: open(os.path.join(path, n), "rb").read() for n in listed}
        for n, (size, crc) in listed.items():
            if len(files[n]) != size or zlib.crc32(files[n]) != crc:
                raise Failed("%s: %s is not as listed" % (name, n))
        if sorted(os.listdir(path)) != sorted(list(listed) + ["BACKUP.CRC"]):
            raise Failed("%s: files not listed: %s" % (name, os.listdir(path)))
        if without_day(files) not in sets:
            raise Failed("%s: not a set that was on the disk" % name)
        whole += 1
    return whole, temporary


def checked(binary, work, day):
    done = subprocess.run([binary, "backups", "--check", BASE], cwd=work, env=env(day),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=WAIT_SECONDS)
    if done.returncode != 0:
        raise Failed("backups --check: %d %s" % (done.returncode, done.stderr.decode()))
    return done.stdout.decode().count("whole")


def run_program(binary, work, day):
    script = os.path.join(work, "script")
    with open(script, "w") as out:
        out.write("".join(a + "\n" for a in RUN))
    return subprocess.Popen([binary, "--ui=script", "--script", script, "--transcript",
                             os.path.join(work, "transcript.jsonl")], cwd=work, env=env(day),
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run_backup(binary, work, day):
    return subprocess.Popen([binary, "backup", BASE], cwd=work, env=env(day), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def main(argv):
    if len(argv) not in (3, 4, 5):
        print(__doc__)
        return 2
    binary, work = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    kills = int(argv[3]) if len(argv) > 3 else 200
    seed = int(argv[4]) if len(argv) > 4 else random.randrange(1 << 30)
    rng = random.Random(seed)
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "TEEWRD")
    os.makedirs(data)
    with open(os.path.join(work, "TEEWRD.INI"), "wb") as out:
        out.write(b"\\TEEWRD\\\r\n")
    save_crash.write_large_set(data)
    folder = os.path.join(work, "TEEWRD-BACKUPS", "GOLF")

    # The set after a save of the menu (its records worked out again): a second set
    # the program may leave; from then on the menu's save writes it again.
    before = the_set(data)
    if run_program(binary, work, day_of(0)).wait(timeout=WAIT_SECONDS) != 0:
        raise Failed("the program's first run")
    after = the_set(data)
    sets = [before, after]
    shutil.rmtree(os.path.join(work, "TEEWRD-BACKUPS"))

    longest = {"backup": 0.0, "program": 0.0}
    for kind, start in (("backup", run_backup), ("program", run_program)):
        for n in range(3):
            began = time.monotonic()
            if start(binary, work, day_of(1 + n)).wait(timeout=WAIT_SECONDS) != 0:
                raise Failed("an unkilled %s failed" % kind)
            longest[kind] = max(longest[kind], time.monotonic() - began)
    shutil.rmtree(os.path.join(work, "TEEWRD-BACKUPS"))

    counts = {"whole": 0, "temporary": 0, "none": 0, "finished": 0}
    try:
        for k in range(kills):
            kind = "backup" if k % 2 == 0 else "program"
            day = day_of(10 + k)
            proc = (run_backup if kind == "backup" else run_program)(binary, work, day)
            time.sleep(rng.uniform(0, 1.5 * longest[kind]))
            proc.send_signal(signal.SIGKILL)
            status = proc.wait(timeout=WAIT_SECONDS)
            if status == 0:
                counts["finished"] += 1
            now = the_set(data)
            if now not in sets:
                raise Failed("round %d (%s): the set is neither the old one nor the saved one" % (k, kind))
            made = os.path.join(folder, day[6:] + "-" + day[:2] + "-" + day[3:5])
            whole, temporary = check_backups(folder, sets)
            if os.path.isdir(made):
                counts["whole"] += 1
            elif any(n.startswith(os.path.basename(made) + ".tmp-") for n in os.listdir(folder)) \
                    if os.path.isdir(folder) else False:
                counts["temporary"] += 1
            else:
                counts["none"] += 1
            if checked(binary, work, day) != whole:
                raise Failed("round %d: backups --check does not list the %d whole backups" % (k, whole))
            if whole > 20:  # the rounds' backups are checked; keep the folder small
                for name in sorted(os.listdir(folder)):
                    if ".tmp-" not in name:
                        shutil.rmtree(os.path.join(folder, name))
        # The next start, with a save on a new day, removes every temporary folder.
        if run_program(binary, work, day_of(10 + kills)).wait(timeout=WAIT_SECONDS) != 0:
            raise Failed("the next start")
        left = [n for n in os.listdir(folder) if ".tmp-" in n]
        if left:
            raise Failed("the next start left %s" % left)
    except Failed as failure:
        print("FAIL (seed %d): %s" % (seed, failure))
        return 1
    print("%d kills (seed %d), longest backup %.0f ms, program run %.0f ms: %d whole backups, "
          "%d temporary folders, %d none yet, %d runs ended before the kill; set always whole; "
          "no temporary folder after the next start"
          % (kills, seed, longest["backup"] * 1000, longest["program"] * 1000, counts["whole"],
             counts["temporary"], counts["none"], counts["finished"]))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Failed as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
