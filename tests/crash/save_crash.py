#!/usr/bin/env python3
"""Saves killed at random moments: the next start always finds a whole data file set.

A large set (199 players of 80 games, some 430 KB of scores) goes through a loop
of saves under the scripted service: a player is added with a game of today (the
file modification menu saves the name, score and day files), a score of today is
entered for him (the score and day files), and he is deleted again (all three).
Each save changes every file it writes, and three saves bring the set back to
where it started, so the three sets of the loop are known beforehand, from a run
without kills.

Each round starts the program, which loads the set, sends it two turns of the
loop and kills it with SIGKILL at a random moment, mostly during a save: after a
save has begun, within one and a half times the longest save seen. Then
- `teeward report`, which writes nothing, must print the report of the set that
  the next start then loads;
- the next round's start must load, file by file, the set before or the set after
  the save the kill interrupted (the set of the moment, when no save was under
  way), and leave no hidden file (temporary file or commit record) in the folder.

Prints the counts; exits 1 when a set was mixed, a file was left over or the report
read another set, 0 otherwise. Each transcript line awaited, and the end of the
program, may take up to WAIT_SECONDS.

usage: save_crash.py TEEWARD_BINARY WORK_DIR [KILLS [SEED]]
"""
import json
import os
import queue
import random
import shutil
import signal
import subprocess
import sys
import threading
import time

CRLF = "\r\n"
WAIT_SECONDS = 60
SET_FILES = ("GOLF.NAM", "GOLF.SCR", "GOLF.HLD")
CAPACITY, GAMES = 200, 80  # (200 + 1) x (80 + 1) elements: within the tables' limit
TURNS_PER_ROUND = 2

START = ["click Ok", "click Ok"]  # the title box, then GOLF in the data file chooser
# The loop, one save each, from the main menu back to it: the set after ADD, SCORE
# and DELETE is the set before ADD again.
ADD = ["click File &Modification Menu", "click &Add player", "click Ok", "answer Crash", "answer 60",
       "click Ok", "click Ok", "answer 12/21/96", "answer", "click E&xit to main menu"]
SCORE = ["click &Player's Menu", "click &Add Score", "pick Crash", "click &Ok", "answer 59",
         "click Ok", "click Ok", "click Ok", "click Ok", "click &Quit"]
DELETE = ["click File &Modification Menu", "click &Delete player", "pick Crash", "click Ok", "click Yes",
          "click E&xit to main menu"]
LOOP = [ADD, SCORE, DELETE]
WRITTEN = [SET_FILES, ("GOLF.SCR", "GOLF.HLD"), SET_FILES]  # by each save of the loop


class Failed(Exception):
    pass


def lines(*values):
    return "".join(v + CRLF for v in values).encode()


def write_large_set(data):
    names = ["Player %03d" % slot for slot in range(1, CAPACITY)]
    scores = ["70", "1", "70", "1"]
    for slot in range(1, CAPACITY):
        scores.append(str(GAMES))
        for game in range(1, GAMES + 1):
            scores += [str(70 + (slot * 7 + game * 3) % 30), "%02d/%02d/96" % (1 + game % 11, 1 + game % 27),
                       " %d " % (110 + slot % 20), "70.5"]
    files = {"GOLF.NAM": lines(" %d " % CAPACITY, " %d " % GAMES, " 0 ", " %d " % (CAPACITY - 1), " 70.5 ",
                               " 113 ", "Crash Test Club", " .8 ", *names),
             "GOLF.SCR": lines(*scores),
             "GOLF.HLD": lines("12/20/96", " 32000 ", " 0 ", " 32000 ", " 0 ")}
    for name, content in files.items():
        with open(os.path.join(data, name), "wb") as out:
            out.write(content)


def program_env():
    env = {k: v for k, v in os.environ.items() if not k.startswith("TEEWARD_")}
    env["TEEWARD_DATE"] = "12-21-1996"
    return env


