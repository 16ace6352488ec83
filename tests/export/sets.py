"""A data file set for the export tests, whose names hold commas, quotation marks,
Latin-1 letters and markup, with more games than the window and a game without a
slope."""
from pathlib import Path

NAMES = ["Smith, Jr", 'The "Ace"', "Ren\xe9 M\xfcller", '<b>&"x', "", "Nobody"]  # "" is a free slot


def make_set(base):
    """Six slots: four players with games, a free slot, a player without games; today's
    low scores for 12/21/96."""
    games = {1: 25, 2: 7, 3: 3, 4: 12}
    nam = [" 6 ", " 30 ", " 0 ", " 6 ", " 70.5 ", " 113 ", "Caf\xe9 \"Links\", <Sunday> & Co", " .85 "] + NAMES
    Path(f"{base}.NAM").write_bytes("".join(f"{line}\r\n" for line in nam).encode("latin-1"))
    scr = ["72", "1", "64", "2"]
    for slot in range(1, 7):
        n = games.get(slot, 0)
        scr.append(str(n))
        for k in range(1, n + 1):
            slope = " 0 " if (slot, k) == (2, 3) else f" {110 + (slot * 7 + k * 3) % 35} "
            scr += [str(70 + (slot * 5 + k * 7) % 25), f"{(k - 1) % 12 + 1:02d}/{k % 28 + 1:02d}/96", slope,
                    f"{68 + (slot + k * 3) % 40 / 10:.1f}"]
    Path(f"{base}.SCR").write_bytes("".join(f"{line}\r\n" for line in scr).encode("latin-1"))
    # Today's low scores (on 12/21/96) held by the player whose name is markup.
    Path(f"{base}.HLD").write_bytes(b"12/21/96\r\n 74 \r\n 4 \r\n 68 \r\n 4 \r\n")


# A club as a phone shows it: a name too long for a phone's width and no index yet
# (three games), a player with exactly one index (five games), the rest with more.
PHONE_NAMES = ["Jos\xe9 N\xfa\xf1ez", "Bartholomew Featherstonehaugh-Smythe Jr.", "Ann Lee", "Bob Kraus",
               "Chlo\xe9 Dubois", "Dave O'Neil"]
PHONE_GAMES = [12, 3, 5, 8, 20, 0]
NO_INDEX_SLOT, ONE_INDEX_SLOT = 2, 3


def make_phone_set(base):
    nam = [" 6 ", " 30 ", " 0 ", " 6 ", " 70.5 ", " 113 ", "Sunday Club Caf\xe9", " .85 "] + PHONE_NAMES
    Path(f"{base}.NAM").write_bytes("".join(f"{line}\r\n" for line in nam).encode("latin-1"))
    scr = ["72", "1", "64", "2"]
    for slot, n in enumerate(PHONE_GAMES, 1):
        scr.append(str(n))
        for k in range(1, n + 1):
            scr += [str(82 + (slot * 3 + k * 5) % 17), f"{(k - 1) % 12 + 1:02d}/{k % 28 + 1:02d}/96",
                    f" {113 + (slot + k) % 20} ", f"{69 + (slot + k) % 30 / 10:.1f}"]
    Path(f"{base}.SCR").write_bytes("".join(f"{line}\r\n" for line in scr).encode("latin-1"))
    Path(f"{base}.HLD").write_bytes(b"12/21/96\r\n 84 \r\n 4 \r\n 80 \r\n 4 \r\n")
