#!/usr/bin/env python3
"""Writes a truck's scripted customer lists from its order data file.

Where a level fixes only the shape of a row (customer count, how many
customers order one, two or three dishes, which dishes appear) this tool draws
the lists with the file's fixed seed; rows the design gives in full are read
as they stand. Its output is committed: the game never draws orders while it
runs.

    python3 tools/ordergen/ordergen.py game/trucks/t02_noodles/t2_orders.txt \\
        > game/trucks/t02_noodles/t2_orders.inc
    python3 tools/ordergen/ordergen.py --check DATA INC   # exit 1 when INC is stale

The data file (one per truck, beside the truck), '#' starts a comment:

    seed N
    price RECIPE COINS          coin rows lean on the dearer dishes
    lean N                      how hard: a dish is drawn with weight price^N
                                on coin rows (default 2)
    weight RECIPE N             the dish is drawn N times as often as a dish
                                of weight 1 (the default), on every row (on
                                coin rows with its price lean as well): the
                                mix of dishes a design gives for the scripts
    unlock RECIPE GLOBAL-LEVEL  nothing is ordered before it unlocks
    taught RECIPE               ordered alone, first, on tier 1 of its unlock
                                level (several on one level: in this order)
    shape GLOBAL TIER CUSTOMERS ONE TWO THREE GOAL DISHES [OPTION...]
        CUSTOMERS orders are written: ONE of one dish, TWO of two, THREE of
        three; every dish of DISHES (comma separated) at least once.
        come=N      N customers come (the goal counts them); fewer than the
                    script: lists past N are never reached; more: the
                    script starts again from its first list. Default: all
        time=S      a time row: customers keep coming for S seconds, the
                    script repeating (no come=, and no customer count to
                    check a target against)
        target=N    the level's dish target: the customers who come must
                    carry at least N dishes
        early=R     the row may order dish R before its unlock level (a
                    tier played only once the next level is reached)
    apart A B                   no customer ordering A is followed by one
                                ordering B (A B may be equal)
    grouped                     within a customer's list equal dishes stand
                                next to each other
    last RECIPE                 within a list it shares with other dishes,
                                RECIPE comes last (the top of the bubble)
    first RECIPE                within a list it shares with other dishes,
                                RECIPE comes first (the bottom of the bubble)
    drink RECIPE                within a list it shares with food (the dishes
                                no drink line names), RECIPE stands after all
                                the food
    given GLOBAL TIER CUSTOMERS written in full, e.g. "504; 501+504"
    letters L=RECIPE...         the letter each dish is written with in
                                script lines (several lines add up)
    script GLOBAL TIER COUNT CUSTOMER...
                                a row the design writes in full in letters,
                                one word a customer, a letter a dish in its
                                order ("ae aa" is 501+505; 501+501 with
                                a=501, e=505): COUNT customers, nothing
                                before its unlock level, the list and
                                adjacency rules kept; no seed needed
"""
import os
import random
import sys


class DataError(Exception):
    """A fault in a data file, reported as FILE:LINE: what is wrong."""


REDRAWS = 2000  # tries to meet the adjacency and target rules before giving up


def parse_int(text, what, where):
    try:
        return int(text)
    except ValueError:
        raise DataError("%s: %s must be a number, not %r" % (where, what, text)) from None


