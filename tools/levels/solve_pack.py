#!/usr/bin/env python3
"""Solves every level of GamePack01 with sortwhirl-solve, ships the solutions.

    python3 tools/levels/solve_pack.py [BUILD_DIR]

For each level of tools/levels/GamePack01.txt the solver's shortest solution
replaces the level's "solution" line, make_levels.py rebuilds the files
(the .rec files are written from those lines), and data/GamePack01/LEVELS.md
gets the table of titles, skills, solution lengths and states explored.
A level the solver cannot solve stops the run.
"""

import pathlib
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # keep tools/levels free of __pycache__
import make_levels  # noqa: E402

SKILLS = ["Beginner", "Intermediate", "Advanced", "Expert"]
TIME_LIMIT_SECONDS = "600"


def solve(solver: pathlib.Path, level_file: pathlib.Path) -> dict[str, str]:
    run = subprocess.run([str(solver), str(level_file), "--time-limit", TIME_LIMIT_SECONDS],
                         capture_output=True, text=True, check=False)
    report = dict(line.split(": ", 1) for line in run.stdout.splitlines() if ": " in line)
    if run.returncode != 0 or report.get("result") != "solved":
        raise SystemExit(f"solve_pack: {level_file.name}: {report.get('message', run.stderr.strip())}")
    return report


def table(levels: list[dict], reports: dict[int, dict[str, str]]) -> str:
    rows = [
        "# GamePack01",
        "",
        "The levels of the default game folder, in playing order. Every level ships",
        "its solution as `DuzeNNNN.rec` beside it (\"k\" in the game plays it back):",
        "the shortest one `sortwhirl-solve` finds, counted in moves (keys that change",
        "the board; turning on the spot is a keystroke but not a move). \"States\" is",
        "how many positions the solver explored before it knew the answer: the",
        "measure of how hard the level is to search.",
        "",
        "The levels are written in `tools/levels/GamePack01.txt` and built by",
        "`tools/levels/make_levels.py`; `tools/levels/solve_pack.py` re-solves them",
        "and rewrites this table.",
        "",
        "| Level | Title | Skill | Moves | Keystrokes | States explored |",
        "|---:|---|---|---:|---:|---:|",
    ]
    for level in levels:
        n = level["number"]
        r = reports[n]
        rows.append(f"| {n} | {level['title']} | {SKILLS[int(level['skill'])]} | {r['moves']} | "
                    f"{len(r['solution'])} | {int(r['explored']):,} |")
    return "\n".join(rows) + "\n"


def main() -> int:
    build = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else make_levels.ROOT / "build"
    solver = build / "bin" / "sortwhirl-solve"
    source = make_levels.SOURCE_DIR / "GamePack01.txt"
    if subprocess.run([sys.executable, str(make_levels.SOURCE_DIR / "make_levels.py")], check=False).returncode:
        return 2
    levels = make_levels.parse(source)
    reports = {}
    for level in levels:
        n = level["number"]
        reports[n] = solve(solver, make_levels.DATA_DIR / "GamePack01" / f"Duze{n:04d}.lev")
        print(f"Duze{n:04d}: {reports[n]['moves']} moves, {reports[n]['explored']} states", flush=True)

    text = source.read_text(encoding="utf-8")
    for n, report in reports.items():
        block = re.compile(rf"(?ms)^(level {n}\n.*?^solution )[ewnx]*$")
        text, count = block.subn(lambda m: m.group(1) + report["solution"], text, count=1)
        if count != 1:
            raise SystemExit(f"solve_pack: no solution line for level {n}")
    source.write_text(text, encoding="utf-8")
    (make_levels.DATA_DIR / "GamePack01" / "LEVELS.md").write_text(table(levels, reports), encoding="utf-8")
    return subprocess.run([sys.executable, str(make_levels.SOURCE_DIR / "make_levels.py")], check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
