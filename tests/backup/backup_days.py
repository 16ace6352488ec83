#!/usr/bin/env python3
"""The backup of the day over many days, through the scripted service.

Each run of the program is one day (TEEWARD_DATE); the set is small (two players).
- The first save of a day makes one backup, holding the set as it was before that
  save; a later save of the same day makes none.
- Ninety days with a save each leave the last 30 days and one backup a month
  before them.
- "Restore a backup" in the File Modification Menu shows the chosen backup as the
  player report, puts it in place of the set and keeps the set as it was as one
  more backup, whose restore undoes the first.
- A backups folder that cannot be written (a file in its place; with root, also a
  full tmpfs) leaves every save whole and says so once in the run.

usage: backup_days.py TEEWARD_BINARY WORK_DIR
Exit status 0 when every check passes, 1 when one fails.
"""
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

CRLF = "\r\n"
START = ["click Ok", "click Ok"]  # the title box, then GOLF in the data file chooser
EXIT = ["click E&xit program"]
SCORE = ["click &Player's Menu", "click &Add Score", "pick Ann", "click &Ok", "answer 85",
         "click Ok", "click Ok", "click Ok", "click Ok", "click &Quit"]
LEAVE_MENU = ["click File &Modification Menu", "click E&xit to main menu"]
BACKUP_FAILED = "The backup of the day could not be written: "


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)


def crlf(*values):
    return "".join(v + CRLF for v in values).encode("latin-1")


def write_set(work):
    if work.exists():
        shutil.rmtree(work)
    data = work / "TEEWRD"
    data.mkdir(parents=True)
    (work / "TEEWRD.INI").write_bytes(crlf("\\TEEWRD\\"))
    (data / "GOLF.NAM").write_bytes(crlf(" 4 ", " 20 ", " 0 ", " 2 ", " 70.5 ", " 113 ", "Backup Club", " .8 ",
                                         "Ann", "Bob"))
    (data / "GOLF.SCR").write_bytes(crlf(" 32000 ", " 0 ", " 32000 ", " 0 ", "1", "90", "12/01/26", " 113 ",
                                         "70.5", "0"))
    (data / "GOLF.HLD").write_bytes(crlf("01/01/27", " 32000 ", " 0 ", " 32000 ", " 0 "))


def the_set(work):
    data = work / "TEEWRD"
    return {p.name: p.read_bytes() for p in sorted(data.iterdir()) if p.is_file() and not p.name.startswith(".")}


def backups(work):
    folder = work / "TEEWRD-BACKUPS" / "GOLF"
    return sorted(p.name for p in folder.iterdir()) if folder.is_dir() else []


def backup_files(work, name):
    folder = work / "TEEWRD-BACKUPS" / "GOLF" / name
    return {p.name: p.read_bytes() for p in sorted(folder.iterdir()) if p.name != "BACKUP.CRC"}


