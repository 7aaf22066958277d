#!/usr/bin/env python3
"""Builds the level files of the packs from their readable source.

    python3 tools/levels/make_levels.py            # rebuilds GamePack01, GamePack02 and the demo
    python3 tools/levels/make_levels.py --check    # fails when a built file is stale

The source (tools/levels/GamePack01.txt, tools/levels/GamePack02.txt,
tools/levels/Demo0001.txt) holds one block per level:

    level 7                 the level's number (the file is Duze0007.lev)
    skill 0                 0 Beginner, 1 Intermediate, 2 Advanced, 3 Expert
    title Hollow Boxes
    hint  ...               one line
    secret ...              optional; the letter's secret message
    idea a reel through an elevator      what the level teaches (LEVELS.md)
    solution eeexn...       the keystrokes written to solutions/Duze0007.rec
    solved 15 141 3fa2c1d0  written by solve_pack.py: the solution's moves, the
                            positions sortwhirl-solve explored, and a fingerprint
                            of the board it solved (a changed board is stale)
    keys sseeexn...         demonstration only: line 9, "s" shows the next message,
                            "u" takes the last move back
    message ...             demonstration only: one per line, in order
    board                   then 15 rows of 20 symbols, top row first:

        .  open space        #  floor or wall     =  false floor
        B  box               F  fragile box       O  empty box
        R  reel              ^  up-elevator       v  down-elevator
        *  bomb              @  Carl              $  letter

The files are written in the game's level layout: Windows-1252 bytes, lines
ended by CR LF, the secret message scrambled, "^" (the scrambled "n") when
there is none. The shipped solutions go to data/PACK/solutions/, and
data/PACK/LEVELS.md is written from the source too, so --check also
fails when the table is stale.

Each pack is checked as well: numbered from 1 without a gap, every level
with an idea, a hint, a secret message and a solution solved for its present
board; every tile used somewhere; past the teaching levels no solution is
one key repeated; skills never fall from one level to the next, the median
of positions explored rises from skill to skill, and enough levels are hard
to search (Pack.hard). GamePack02, for players who finished GamePack01,
starts at Intermediate and has no level that is mostly walking. Across both
packs no two boards differ in fewer than MIN_BOARD_DIFFERENCE cells, a
board's mirror image counting as the same board, and no two solutions of
LONG_SOLUTION_MOVES moves or more are SIMILAR_SOLUTIONS alike.
"""

import argparse
import dataclasses
import hashlib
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
# A demonstration message up to this long is centred in the banner; the
# shipped ones all are.
MAX_DEMO_MESSAGE_LENGTH = 80
MOVE_LETTERS = set("ewnx")
SKILLS = ["Beginner", "Intermediate", "Advanced", "Expert"]
MIN_BOARD_DIFFERENCE = 5
# Two solutions this alike (see likeness) play the same way; only solutions
# of LONG_SOLUTION_MOVES moves or more are compared, short ones are alike by
# nature.
SIMILAR_SOLUTIONS = 0.9
LONG_SOLUTION_MOVES = 20
# A level is mostly walking when more than this share of its keystrokes
# carry on a straight walk (a walking key after the same walking key).
MAX_STRAIGHT_WALKING = 0.5


@dataclasses.dataclass(frozen=True)
class Pack:
    """A shipped game folder and what its ladder must hold."""
    name: str
    min_size: int
    # The skill of its first level: a pack for players who finished the
    # first one starts higher.
    first_skill: int
    # Levels from this number on are no longer teaching one key.
    first_non_teaching_level: int
    # (positions explored, at least this many levels that need as many)
    hard: tuple[tuple[int, int], ...]
    # Whether levels may be mostly walking (the first lessons are).
    walking_allowed: bool

    @property
    def source(self) -> pathlib.Path:
        return SOURCE_DIR / f"{self.name}.txt"

    @property
    def folder(self) -> pathlib.Path:
        return DATA_DIR / self.name

    @property
    def solutions(self) -> pathlib.Path:
        return self.folder / "solutions"


# The ladder, in positions sortwhirl-solve explores: the median rises from
# skill to skill, and each pack has its share of levels hard to search.
PACKS = (
    Pack("GamePack01", min_size=60, first_skill=0, first_non_teaching_level=6,
         hard=((100_000, 15), (1_000_000, 5)), walking_allowed=True),
    Pack("GamePack02", min_size=40, first_skill=1, first_non_teaching_level=1,
         hard=((1_000_000, 10),), walking_allowed=False),
)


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
        elif key in ("skill", "title", "hint", "secret", "solution", "keys", "author", "idea", "solved"):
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
    if set(level.get("keys", "")) - MOVE_LETTERS - {"s", "u"}:
        raise SourceError(f"{name}: demonstration keys are made of e, w, n, x, s, u")
    if len(level["messages"]) > MAX_DEMO_MESSAGES:
        raise SourceError(f"{name}: at most {MAX_DEMO_MESSAGES} messages")
    for message in level["messages"]:
        if len(message) > MAX_DEMO_MESSAGE_LENGTH:
            raise SourceError(f"{name}: a message longer than {MAX_DEMO_MESSAGE_LENGTH} characters: {message}")


