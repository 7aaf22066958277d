#!/usr/bin/env python3
"""Builds the level files of a pack from its readable source.

    python3 tools/levels/make_levels.py            # rebuilds GamePack01 and the demo
    python3 tools/levels/make_levels.py --check    # fails when a built file is stale

The source (tools/levels/GamePack01.txt, tools/levels/Demo0001.txt) holds one
block per level:

    level 7                 the level's number (the file is Duze0007.lev)
    skill 0                 0 Beginner, 1 Intermediate, 2 Advanced, 3 Expert
    title Hollow Boxes
    hint  ...               one line
    secret ...              optional; the letter's secret message
    solution eeexn...       the keystrokes written to Duze0007.rec
    keys sseeexn...         demonstration only: line 9, "s" shows the next message
    message ...             demonstration only: one per line, in order
    board                   then 15 rows of 20 symbols, top row first:

        .  open space        #  floor or wall     =  false floor
        B  box               F  fragile box       O  empty box
        R  reel              ^  up-elevator       v  down-elevator
        *  bomb              @  Carl              $  letter

The files are written in the game's level layout: Windows-1252 bytes, lines
ended by CR LF, the secret message scrambled, "^" (the scrambled "n") when
there is none.
"""

import argparse
import pathlib
import sys

ROWS, COLS = 15, 20
ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE_DIR = ROOT / "tools" / "levels"
DATA_DIR = ROOT / "data"

SYMBOLS = {
    ".": b"a", "#": b"b", "=": b"c", "B": b"d", "F": b"e", "O": b"f",
    "R": b"g", "^": b"h", "v": b"i", "*": b"j", "@": b"\x7f", "$": b"\x80",
}
MAX_DEMO_MESSAGES = 26
MOVE_LETTERS = set("ewnx")


class SourceError(Exception):
    pass


def scramble(text: str) -> bytes:
    """The secret message as the level file keeps it (see core/levels/Scramble.h)."""
    out = bytearray()
    for i, byte in enumerate(text.encode("cp1252"), start=1):
        shifted = byte + i // 4 - 16
        if not 0 <= shifted <= 255 or shifted in (0, 10, 13):
            raise SourceError(f"secret message {text!r} cannot be kept in a level file")
        out.append(shifted)
    return bytes(out)


def parse(path: pathlib.Path) -> list[dict]:
    levels: list[dict] = []
    current = None
    board_rows = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        where = f"{path.name}:{number}"
        if board_rows is not None and len(board_rows) < ROWS:
            if len(raw) != COLS or any(c not in SYMBOLS for c in raw):
                raise SourceError(f"{where}: a board row is 20 symbols from {''.join(SYMBOLS)}")
            board_rows.append(raw)
            continue
        line = raw.strip()
        if not line or line.startswith("//"):
            continue
        key, _, value = line.partition(" ")
        value = value.strip()
        if key == "level":
            current = {"number": int(value), "messages": []}
            levels.append(current)
            board_rows = None
        elif current is None:
            raise SourceError(f"{where}: expected 'level N' first")
        elif key == "board":
            board_rows = current["board"] = []
        elif key == "message":
            current["messages"].append(value)
        elif key in ("skill", "title", "hint", "secret", "solution", "keys", "author"):
            current[key] = value
        else:
            raise SourceError(f"{where}: unknown field {key!r}")
    for level in levels:
        check(level, path.name)
    return levels


def check(level: dict, source: str) -> None:
    name = f"{source} level {level['number']}"
    for field in ("skill", "title", "hint", "board"):
        if field not in level:
            raise SourceError(f"{name}: no {field}")
    if len(level["board"]) != ROWS:
        raise SourceError(f"{name}: the board has {len(level['board'])} rows, not 15")
    if level["skill"] not in "0123" or len(level["skill"]) != 1:
        raise SourceError(f"{name}: skill is 0..3")
    if sum(row.count("@") for row in level["board"]) != 1:
        raise SourceError(f"{name}: exactly one Carl")
    if not any("$" in row for row in level["board"]):
        raise SourceError(f"{name}: no letter")
    if set(level.get("solution", "")) - MOVE_LETTERS:
        raise SourceError(f"{name}: a solution is made of e, w, n, x")
    if set(level.get("keys", "")) - MOVE_LETTERS - {"s"}:
        raise SourceError(f"{name}: demonstration keys are made of e, w, n, x, s")
    if len(level["messages"]) > MAX_DEMO_MESSAGES:
        raise SourceError(f"{name}: at most {MAX_DEMO_MESSAGES} messages")


def level_bytes(level: dict, demo: bool) -> bytes:
    tiles = b"".join(SYMBOLS[c] for row in level["board"] for c in row)
    lines = [
        ("QUARL:" + level["skill"] + level["title"]).encode("cp1252"),
        b"n",
        b" " * (ROWS * COLS),
        tiles,
        b"n",
        level.get("author", "Sortwhirl").encode("cp1252"),
        level["hint"].encode("cp1252"),
        scramble(level.get("secret", "n")),
    ]
    if demo:
        lines.append(level["keys"].encode("cp1252"))
        lines.append(str(len(level["messages"])).encode("cp1252"))
        lines.extend(m.encode("cp1252") for m in level["messages"])
    return b"".join(line + b"\r\n" for line in lines)


def recording_bytes(level: dict) -> bytes:
    return level["title"].encode("cp1252") + b"\r\n" + level["solution"].encode("cp1252") + b"\r\n"


def outputs() -> dict[pathlib.Path, bytes]:
    files: dict[pathlib.Path, bytes] = {}
    pack = parse(SOURCE_DIR / "GamePack01.txt")
    numbers = sorted(level["number"] for level in pack)
    if numbers != list(range(1, len(numbers) + 1)):
        raise SourceError("GamePack01 levels are numbered 1, 2, 3, ... without a gap")
    for level in pack:
        if "solution" not in level:
            raise SourceError(f"level {level['number']}: no solution")
        stem = DATA_DIR / "GamePack01" / f"Duze{level['number']:04d}"
        files[stem.with_suffix(".lev")] = level_bytes(level, demo=False)
        files[stem.with_suffix(".rec")] = recording_bytes(level)
    demo = parse(SOURCE_DIR / "Demo0001.txt")
    if len(demo) != 1 or "keys" not in demo[0]:
        raise SourceError("Demo0001.txt holds one level with its keys")
    files[DATA_DIR / "Demo0001.lev"] = level_bytes(demo[0], demo=True)
    return files


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only report files that differ from the source")
    args = parser.parse_args()
    try:
        files = outputs()
    except SourceError as error:
        print(f"make_levels: {error}", file=sys.stderr)
        return 2
    stale = [path for path, data in files.items() if not path.exists() or path.read_bytes() != data]
    if args.check:
        for path in stale:
            print(f"stale: {path.relative_to(ROOT)}", file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(files[path])
    print(f"make_levels: {len(files)} files, {len(stale)} rewritten")
    return 0


if __name__ == "__main__":
    sys.exit(main())