def parse_customers(text, where):
    customers = []
    for part in text.split(";"):
        dishes = [d.strip() for d in part.split("+")]
        if not all(dishes):
            raise DataError("%s: an empty dish in %r" % (where, text))
        customers.append([parse_int(d, "a dish", where) for d in dishes])
    return customers


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except OSError as e:
        raise DataError("%s: cannot read it (%s)" % (path, e.strerror)) from None
    truck = {"seed": None, "lean": 2, "prices": {}, "weights": {}, "unlock": {}, "taught": [], "shapes": [],
             "apart": [], "given": {}, "grouped": False, "last": [], "first": [], "drinks": [],
             "letters": {}, "rows": []}
    for number, raw in enumerate(lines, 1):
        where = "%s:%d" % (path, number)
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        word, *rest = line.split()
        if word == "seed" and len(rest) == 1:
            truck["seed"] = parse_int(rest[0], "the seed", where)
        elif word == "lean" and len(rest) == 1:
            truck["lean"] = parse_int(rest[0], "the lean", where)
        elif word == "price" and len(rest) == 2:
            truck["prices"][parse_int(rest[0], "the recipe", where)] = parse_int(
                rest[1], "the price", where)
        elif word == "weight" and len(rest) == 2:
            weight = parse_int(rest[1], "the weight", where)
            if weight < 1:
                raise DataError("%s: a weight is 1 or more, not %d" % (where, weight))
            truck["weights"][parse_int(rest[0], "the recipe", where)] = weight
        elif word == "unlock" and len(rest) == 2:
            truck["unlock"][parse_int(rest[0], "the recipe", where)] = parse_int(
                rest[1], "the level", where)
        elif word == "taught" and len(rest) == 1:
            truck["taught"].append(parse_int(rest[0], "the recipe", where))
        elif word == "grouped" and not rest:
            truck["grouped"] = True
        elif word == "last" and len(rest) == 1:
            truck["last"].append(parse_int(rest[0], "the recipe", where))
        elif word == "first" and len(rest) == 1:
            truck["first"].append(parse_int(rest[0], "the recipe", where))
        elif word == "drink" and len(rest) == 1:
            truck["drinks"].append(parse_int(rest[0], "the recipe", where))
        elif word == "apart" and len(rest) == 2:
            truck["apart"].append(tuple(parse_int(r, "a recipe", where) for r in rest))
        elif word == "given" and len(rest) >= 3:
            key = (parse_int(rest[0], "the level", where), parse_int(rest[1], "the tier", where))
            truck["given"][key] = (" ".join(rest[2:]), where)
            parse_customers(" ".join(rest[2:]), where)
        elif word == "shape" and len(rest) >= 8:
            truck["shapes"].append(parse_shape(rest, where))
            truck["rows"].append(("shape", truck["shapes"][-1]))
        elif word == "letters" and rest:
            for pair in rest:
                letter, _, recipe = pair.partition("=")
                if len(letter) != 1 or not letter.isalpha() or not recipe:
                    raise DataError("%s: %r is not a letter and its dish (a=501)" % (where, pair))
                truck["letters"][letter] = parse_int(recipe, "the dish of " + letter, where)
        elif word == "script" and len(rest) >= 4:
            truck["rows"].append(("script", parse_script(truck, rest, where)))
        else:
            raise DataError("%s: cannot read %r (see the list of lines in %s)"
                            % (where, raw.strip(), __file__))
    if truck["seed"] is None and truck["shapes"]:
        raise DataError("%s: no seed line" % path)
    check(truck, path)
    return truck


def parse_shape(fields, where):
    names = ["level", "tier", "customers", "one", "two", "three", "goal"]
    shape = {n: parse_int(v, "the " + n, where) for n, v in zip(names, fields[:7])}
    shape["dishes"] = [parse_int(d, "a dish", where) for d in fields[7].split(",")]
    shape["come"] = shape["customers"]
    shape["target"] = None
    shape["time"] = None
    shape["where"] = where
    shape["early"] = set()
    for option in fields[8:]:
        name, _, value = option.partition("=")
        if name not in ("come", "target", "time", "early") or not value:
            raise DataError("%s: unknown option %r (come=N, target=N, time=S or early=R)"
                            % (where, option))
        if name == "early":
            shape["early"].add(parse_int(value, name, where))
            continue
        shape[name] = parse_int(value, name, where)
        if name == "come":
            shape["counted"] = True
    if shape["one"] + shape["two"] + shape["three"] != shape["customers"]:
        raise DataError("%s: %d + %d + %d customers by size is not the %d customers"
                        % (where, shape["one"], shape["two"], shape["three"],
                           shape["customers"]))
    if shape["come"] < 1:
        raise DataError("%s: come=%d: at least one customer must come" % (where, shape["come"]))
    if shape["time"] is not None:
        if shape["time"] < 1:
            raise DataError("%s: time=%d must be a positive number of seconds"
                            % (where, shape["time"]))
        if shape.get("counted") or shape["target"] is not None:
            raise DataError("%s: a time row has no customer count (no come= or target=)"
                            % where)
    return shape


