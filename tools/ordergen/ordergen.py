#!/usr/bin/env python3
"""Writes a truck's scripted customer lists from the shape of each level.

Where a level fixes only the shape of a row (customer count, how many
customers order one, two or three dishes, which dishes appear) this tool draws
the lists with a fixed seed; rows written out in full are copied as they are.
Its output is committed: the game never draws orders while it runs.

    python3 tools/ordergen/ordergen.py noodles > trucks/t02_noodles/t2_orders.inc
"""
import random
import sys

# Noodles truck (truck 2). Dish prices at upgrade level 1, for coin rows.
NOODLES = {
    "seed": 20260202,
    "prices": {501: 5, 502: 8, 503: 10, 504: 8, 505: 10, 506: 12, 507: 5},
    # recipe -> global level at which it unlocks
    "unlock": {501: 11, 502: 12, 503: 17, 504: 11, 505: 14, 506: 19, 507: 22},
    # dishes with a tutorial: ordered alone by the first customer of tier 1
    # of their unlock level, so the tutorial can finish
    "taught": [504, 502],
    # global, tier, customers, one, two, three, main goal code, dish set
    "shapes": """
11 1 5 5 0 0 1 501,504
11 2 8 7 1 0 1 501,504
11 3 8 6 2 0 1 501,504
12 1 7 6 1 0 1 501,502,504
12 2 8 4 4 0 1 501,502,504
12 3 8 4 4 0 6 501,504
13 1 7 4 3 0 6 501,502,504
13 2 12 6 6 0 6 501,502,504
13 3 9 3 5 1 6 501,502,504
14 1 9 6 3 0 1 501,502,504
14 2 10 5 5 0 1 501,502,504,505
14 3 10 6 4 0 1 501,502,504
15 1 9 6 3 0 6 501,502,504,505
15 2 10 6 4 0 6 501,502,504,505
15 3 11 2 9 0 6 501,502,504,505
16 1 9 6 3 0 6 501,502,504,505
16 2 9 3 6 0 1 501,502,504,505
16 3 12 5 6 1 1 501,502,504,505
17 1 8 4 4 0 1 501,502,503,504,505
17 2 12 5 6 1 1 501,502,503,504,505
17 3 14 4 9 1 1 501,502,503,504,505
18 1 11 6 5 0 6 501,502,503,504,505
18 2 12 3 7 2 6 501,502,503,504,505
18 3 12 1 10 1 6 501,502,503,504,505
19 1 11 1 9 1 5 501,502,503,504,505
19 2 13 2 9 2 5 501,502,503,504,505,506
19 3 14 0 12 2 5 501,502,503,504,505
20 1 12 1 11 0 5 501,502,503,504,505,506
20 2 14 1 12 1 5 501,502,503,504,505,506
20 3 14 0 12 2 6 501,502,503,504,505,506
21 1 10 2 8 0 1 501,503,504,505,506
21 2 13 2 9 2 1 501,502,503,504,505,506
21 3 14 0 12 2 1 501,502,503,504,505,506
22 1 14 0 12 2 1 501,502,503,505,506
22 2 12 0 10 2 6 501,502,503,504,505,506,507
22 3 12 0 11 1 6 501,502,503,504,505,506
23 1 12 1 11 0 5 501,502,503,504,505,506,507
23 2 15 0 13 2 5 501,502,503,504,505,506,507
23 3 15 0 12 3 5 501,502,503,504,505,506,507
24 1 14 1 12 1 1 501,502,503,504,505,506,507
24 2 14 0 12 2 1 501,502,503,504,505,506,507
24 3 15 0 12 3 1 501,502,503,504,505,506,507
25 1 16 0 14 2 6 501,502,503,504,505,506,507
25 2 16 0 12 4 6 501,502,503,504,505,506,507
25 3 16 0 12 4 5 501,502,503,504,505,506,507
26 1 14 1 11 2 1 501,502,503,504,505,506,507
26 2 15 0 12 3 1 501,502,503,504,505,506,507
26 3 15 0 10 5 1 501,502,503,504,505,506,507
27 1 15 0 13 2 5 501,502,503,504,505,506,507
27 2 16 0 12 4 5 501,502,503,504,505,506,507
27 3 16 0 11 5 5 501,502,503,504,505,506,507
28 1 14 0 11 3 1 501,502,503,504,505,506,507
28 2 14 0 9 5 1 501,502,503,504,505,506,507
28 3 16 0 12 4 5 501,502,503,504,505,506,507
29 1 17 0 10 7 1 501,502,503,504,505,506,507
29 2 16 0 8 8 6 501,502,503,504,505,506,507
29 3 18 0 10 8 1 501,502,503,504,505,506,507
30 1 14 0 8 6 1 501,502,503,504,505,506,507
30 2 15 0 9 6 1 501,502,503,504,505,506,507
30 3 17 0 11 6 1 501,502,503,504,505,506,507
""",
    "given": {
        (11, 1): "504; 501; 504; 501; 504",
        (11, 2): "504; 501; 504; 504+501; 501; 504; 501; 504",
        (11, 3): "504; 504+504; 501; 501; 504; 504+501; 501; 504",
        (17, 3): "502+503; 505+501; 503; 505+501; 502+501; 505; 504+505+501; 503+505; "
                 "505+501; 503; 504+501; 502+501; 505+501; 503",
        (29, 3): "504+502+501; 507+507; 505+503+501; 502+503+507; 505+506; 504+501; "
                 "503+501; 505+506+501; 502+507; 506+501; 505+503+507; 507+507; "
                 "506+502+507; 505+506; 505+503+501; 502+501; 501+501; 506+503+507",
    },
}

TRUCKS = {"noodles": NOODLES}


def draw_row(rng, truck, level, tier, n, one, two, three, goal, dishes):
    sizes = [1] * one + [2] * two + [3] * three
    assert len(sizes) == n
    rng.shuffle(sizes)
    first = None
    for recipe in truck["taught"]:
        if tier == 1 and truck["unlock"][recipe] == level and recipe in dishes:
            first = recipe
    if first is not None:
        # the taught dish comes alone, first
        sizes.remove(1)
        sizes.insert(0, 1)
    slots = [(c, k) for c, size in enumerate(sizes) for k in range(size)]
    order = [[None] * size for size in sizes]
    if first is not None:
        order[0][0] = first
        slots.remove((0, 0))
    # every dish of the set appears at least once
    rng.shuffle(slots)
    for recipe in dishes:
        if first == recipe:
            continue
        c, k = slots.pop()
        order[c][k] = recipe
    # coin rows lean on the dearer dishes
    weights = [truck["prices"][r] ** 2 if goal == 1 else 1 for r in dishes]
    for c, k in slots:
        order[c][k] = rng.choices(dishes, weights)[0]
    return "; ".join("+".join(str(r) for r in customer) for customer in order)


def main(name):
    truck = TRUCKS[name]
    rng = random.Random(truck["seed"])
    print("// Written by tools/ordergen/ordergen.py " + name + "; do not edit by hand.")
    print("// global level, tier, customers in arrival order (dishes joined by '+')")
    for line in truck["shapes"].split("\n"):
        if not line.strip():
            continue
        f = line.split()
        level, tier, n, one, two, three, goal = map(int, f[:7])
        dishes = [int(x) for x in f[7].split(",")]
        row = draw_row(rng, truck, level, tier, n, one, two, three, goal, dishes)
        row = truck["given"].get((level, tier), row)
        print('{%d, %d, "%s"},' % (level, tier, row))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "noodles")