def fingerprint(board: list[str]) -> str:
    """Names the board a solution was found for: eight hex digits."""
    return hashlib.sha1("\n".join(board).encode("ascii")).hexdigest()[:8]


def solved_figures(level: dict) -> tuple[int, int, str]:
    """(moves, explored, fingerprint) of the 'solved' line."""
    parts = level.get("solved", "").split()
    if len(parts) != 3 or not parts[0].isdigit() or not parts[1].isdigit():
        raise SourceError(f"level {level['number']}: no 'solved MOVES EXPLORED FINGERPRINT' line;"
                          " run solve_pack.py")
    return int(parts[0]), int(parts[1]), parts[2]


def mirror(board: list[str]) -> list[str]:
    return [row[::-1] for row in board]


def difference(a: list[str], b: list[str]) -> int:
    return sum(x != y for ra, rb in zip(a, b) for x, y in zip(ra, rb))


def median(values: list[int]) -> int:
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) // 2


def likeness(a: str, b: str) -> float:
    """2 * longest common subsequence / total length: 1.0 for equal keys."""
    if not a or not b:
        return 0.0
    # The longest common subsequence, a bit of `row` per key of b (the
    # bit-parallel form of the textbook table, one machine word per row).
    masks: dict[str, int] = {}
    for j, key in enumerate(b):
        masks[key] = masks.get(key, 0) | 1 << j
    everything = (1 << len(b)) - 1
    row = everything
    for key in a:
        match = row & masks.get(key, 0)
        row = ((row + match) | (row - match)) & everything
    common = len(b) - bin(row).count("1")
    return 2 * common / (len(a) + len(b))


def mirrored_keys(keys: str) -> str:
    return keys.translate(str.maketrans("ew", "we"))


def solution_likeness(a: str, b: str) -> float:
    """How alike two solutions are, one of them mirrored or not."""
    return max(likeness(a, b), likeness(a, mirrored_keys(b)))


def straight_walking(keys: str) -> float:
    """The share of keystrokes that carry on a straight walk."""
    steps = sum(1 for before, key in zip(keys, keys[1:]) if key in "ew" and key == before)
    return steps / len(keys) if keys else 0.0


def check_ladder(pack: list[dict], pack_rule: Pack) -> None:
    by_skill: dict[int, list[int]] = {}
    previous = pack_rule.first_skill
    if int(pack[0]["skill"]) != pack_rule.first_skill:
        raise SourceError(f"{pack_rule.name} starts at {SKILLS[pack_rule.first_skill]}")
    for level in pack:
        skill = int(level["skill"])
        if skill < previous:
            raise SourceError(f"{pack_rule.name} level {level['number']}: its skill is below the level before it")
        previous = skill
        by_skill.setdefault(skill, []).append(solved_figures(level)[1])
    if sorted(by_skill) != list(range(pack_rule.first_skill, 4)):
        raise SourceError(f"{pack_rule.name}: every skill from {SKILLS[pack_rule.first_skill]} on has levels")
    medians = [median(by_skill[skill]) for skill in sorted(by_skill)]
    if any(a >= b for a, b in zip(medians, medians[1:])):
        raise SourceError(f"{pack_rule.name}: the medians of positions explored do not rise from skill to skill:"
                          f" {medians}")
    explored = [solved_figures(level)[1] for level in pack]
    for limit, wanted in pack_rule.hard:
        if sum(e >= limit for e in explored) < wanted:
            raise SourceError(f"{pack_rule.name}: fewer than {wanted} levels need {limit:,} positions or more")


def check_pack(pack: list[dict], pack_rule: Pack) -> None:
    numbers = sorted(level["number"] for level in pack)
    if numbers != list(range(1, len(numbers) + 1)):
        raise SourceError(f"{pack_rule.name} levels are numbered 1, 2, 3, ... without a gap")
    if len(pack) < pack_rule.min_size:
        raise SourceError(f"{pack_rule.name} has {len(pack)} levels, fewer than {pack_rule.min_size}")
    for level in pack:
        n = f"{pack_rule.name} level {level['number']}"
        for field in ("idea", "secret", "solution"):
            if not level.get(field):
                raise SourceError(f"{n}: no {field}")
        if solved_figures(level)[2] != fingerprint(level["board"]):
            raise SourceError(f"{n}: the board changed since it was solved; run solve_pack.py")
        if level["number"] >= pack_rule.first_non_teaching_level and len(set(level["solution"])) < 2:
            raise SourceError(f"{n}: solved by one key repeated")
        if not pack_rule.walking_allowed and straight_walking(level["solution"]) > MAX_STRAIGHT_WALKING:
            raise SourceError(f"{n}: mostly walking ({straight_walking(level['solution']):.0%} of its keys"
                              " carry on a straight walk)")
    unused = set(SYMBOLS) - {symbol for level in pack for row in level["board"] for symbol in row}
    if unused:
        raise SourceError(f"{pack_rule.name}: no level uses {''.join(sorted(unused))}: every tile belongs in the pack")
    check_ladder(pack, pack_rule)


