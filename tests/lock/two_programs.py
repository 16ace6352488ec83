#!/usr/bin/env python3
"""Two programs on one data file set, each entering scores.

usage: two_programs.py TEEWARD_BINARY WORK_DIR [ROUNDS [SEED]] [--namespace]

Each round starts two scripted programs on one fresh set at the same moment. The
one that takes the set enters scores; the other is told who holds it, opens it
read-only, and meanwhile tries to add a score, to enter the File Modification Menu
and to reset the low scores (each must be refused with the read-only message), or
loads the set again, read-only, while the holder saves. Then the holder leaves,
the other loads the set again, which it now takes without a question, and enters
scores of its own. Afterwards every score entered by a holder must be in the files
and every other one refused with a message: none is lost.

With --namespace the programs run in PID namespaces of their own, as on two
computers whose process numbers mean nothing to each other (`unshare --pid`):
one of them in each round, by turns. That needs root; exit status 77 (skipped)
when unshare is not permitted.

Prints the counts; exit status 1 when a score was lost or a check failed.
"""
import json
import os
import queue
import random
import shutil
import subprocess
import sys
import threading

WAIT_SECONDS = 60
CRLF = "\r\n"
PLAYERS = ["Ann", "Bob"]
START = ["click Ok", "click Ok"]  # the title box, then GOLF in the data file chooser
UNSHARE = ["unshare", "--pid", "--fork", "--mount-proc"]
HELD_CAPTION = "Data file set in use"
READ_ONLY_CAPTION = "Read only"


class Failed(Exception):
    pass


def write_set(data):
    def crlf(name, values):
        with open(os.path.join(data, name), "wb") as out:
            out.write("".join(v + CRLF for v in values).encode())
    crlf("GOLF.NAM", [" 2 ", " 60 ", " 0 ", " 2 ", " 70.5 ", " 113 ", "Two Programs", " .8 "] + PLAYERS)
    crlf("GOLF.SCR", ["90", "1", "80", "1", "1", "90", "12/01/96", " 113 ", "70.5", "0"])
    crlf("GOLF.HLD", ["12/20/96", " 32000 ", " 0 ", " 32000 ", " 0 "])


def program_env():
    env = {k: v for k, v in os.environ.items() if not k.startswith("TEEWARD_")}
    env["TEEWARD_DATE"] = "12-21-1996"
    return env


