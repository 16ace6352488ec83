#!/usr/bin/env python3
"""Leaving on a disk that cannot be written, and giving the retry up.

The data folder is a small tmpfs. The day file holds today's low scores, so E&xit
program files them in the history: on the disk remounted read-only, and then on a
full one, the retry prompt comes back at Ok; Cancel gives it up, and the program
ends (status 1) after a message that says what was not filed, with the set on the
disk exactly as it was and nothing beside it. A change whose save was given up (a
score entered on the full disk) is written when the set is left once there is
room. Last, a start on the next day files the day that was never filed.

Needs root (mount); exits 77 (skipped) where mounting is not allowed. Each
transcript line awaited, and the end of the program, may take up to WAIT_SECONDS.
usage: exit_gives_up.py TEEWARD_BINARY WORK_DIR [--no-read-only]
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
PAGE = 4096


def lines(*values):
    return "".join(v + CRLF for v in values).encode()


NAM = lines(" 10 ", " 30 ", " 0 ", " 2 ", " 70.5 ", " 113 ", "Club", " .8 ", "Ann", "Bob")
SCR = lines("85", "1", "85", "1", "1", "85", "12/21/96", " 113 ", "70.5", "0")
HLD = lines("12/21/96", " 85 ", " 1 ", " 85 ", " 1 ")
TODAY = lines("12/21/96:", "Lowest gross score= 85 earned by Ann", "Lowest net score= 85 earned by Ann")
NOT_FILED = ("The program ends without filing today's low scores in DATA\\GOLF.LSD; "
             "they are filed when the set is next loaded.")


class Run:
    def __init__(self, binary, cwd, date="12-21-1996"):
        env = {k: v for k, v in os.environ.items() if not k.startswith("TEEWARD_")}
        env["TEEWARD_DATE"] = date
        env["XDG_STATE_HOME"] = os.path.join(os.path.abspath(cwd), "state")
        self.proc = subprocess.Popen(
            [binary, "--ui=script", "--script", "-", "--transcript", "-"],
            cwd=cwd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.lines = queue.Queue()
        threading.Thread(target=self.read_transcript, daemon=True).start()

    def read_transcript(self):
        for raw in self.proc.stdout:
            self.lines.put(json.loads(raw))
        self.lines.put(None)

    def act(self, *actions):
        for line in actions:
            self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()

    def until(self, predicate, what):
        while True:
            try:
                entry = self.lines.get(timeout=WAIT_SECONDS)
            except queue.Empty:
                self.proc.kill()
                fail("no transcript line within %d s while awaiting %s" % (WAIT_SECONDS, what))
            if entry is None:
                fail("the transcript ended before " + what)
            if predicate(entry):
                return entry
            if entry["op"] == "end":
                fail("the program ended before %s: %r" % (what, entry))

    def answer_box(self, action, text, what, style=None, meanwhile=None):
        """A message box is written once answered: its beep is awaited, then the
        answer sent, and the box's line checked. meanwhile runs while the program
        waits for the answer, never while it writes."""
        self.until(lambda e: e["op"] == "beep", what)
        if meanwhile:
            meanwhile()
        self.act(action)
        shown = self.until(lambda e: e["op"] == "message", what)
        if shown["text"] != text or (style is not None and shown["style"] != style):
            fail("expected %r (style %r), got %r" % (text, style, shown))
        return shown

    def finish(self):
        self.proc.stdin.close()
        end = self.until(lambda e: e["op"] == "end", "the end")
        try:
            self.proc.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            fail("the program did not end within %d s" % WAIT_SECONDS)
        return end


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check_files(data, expect, extra=()):
    got = {n: open(os.path.join(data, n), "rb").read() for n in expect}
    if got != expect:
        fail("the data files are not as expected: %r" % [n for n in expect if got[n] != expect[n]])
    # The set's lock files stay, as they always do.
    leftovers = sorted(n for n in os.listdir(data)
                       if n not in expect and n not in extra and not n.endswith(".lock"))
    if leftovers:
        fail("files left behind: %r" % leftovers)


def fill_disk(data):
    filler = os.path.join(data, "FILLER")
    with open(filler, "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"x" * PAGE)
        except OSError:
            pass
    return filler


def exit_given_up(binary, work, data, prompt, refuse, allow):
    """Exit on a disk that refuses the history: Ok retries, Cancel gives up."""
    refuse()
    run = Run(binary, work)
    run.act("click Ok", "click Ok")
    run.until(lambda e: e["op"] == "window" and e.get("caption") == "Main Menu", "the main menu")
    run.act("click E&xit program")
    as_it_was = lambda: check_files(data, {"GOLF.NAM": NAM, "GOLF.SCR": SCR, "GOLF.HLD": HLD}, ["FILLER"])
    for answer in ("click Ok", "click Ok", "click Cancel"):
        run.answer_box(answer, prompt, "the retry prompt with Ok and Cancel", style=49, meanwhile=as_it_was)
    run.answer_box("click Ok", NOT_FILED, "the message of what was not filed", meanwhile=as_it_was)
    end = run.finish()
    allow()
    if end["status"] != 1:
        fail("expected exit status 1 after giving up, got %r" % end)
    check_files(data, {"GOLF.NAM": NAM, "GOLF.SCR": SCR, "GOLF.HLD": HLD}, ["FILLER"])


def score_given_up_then_saved(binary, work, data):
    """A score entered on a full disk: its save is given up, told, and written at Exit."""
    filler = fill_disk(data)
    run = Run(binary, work)
    run.act("click Ok", "click Ok", "click &Player's Menu", "click &Add Score", "pick Bob", "click &Ok",
            "answer 79", "click Ok", "click Ok", "click Ok", "click Ok")
    run.answer_box("click Cancel", "Disk full. Replace and press ENTER.", "the retry prompt of the score's save")
    run.answer_box("click Ok", "The change is not saved: DATA\\GOLF.SCR could not be written. It is kept, "
                   "and written with the next change or when the set is left.", "the message of the save given up",
                   meanwhile=lambda: check_files(data, {"GOLF.NAM": NAM, "GOLF.SCR": SCR, "GOLF.HLD": HLD}, ["FILLER"]))
    os.remove(filler)
    run.act("click &Quit")
    run.until(lambda e: e["op"] == "window" and e.get("caption") == "Main Menu", "the main menu")
    run.act("click E&xit program")
    end = run.finish()
    if end["status"] != 0:
        fail("expected exit status 0 once the disk has room, got %r" % end)
    scr = open(os.path.join(data, "GOLF.SCR"), "rb").read()
    if b"79\r\n12/21/96\r\n" not in scr:
        fail("the score given up was not written when the set was left: %r" % scr)
    history = open(os.path.join(data, "GOLF.LSD"), "rb").read()
    if not history.startswith(b"12/21/96:\r\n"):
        fail("the day was not filed at Exit: %r" % history)


def next_day_files_the_day(binary, work, data):
    """A run ended without leaving the set (the day not filed): the next day's start files it."""
    os.remove(os.path.join(data, "GOLF.LSD"))
    for name, content in (("GOLF.NAM", NAM), ("GOLF.SCR", SCR), ("GOLF.HLD", HLD)):
        open(os.path.join(data, name), "wb").write(content)
    run = Run(binary, work, date="12-22-1996")
    run.act("click Ok", "click Ok")
    run.until(lambda e: e["op"] == "window" and e.get("caption") == "Main Menu", "the main menu")
    check_files(data, {"GOLF.NAM": NAM, "GOLF.SCR": SCR, "GOLF.HLD": HLD, "GOLF.LSD": TODAY})
    run.act("click E&xit program")
    if run.finish()["status"] != 0:
        fail("the next day's run did not end normally")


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
        if read_only:
            exit_given_up(binary, work, data, "Disk write protected. Change disk and press ENTER.",
                          lambda: subprocess.check_call(["mount", "-o", "remount,ro", data]),
                          lambda: subprocess.check_call(["mount", "-o", "remount,rw", data]))
        filler = []
        exit_given_up(binary, work, data, "Disk full. Replace and press ENTER.",
                      lambda: filler.append(fill_disk(data)), lambda: os.remove(filler[0]))
        score_given_up_then_saved(binary, work, data)
        next_day_files_the_day(binary, work, data)
        print("PASS: a retry given up at Exit ends the program with the set as it was and says what was "
              "not filed; a save given up is written when the set is left; the next day files the day")
    finally:
        subprocess.call(["umount", "-l", data])


if __name__ == "__main__":
    main()