class Run:
    """One run of the program through the scripted service, its transcript read aside."""

    def __init__(self, binary, work):
        self.proc = subprocess.Popen([binary, "--ui=script", "--script", "-", "--transcript", "-"],
                                     cwd=work, env=program_env(), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE)
        self.lines = queue.Queue()
        self.save_windows = set()  # of the saves begun, by the handle of their notice
        self.saves_begun = 0
        self.saves_done = 0
        threading.Thread(target=self.read_transcript, daemon=True).start()

    def read_transcript(self):
        for raw in self.proc.stdout:
            self.lines.put(raw)
        self.lines.put(None)

    def act(self, actions):
        self.proc.stdin.write("".join(a + "\n" for a in actions).encode())
        self.proc.stdin.flush()

    def count(self, entry):
        if entry.get("op") == "static" and entry.get("text") == "Saving data to disk.":
            self.save_windows.add(entry["window"])
            self.saves_begun += 1
        elif entry.get("op") == "destroy" and entry.get("handle") in self.save_windows:
            self.save_windows.discard(entry["handle"])
            self.saves_done += 1

    def until(self, predicate, what):
        while True:
            try:
                raw = self.lines.get(timeout=WAIT_SECONDS)
            except queue.Empty:
                self.proc.kill()
                raise Failed("no transcript line within %d s while awaiting %s" % (WAIT_SECONDS, what))
            if raw is None:
                raise Failed("the program ended before " + what)
            entry = json.loads(raw)
            self.count(entry)
            if predicate(entry):
                return entry
            if entry["op"] == "end":
                raise Failed("the program ended before %s: %s" % (what, entry.get("reason")))

    def until_window(self, caption, what):
        """Until a window of that caption is shown: all before it is done, files included,
        and the program reads no further action before it is sent."""
        self.until(lambda e: e["op"] == "window" and e.get("caption") == caption, what)

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait(timeout=WAIT_SECONDS)
        while True:  # every line written before the kill
            raw = self.lines.get(timeout=WAIT_SECONDS)
            if raw is None:
                break
            try:
                self.count(json.loads(raw))
            except ValueError:
                pass  # a line the kill cut short

    def finish(self):
        self.act(["click E&xit program"])
        self.until(lambda e: e["op"] == "end", "the end of the program")
        self.proc.stdin.close()
        if self.proc.wait(timeout=WAIT_SECONDS) != 0:
            raise Failed("exit status %d" % self.proc.returncode)


def snapshot(data):
    found = {}
    for name in SET_FILES:
        path = os.path.join(data, name)
        if os.path.exists(path):
            with open(path, "rb") as f:
                found[name] = f.read()
    return found


def hidden(data):
    """The hidden files but the set's lock files, which stay."""
    return sorted(n for n in os.listdir(data) if n.startswith(".") and not n.endswith(".lock"))


