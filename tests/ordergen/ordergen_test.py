#!/usr/bin/env python3
"""The order tool's rules on small data files, and its messages for faulty ones."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.environ.get("ORDERGEN") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ordergen", "ordergen.py")

HEAD = """seed 7
price 501 5
price 502 8
price 503 3
unlock 501 1
unlock 502 1
unlock 503 2
"""


def run(text):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(text)
    try:
        p = subprocess.run([sys.executable, TOOL, f.name], capture_output=True, text=True)
        return p.returncode, p.stdout, p.stderr, f.name
    finally:
        os.unlink(f.name)


def rows(stdout):
    """{(level, tier): [[dishes of customer 1], ...]} from the tool's output."""
    out = {}
    for line in stdout.splitlines():
        if not line.startswith("{"):
            continue
        level, tier, text = line[1:-2].split(", ", 2)
        out[(int(level), int(tier))] = [[int(d) for d in c.split("+")]
                                        for c in text.strip('"').split("; ")]
    return out


class Rules(unittest.TestCase):
    def test_shape_counts_split_and_dish_set(self):
        code, out, err, _ = run(HEAD + "shape 2 2 6 3 2 1 6 501,502,503\n")
        self.assertEqual(code, 0, err)
        order = rows(out)[(2, 2)]
        self.assertEqual(len(order), 6)
        self.assertEqual(sorted(len(c) for c in order), [1, 1, 1, 2, 2, 3])
        self.assertEqual({d for c in order for d in c}, {501, 502, 503})

    def test_several_taught_dishes_come_alone_first_in_order(self):
        code, out, err, _ = run(HEAD + "taught 502\ntaught 501\n"
                                "shape 1 1 5 3 2 0 1 501,502\n")
        self.assertEqual(code, 0, err)
        self.assertEqual(rows(out)[(1, 1)][:2], [[502], [501]])

    def test_apart_keeps_a_dish_from_following_another(self):
        code, out, err, _ = run(HEAD + "apart 501 501\nshape 2 1 8 8 0 0 6 501,502,503\n")
        self.assertEqual(code, 0, err)
        order = rows(out)[(2, 1)]
        for before, after in zip(order, order[1:]):
            self.assertFalse(501 in before and 501 in after, order)

    def test_list_rules_keep_equal_dishes_together_and_a_last_dish_on_top(self):
        code, out, err, _ = run(HEAD + "grouped\nlast 501\nshape 2 1 12 0 0 12 1 501,502,503\n")
        self.assertEqual(code, 0, err)
        for customer in rows(out)[(2, 1)]:
            for d in set(customer):
                at = [i for i, x in enumerate(customer) if x == d]
                self.assertEqual(at[-1] - at[0] + 1, len(at), customer)
            if 501 in customer:
                self.assertEqual(customer[-1], 501, customer)

    def test_a_first_dish_stands_at_the_bottom_of_a_list_it_shares(self):
        code, out, err, _ = run(HEAD + "grouped\nlast 503\nfirst 501\n"
                                "shape 2 1 12 0 0 12 1 501,502,503\n")
        self.assertEqual(code, 0, err)
        for customer in rows(out)[(2, 1)]:
            if 501 in customer:
                self.assertEqual(customer[0], 501, customer)
            if 503 in customer and customer[0] != 503:
                self.assertEqual(customer[-1], 503, customer)

    def test_drinks_stand_after_all_the_food_in_any_order_of_their_own(self):
        code, out, err, _ = run(HEAD + "drink 502\ndrink 503\n"
                                "shape 2 1 12 0 0 12 1 501,502,503\n")
        self.assertEqual(code, 0, err)
        for customer in rows(out)[(2, 1)]:
            food = [i for i, d in enumerate(customer) if d == 501]
            drinks = [i for i, d in enumerate(customer) if d != 501]
            if food and drinks:
                self.assertLess(max(food), min(drinks), customer)

    def test_an_early_dish_is_ordered_before_its_unlock_level(self):
        code, out, err, _ = run(HEAD + "shape 1 3 4 4 0 0 1 501,503 early=503\n")
        self.assertEqual(code, 0, err)
        self.assertIn([503], rows(out)[(1, 3)])

    def test_target_is_reachable_with_the_customers_who_come(self):
        code, out, err, _ = run(HEAD + "shape 2 1 8 4 2 2 6 501,502 come=4 target=8\n")
        self.assertEqual(code, 0, err)
        self.assertGreaterEqual(sum(len(c) for c in rows(out)[(2, 1)][:4]), 8)

    def test_more_customers_than_the_script_repeat_it_towards_the_target(self):
        # Two one-dish lists and one of two dishes: seven customers carry 9,
        # or 10 when the two-dish list comes first (lists 0, 1, 2, 0, 1, 2, 0).
        code, out, err, _ = run(HEAD + "shape 2 1 3 2 1 0 6 501,502 come=7 target=9\n")
        self.assertEqual(code, 0, err)
        order = rows(out)[(2, 1)]
        self.assertEqual(len(order), 3)
        self.assertGreaterEqual(sum(len(order[c % 3]) for c in range(7)), 9)
        code, _, err, name = run(HEAD + "shape 2 1 3 2 1 0 6 501,502 come=7 target=11\n")
        self.assertEqual(code, 1)
        self.assertRegex(err, "the 7 customers who come carry (9|10) dishes, under the target 11")

    def test_lean_sets_how_hard_coin_rows_lean_on_dear_dishes(self):
        # 8 coins against 5, to the power 20: the cheap dish comes only
        # because every dish of the set comes once.
        code, out, err, _ = run(HEAD + "lean 20\nshape 2 1 20 20 0 0 1 501,502\n")
        self.assertEqual(code, 0, err)
        self.assertEqual(sum(c == [501] for c in rows(out)[(2, 1)]), 1)

    def test_weights_set_the_mix_on_every_row_and_add_to_the_lean(self):
        # 501 drawn 30 times as often as 502: on a dish row as on a coin row,
        # where it outweighs 502's dearer price (8 against 5, squared).
        for goal in (6, 1):
            with self.subTest(goal=goal):
                code, out, err, _ = run(HEAD + "weight 501 30\nshape 2 1 20 20 0 0 %d 501,502\n"
                                        % goal)
                self.assertEqual(code, 0, err)
                self.assertGreater(sum(c == [501] for c in rows(out)[(2, 1)]), 15)

    def test_time_rows_keep_their_script(self):
        code, out, err, _ = run(HEAD + "shape 2 2 4 2 2 0 1 501,502 time=75\n")
        self.assertEqual(code, 0, err)
        self.assertEqual(sorted(len(c) for c in rows(out)[(2, 2)]), [1, 1, 2, 2])

    def test_given_rows_are_read_not_drawn(self):
        code, out, err, _ = run(HEAD + "shape 1 1 2 1 1 0 1 501,502\ngiven 1 1 502; 501+502\n")
        self.assertEqual(code, 0, err)
        self.assertEqual(rows(out)[(1, 1)], [[502], [501, 502]])

    def test_letter_scripts_are_read_in_order_without_a_seed(self):
        text = "unlock 501 1\nunlock 505 1\nunlock 506 3\nletters a=501 e=505\nletters f=506\n"
        code, out, err, _ = run(text + "script 3 2 3 ae f aae\nscript 1 1 2 e aa\n")
        self.assertEqual(code, 0, err)
        self.assertEqual(rows(out), {(3, 2): [[501, 505], [506], [501, 501, 505]],
                                     (1, 1): [[505], [501, 501]]})
        self.assertLess(out.index("{3, 2,"), out.index("{1, 1,"))

    def test_same_data_same_lists(self):
        text = HEAD + "shape 2 3 7 3 3 1 1 501,502,503\n"
        self.assertEqual(rows(run(text)[1]), rows(run(text)[1]))


