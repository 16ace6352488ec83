#!/usr/bin/env python3
"""A real full disk while a data file set is saved.

The data folder is a 64 KiB tmpfs filled to the last byte. Leaving the file
modification menu saves the set: the retry prompt "Disk full. Replace and press
ENTER." must come back as long as the disk is full, the old files must stay whole
meanwhile, and once space is freed the save must complete with every file intact.
Then the same with the disk remounted read-only ("Disk write protected"). Last,
for each of the two, a save whose script ends at the retry prompt (the user gives
up): the program ends there, and the set on the disk is the whole old one, with
nothing left beside it. The disk is then full but for one page: room for the new
name file, not for the new score file of a larger set.

Needs root (mount); exits 77 (skipped) where mounting is not allowed. Each
transcript line awaited, and the end of the program, may take up to WAIT_SECONDS.
usage: disk_full_retry.py TEEWARD_BINARY WORK_DIR [--no-read-only]
--no-read-only leaves out the write-protected parts: under Wine a held lock keeps a
file of the disk open for writing (Wine's server opens it so to lock it), so the
disk cannot be remounted read-only while the program runs.
"""
import json
import os
import queue
import shutil
import subprocess
import sys
import threading

CRLF = "\r\n"
WAIT_SECONDS = 60


def lines(*values):
    return "".join(v + CRLF for v in values).encode()


NAM = lines(" 10 ", " 30 ", " 0 ", " 1 ", " 70.5 ", " 113 ", "Club", " .8 ", "Ann")
SCR = lines("32000", "0", "32000", "0", "1", "85", "12/01/96", " 113 ", "70.5")
HLD = lines("12/21/96", " 32000 ", " 0 ", " 32000 ", " 0 ")
# What leaving the menu writes: the season records recomputed from Ann's game.
SCR_AFTER = lines("85", "1", "85", "1", "1", "85", "12/01/96", " 113 ", "70.5")
# The set of the give-up runs: nine players of 30 games, some 7 KB of scores.
PAGE = 4096
LARGER = {"GOLF.NAM": lines(" 10 ", " 30 ", " 0 ", " 9 ", " 70.5 ", " 113 ", "Club", " .8 ",
                            *["Player %d" % slot for slot in range(1, 10)]),
          "GOLF.SCR": lines("72", "1", "72", "1",
                            *[line for slot in range(1, 10) for line in
                              ["30"] + [v for game in range(1, 31)
                                        for v in (str(72 + (slot + game) % 20), "11/%02d/96" % game,
                                                  " 113 ", "70.5")]]),
          "GOLF.HLD": HLD}


