#!/usr/bin/env python3
"""Design aids for level packs: solve candidates, grow them, audit the pack.

    python3 tools/levels/design.py solve FILE [LEVEL ...]
        Solves candidate levels written in the source layout of
        GamePack01.txt and prints moves, positions explored and the solution,
        with the shipped levels (of either pack) each candidate nearly
        repeats, and WALKING when its solution is mostly walking.
    python3 tools/levels/design.py grow FILE LEVEL [--tries N] [--cells ".B"]
        Mutates one candidate a cell at a time (only cells now holding one of
        --cells, turned into another of them) and keeps a change when the
        level stays solvable and its shortest solution gets longer, or as long
        and harder to search. Prints the best board found. A proposal only:
        play it and keep what teaches, cut what is merely tedious.
    python3 tools/levels/design.py audit
        Each pack's ladder (median positions explored by skill, how many need
        100,000 and 1,000,000) and its near-duplicates: boards closer than
        make_levels.MIN_BOARD_DIFFERENCE cells (mirror included) and
        solutions of 20 moves or more that are 90 % or more alike.

--build names the build folder (default build/); one solver runs at a time.
"""

import argparse
import pathlib
import random
import sys

sys.dont_write_bytecode = True  # keep tools/levels free of __pycache__
import make_levels  # noqa: E402
import solve_pack  # noqa: E402

SIMILAR = make_levels.SIMILAR_SOLUTIONS
LONG_SOLUTION_MOVES = make_levels.LONG_SOLUTION_MOVES


likeness = make_levels.likeness
solution_likeness = make_levels.solution_likeness


def shipped() -> list[dict]:
    """Every level of every pack, each with its pack's name under "pack"."""
    return [dict(level, pack=pack_rule.name) for pack_rule in make_levels.PACKS if pack_rule.source.exists()
            for level in make_levels.parse(pack_rule.source)]


def near_boards(board: list[str], pack: list[dict], skip: object = None) -> list[tuple[str, int]]:
    out = []
    for level in pack:
        if skip is not None and (level.get("pack"), level["number"]) == skip:
            continue
        d = min(make_levels.difference(board, level["board"]),
                make_levels.difference(board, make_levels.mirror(level["board"])))
        if d < make_levels.MIN_BOARD_DIFFERENCE:
            out.append((f"{level.get('pack', '')} {level['number']}".strip(), d))
    return out


def command_solve(args, solver) -> int:
    pack = shipped()
    for level in make_levels.parse(args.file):
        if args.levels and level["number"] not in args.levels:
            continue
        r = solve_pack.solve_level(solver, level, time_limit=str(args.time_limit))
        note = "".join(f" NEAR {n} ({d} cells)" for n, d in near_boards(level["board"], pack))
        walking = make_levels.straight_walking(r.get("solution", ""))
        if walking > make_levels.MAX_STRAIGHT_WALKING:
            note += f" WALKING {walking:.0%}"
        if r.get("result") == "solved":
            print(f"{level['number']:>3} {level.get('title', '')!r}: {r['moves']} moves, "
                  f"{int(r['explored']):,} explored, {r['seconds']} s{note}\n    {r['solution']}", flush=True)
        else:
            print(f"{level['number']:>3} {level.get('title', '')!r}: {r.get('result')} "
                  f"{r.get('message', '')} ({r.get('explored', '?')} explored){note}", flush=True)
    return 0


def score(report: dict) -> tuple[int, int]:
    if report.get("result") != "solved":
        return (-1, 0)
    return (int(report["moves"]), int(report["explored"]))


def command_grow(args, solver) -> int:
    level = next(l for l in make_levels.parse(args.file) if l["number"] == args.level)
    rng = random.Random(args.seed)
    best = score(solve_pack.solve_level(solver, level, time_limit=str(args.time_limit)))
    print(f"start: {best}", flush=True)
    cells = [(r, c) for r in range(make_levels.ROWS) for c in range(make_levels.COLS)
             if level["board"][r][c] in args.cells]
    for attempt in range(args.tries):
        r, c = rng.choice(cells)
        board = [list(row) for row in level["board"]]
        board[r][c] = rng.choice([s for s in args.cells if s != board[r][c]])
        trial = dict(level, board=["".join(row) for row in board])
        got = score(solve_pack.solve_level(solver, trial, time_limit=str(args.time_limit)))
        if got > best:
            best, level = got, trial
            print(f"try {attempt}: {best}, row {r + 1} column {c + 1} becomes {board[r][c]}", flush=True)
    print("\n".join(level["board"]))
    return 0


def command_audit(args, solver) -> int:
    status = 0
    for pack_rule in make_levels.PACKS:
        if pack_rule.source.exists():
            print(pack_rule.name)
            status |= audit_pack(make_levels.parse(pack_rule.source))
    return status


def audit_pack(pack: list[dict]) -> int:
    by_skill: dict[int, list[int]] = {}
    figures = {}
    for level in pack:
        moves, explored, _ = make_levels.solved_figures(level)
        figures[level["number"]] = (moves, explored)
        by_skill.setdefault(int(level["skill"]), []).append(explored)
    for skill, values in sorted(by_skill.items()):
        values.sort()
        m = len(values) // 2
        median = values[m] if len(values) % 2 else (values[m - 1] + values[m]) / 2
        print(f"{make_levels.SKILLS[skill]:>12}: {len(values)} levels, median {median:,.0f}")
    print(f">= 100k: {sum(e >= 100_000 for _, e in figures.values())}, "
          f">= 1M: {sum(e >= 1_000_000 for _, e in figures.values())}, levels: {len(pack)}")
    status = 0
    for i, a in enumerate(pack):
        for n, d in near_boards(a["board"], pack[i + 1:]):
            print(f"boards of {a['number']} and {n} differ in {d} cells")
            status = 1
        for b in pack[i + 1:]:
            if min(figures[a["number"]][0], figures[b["number"]][0]) < LONG_SOLUTION_MOVES:
                continue
            la, lb = len(a["solution"]), len(b["solution"])
            if 2 * min(la, lb) / (la + lb) < SIMILAR:
                continue
            alike = solution_likeness(a["solution"], b["solution"])
            if alike >= SIMILAR:
                print(f"solutions of {a['number']} and {b['number']} are {alike:.0%} alike")
                status = 1
    return status


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=pathlib.Path, default=make_levels.ROOT / "build")
    parser.add_argument("--time-limit", type=float, default=120)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("solve")
    p.add_argument("file", type=pathlib.Path)
    p.add_argument("levels", nargs="*", type=int)
    p = sub.add_parser("grow")
    p.add_argument("file", type=pathlib.Path)
    p.add_argument("level", type=int)
    p.add_argument("--tries", type=int, default=50)
    p.add_argument("--cells", default=".B")
    p.add_argument("--seed", type=int, default=1)
    sub.add_parser("audit")
    args = parser.parse_args()
    solver = args.build / "bin" / "sortwhirl-solve"
    return {"solve": command_solve, "grow": command_grow, "audit": command_audit}[args.command](args, solver)


if __name__ == "__main__":
    sys.exit(main())
