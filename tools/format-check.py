#!/usr/bin/env python3
"""Checks that the C++ lines a change touches are laid out as .clang-format says (clang-format 14) and
prints what clang-format would change; the tree is never reformatted as a whole.

    tools/format-check.py [BASE]

With BASE (a developer: `tools/format-check.py main`), the change is every line that differs between BASE
and the working tree, uncommitted edits included; `git clang-format-14 BASE` lays them out.

Without one (the test run, CI's clean clone), the change is every line of HEAD written by a commit made on
top of the last change of .clang-format, as git blame tells: the history is the one mark a clean clone
holds, and so the check covers whatever the landings brought since, however they were merged, while the
lines of branches begun before the format came (merged later, written without it) are left alone.

One proposal is passed over: the break clang-format 14 always puts between adjacent string literals, which
the code keeps on one line where an escape meets a hex letter ("Geb\\x1d" "ude").
"""
import difflib
import os
import re
import subprocess
import sys

CLANG_FORMAT = "clang-format-14"
ENDUNGEN = (".cpp", ".h")


def git(*args, eingabe=None):
    return subprocess.run(["git", *args], input=eingabe, capture_output=True, text=True, check=True).stdout


def nur_literale_getrennt(hunk):
    """The hunk only breaks adjacent string literals apart (and moves white space)."""
    zeilen = hunk.splitlines()[1:]
    alt = "".join(z[1:] for z in zeilen if z.startswith("-"))
    neu = [z[1:] for z in zeilen if z.startswith("+")]
    ohne_raum = lambda s: re.sub(r"\s", "", s)
    return ohne_raum(alt) == ohne_raum("".join(neu)) and re.search(r'"\s*\n\s*"', "\n".join(neu))


def ohne_literalbrueche(diff):
    bleibt = []
    for datei in re.split(r"(?m)^(?=diff --git )", diff):
        kopf, *hunks = re.split(r"(?m)^(?=@@ )", datei)
        hunks = [h for h in hunks if not nur_literale_getrennt(h)]
        if hunks:
            bleibt.append(kopf + "".join(hunks))
    return "".join(bleibt)


def seit_basis(basis):
    """clang-format's proposal for the lines that differ between `basis` and the working tree."""
    ergebnis = subprocess.run(["git", "clang-format-14", "--binary", CLANG_FORMAT, "--extensions", "cpp,h", "--diff",
                               basis, "--"], capture_output=True, text=True)
    if ergebnis.returncode not in (0, 1):  # 1: it has a proposal
        sys.exit(ergebnis.stderr)
    return ergebnis.stdout


def zeilen_der_commits(datei, commits):
    """The numbers (from 1) of the lines of HEAD's `datei` that git blame gives to one of `commits`."""
    nummern, commit = [], None
    for zeile in git("blame", "--porcelain", "HEAD", "--", datei).splitlines():
        teile = zeile.split()
        # A line's header: its commit, its number in that commit and in HEAD; the text follows a tab.
        if not zeile.startswith("\t") and len(teile) >= 3 and re.fullmatch(r"[0-9a-f]{40}", teile[0]):
            commit = teile[0]
            if commit in commits:
                nummern.append(int(teile[2]))
    return nummern


def seit_format():
    """clang-format's proposal for the lines of HEAD written on top of the last change of .clang-format."""
    basis = git("log", "-1", "--format=%H", "--", ".clang-format").strip()
    if not basis:
        return "", None
    commits = set(git("rev-list", "--ancestry-path", "--no-merges", f"{basis}..HEAD").split())
    dateien = {d for c in commits for d in git("diff-tree", "--no-commit-id", "--name-only", "-r", c).split()}
    vorhanden = set(git("ls-tree", "-r", "--name-only", "HEAD").split())
    diff = []
    for datei in sorted(d for d in dateien if d.endswith(ENDUNGEN) and d in vorhanden):
        nummern = zeilen_der_commits(datei, commits)
        if not nummern:
            continue
        text = git("show", f"HEAD:{datei}")
        bereiche = [f"--lines={n}:{n}" for n in nummern]
        formatiert = subprocess.run([CLANG_FORMAT, f"--assume-filename={datei}", *bereiche], input=text,
                                    capture_output=True, text=True, check=True).stdout
        if formatiert != text:
            diff.append(f"diff --git a/{datei} b/{datei}\n")
            diff.extend(difflib.unified_diff(text.splitlines(True), formatiert.splitlines(True), f"a/{datei}",
                                             f"b/{datei}"))
    return "".join(diff), basis


def main():
    os.chdir(git("rev-parse", "--show-toplevel").strip())
    if len(sys.argv) > 1:
        basis = sys.argv[1]
        vorschlag, wie = seit_basis(basis), f"changed since {basis}"
        hilfe = f"git clang-format-14 {basis} lays them out"
    else:
        vorschlag, basis = seit_format()
        if basis is None:
            print("format-check: no .clang-format in the history, nothing checked")
            return 0
        kurz = basis[:7]
        wie = f"written on top of {kurz}, the last change of .clang-format"
        hilfe = f"git clang-format-14 {kurz} lays out every line changed since"
    abweichungen = ohne_literalbrueche(vorschlag)
    if abweichungen:
        print(abweichungen, end="")
        print(f"format-check: the C++ lines above are not laid out as .clang-format says ({wie}); {hilfe}")
        return 1
    print(f"format-check: the C++ lines {wie}: laid out as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
