#!/usr/bin/env python3
"""A disk that fills up while the low-score history is updated.

usage: history_full_disk.py TEEWARD_BINARY WORK_DIR [--no-read-only]
(--no-read-only, which the other fault tests take, changes nothing here: the disk
is never remounted read-only.)

The data directory is a small tmpfs mounted in WORK_DIR. The run enters a score of
today, goes back to the main menu, and only then is the tmpfs filled up to one free
page, so the copy of the history (several pages long) fails part-way when the
program is left. The old history must still be there unchanged, with no temporary
copy or half-written file beside it; once space is freed, closing the "Disk full"
prompt repeats the update, which then files today's record.

Needs root to mount the tmpfs: exit status 77 (skipped) when mounting is not
allowed, 0 when every check passes, 1 when one fails. Each transcript line awaited,
and the end of the program, may take up to TIMEOUT_SECONDS.
"""
import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

TIMEOUT_SECONDS = 60
POLL_SECONDS = 0.05
PAGE = 4096
CRLF = "\r\n"


class Failed(Exception):
    pass


def crlf_file(path, lines):
    path.write_bytes("".join(line + CRLF for line in lines).encode("latin-1"))


def write_data_set(data):
    """Two players; Bob has three games. The old history holds a record for each
    day since January, far more than one page."""
    crlf_file(data / "GOLF.NAM", [" 2 ", " 10 ", " 0 ", " 2 ", " 70.5 ", " 113 ",
                                  "Teeward Golf Group", " .8 ", "Ann", "Bob"])
    crlf_file(data / "GOLF.SCR", ["86", "1", "80", "2", "0", "3",
                                  "92", "11/30/96", " 113 ", "70.5",
                                  "88", "12/07/96", " 120 ", "71",
                                  "90", "12/14/96", " 113 ", "70.5"])
    # Yesterday was filed when the set was left: the history holds the day file's records.
    crlf_file(data / "GOLF.HLD", ["12/20/96", " 100 ", " 1 ", " 90 ", " 2 "])
    history = []
    for month in range(1, 13):
        for day in range(1, 21):
            history += [f"{month:02}/{day:02}/96:",
                        f"Lowest gross score= {80 + day} earned by Ann",
                        f"Lowest net score= {70 + day} earned by Bob"]
    crlf_file(data / "GOLF.LSD", history)
    return (data / "GOLF.LSD").read_bytes()


def mount_tmpfs(data):
    if os.path.ismount(data):
        subprocess.run(["umount", str(data)], check=False)
    data.mkdir(parents=True, exist_ok=True)
    if os.geteuid() != 0:
        return "not running as root"
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m,mode=0755", "tmpfs", str(data)],
                          capture_output=True, text=True)
    if done.returncode != 0:
        return f"mount refused: {done.stderr.strip()}"
    return None


def fill_leaving_one_page(data):
    """Fills the tmpfs, then frees one page: a write of several pages fails midway."""
    filler = data / "FILLER"
    block = b"\0" * PAGE
    with open(filler, "wb", buffering=0) as out:
        try:
            while True:
                out.write(block)
        except OSError:
            pass
    os.truncate(filler, max(0, filler.stat().st_size - PAGE))
    return filler