class Run:
    def __init__(self, binary, cwd):
        env = {k: v for k, v in os.environ.items() if not k.startswith("TEEWARD_")}
        env["TEEWARD_DATE"] = "12-21-1996"
        self.proc = subprocess.Popen(
            [binary, "--ui=script", "--script", "-", "--transcript", "-"],
            cwd=cwd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        # The transcript's lines as they come, None at its end: read aside, so that
        # every wait for one has a deadline.
        self.lines = queue.Queue()
        threading.Thread(target=self.read_transcript, daemon=True).start()

    def read_transcript(self):
        for raw in self.proc.stdout:
            self.lines.put(raw)
        self.lines.put(None)

    def act(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()

    def next_line(self, what):
        try:
            return self.lines.get(timeout=WAIT_SECONDS)
        except queue.Empty:
            self.proc.kill()
            fail("no transcript line within %d s while awaiting %s" % (WAIT_SECONDS, what))

    def until(self, predicate, what):
        while True:
            raw = self.next_line(what)
            if raw is None:
                break
            entry = json.loads(raw)
            if predicate(entry):
                return entry
            if entry["op"] == "end":
                break
        fail("the program ended before " + what)

    def finish(self):
        self.proc.stdin.close()
        rest = []
        while True:
            raw = self.next_line("the end of the transcript")
            if raw is None:
                break
            rest.append(raw)
        try:
            return self.proc.wait(timeout=WAIT_SECONDS), b"".join(rest)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            fail("the program did not end within %d s" % WAIT_SECONDS)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check_files(data, expect_scr, expect=None):
    expect = expect or {"GOLF.NAM": NAM, "GOLF.SCR": expect_scr, "GOLF.HLD": HLD}
    got = {n: open(os.path.join(data, n), "rb").read() for n in expect}
    if got != expect:
        fail("the data files are not whole: %r" % [n for n in expect if got[n] != expect[n]])
    # The set's lock files stay, as they always do.
    leftovers = [n for n in os.listdir(data)
                 if n not in ("GOLF.NAM", "GOLF.SCR", "GOLF.HLD", "FILLER") and not n.endswith(".lock")]
    if leftovers:
        fail("files left behind: %r" % leftovers)


def prompt_loop(run, data, message, make_room, old_scr):
    """Leave the menu, see the retry prompt come back, then make room and see the save end.

    The files are looked at only while the program waits for the prompt's answer
    (its beep comes first), never while it is writing."""
    run.act("click E&xit to main menu")
    for attempt in range(3):
        run.until(lambda e: e["op"] == "beep", "the retry prompt")
        check_files(data, old_scr)  # the old files stay whole while the disk refuses
        if attempt == 2:
            make_room()
        run.act("click Ok")
        shown = run.until(lambda e: e["op"] == "message", "the retry prompt")
        if shown["text"] != message:
            fail("expected %r, got %r" % (message, shown["text"]))
    run.until(lambda e: e["op"] == "window" and e["caption"] == "Main Menu", "the main menu after the save")


def fill_disk(data, leave=0):
    """Fills every byte that is left but `leave` pages; the filler file's path."""
    filler = os.path.join(data, "FILLER")
    f = open(filler, "wb", buffering=0)
    try:
        while True:
            f.write(b"x" * PAGE)
    except OSError:
        pass
    f.close()
    os.truncate(filler, max(0, os.path.getsize(filler) - leave * PAGE))
    return filler


def give_up(binary, work, data, message, refuse, allow):
    """A new player makes the save change the name and the score file; the disk
    refuses the save, and the script ends at the retry prompt."""
    for name, content in LARGER.items():
        open(os.path.join(data, name), "wb").write(content)
    refuse()
    run = Run(binary, work)
    for action in ("click Ok", "click Ok", "click File &Modification Menu", "click &Add player", "click Ok",
                   "answer Cy", "answer", "click E&xit to main menu"):
        run.act(action)
    run.until(lambda e: e["op"] == "beep", "the retry prompt")
    status, rest = run.finish()
    allow()
    if status != 3 or ('the message box \\"%s\\"' % message).encode() not in rest:
        fail("expected the end of the script at %r, got status %d: %r" % (message, status, rest[-300:]))
    check_files(data, None, LARGER)


def main():
    binary, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    read_only = "--no-read-only" not in sys.argv[3:]
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "DATA")
    os.makedirs(data)
    if subprocess.call(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", data],
                       stderr=subprocess.DEVNULL) != 0:
        print("SKIP: cannot mount a tmpfs here (needs root)")
        sys.exit(77)
    try:
        open(os.path.join(work, "TEEWRD.INI"), "wb").write(lines("DATA\\"))
        for name, content in (("GOLF.NAM", NAM), ("GOLF.SCR", SCR), ("GOLF.HLD", HLD)):
            open(os.path.join(data, name), "wb").write(content)

        # Disk full: fill every byte that is left.
        filler = fill_disk(data)
        run = Run(binary, work)
        for action in ("click Ok", "click Ok", "click File &Modification Menu"):
            run.act(action)
        prompt_loop(run, data, "Disk full. Replace and press ENTER.", lambda: os.remove(filler), SCR)
        check_files(data, SCR_AFTER)

        # Write-protected: remount read-only, then writable again.
        if read_only:
            subprocess.check_call(["mount", "-o", "remount,ro", data])
            run.act("click File &Modification Menu")

            prompt_loop(run, data, "Disk write protected. Change disk and press ENTER.",
                        lambda: subprocess.check_call(["mount", "-o", "remount,rw", data]), SCR_AFTER)
            check_files(data, SCR_AFTER)

        run.act("click E&xit program")
        status, _ = run.finish()
        if status != 0:
            fail("exit status %d" % status)

        give_up(binary, work, data, "Disk full. Replace and press ENTER.", lambda: fill_disk(data, leave=1),
                lambda: os.remove(filler))
        if read_only:
            give_up(binary, work, data, "Disk write protected. Change disk and press ENTER.",
                    lambda: subprocess.check_call(["mount", "-o", "remount,ro", data]),
                    lambda: subprocess.check_call(["mount", "-o", "remount,rw", data]))
        print("PASS: disk full%s saves retry until they succeed, and leave the old set when the user gives up"
              % (" and write-protected" if read_only else ""))
    finally:
        subprocess.call(["umount", "-l", data])


if __name__ == "__main__":
    main()
