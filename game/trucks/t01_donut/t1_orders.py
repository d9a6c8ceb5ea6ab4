#!/usr/bin/env python3
"""Writes the donut truck's scripted customers with the family's order tool.

The shapes below are the donut truck's levels; tools/ordergen draws the
lists from them with a fixed seed and keeps its rules. Its output is committed:

    python3 game/trucks/t01_donut/t1_orders.py > game/trucks/t01_donut/t1_orders.inc
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "ordergen"))
import ordergen  # noqa: E402

DONUT = {
    "seed": 20260101,
    # dish prices at upgrade level 1 (the sum of their ingredients)
    "prices": {501: 5, 502: 4, 503: 8, 504: 10, 505: 6, 506: 13},
    "unlock": {501: 1, 502: 2, 503: 3, 504: 5, 505: 6, 506: 8},
    "taught": [501, 502, 503, 504, 505, 506],
    # global, tier, customers, one, two, three, main goal code, dish set
    "shapes": """
1 1 4 4 0 0 1 501
1 2 5 4 1 0 1 501
1 3 6 4 2 0 6 501
2 1 5 5 0 0 1 501,502
2 2 6 5 1 0 1 501,502
2 3 6 4 2 0 6 501,502
3 1 6 6 0 0 1 501,502,503
3 2 7 5 2 0 6 501,502,503
3 3 7 4 3 0 1 501,502,503
4 1 7 5 2 0 1 501,502,503
4 2 8 5 3 0 5 501,502,503
4 3 8 4 4 0 6 501,502,503
5 1 7 5 2 0 1 501,502,503,504
5 2 8 4 4 0 6 501,502,503,504
5 3 8 4 4 0 1 501,502,503,504
6 1 8 5 3 0 1 501,502,503,504,505
6 2 8 4 4 0 5 501,502,503,504,505
6 3 9 4 5 0 1 501,502,503,504,505
7 1 8 4 4 0 6 501,502,503,504,505
7 2 9 4 5 0 1 501,502,503,504,505
7 3 9 3 5 1 6 501,502,503,504,505
8 1 9 5 4 0 1 501,502,503,504,505,506
8 2 9 4 4 1 6 501,502,503,504,505,506
8 3 10 4 5 1 1 501,502,503,504,505,506
9 1 9 4 5 0 1 501,502,503,504,505,506
9 2 10 3 6 1 5 501,502,503,504,505,506
9 3 10 3 5 2 6 501,502,503,504,505,506
10 1 10 3 6 1 1 501,502,503,504,505,506
10 2 10 2 6 2 6 501,502,503,504,505,506
10 3 11 2 7 2 1 501,502,503,504,505,506
""",
    "given": {
        # the very first level: one dish, one at a time
        (1, 1): "501; 501; 501; 501",
    },
}

if __name__ == "__main__":
    ordergen.TRUCKS["donut"] = DONUT
    ordergen.main("donut")
