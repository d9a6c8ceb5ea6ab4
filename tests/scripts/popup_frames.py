#!/usr/bin/env python3
"""Reads the scene dumps popup_frames.txt writes every frame after a tap and
checks that each popup is added in the frame of the call that adds it: the
hub bar shows it, at its z and tag, from that frame on and not before, and
in that frame no other popup of the id range is open on the hub bar (the
ones open before are gone). Frame 0 is the tap's own (its release), dumped
right after the tap command, frame 1 the next."""
import argparse
import json
import os
import sys

FIRST_TAG, LAST_TAG = 1212, 1262  # the range OpenPopup clears (1263 stays)
KEPT_TAGS = {1233, 1237, 1238}  # the tour, loading and sync overlays
UNTAGGED = -1

# dump prefix, the popup's class, its tag, its z on the hub bar, the frame
# of the call that adds it (frames after the tap command): the tap's own for
# a map shop, 15 for a 0.25 s step, 12 for a 0.2 s one.
CASES = [
    ("level_select", "StartScreen", UNTAGGED, 1000, 0),
    ("shop_button", "ShopScreen", 1217, 999, 15),
    ("diamond_counter", "ShopScreen", 1217, 999, 12),
    ("world_button", "WorldPopup", 1227, 999, 15),
    ("heart_counter", "HeartShop", 1221, 999, 12),
    ("candy_board", "MEvent_PAPopup", 1262, 999, 12),
]


def hub_bar(node):
    if node.get("gameClass") == "UI_TopPanel":
        return node
    for child in node.get("children", []):
        found = hub_bar(child)
        if found:
            return found
    return None


def check(shots, prefix, game_class, tag, z, call_frame):
    faults = []
    names = sorted(n for n in os.listdir(shots) if n.startswith(prefix + "-") and n.endswith(".json"))
    if len(names) <= call_frame:
        return [f"{prefix}: {len(names)} dumps, the call comes in frame {call_frame}"]
    for index, name in enumerate(names):
        with open(os.path.join(shots, name), encoding="utf-8") as f:
            bar = hub_bar(json.load(f))
        if bar is None:
            faults.append(f"{prefix} frame {index}: no hub bar")
            continue
        children = bar.get("children", [])
        mine = [c for c in children if c.get("gameClass") == game_class and c.get("tag") == tag]
        others = [c for c in children if FIRST_TAG <= c.get("tag", 0) <= LAST_TAG
                  and c.get("tag") not in KEPT_TAGS and c not in mine]
        if index < call_frame and mine:
            faults.append(f"{prefix} frame {index}: {game_class} shows before its call (frame {call_frame})")
        if index >= call_frame:
            if len(mine) != 1:
                faults.append(f"{prefix} frame {index}: {len(mine)} {game_class} tagged {tag} "
                              f"on the hub bar, 1 expected from its call in frame {call_frame}")
            elif mine[0].get("z") != z:
                faults.append(f"{prefix} frame {index}: {game_class} at z {mine[0].get('z')}, not {z}")
            if tag != UNTAGGED and others:
                faults.append(f"{prefix} frame {index}: still open beside {game_class}: "
                              + ", ".join(f"{c.get('gameClass')} ({c.get('tag')})" for c in others))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("shots")
    args = parser.parse_args()
    faults = []
    for case in CASES:
        faults += check(args.shots, *case)
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"popup frames: {len(CASES)} popups each in the frame of its call")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
