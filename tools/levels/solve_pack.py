#!/usr/bin/env python3
"""Solves the levels of a pack with sortwhirl-solve and ships the solutions.

    python3 tools/levels/solve_pack.py [--build BUILD_DIR] [--pack NAME] [--all | LEVEL ...]

By default only the levels whose board changed since they were last solved
(or that were never solved) are solved again; --all solves every level, and
level numbers solve just those. For each level solved, the solver's shortest
solution replaces the level's "solution" line of tools/levels/NAME.txt (the
pack, GamePack01 unless --pack names another) and its "solved" line records
the moves, the positions explored and the board's fingerprint;
make_levels.py then rebuilds the level files, the recordings in
data/NAME/solutions/ and data/NAME/LEVELS.md.
A level the solver cannot solve stops the run. One solver runs at a time.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep tools/levels free of __pycache__
import make_levels  # noqa: E402

TIME_LIMIT_SECONDS = "600"


def solve_file(solver: pathlib.Path, level_file: pathlib.Path, time_limit: str = TIME_LIMIT_SECONDS,
               max_states: int = 0) -> dict[str, str]:
    """The solver's report as a dict (result, solution, moves, explored, ...).

    Searched breadth first (--measure): "explored" is then the count the pack
    ranks its levels by."""
    command = [str(solver), str(level_file), "--measure", "--time-limit", time_limit]
    if max_states:
        command += ["--max-states", str(max_states)]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    report = dict(line.split(": ", 1) for line in run.stdout.splitlines() if ": " in line)
    if run.returncode == 2:
        report = {"result": "error", "message": run.stderr.strip()}
    return report


def solve_level(solver: pathlib.Path, level: dict, **limits) -> dict[str, str]:
    """Solves a parsed level (its board and texts) from a temporary file."""
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "Duze0001.lev"
        path.write_bytes(make_levels.level_bytes(level, demo=False))
        return solve_file(solver, path, **limits)


def write_back(text: str, n: int, report: dict[str, str], board: list[str]) -> str:
    """The source with level n's solution and solved lines replaced (or added)."""
    block = re.compile(rf"(?ms)^level {n}\n(.*?)(?=^board$)")
    match = block.search(text)
    if not match:
        raise SystemExit(f"solve_pack: level {n} not found in the source")
    fields = [line for line in match.group(1).splitlines()
              if not line.startswith("solution ") and not line.startswith("solved ")]
    fields.append(f"solution {report['solution']}")
    fields.append(f"solved {report['moves']} {report['explored']} {make_levels.fingerprint(board)}")
    return text[:match.start()] + f"level {n}\n" + "\n".join(fields) + "\n" + text[match.end():]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=pathlib.Path, default=make_levels.ROOT / "build")
    parser.add_argument("--pack", default=make_levels.PACKS[0].name,
                        choices=[pack_rule.name for pack_rule in make_levels.PACKS], help="the pack to solve")
    parser.add_argument("--all", action="store_true", help="solve every level again")
    parser.add_argument("levels", nargs="*", type=int, help="solve only these levels")
    args = parser.parse_args()
    solver = args.build / "bin" / "sortwhirl-solve"
    source = make_levels.SOURCE_DIR / f"{args.pack}.txt"
    levels = make_levels.parse(source)

    def wanted(level: dict) -> bool:
        if args.all:
            return True
        if args.levels:
            return level["number"] in args.levels
        parts = level.get("solved", "").split()
        return len(parts) != 3 or parts[2] != make_levels.fingerprint(level["board"])

    text = source.read_text(encoding="utf-8")
    for level in filter(wanted, levels):
        n = level["number"]
        report = solve_level(solver, level)
        if report.get("result") != "solved":
            raise SystemExit(f"solve_pack: level {n}: {report.get('result')}: {report.get('message', '')}")
        print(f"Duze{n:04d}: {report['moves']} moves, {report['explored']} states", flush=True)
        text = write_back(text, n, report, level["board"])
        source.write_text(text, encoding="utf-8")  # keep every level solved so far
    return subprocess.run([sys.executable, "-B", str(make_levels.SOURCE_DIR / "make_levels.py")],
                          check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