class Messages(unittest.TestCase):
    CASES = [
        ("shape 1 1 3 1 1 0 1 501", ":8: 1 + 1 + 0 customers by size is not the 3 customers"),
        ("shape 1 1 2 2 0 0 1 503", ":8: dish 503 unlocks at level 2, after level 1"),
        ("shape 1 1 2 2 0 0 1 504", ":8: dish 504 needs an unlock and a price line"),
        ("shape 1 1 2 2 0 0 1 501 speed=3", ":8: unknown option 'speed=3'"),
        ("shape 1 1 2 2 0 0 1 501 early=503",
         ":8: early=503: not a dish of the row that unlocks later"),
        ("shape 2 1 2 2 0 0 1 501,503 early=503",
         ":8: early=503: not a dish of the row that unlocks later"),
        ("shape 1 1 2 2 0 0 1 501 come=0", ":8: come=0: at least one customer must come"),
        ("shape 1 1 2 2 0 0 1 501 time=75 come=3",
         ":8: a time row has no customer count (no come= or target=)"),
        ("shape 1 1 2 2 0 0 1 501 time=0", ":8: time=0 must be a positive number of seconds"),
        ("shape 1 x 2 2 0 0 1 501", ":8: the tier must be a number, not 'x'"),
        ("shape 1 1 2 2 0 0 6 501 target=9", ":8: level 1 tier 1: the 2 customers who come "
                                             "carry 2 dishes, under the target 9"),
        ("apart 501 502\nshape 1 1 2 2 0 0 1 501\ngiven 1 1 501; 502",
         ":10: level 1 tier 1: customer 2 orders 502 right after one ordering 501"),
        ("grouped\nshape 1 1 1 0 0 1 1 501,502\ngiven 1 1 501+502+501",
         ":10: level 1 tier 1: customer 1 orders 501+502+501: the 501s do not stand together"),
        ("last 501\nshape 1 1 1 0 1 0 1 501,502\ngiven 1 1 501+502",
         ":10: level 1 tier 1: customer 1 orders 501+502: 501 is not last"),
        ("first 502\nshape 1 1 1 0 1 0 1 501,502\ngiven 1 1 501+502",
         ":10: level 1 tier 1: customer 1 orders 501+502: 502 is not first"),
        ("drink 502\nshape 1 1 1 0 1 0 1 501,502\ngiven 1 1 502+501",
         ":10: level 1 tier 1: customer 1 orders 502+501: 502 is before the food"),
        ("given 1 1 501;; 502", ":8: an empty dish in '501;; 502'"),
        ("sauce 3", ":8: cannot read 'sauce 3'"),
        ("weight 501 0", ":8: a weight is 1 or more, not 0"),
        ("letters a=501\nscript 1 1 2 a ab", ":9: 'ab': no letters line gives 'b'"),
        ("letters a=501\nscript 1 1 3 a a", ":9: 2 customers written, not the 3 the row counts"),
        ("letters c=503\nscript 1 1 1 c", ":9: dish 503 unlocks at level 2, after level 1"),
        ("letters d=504\nscript 1 1 1 d", ":9: dish 504 needs an unlock line"),
        ("letters ab=501", ":8: 'ab=501' is not a letter and its dish (a=501)"),
        ("apart 501 502\nletters a=501 b=502\nscript 1 1 2 a b",
         ":10: level 1 tier 1: customer 2 orders 502 right after one ordering 501"),
    ]

    def test_faults_give_a_clear_line_and_no_trace(self):
        for line, message in self.CASES:
            with self.subTest(line=line):
                code, out, err, name = run(HEAD + line + "\n")
                self.assertEqual(code, 1)
                self.assertEqual(out, "")
                self.assertIn(name + message, err)
                self.assertNotIn("Traceback", err)

    def test_a_missing_file_is_named(self):
        p = subprocess.run([sys.executable, TOOL, "/nonexistent/orders.txt"],
                           capture_output=True, text=True)
        self.assertEqual(p.returncode, 1)
        self.assertIn("/nonexistent/orders.txt: cannot read it", p.stderr)
        self.assertNotIn("Traceback", p.stderr)


if __name__ == "__main__":
    unittest.main()