class Program:
    """One scripted program, its transcript read aside."""

    def __init__(self, binary, work, name, namespace):
        prefix = UNSHARE if namespace else []
        self.name = name
        self.namespace = namespace
        self.proc = subprocess.Popen(prefix + [binary, "--ui=script", "--script", "-", "--transcript", "-"],
                                     cwd=work, env=program_env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = queue.Queue()
        threading.Thread(target=self.read_transcript, daemon=True).start()

    def read_transcript(self):
        for raw in self.proc.stdout:
            self.lines.put(json.loads(raw))
        self.lines.put(None)

    def act(self, actions):
        self.proc.stdin.write("".join(a + "\n" for a in actions).encode())
        self.proc.stdin.flush()

    def until(self, predicate, what):
        """The lines up to and with the first that passes."""
        seen = []
        while True:
            try:
                entry = self.lines.get(timeout=WAIT_SECONDS)
            except queue.Empty:
                raise Failed("%s: no transcript line within %d s while awaiting %s" % (self.name, WAIT_SECONDS, what))
            if entry is None:
                raise Failed("%s: the program ended before %s" % (self.name, what))
            seen.append(entry)
            if predicate(entry):
                return seen
            if entry["op"] == "end":
                raise Failed("%s: the program ended before %s: %s" % (self.name, what, entry.get("reason")))

    def until_main_menu(self, what):
        return self.until(lambda e: e["op"] == "window" and e.get("caption") == "Main Menu", what)

    def loaded(self):
        """After the chooser's Ok: True when the set was taken, False when the beep
        before the held-set message came (the message line is written once answered)."""
        last = self.until(lambda e: e["op"] == "beep" or (e["op"] == "window" and e.get("caption") == "Main Menu"),
                          "the set loaded, or the held-set message")[-1]
        return last["op"] == "window"

    def finish(self):
        self.act(["click E&xit program"])
        self.until(lambda e: e["op"] == "end", "the end of the program")
        self.proc.stdin.close()
        if self.proc.wait(timeout=WAIT_SECONDS) != 0:
            raise Failed("%s: exit status %d" % (self.name, self.proc.returncode))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def messages(lines, caption):
    return [e for e in lines if e["op"] == "message" and e.get("caption") == caption]


def check_no_error(program, lines, what):
    for e in lines:
        if e["op"] == "message" and e.get("caption") in ("Error", READ_ONLY_CAPTION, HELD_CAPTION):
            raise Failed("%s: %s was answered with %r: %s" % (program.name, what, e["caption"], e["text"]))
        if e["op"] == "console_out":
            raise Failed("%s: %s reached the error console: %s" % (program.name, what, e["text"]))


class Round:
    def __init__(self, binary, work, chance, namespaced):
        self.binary, self.work, self.chance = binary, work, chance
        self.entered = []  # (player, gross) in the order they were saved
        self.refused = 0
        self.reloads = 0
        self.gross = 60
        self.programs = [Program(binary, work, "first", namespaced == 0),
                         Program(binary, work, "second", namespaced == 1)]

    def next_score(self):
        self.gross += 1
        return self.chance.choice(PLAYERS), self.gross

    def send_score(self, program, player, gross):
        program.act(["click &Player's Menu", "click &Add Score", "pick " + player, "click &Ok", "answer %d" % gross,
                     "click Ok", "click Ok", "click Ok", "click Ok", "click &Quit"])

    def await_score(self, program, player, gross):
        check_no_error(program, program.until_main_menu("the score %d of %s" % (gross, player)), "a score")
        self.entered.append((player, gross))

    def held_message(self, program, choice):
        """Answers the held-set message and its question; the message's text."""
        program.act(["click Ok", "click " + choice])
        lines = program.until(lambda e: e["op"] == "window" and e.get("caption") == HELD_CAPTION, "the question")
        found = messages(lines, HELD_CAPTION)
        if not found:
            raise Failed("%s: the set was held and no message said so" % program.name)
        return found[-1]["text"]

    # What the read-only program tries, each from the main menu back to it.
    def send_refused(self, program, kind):
        if kind == "score":
            program.act(["click &Player's Menu", "click &Add Score"])
        elif kind == "file_modification":
            program.act(["click File &Modification Menu"])
        else:
            program.act(["click &See/reset lowest score", "click Yes"])
        program.until(lambda e: e["op"] == "beep", "the beep of the refusal of " + kind)
        program.act(["click Ok"] + (["click &Quit"] if kind == "score" else []))

    def await_refused(self, program, kind):
        lines = program.until_main_menu("the refusal of " + kind)
        if not messages(lines, READ_ONLY_CAPTION):
            raise Failed("%s: %s was not refused with the read-only message" % (program.name, kind))
        self.refused += 1

    def send_reload(self, program):
        program.act(["click &Load new file", "click Ok"])

    def await_reload(self, program):
        if program.loaded():
            raise Failed("%s: took the set while the other program held it" % program.name)
        self.held_message(program, "&Open read-only")
        program.until_main_menu("the read-only load")
        self.reloads += 1

    def run(self, steps):
        for program in self.programs:
            program.act(START)
        taken = [program.loaded() for program in self.programs]
        if taken.count(True) != 1:
            raise Failed("%d of the two programs took the set" % taken.count(True))
        holder, other = (self.programs if taken[0] else self.programs[::-1])
        text = self.held_message(other, "&Open read-only")
        if "holds it for changes" not in text or ("process %d" % holder.proc.pid not in text and not holder.namespace):
            raise Failed("the held-set message does not say who holds it: %r" % text)
        other.until_main_menu("the read-only load")

        # Both at once: the holder saves while the other is refused or loads.
        for _ in range(steps):
            player, gross = self.next_score()
            self.send_score(holder, player, gross)
            kind = self.chance.choice(["score", "file_modification", "lowest", "reload"])
            if kind == "reload":
                self.send_reload(other)
                self.await_reload(other)
            else:
                self.send_refused(other, kind)
                self.await_refused(other, kind)
            self.await_score(holder, player, gross)

        # Asked to try again while it is still held, then the holder leaves.
        self.send_reload(other)
        if other.loaded():
            raise Failed("%s: took the set while the other program held it" % other.name)
        self.held_message(other, "&Try again")
        if other.loaded():
            raise Failed("%s: took the set at the retry while the other program held it" % other.name)
        holder.finish()
        self.held_message(other, "&Try again")
        if not other.loaded():
            raise Failed("%s: the set of a program that ended was not taken" % other.name)
        for _ in range(3):
            player, gross = self.next_score()
            self.send_score(other, player, gross)
            self.await_score(other, player, gross)
        other.finish()

    def stop(self):
        for program in self.programs:
            program.stop()


def stored_games(binary, work):
    done = subprocess.run([binary, "export", "--json", "DATA\\GOLF"], cwd=work, env=program_env(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=WAIT_SECONDS, check=True)
    return {p["name"]: [g["gross"] for g in p["games"]] for p in json.loads(done.stdout)["players"]}


def namespaces_permitted():
    try:
        return subprocess.run(UNSHARE + ["true"], capture_output=True, timeout=WAIT_SECONDS).returncode == 0
    except OSError:
        return False


def main(argv):
    namespace = "--namespace" in argv
    argv = [a for a in argv if a != "--namespace"]
    if len(argv) not in (3, 4, 5):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    binary, work = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    rounds = int(argv[3]) if len(argv) > 3 else 4
    seed = int(argv[4]) if len(argv) > 4 else random.randrange(1 << 30)
    if namespace and not namespaces_permitted():
        print("SKIP: unshare --pid is not permitted here (it needs root)")
        return 77
    chance = random.Random(seed)
    counts = dict(rounds=0, saved=0, refused=0, reloads=0, lost=0)
    try:
        for number in range(rounds):
            shutil.rmtree(work, ignore_errors=True)
            data = os.path.join(work, "DATA")
            os.makedirs(data)
            with open(os.path.join(work, "TEEWRD.INI"), "wb") as out:
                out.write(("DATA\\" + CRLF).encode())
            write_set(data)
            before = stored_games(binary, work)
            this = Round(binary, work, chance, number % 2 if namespace else None)
            try:
                this.run(steps=8)
            finally:
                this.stop()
            expected = {name: list(games) for name, games in before.items()}
            for player, gross in this.entered:
                expected[player].append(gross)
            found = stored_games(binary, work)
            if found != expected:
                lost = sum(len(expected[n]) - len(set(expected[n]) & set(found.get(n, []))) for n in expected)
                counts["lost"] += lost
                raise Failed("round %d: the files hold %r, the saved scores make %r" % (number, found, expected))
            counts["rounds"] += 1
            counts["saved"] += len(this.entered)
            counts["refused"] += this.refused
            counts["reloads"] += this.reloads
    except Failed as failure:
        print("FAIL: %s" % failure)
        return 1
    print("seed %d%s" % (seed, ", one program of each round in a PID namespace of its own" if namespace else ""))
    print("rounds %(rounds)d: scores saved by the holder %(saved)d, all in the files; changes refused "
          "read-only with the message %(refused)d; read-only loads during saves %(reloads)d; lost %(lost)d" % counts)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