class Program:
    def __init__(self, binary, work):
        self.transcript = work / "transcript.jsonl"
        env = {k: v for k, v in os.environ.items() if not k.startswith("TEEWARD_")}
        env["TEEWARD_DATE"] = "12-21-1996"
        with open(work / "stderr.txt", "wb") as errors:
            self.process = subprocess.Popen(
                [str(binary), "--ui=script", "--script", "-", "--transcript", str(self.transcript)],
                cwd=work, env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=errors)
        self.sent = 0

    def send(self, *actions):
        for action in actions:
            self.process.stdin.write((action + "\n").encode())
            self.sent += 1
        self.process.stdin.flush()

    def lines(self):
        """The transcript's whole lines: one the program is still writing is left for
        the next look."""
        running = self.process.poll() is None  # asked first: once ended, every line is whole
        if not self.transcript.is_file():
            return []
        text = self.transcript.read_text()
        if running:
            text = text[:text.rfind("\n") + 1]
        return [json.loads(line) for line in text.splitlines() if line]

    def await_line(self, test, what):
        """Waits until a transcript line after the last script line sent passes the test."""
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            ended = self.process.poll() is not None  # before the look: its last lines count
            lines = self.lines()
            taken = [i for i, l in enumerate(lines) if l.get("script_line") == self.sent]
            if taken and any(test(l) for l in lines[taken[-1] + 1:]):
                return
            if ended:
                raise Failed(f"the program ended while {what} was awaited")
            time.sleep(POLL_SECONDS)
        raise Failed(f"no {what} within {TIMEOUT_SECONDS} s")

    def finish(self):
        self.process.stdin.close()
        try:
            return self.process.wait(TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failed("the program did not end")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def check(condition, message):
    if not condition:
        raise Failed(message)


def run(binary, work, data):
    old_history = write_data_set(data)
    (work / "TEEWRD.INI").write_bytes(b"DATA\\" + CRLF.encode())
    program = Program(binary, work)
    try:
        # title box, chooser, then a score of today for Bob, back to the main menu
        program.send("click Ok", "click Ok", "click &Player's Menu", "click &Add Score",
                     "pick Bob", "click &Ok", "answer 79", "click Ok", "click Ok", "click Ok",
                     "click Ok", "click &Quit")
        program.await_line(lambda l: l.get("op") == "window" and l.get("caption") == "Main Menu",
                           "main menu")
        filler = fill_leaving_one_page(data)

        program.send("click E&xit program")
        program.await_line(lambda l: l.get("op") == "beep", "beep of the error handler")
        check((data / "GOLF.LSD").read_bytes() == old_history,
              "the history changed although its new copy could not be written")
        names = sorted(p.name for p in data.iterdir() if not p.name.endswith(".lock"))  # the set's, which stay
        check(names == ["FILLER", "GOLF.HLD", "GOLF.LSD", "GOLF.NAM", "GOLF.SCR"],
              f"the failed update left other files in the data directory: {names}")

        filler.unlink()
        program.send("click Ok")  # closes the retry prompt: the update is repeated
        status = program.finish()
    finally:
        program.stop()

    lines = program.lines()
    check(status == 0, f"exit status {status}: {lines[-1] if lines else 'no transcript'}")
    check(any(l.get("op") == "message" and l.get("text") == "Disk full. Replace and press ENTER."
              and l.get("caption") == "Error" for l in lines),
          "no \"Disk full. Replace and press ENTER.\" error box")
    today = ("12/21/96:" + CRLF + "Lowest gross score= 79 earned by Bob" + CRLF +
             "Lowest net score= 79 earned by Bob" + CRLF).encode()
    check((data / "GOLF.LSD").read_bytes() == old_history + today,
          "after the repeated update the history is not the old one with today's record")
    check(not (data / "GOLF.TEM").exists(), "the temporary copy GOLF.TEM is still there")


def main(argv):
    if len(argv) not in (3, 4) or argv[3:] not in ([], ["--no-read-only"]):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    binary, work = Path(argv[1]).resolve(), Path(argv[2]).resolve()
    data = work / "DATA"
    if os.path.ismount(data):
        subprocess.run(["umount", str(data)], check=False)
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    why_not = mount_tmpfs(data)
    if why_not:
        print(f"SKIP: this test mounts a tmpfs and needs root ({why_not})")
        return 77
    try:
        run(binary, work, data)
    except Failed as failure:
        print(f"FAIL: {failure}")
        transcript = work / "transcript.jsonl"
        if transcript.is_file():
            print("last transcript lines:")
            print("\n".join(transcript.read_text().splitlines()[-12:]))
        return 1
    finally:
        subprocess.run(["umount", str(data)], check=False)
    print("PASS: history_full_disk")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