def parse_script(truck, fields, where):
    """A row written in letters: its level, tier and customers as dish lists."""
    level, tier, count = (parse_int(v, n, where) for v, n in
                          zip(fields[:3], ("the level", "the tier", "the customer count")))
    order = []
    for word in fields[3:]:
        unknown = [c for c in word if c not in truck["letters"]]
        if unknown:
            raise DataError("%s: %r: no letters line gives %r" % (where, word, unknown[0]))
        order.append([truck["letters"][c] for c in word])
    if len(order) != count:
        raise DataError("%s: %d customers written, not the %d the row counts"
                        % (where, len(order), count))
    for customer in order:
        for r in customer:
            if r not in truck["unlock"]:
                raise DataError("%s: dish %d needs an unlock line" % (where, r))
            if truck["unlock"][r] > level:
                raise DataError("%s: dish %d unlocks at level %d, after level %d"
                                % (where, r, truck["unlock"][r], level))
    return {"level": level, "tier": tier, "come": count, "target": None, "order": order,
            "where": where}


def check(truck, path):
    for r in truck["taught"]:
        if r not in truck["unlock"]:
            raise DataError("%s: taught %d has no unlock line" % (path, r))
    for s in truck["shapes"]:
        for r in s["dishes"]:
            if r not in truck["unlock"] or r not in truck["prices"]:
                raise DataError("%s: dish %d needs an unlock and a price line" % (s["where"], r))
            if truck["unlock"][r] > s["level"] and r not in s["early"]:
                raise DataError("%s: dish %d unlocks at level %d, after level %d"
                                % (s["where"], r, truck["unlock"][r], s["level"]))
        for r in s["early"]:
            if r not in s["dishes"] or truck["unlock"].get(r, 0) <= s["level"]:
                raise DataError("%s: early=%d: not a dish of the row that unlocks later"
                                % (s["where"], r))
        size = s["one"] + 2 * s["two"] + 3 * s["three"]
        if len(s["dishes"]) > size:
            raise DataError("%s: %d dishes cannot all appear in %d portions"
                            % (s["where"], len(s["dishes"]), size))


def taught_here(truck, shape):
    """The taught dishes this row's first customers order alone, in order."""
    if shape["tier"] != 1:
        return []
    return [r for r in truck["taught"]
            if truck["unlock"][r] == shape["level"] and r in shape["dishes"]]


def draw_row(rng, truck, shape):
    sizes = [1] * shape["one"] + [2] * shape["two"] + [3] * shape["three"]
    dishes = shape["dishes"]
    rng.shuffle(sizes)
    firsts = taught_here(truck, shape)
    if len(firsts) > shape["one"]:
        raise DataError("%s: %d taught dishes need as many one-dish customers"
                        % (shape["where"], len(firsts)))
    for _ in firsts:  # each taught dish comes alone, first
        sizes.remove(1)
    sizes[:0] = [1] * len(firsts)
    slots = [(c, k) for c, size in enumerate(sizes) for k in range(size)]
    order = [[None] * size for size in sizes]
    for c, recipe in enumerate(firsts):
        order[c][0] = recipe
        slots.remove((c, 0))
    # every dish of the set appears at least once
    rng.shuffle(slots)
    for recipe in dishes:
        if recipe in firsts:
            continue
        c, k = slots.pop()
        order[c][k] = recipe
    # coin rows lean on the dearer dishes; every row keeps the dishes' weights
    weights = [(truck["prices"][r] ** truck["lean"] if shape["goal"] == 1 else 1) *
               truck["weights"].get(r, 1) for r in dishes]
    for c, k in slots:
        order[c][k] = rng.choices(dishes, weights)[0]
    return [arranged(truck, customer) for customer in order]


def arranged(truck, customer):
    """A customer's list in the order the list rules ask: equal dishes
    together (in the order they first appear), the 'last' dishes at the end,
    the 'first' dishes at the start."""
    out = list(customer)
    if truck["grouped"]:
        firsts = list(dict.fromkeys(out))
        out = [r for r in firsts for _ in range(out.count(r))]
    for r in truck["last"]:
        out = [d for d in out if d != r] + [d for d in out if d == r]
    for r in truck["first"]:
        out = [d for d in out if d == r] + [d for d in out if d != r]
    drinks = truck["drinks"]
    return [d for d in out if d not in drinks] + [d for d in out if d in drinks]


