#!/usr/bin/env python3
"""Reports taken while a program saves, over and over.

usage: torn_reads.py TEEWARD_BINARY WORK_DIR [REPORTS [READERS]]

The program holds the crash test's large set and goes round its loop of saves
(a player added, a score, the player deleted: the name, score and day files each
rewritten), while READERS threads take `teeward report --short` and `teeward
export --csv` of the set without a pause until REPORTS have been taken. Every one
must be that of a whole set the loop passes through, old or new, never a mix.

Prints the counts; exit status 1 when a report matched no set of the loop.
"""
import os
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "crash"))
import save_crash  # noqa: E402  (the large set, its loop and the scripted run)

COMMANDS = {"report": ["report", "--short"], "export": ["export", "--csv"]}


def take(binary, work, command):
    done = subprocess.run([binary] + COMMANDS[command] + ["DATA\\GOLF"], cwd=work, env=save_crash.program_env(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=save_crash.WAIT_SECONDS)
    return done.returncode, done.stdout + done.stderr


def settle(run, saves, what):
    """Until the program has made that many saves and shows the main menu after the last."""
    run.until(lambda e: run.saves_done >= saves, what)
    run.until_window("Main Menu", what)


def main(argv):
    if len(argv) not in (3, 4, 5):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    binary, work = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    wanted = int(argv[3]) if len(argv) > 3 else 200
    readers = int(argv[4]) if len(argv) > 4 else 3
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "DATA")
    os.makedirs(data)
    with open(os.path.join(work, "TEEWRD.INI"), "wb") as out:
        out.write(save_crash.lines("DATA\\"))
    save_crash.write_large_set(data)

    try:
        # The sets of the loop, each taken while nothing saves.
        run = save_crash.Run(binary, work)
        run.act(save_crash.START + ["click File &Modification Menu", "click E&xit to main menu"])
        settle(run, 1, "the first save")
        valid = {command: [] for command in COMMANDS}
        for actions in save_crash.LOOP:
            for command in COMMANDS:
                valid[command].append(take(binary, work, command))
            run.act(actions)
            settle(run, run.saves_done + 1, "a save of the loop")
        if any(len(set(outputs)) != len(save_crash.LOOP) for outputs in valid.values()):
            raise save_crash.Failed("the loop's sets do not give three different reports")

        counts = {"taken": 0, "mixed": 0}
        by_set = [0] * len(save_crash.LOOP)
        problems = []
        lock = threading.Lock()
        stop = threading.Event()

        def read(number):
            command = list(COMMANDS)[number % len(COMMANDS)]
            while not stop.is_set():
                result = take(binary, work, command)
                with lock:
                    if counts["taken"] >= wanted:
                        stop.set()
                        return
                    counts["taken"] += 1
                    if result in valid[command]:
                        by_set[valid[command].index(result)] += 1
                    else:
                        counts["mixed"] += 1
                        problems.append("%s: %s" % (command, result[1].decode("latin-1")[-300:]))

        # The loop keeps saving until the readers have taken their reports; the
        # transcript's lines are counted aside as they come.
        threads = [threading.Thread(target=read, args=(n,)) for n in range(readers)]
        for thread in threads:
            thread.start()
        turns = 0
        saves_before = run.saves_done
        while not stop.is_set():
            run.act([a for actions in save_crash.LOOP for a in actions])
            settle(run, run.saves_done + len(save_crash.LOOP), "a turn of the loop")
            turns += 1
        for thread in threads:
            thread.join()
        saves_during = run.saves_done - saves_before
        run.finish()
    except save_crash.Failed as failure:
        print("FAIL: %s" % failure)
        return 1

    print("%d reports and exports taken by %d readers while the program saved %d times without a pause "
          "(%d turns of the loop)" % (counts["taken"], readers, saves_during, turns))
    print("whole sets read: %s; mixed %d" % (" + ".join(str(n) for n in by_set), counts["mixed"]))
    for problem in problems[:10]:
        print("  " + problem)
    return 1 if counts["mixed"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
