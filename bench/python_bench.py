#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The module against pandas on the same 2020 mass file, measured in one run, as ratios:
velkora.table(2020, "mass") against pandas.read_fwf of the file (goal at most 0.5), and 10,000
velkora nuclide look-ups on an open set against 10,000 .loc look-ups in a frame indexed by
(Z, A) (goal at most 1). Run with PYTHONPATH=build/python."""

import sys
import time
from pathlib import Path

import pandas

import velkora

ROOT = Path(__file__).resolve().parents[1]
MASS_FILE = ROOT / "data" / "mass.mas20.txt"
# The 2020 mass file's columns after its header: Z, A, element, mass excess, its uncertainty,
# binding energy per nucleon, its uncertainty, beta-decay energy, its uncertainty, atomic mass
# in micro-u and its uncertainty, as its format line gives them.
COLUMNS = [(9, 14), (14, 19), (20, 22), (28, 42), (42, 54), (54, 67), (68, 78), (81, 94),
           (94, 105), (106, 109), (110, 123), (123, 135)]
NAMES = ["Z", "A", "El", "mass_excess", "mass_excess_unc", "binding", "binding_unc",
         "beta", "beta_unc", "atomic_mass_int", "atomic_mass", "atomic_mass_unc"]
HEADER_LINES = 36
LOOKUPS = 10_000
ROUNDS = int(sys.argv[1]) if len(sys.argv) > 1 else 7


def best(work, rounds=ROUNDS):
    """The least time of rounds runs: the one least disturbed by other work."""
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def read_fwf():
    return pandas.read_fwf(MASS_FILE, colspecs=COLUMNS, names=NAMES, skiprows=HEADER_LINES)


def table_cold():
    # A set read afresh each time, as the first call of a session reads it.
    velkora._edition_set.cache_clear()
    return velkora.table(2020, "mass")


def main():
    fwf = best(read_fwf)
    cold = best(table_cold)
    warm = best(lambda: velkora.table(2020, "mass"))
    print(f"pandas.read_fwf of {MASS_FILE.name}: {fwf * 1e3:.1f} ms")
    print(f"velkora.table(2020, 'mass'), the set read afresh: {cold * 1e3:.1f} ms, "
          f"ratio {cold / fwf:.2f} (goal at most 0.5)")
    print(f"velkora.table(2020, 'mass'), the set open: {warm * 1e3:.1f} ms, "
          f"ratio {warm / fwf:.2f}")

    frame = read_fwf().set_index(["Z", "A"]).sort_index()
    keys = list(frame.index)
    asked = [keys[index % len(keys)] for index in range(0, LOOKUPS * 7, 7)][:LOOKUPS]
    names = [f"{z},{a}" for z, a in asked]
    tables = velkora.open(MASS_FILE, rct1=ROOT / "data/rct1.mas20.txt",
                          rct2=ROOT / "data/rct2_1.mas20.txt",
                          nubase=ROOT / "data/nubase_4.mas20.txt")

    def by_loc():
        for key in asked:
            frame.loc[key]

    def by_velkora():
        for name in names:
            tables.nuclide(name)

    rounds = max(1, ROUNDS // 3)
    loc = best(by_loc, rounds)
    nuclides = best(by_velkora, rounds)
    print(f"{LOOKUPS} .loc look-ups by (Z, A): {loc * 1e3:.0f} ms")
    print(f"{LOOKUPS} velkora nuclide look-ups on an open set: {nuclides * 1e3:.0f} ms, "
          f"ratio {nuclides / loc:.2f} (goal at most 1)")


if __name__ == "__main__":
    main()