def list_faults(truck, customer):
    """What one customer's list breaks of the list rules."""
    out = []
    if truck["grouped"]:
        for r in set(customer):
            at = [i for i, d in enumerate(customer) if d == r]
            if at[-1] - at[0] + 1 != len(at):
                out.append("%s: the %ds do not stand together" % ("+".join(map(str, customer)), r))
    for r in truck["last"]:
        if r in customer and customer[-1] != r:
            out.append("%s: %d is not last" % ("+".join(map(str, customer)), r))
    for r in truck["first"]:
        if r in customer and customer[0] != r:
            out.append("%s: %d is not first" % ("+".join(map(str, customer)), r))
    drinks = truck["drinks"]
    for a, b in zip(customer, customer[1:]):
        if a in drinks and b not in drinks:
            out.append("%s: %d is before the food" % ("+".join(map(str, customer)), a))
    return out


def faults(truck, shape, order):
    """What a row breaks: the list and adjacency rules and the dish target."""
    out = []
    for c, customer in enumerate(order):
        out += ["customer %d orders %s" % (c + 1, f) for f in list_faults(truck, customer)]
    for c in range(1, len(order)):
        for a, b in truck["apart"]:
            if a in order[c - 1] and b in order[c]:
                out.append("customer %d orders %d right after one ordering %d" % (c + 1, b, a))
    # the customers who come, the script starting again when it runs out
    carried = sum(len(order[c % len(order)]) for c in range(shape["come"]))
    if shape["target"] is not None and carried < shape["target"]:
        out.append("the %d customers who come carry %d dishes, under the target %d"
                   % (shape["come"], carried, shape["target"]))
    return out


def draw_until_sound(rng, truck, shape):
    order = draw_row(rng, truck, shape)
    tries = 1
    while faults(truck, shape, order) and tries < REDRAWS:
        order = draw_row(rng, truck, shape)
        tries += 1
    return order


def text_of(order):
    return "; ".join("+".join(str(r) for r in customer) for customer in order)


def generate(path):
    truck = load(path)
    rng = random.Random(truck["seed"])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    named = os.path.relpath(os.path.abspath(path), os.path.abspath(root))
    out = ["// Written by tools/ordergen/ordergen.py " + named + "; do not edit by hand.",
           "// global level, tier, customers in arrival order (dishes joined by '+')"]
    for kind, shape in truck["rows"]:
        if kind == "script":
            broken = faults(truck, shape, shape["order"])
            if broken:
                raise DataError("%s: level %d tier %d: %s"
                                % (shape["where"], shape["level"], shape["tier"], broken[0]))
            out.append('{%d, %d, "%s"},' % (shape["level"], shape["tier"], text_of(shape["order"])))
            continue
        order = draw_until_sound(rng, truck, shape)
        key = (shape["level"], shape["tier"])
        if key in truck["given"]:
            text, where = truck["given"][key]
            order = parse_customers(text, where)
        else:
            where = shape["where"]
        broken = faults(truck, shape, order)
        if broken:
            raise DataError("%s: level %d tier %d: %s" % (where, key[0], key[1], broken[0]))
        row = truck["given"][key][0] if key in truck["given"] else text_of(order)
        out.append('{%d, %d, "%s"},' % (key[0], key[1], row))
    return "\n".join(out) + "\n"


def main(argv):
    try:
        if len(argv) == 3 and argv[0] == "--check":
            with open(argv[2], encoding="utf-8") as f:
                if f.read() != generate(argv[1]):
                    print("%s is not what %s gives: run tools/ordergen/ordergen.py %s > %s"
                          % (argv[2], argv[1], argv[1], argv[2]), file=sys.stderr)
                    return 1
            return 0
        if len(argv) != 1:
            print("usage: ordergen.py DATA > INC, or ordergen.py --check DATA INC",
                  file=sys.stderr)
            return 2
        sys.stdout.write(generate(argv[0]))
        return 0
    except (DataError, OSError) as e:
        print("ordergen: %s" % e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