def run(binary, work, day, actions):
    """One run on day MM-DD-YYYY; the transcript's lines."""
    script = work / "script"
    script.write_text("".join(a + "\n" for a in START + actions + EXIT))
    env = {k: v for k, v in os.environ.items() if not k.startswith("TEEWARD_")}
    env["TEEWARD_DATE"] = day
    done = subprocess.run([binary, "--ui=script", "--script", str(script), "--transcript",
                           str(work / "transcript.jsonl")], cwd=work, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    lines = [json.loads(line) for line in (work / "transcript.jsonl").read_text().splitlines()]
    end = lines[-1]
    check(done.returncode == 0 and end.get("reason") == "exit program",
          "the run of %s ended with %d (%s): %s" % (day, done.returncode, end.get("reason"), done.stderr))
    return lines


def messages(lines, begins):
    return [e["text"] for e in lines if e.get("op") == "message" and e.get("text", "").startswith(begins)]


def day_text(n):
    """Day n from January 1st, 2027 as MM-DD-YYYY and as the backup's name."""
    import datetime
    day = datetime.date(2027, 1, 1) + datetime.timedelta(days=n - 1)
    return day.strftime("%m-%d-%Y"), day.isoformat()


def first_save_of_the_day(binary, work):
    write_set(work)
    before = the_set(work)
    run(binary, work, "01-04-2027", SCORE + SCORE)
    check(backups(work) == ["2027-01-04"], "two saves of one day: %s" % backups(work))
    check(backup_files(work, "2027-01-04") == before, "the backup is not the set before the first save")
    after_day_one = the_set(work)
    run(binary, work, "01-04-2027", LEAVE_MENU)  # the same day in another run
    check(backups(work) == ["2027-01-04"], "a later run of the same day: %s" % backups(work))
    run(binary, work, "01-05-2027", LEAVE_MENU)
    check(backups(work) == ["2027-01-04", "2027-01-05"], "the next day: %s" % backups(work))
    check(backup_files(work, "2027-01-05") == after_day_one, "the next day's backup is not the set of the day before")
    run(binary, work, "01-06-2027", [])  # a day without a save
    check(backups(work) == ["2027-01-04", "2027-01-05"], "a day without a save made a backup")
    print("first save of the day: one backup a day, the set as it was")


def ninety_days(binary, work):
    write_set(work)
    for n in range(1, 91):
        run(binary, work, day_text(n)[0], LEAVE_MENU)
    kept = backups(work)
    expected = ["2027-01-31", "2027-02-28"] + [day_text(n)[1] for n in range(60, 91)]
    check(kept == expected, "after 90 days: %s" % kept)
    print("90 days: %d backups kept, %s to %s" % (len(kept), kept[0], kept[-1]))


def games_and_players(files):
    """The name file and the score file after its season records."""
    return files["GOLF.NAM"], files["GOLF.SCR"].split(b"\r\n", 4)[4]


def restore_and_undo(binary, work):
    write_set(work)
    run(binary, work, "01-04-2027", SCORE)  # the backup 2027-01-04: the set without the score
    old = backup_files(work, "2027-01-04")
    with_score = the_set(work)
    # The list shows the newest first; the backup is shown player by player (two
    # players in the short form), then the question.
    restore = ["click File &Modification Menu", "click Restore a &backup", "pick #0", "click &Ok",
               "click Ok", "click Ok", "click Yes", "click Ok", "click E&xit to main menu"]
    lines = run(binary, work, "01-05-2027", restore)
    entries = [e["text"] for e in lines if e.get("op") == "entry"]
    check(any(t.startswith("2027-01-04") and "2 players" in t and "1 game" in t for t in entries),
          "the list of backups: %s" % entries)
    questions = [e["text"] for e in lines if e.get("op") == "message" and "Replace the set" in e.get("text", "")]
    check(questions == ["Replace the set with the backup of 2027-01-04?"], "the question: %s" % questions)
    told = messages(lines, "The set is now the backup of 2027-01-04.")
    check(len(told) == 1, "no word of the restore: %s" % told)
    # The menu's save comes first and makes the day's backup: the set with the score.
    check(backups(work) == ["2027-01-04", "2027-01-05", "2027-01-05.2"], "after the restore: %s" % backups(work))
    check(backup_files(work, "2027-01-05") == with_score, "the day's backup is not the set before the save")
    kept = backup_files(work, "2027-01-05.2")  # the set as the restore found it
    check(b"01/04/27" in kept["GOLF.SCR"], "the set as it was, with its score, is not kept")
    # Leaving the menu after the restore works the season's records out again and
    # saves: the games and players are the backup's.
    check(games_and_players(the_set(work)) == games_and_players(old), "the set is not the backup")
    # The undo: the newest backup, the set as it was before the restore.
    run(binary, work, "01-05-2027", restore)
    check(games_and_players(the_set(work)) == games_and_players(kept), "the undo did not bring the set back")
    print("restore and undo: the set back as it was, %d backups" % len(backups(work)))


def unwritable_backups(binary, work):
    """A backups folder that cannot be made, and a settings file that is not as
    documented: the saves go on, and the message comes once in the run."""
    cases = [("a file in the backups folder's place", "TEEWRD-BACKUPS", b"not a folder",
              "\\TEEWRD-BACKUPS: path or file access error (error 75)."),
             ("a settings file with a line it does not know", "TEEWRD/BACKUP.INI", b"days=0\r\n",
              "\\TEEWRD\\BACKUP.INI: not as documented (error 13).")]
    for what, path, content, reason in cases:
        write_set(work)
        (work / path).write_bytes(content)
        # The message comes with the first save, before the player's menu is back.
        lines = run(binary, work, "01-04-2027", SCORE[:-1] + ["click Ok"] + SCORE[-1:] + SCORE + LEAVE_MENU)
        told = messages(lines, BACKUP_FAILED)
        check(told == [BACKUP_FAILED + reason +
                       " The save goes on without it."], "%s: told %s" % (what, told))
        check(the_set(work)["GOLF.SCR"].count(b"01/04/27") == 2, "%s: the saves did not go on" % what)
        print("%s: told once: %s" % (what, told[0]))


def full_backups_disk(binary, work):
    """With root: the backups folder on a tmpfs too small for the set."""
    write_set(work)
    folder = work / "TEEWRD-BACKUPS"
    folder.mkdir()
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8k", "tmpfs", str(folder)],
                      stderr=subprocess.DEVNULL).returncode != 0:
        print("full backups disk: skipped (mounting a tmpfs needs root)")
        return
    try:
        (folder / "filler").write_bytes(b"x" * 4096)
        try:
            with open(folder / "filler2", "wb") as out:
                out.write(b"x" * 65536)
        except OSError:
            pass
        # A large history, which the full disk cannot hold.
        (work / "TEEWRD" / "GOLF.LSD").write_bytes(crlf(*["12/%02d/26:" % (1 + d % 28) for d in range(3000)]))
        lines = run(binary, work, "01-04-2027", SCORE[:-1] + ["click Ok"] + SCORE[-1:] + SCORE)
        told = messages(lines, BACKUP_FAILED)
        check(len(told) == 1 and "the disk is full (error 61)" in told[0], "told: %s" % told)
        check(the_set(work)["GOLF.SCR"].count(b"01/04/27") == 2, "the saves did not go on")
        left = sorted(p.name for p in (folder / "GOLF").iterdir()) if (folder / "GOLF").is_dir() else []
        check(left == [], "a full disk left %s" % left)
        print("full backups disk: told once, set saved, nothing left: " + told[0])
    finally:
        subprocess.run(["umount", str(folder)])


def main():
    binary, work = sys.argv[1], Path(sys.argv[2])
    try:
        first_save_of_the_day(binary, work)
        ninety_days(binary, work)
        restore_and_undo(binary, work)
        unwritable_backups(binary, work)
        full_backups_disk(binary, work)
    except Failed as failure:
        print("FAIL: %s" % failure)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