def report(binary, work):
    done = subprocess.run([binary, "report", "--short", "DATA\\GOLF"], cwd=work, env=program_env(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=WAIT_SECONDS)
    return done.returncode, done.stdout + done.stderr


def loop_sets(binary, work, data):
    """The three sets of the loop, their reports, and the longest time each save took."""
    run = Run(binary, work)
    run.act(START)
    run.until_window("Main Menu", "the main menu")
    sets, reports, longest = [snapshot(data)], [report(binary, work)], [0.0] * len(LOOP)
    for turn in range(2):  # the second turn for the times only
        for phase, actions in enumerate(LOOP):
            run.act(actions)
            run.until(lambda e: e.get("text") == "Saving data to disk.", "a save")
            began = time.monotonic()
            done = run.saves_done
            run.until(lambda e: run.saves_done > done, "the end of a save")
            longest[phase] = max(longest[phase], time.monotonic() - began)
            if turn == 0 and phase < len(LOOP) - 1:
                sets.append(snapshot(data))
                reports.append(report(binary, work))
    run.finish()
    if snapshot(data) != sets[0]:
        raise Failed("three saves of the loop do not bring the set back to where it started")
    for k in range(len(sets)):
        following = sets[(k + 1) % len(sets)]
        same = [n for n in WRITTEN[k] if sets[k][n] == following[n]]
        if same:
            raise Failed("the save after set %d leaves %s unchanged" % (k, ", ".join(same)))
    return sets, reports, longest


def describe(sets, found):
    return ", ".join("%s of set %s" % (name, [k for k, s in enumerate(sets) if s.get(name) == found.get(name)])
                     for name in SET_FILES)


def main(argv):
    if len(argv) not in (3, 4, 5):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    binary, work = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    kills = int(argv[3]) if len(argv) > 3 else 300
    seed = int(argv[4]) if len(argv) > 4 else random.randrange(1 << 30)
    chance = random.Random(seed)
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "DATA")
    os.makedirs(data)
    with open(os.path.join(work, "TEEWRD.INI"), "wb") as out:
        out.write(lines("DATA\\"))
    write_large_set(data)

    counts = dict(kills=0, during_save=0, between_saves=0, record_left=0, temporaries_only=0,
                  old_sets=0, new_sets=0, mixed=0, leftovers=0, report_different=0)
    problems = []
    try:
        # A first save and a first turn of the loop make the set the loop comes back
        # to (the records it recomputes, the holder the reset of today's keeps).
        run = Run(binary, work)
        run.act(START + ["click File &Modification Menu", "click E&xit to main menu"] + ADD + SCORE + DELETE)
        run.until(lambda e: run.saves_done == 1 + len(LOOP), "the first turn of the loop")
        run.finish()
        sets, reports, longest = loop_sets(binary, work, data)

        candidates = [0]  # the sets the next start may find
        report_after_kill = None
        for round_number in range(kills + 1):
            run = Run(binary, work)
            run.act(START)
            run.until_window("Main Menu", "the main menu of the next start")
            found = snapshot(data)
            left = hidden(data)
            matches = [k for k in candidates if sets[k] == found]
            if round_number == 0 and (not matches or left):
                raise Failed("the set before the first kill is not the one the loop starts from")
            if round_number > 0:
                if not matches:
                    counts["mixed"] += 1
                    problems.append("round %d: %s" % (round_number, describe(sets, found)))
                elif len(candidates) == 2:
                    counts["old_sets" if matches[0] == candidates[0] else "new_sets"] += 1
                if left:
                    counts["leftovers"] += 1
                    problems.append("round %d: left over %s" % (round_number, left))
                if matches and report_after_kill != reports[matches[0]]:
                    counts["report_different"] += 1
                    problems.append("round %d: the report read another set" % round_number)
            if not matches or round_number == kills:
                run.finish()
                break
            phase = matches[0]

            turns = [LOOP[(phase + i) % len(LOOP)] for i in range(TURNS_PER_ROUND * len(LOOP))]
            run.act([a for actions in turns for a in actions])
            target = chance.randrange(len(turns))
            run.until(lambda e: e.get("text") == "Saving data to disk." and run.saves_begun > target,
                      "save %d of the round" % (target + 1))
            # The moment of the kill, within the save or soon after it.
            time.sleep(chance.uniform(0, 1.5 * longest[(phase + target) % len(LOOP)]))
            run.kill()
            counts["kills"] += 1
            done = run.saves_done
            at = (phase + done) % len(LOOP)
            if run.saves_begun > done:
                counts["during_save"] += 1
                candidates = [at, (at + 1) % len(LOOP)]
            else:
                counts["between_saves"] += 1
                candidates = [at]
            left = hidden(data)
            if any(n.endswith(".commit") for n in left):
                counts["record_left"] += 1
            elif left:
                counts["temporaries_only"] += 1
            report_after_kill = report(binary, work)
    except Failed as failure:
        print("FAIL: %s" % failure)
        return 1

    print("seed %d" % seed)
    print("kills: %(kills)d (during a save %(during_save)d, between saves %(between_saves)d)" % counts)
    print("left by the kills: a commit record %(record_left)d times, temporary files only "
          "%(temporaries_only)d times" % counts)
    print("after the next start: old sets %(old_sets)d, new sets %(new_sets)d, mixed %(mixed)d, "
          "leftovers %(leftovers)d; the report read another set %(report_different)d times" % counts)
    for problem in problems[:20]:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