def check_across(packs: list[tuple[Pack, list[dict]]]) -> None:
    """No board or long solution repeats another, in one pack or across packs."""
    everything = [(f"{pack_rule.name} level {level['number']}", level) for pack_rule, pack in packs for level in pack]
    for i, (name_a, a) in enumerate(everything):
        moves_a = solved_figures(a)[0]
        for name_b, b in everything[i + 1:]:
            near = min(difference(a["board"], b["board"]), difference(a["board"], mirror(b["board"])))
            if near < MIN_BOARD_DIFFERENCE:
                raise SourceError(f"{name_a} and {name_b}: boards differ in {near} cells")
            if min(moves_a, solved_figures(b)[0]) < LONG_SOLUTION_MOVES:
                continue
            la, lb = len(a["solution"]), len(b["solution"])
            if 2 * min(la, lb) / (la + lb) < SIMILAR_SOLUTIONS:
                continue  # too different in length to be this alike
            alike = solution_likeness(a["solution"], b["solution"])
            if alike >= SIMILAR_SOLUTIONS:
                raise SourceError(f"{name_a} and {name_b}: solutions {alike:.0%} alike")


def levels_table(pack: list[dict], pack_rule: Pack) -> str:
    if pack_rule.first_skill == 0:
        opening = ["The levels of the default game folder, in playing order. Every level ships"]
    else:
        opening = ["The second game folder, for players who finished GamePack01: in the game",
                   "press L and choose it under \"Change Folder:\". In playing order; every level ships"]
    rows = [
        f"# {pack_rule.name}",
        "",
        *opening,
        "its solution as `solutions/DuzeNNNN.rec` (\"k\" in the game offers to play it",
        "back to a player who has no recording of the level):",
        "the shortest one `sortwhirl-solve` finds, counted in moves (keys that change",
        "the board; turning on the spot is a keystroke but not a move). \"States",
        "explored\" is how many positions the solver tried before it knew the answer:",
        "the measure of how hard the level is to search, and what the skills follow.",
        "",
        f"The levels are written in `tools/levels/{pack_rule.name}.txt` and built, this table",
        "included, by `tools/levels/make_levels.py`; `tools/levels/solve_pack.py`",
        "re-solves them." if pack_rule is PACKS[0] else f"(with `--pack {pack_rule.name}`) re-solves them.",
        "",
        "| Level | Title | Skill | Idea | Moves | Keystrokes | States explored |",
        "|---:|---|---|---|---:|---:|---:|",
    ]
    by_skill: dict[int, list[int]] = {}
    for level in pack:
        moves, explored, _ = solved_figures(level)
        skill = int(level["skill"])
        by_skill.setdefault(skill, []).append(explored)
        rows.append(f"| {level['number']} | {level['title']} | {SKILLS[skill]} | {level['idea']} | {moves} | "
                    f"{len(level['solution'])} | {explored:,} |")
    rows += ["", "| Skill | Levels | Median of states explored |", "|---|---:|---:|"]
    for skill, figures in sorted(by_skill.items()):
        rows.append(f"| {SKILLS[skill]} | {len(figures)} | {median(figures):,} |")
    many = [level for level in pack if solved_figures(level)[1] >= 100_000]
    huge = [level for level in pack if solved_figures(level)[1] >= 1_000_000]
    rows += ["", f"{len(many)} levels need 100,000 positions or more, {len(huge)} of them 1,000,000 or more."]
    return "\n".join(rows) + "\n"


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
    packs = [(pack_rule, parse(pack_rule.source)) for pack_rule in PACKS]
    for pack_rule, pack in packs:
        check_pack(pack, pack_rule)
    check_across(packs)
    for pack_rule, pack in packs:
        for level in pack:
            name = f"Duze{level['number']:04d}"
            files[pack_rule.folder / f"{name}.lev"] = level_bytes(level, demo=False)
            files[pack_rule.solutions / f"{name}.rec"] = recording_bytes(level)
        files[pack_rule.folder / "LEVELS.md"] = levels_table(pack, pack_rule).encode("utf-8")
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
    # Files of the pack that the source no longer makes: old levels beyond
    # the last, recordings beside the levels instead of in solutions/.
    leftover = [path for pack_rule in PACKS
                for folder, pattern in ((pack_rule.folder, "Duze*.lev"), (pack_rule.folder, "Duze*.rec"),
                                        (pack_rule.solutions, "Duze*.rec"))
                for path in sorted(folder.glob(pattern)) if path.is_file() and path not in files]
    if args.check:
        for path in stale:
            print(f"stale: {path.relative_to(ROOT)}", file=sys.stderr)
        for path in leftover:
            print(f"not made from the source: {path.relative_to(ROOT)}", file=sys.stderr)
        return 1 if stale or leftover else 0
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(files[path])
    for path in leftover:
        path.unlink()
    print(f"make_levels: {len(files)} files, {len(stale)} rewritten, {len(leftover)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
