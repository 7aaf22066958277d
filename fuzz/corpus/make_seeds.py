#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets: small real levels, saved
games, recordings and key strings. Run from this folder; the output is
committed, so this only needs running again to change the seeds."""
import os

ROWS, COLS = 15, 20
CARL, LETTER = "\x7f", "\x80"


def board(rows):
    """rows: {row: "text"} with row 1 at the top; '.' is open space, 'C' Carl, '@' a letter."""
    tiles = []
    for r in range(1, ROWS + 1):
        text = rows.get(r, "").ljust(COLS, ".")
        for ch in text:
            tiles.append({".": "a", "C": CARL, "@": LETTER}.get(ch, ch))
    return "".join(tiles)


def under(cells):
    u = [" "] * (ROWS * COLS)
    for (r, c), code in cells.items():
        u[(r - 1) * COLS + (c - 1)] = code
    return "".join(u)


def scramble(text):
    return "".join(chr((ord(ch) + (i // 4 - 16)) % 256) for i, ch in enumerate(text, 1))


def level(skill, title, tiles, under_layer, state="n", author="Fuzz", hint="Go", secret="n", extra=(), ending="\r\n"):
    lines = ["QUARL:%d%s" % (skill, title), "n", under_layer, tiles, state, author, hint, scramble(secret), *extra]
    return ending.join(lines) + ending


def put(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.encode("latin-1"))


FLOOR = "b" * COLS
walk = board({14: "..C..d....@.........", 15: FLOOR})
climb = board({12: "..........@.........", 13: ".........dd.........", 14: "..C.....ddd....e..j.", 15: FLOOR})
lifts = board({5: "bbbbbbbbbb..........", 8: "....@...............",
               9: "bbbbhbbbbbbb........", 14: "..C.h...f..g....c...", 15: FLOOR})
lifts_under = under({(14, 12): "f"})  # a reel standing in an empty box
riding = board({14: "....C...............", 15: FLOOR, 13: "...........@........"})
riding_under = under({(14, 5): "i"})

put("level_reader", "walk.lev", level(0, "First steps", walk, under({}), secret="Well done"))
put("level_reader", "climb.lev", level(1, "Climb", climb, under({}), hint="Boxes are steps"))
put("level_reader", "lifts.lev", level(2, "Lifts", lifts, lifts_under, ending="\n"))
put("level_reader", "demo.lev", level(0, "Demonstration", walk, under({}),
                                      extra=("eeex", "2", "\x4aWalk right", "\x4aPick it up")))
put("saved_game", "carrying.sav", level(1, "Climb", climb, under({}), state="y0e4"))
put("saved_game", "riding.sav", level(2, "Riding", riding, riding_under, state="n9w23"))
put("saved_game", "state_only.txt", "n6e0")
put("recording_reader", "walk.rec", "First steps\r\neeeeeeeex\r\n")
put("recording_reader", "long.rec", "Lifts\r\n" + "ewnx" * 40 + "\r\n")
put("recording_reader", "bare_lf.rec", "Climb\nennxwx\n")
put("progress_reader", "written.txt",
    "; Sortwhirl: the levels of this game folder you have finished.\r\n; level  how      moves  keystrokes\r\n"
    "0001     own      18     20\r\n0002     tips     25     31\r\n0003     watched  -      -\r\n"
    "0040     own      7      -\r\n")
put("progress_reader", "damaged.txt", "0005 own 9 11\r\n0006 own nine eleven\r\n\x01\x02\r\n0005 own 8 20\n; a note\n")

# The engine target: one byte per cell, its low nibble the tile (modulo 12,
# in palette order, Carl 10 and the letter 11), bits 4-5 the container a Carl
# or a reel stands in (1 empty box, 2 up-, 3 down-elevator); then the keys.
def engine_bytes(tiles, under_layer):
    order = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", CARL, LETTER]
    return bytes(order.index(t) | (" fhi".index(u) << 4) for t, u in zip(tiles, under_layer))

for name, tiles, u, keys in [("walk", walk, under({}), "eeeeexwwxuuueeee"),
                             ("climb", climb, under({}), "eeeeeenxnenwwxuuuuuwwu"),
                             ("lifts", lifts, lifts_under, "eenwwwweeeeexuuxuu"),
                             ("riding", riding, riding_under, "nneewwxnuuu")]:
    os.makedirs("engine", exist_ok=True)
    with open(os.path.join("engine", name + ".keys"), "wb") as f:
        f.write(engine_bytes(tiles, u) + keys.encode())

# The any-board engine target reads the same bytes, the container bits under
# any tile; its own seeds add boards with no Carl, several Carls and
# containers under walls and letters.
many = board({3: "..C...C.....C.......", 14: "..C.h...f..g....@...", 15: FLOOR})
odd_under = under({(15, 3): "f", (14, 17): "h", (14, 3): "i", (3, 7): "h"})
for name, tiles, u, keys in [("walk", walk, under({}), "eeeeexwwxuuueeee"),
                             ("lifts", lifts, lifts_under, "eenwwwweeeeexuuxuu"),
                             ("many_carls", many, odd_under, "eewwnxnxuuueeu"),
                             ("no_carl", board({14: "....@...d...", 15: FLOOR}), under({}), "eexu")]:
    os.makedirs("engine_any_board", exist_ok=True)
    with open(os.path.join("engine_any_board", name + ".keys"), "wb") as f:
        f.write(engine_bytes(tiles, u) + keys.encode())

# The restore target: a count of key bytes, a saved game of its level (row 14
# "b" Carl "adf" letter "gah" letter "b", a box above the empty box), the keys.
restore = board({13: "....d...............", 14: "bCadf@gah@b.........", 15: FLOOR})
for name, state, keys in [("restored", "n0e3", "eeexwxuuenu"), ("riding", "n6e1", "eeeeeenuu"),
                          ("bad_state", "q0e3", "ee")]:
    os.makedirs("saved_game_restore", exist_ok=True)
    with open(os.path.join("saved_game_restore", name + ".bin"), "wb") as f:
        f.write(bytes([len(keys)]) + level(0, "Restore", restore, under({}), state=state, author="Fuzz",
                                           hint="").encode("latin-1") + keys.encode())

# The solver target: the bottom six rows of the first ten columns, one byte
# per cell (the tile's number in palette order), then keys played first.
# Letters in pits: beside a box, a reel with a bomb to fetch, a bomb Carl
# carries, a box he carries; walls around and elevators between rooms.
PALETTE = {".": 0, "#": 1, "c": 2, "d": 3, "e": 4, "f": 5, "g": 6, "h": 7, "i": 8, "j": 9, "C": 10, "@": 11}


def solver_bytes(rows, keys=""):
    rows = ["." * 10] * (6 - len(rows)) + rows
    return bytes(PALETTE[ch] for r in rows for ch in r.ljust(10, ".")[:10]) + keys.encode()


for name, rows, keys in [("open", ["C...@#", "######"], ""),
                         ("box_beside", ["C..d@#", "######"], ""),
                         ("reel_and_bomb", ["Cj.g@#", "######"], ""),
                         ("carried_bomb", ["Cj.g@#", "######"], "x"),
                         ("carrying_a_box", ["Cdj.g@#", "#######"], "x"),
                         ("bomb_on_a_wall_above", ["j..j", "#..#", "C..g@#", "######"], ""),
                         ("elevators", ["...h@", "#####", ".....", "C..h.", "#####"], ""),
                         ("climb", [".....@", "...d##", "C.d###", "######"], "")]:
    os.makedirs("solver", exist_ok=True)
    with open(os.path.join("solver", name + ".bin"), "wb") as f:
        f.write(solver_bytes(rows, keys))
