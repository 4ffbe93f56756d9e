#!/usr/bin/env python3
"""Writes the game's levels (content/levels/level_NN.json) and the level list.

Each level is described below by its cast, rules, seats and checks; the optimum and the demo
are not written by hand: this script asks `tessaly-levels --solve` for them and refuses a level
whose optimal demo does not exist. It also refuses two levels that are the same puzzle up to a
renaming of the kinds.

    python3 content/levels/make_levels.py --tool build/dev/tools/tessaly-levels
    python3 content/levels/make_levels.py --tool ... --curve   # print the difficulty curve too

Level 1 (the farmer's crossing, which the tutorial teaches) is kept exactly as authored; its
hint picture and its place in the list are all this script sets.
"""

import argparse
import itertools
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

# The rule descriptions the content tools offer (all but the default).
WOLF_GOAT = "Wolf will eat the goat."
GOAT_CABBAGE = "Goat will eat the cabbage."
A1_A2 = "A1 dislikes the A2."
A2_A3 = "A2 dislikes the A3."
A3_A4 = "A3 dislikes the A4."
A4_A5 = "A4 dislikes the A5."
A5_A1 = "A5 dislikes the A1."
A5_A6 = "A5 dislikes the A6."
A6_A1 = "A6 dislikes the A1."
WEIGHT_100 = "Boat cannot bear a load heavier than 100 kg."
CAT_ALONE = "Cat refuses to be alone on the river bank."
S2W1 = "2 prisoners beat 1 cop."
S3W1 = "3 prisoners beat 1 cop."
S3W2 = "3 prisoners beat 2 cops."
F1_B2 = "The man with brown hat will take the yellow bag."
F1_B3 = "The man with brown hat will take the blue bag."
F2_B3 = "The man with blue hat will take the blue bag."
F3_B2 = "The man with yellow hat will take the yellow bag."
ROB_4 = "Robber with 4k$ would take all money."
ROB_6 = "Robber with 6k$ would take all money."
ROB_10 = "Robber with 10k$ would take all money."
ROB_4_6 = "Robbers with total 10k$ would take all money."
ROB_6_10 = "Robbers with total 16k$ would take all money."
ROB_4_10 = "Robbers with total 14k$ would take all money."
BOYS_2_1 = "2 boys bully 1 girl"
BOYS_3_1 = "3 boys bully 1 girl"
BOYS_3_2 = "3 boys bully 2 girls"

ALL_DESCRIPTIONS = [
    GOAT_CABBAGE, WOLF_GOAT, A1_A2, A2_A3, A3_A4, A4_A5, A5_A1, A5_A6, A6_A1, WEIGHT_100,
    CAT_ALONE, S2W1, S3W1, S3W2, F1_B2, F1_B3, F2_B3, F3_B2, ROB_4, ROB_6, ROB_10, ROB_4_6,
    ROB_6_10, ROB_4_10, BOYS_2_1, BOYS_3_1, BOYS_3_2,
]

# Robbers are told apart by the sum they carry; the money they must not be left alone with is
# the bag. The kinds the rules use for them:
R4, R6, R10, MONEY = "Among_1", "Among_2", "Among_3", "Bag_1"


def who(look, kind, weight=0, row=False, slot=1, far=False):
    entry = {"characterSO": look, "objectType": kind, "weight": weight, "canRow": row,
             "slotInBoat": slot}
    if far:
        entry["onDestination"] = True
    return entry


def contain(kinds, desc):
    return {"type": "Contain", "objectTypes": kinds, "failDesc": desc}


def equal(kinds, desc):
    return {"type": "Equal", "objectTypes": kinds, "failDesc": desc}


def weight(limit, desc=WEIGHT_100):
    return {"type": "Weight", "boatLoad": limit, "failDesc": desc}


COPS_RULES = [equal(["Strong", "Strong", "Weak"], S2W1),
              equal(["Strong", "Strong", "Strong", "Weak"], S3W1),
              equal(["Strong", "Strong", "Strong", "Weak", "Weak"], S3W2)]
BOYS_RULES = [equal(["Strong", "Strong", "Weak"], BOYS_2_1),
              equal(["Strong", "Strong", "Strong", "Weak"], BOYS_3_1),
              equal(["Strong", "Strong", "Strong", "Weak", "Weak"], BOYS_3_2)]
ROBBER_RULES = [equal([R4, MONEY], ROB_4), equal([R6, MONEY], ROB_6),
                equal([R10, MONEY], ROB_10), equal([R4, R6, MONEY], ROB_4_6),
                equal([R6, R10, MONEY], ROB_6_10), equal([R4, R10, MONEY], ROB_4_10)]
HAT_RULES = [equal(["Farmer_1", "Bag_2"], F1_B2), equal(["Farmer_1", "Bag_3"], F1_B3),
             equal(["Farmer_2", "Bag_3"], F2_B3), equal(["Farmer_3", "Bag_2"], F3_B2)]

RIVAL_RULES = {
    ("Among_1", "Among_2"): A1_A2, ("Among_2", "Among_3"): A2_A3,
    ("Among_3", "Among_4"): A3_A4, ("Among_4", "Among_5"): A4_A5,
    ("Among_5", "Among_1"): A5_A1, ("Among_5", "Among_6"): A5_A6,
    ("Among_6", "Among_1"): A6_A1,
}
FARM_RULES = [contain(["Wolf", "Goat"], WOLF_GOAT), contain(["Goat", "Cabbage"], GOAT_CABBAGE)]
CAT_RULE = equal(["Cat"], CAT_ALONE)


def rivals(pairs, rule=equal):
    return [rule(list(pair), RIVAL_RULES[pair]) for pair in pairs]


def farmer(row=True):
    return who("farmer", "Farmer", 70, row)


def cops(n, row=True, far=0):
    return [who("cop", "Weak", 80, row, far=i < far) for i in range(n)]


def prisoners(n, row=True, far=0):
    return [who("prisoner", "Strong", 80, row, far=i < far) for i in range(n)]


def boys(n, row=True, far=0):
    return [who("boy", "Strong", 40, row, far=i < far) for i in range(n)]


def girls(n, row=True, far=0):
    return [who("girl", "Weak", 40, row, far=i < far) for i in range(n)]


def robbers(which, row=True, weighed=False):
    looks = {R4: ("robber_4k", 40), R6: ("robber_6k", 60), R10: ("robber_10k", 100)}
    return [who(looks[k][0] + ("_kg" if weighed else ""), k, looks[k][1] if weighed else 70, row)
            for k in which]


def money(weight=10):
    return who("money", MONEY, weight)


def hats(which, row=True):
    looks = {"Farmer_1": "hat_brown", "Farmer_2": "hat_blue", "Farmer_3": "hat_yellow"}
    return [who(looks[k], k, 70, row) for k in which]


def bags(which):
    looks = {"Bag_1": "bag_brown", "Bag_2": "bag_yellow", "Bag_3": "bag_blue"}
    return [who(looks[k], k, 10) for k in which]


def rival(n, row=True, far=False):
    return who("rival_a%d" % n, "Among_%d" % n, 70, row, far=far)


# Texts shared by the levels of a cast.
COPS_TEXT = ("On a bank, or in the boat, exactly 2 prisoners with 1 cop, 3 prisoners with 1 cop "
             "or 3 prisoners with 2 cops and nobody else is not allowed: the prisoners beat "
             "the cops.")
BOYS_TEXT = ("Exactly 2 boys with 1 girl, 3 boys with 1 girl or 3 boys with 2 girls, with "
             "nobody else, is not allowed: the boys bully the girls.")
ROBBER_TEXT = ("The robbers carry 4k$, 6k$ and 10k$. Money left with only one robber, or only "
               "two robbers, is taken: all three together watch each other.")
HAT_TEXT = ("Left alone with one bag, the man with the brown hat takes the yellow or the blue "
            "bag, the man with the blue hat takes the blue bag and the man with the yellow hat "
            "takes the yellow bag. With anyone else there, nobody takes anything.")

CAT_TEXT = "The cat refuses to be alone."


def joined(items):
    """'a', 'a and b', 'a, b and c'."""
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]


def plural(name):
    for one, many in (("child", "children"), ("man", "men")):
        if name == one or name.endswith(" " + one):
            return name[: -len(one)] + many
        if name.startswith(one + " "):
            return many + name[len(one):]
    return name + "s"


def checks_text(level):
    places = []
    if level.get("departureCheck", True):
        places.append("on the bank the boat leaves")
    if level.get("onBoatCheck"):
        places.append("in the boat")
    if level.get("arrivalCheck"):
        places.append("on the bank the boat reaches (with the boat's load)")
    return "The rules are checked " + joined(places) + "."


def seats_text(level):
    rowers = {}
    for c in level["charactersConfig"]:
        if c["canRow"]:
            name = NAMES.get(c["characterSO"], c["characterSO"])
            rowers[name] = rowers.get(name, 0) + 1
    idle = {c["characterSO"] for c in level["charactersConfig"] if not c["canRow"]}
    things = {"money": "the money", "bag_brown": "the bags", "bag_yellow": "the bags",
              "bag_blue": "the bags"}
    the = lambda name: name if re.match(r"A\d$", name) else "the " + name
    if not idle:
        row = "Everyone can row"
    elif idle <= set(things):
        bags = sum(1 for c in level["charactersConfig"] if c["characterSO"].startswith("bag_"))
        names = sorted({things[i] if bags != 1 else things[i].replace("bags", "bag")
                        for i in idle})
        row = "Everyone but %s can row" % joined(names)
    else:
        total = {}
        for c in level["charactersConfig"]:
            name = NAMES.get(c["characterSO"], c["characterSO"])
            total[name] = total.get(name, 0) + 1
        words = {1: "one", 2: "two", 3: "three", 4: "four"}

        def who_rows(name, count):
            if count < total[name]:
                return "%s of the %s" % (words.get(count, str(count)), plural(name))
            return the(name if count == 1 else plural(name))
        row = "Only " + joined([who_rows(n, k) for n, k in rowers.items()]) + " can row"
    text = "%s, and the boat has %d seats." % (row, level["slotNum"])
    wide = [c for c in level["charactersConfig"] if c["slotInBoat"] > 1]
    if wide:
        text += " The %s takes %d seats." % (NAMES.get(wide[0]["characterSO"]),
                                             wide[0]["slotInBoat"])
    far = [c for c in level["charactersConfig"] if c.get("onDestination")]
    if far:
        text += " Whoever starts on the far bank must come over to the near bank."
    return text


def weights_text(level):
    if not any(c["type"] == "Weight" for c in level["constraints"]):
        return ""
    seen = []
    for c in level["charactersConfig"]:
        item = "%s %d kg" % (NAMES.get(c["characterSO"], c["characterSO"]), c["weight"])
        if item not in seen:
            seen.append(item)
    limit = [c["boatLoad"] for c in level["constraints"] if c["type"] == "Weight"][0]
    return "\nWeights: %s. No more than %d kg together." % (", ".join(seen), limit)


NAMES = {
    "farmer": "farmer", "wolf": "wolf", "goat": "goat", "cabbage": "cabbage", "cop": "cop",
    "prisoner": "prisoner", "boy": "boy", "girl": "girl", "cat": "cat", "man": "man",
    "man_100": "man", "child_50": "child", "child_30": "small child", "man_2": "man",
    "robber_4k": "robber with 4k$", "robber_6k": "robber with 6k$", "robber_10k": "robber with 10k$",
    "robber_4k_kg": "robber with 4k$", "robber_6k_kg": "robber with 6k$",
    "robber_10k_kg": "robber with 10k$", "money": "money", "hat_brown": "man with the brown hat",
    "hat_blue": "man with the blue hat", "hat_yellow": "man with the yellow hat",
    "bag_brown": "brown bag", "bag_yellow": "yellow bag", "bag_blue": "blue bag",
    "cat_10": "cat", "goat_30": "goat", "farmer_60": "farmer", "wolf_40": "wolf", "cabbage_5": "cabbage", "cop_kg": "cop",
    "boy_40": "boy", "girl_30": "girl", "mother_60": "mother",
}
for _n in range(1, 7):
    NAMES["rival_a%d" % _n] = "A%d" % _n


def level(key, preview, objective, rules, hint, slots, cast, constraints, dep=True, board=False,
          arr=False, load="Slot", note=""):
    """One level before the solver fills in its optimum and demo."""
    entry = {
        "key": key, "objectiveText": objective, "hintText": hint, "rules": rules,
        "lvPreview": "art/preview_%s.svg" % preview, "hintSprite": "art/hint_%s.svg" % key,
        "departureCheck": dep, "onBoatCheck": board, "arrivalCheck": arr, "slotNum": slots,
        "loadType": load, "charactersConfig": cast, "constraints": constraints, "note": note,
    }
    if load == "Weight":
        entry["weightLoad"] = [c["boatLoad"] for c in constraints if c["type"] == "Weight"][0]
    return entry


# Levels whose id is not their place in the list (the farmer's crossing is always 1).
KEPT_IDS = {"cops_2": 2, "heavy_1": 3}

# The levels; the script orders them for the player (see main).
LEVELS = [
    # 1 is level_01.json, kept as authored (farmer, wolf, goat, cabbage: 7).
    level("heavy_1", "heavy", "Get the man and the two children to the other side.",
          "", "Two children weigh as much as the man. Who has to bring the boat back each time?",
          2, [who("man_100", "Passenger", 100, True), who("child_50", "Passenger", 50, True),
              who("child_50", "Passenger", 50, True)],
          [weight(100)], dep=False, board=True, load="Weight"),
    level("cat_1", "cat", "Take the cat, the goat and the cabbage across.",
          CAT_TEXT + " Left on a bank by herself, she runs away.",
          "The goat and the cabbage do not mind each other here. Keep the cat in company.",
          2, [farmer(), who("cat", "Cat", 10), who("goat", "Goat", 30),
              who("cabbage", "Cabbage", 5)],
          [CAT_RULE]),
    level("rivals_1", "rivals", "Bring A1, A2 and A3 across the river.",
          "A1 and A2 dislike each other, and so do A2 and A3: two rivals must never be left "
          "just the two of them, on a bank or in the boat.",
          "A2 is the trouble maker. A third person keeps the peace.",
          2, [rival(1), rival(2), rival(3)],
          rivals([("Among_1", "Among_2"), ("Among_2", "Among_3")]), board=True),
    level("kids_1", "kids", "Bring the two boys and the girl across.",
          BOYS_TEXT,
          "Never leave the girl with two boys. Who should go first?",
          2, boys(2) + girls(1), BOYS_RULES),
    level("hats_1", "hats", "Bring the men with the brown and the yellow hat and the yellow bag "
          "across.", "Left alone with the yellow bag, the man with the brown hat takes it. With "
          "anyone else there, he does not.",
          "The man with the yellow hat may carry the yellow bag; the brown hat must keep away "
          "from it.",
          2, hats(["Farmer_1", "Farmer_3"]) + bags(["Bag_2"]), HAT_RULES[:1], arr=True),
    level("robbers_1", "robbers", "Bring the two robbers and the money across.",
          "The robbers carry 4k$ and 6k$. Money left with one robber only is taken; with both "
          "of them they watch each other. The cop is honest and rows.",
          "The cop should carry the money, but someone has to bring the boat back.",
          2, [who("cop", "Weak", 80, True)] + robbers([R4, R6], row=False) + [money()],
          ROBBER_RULES[:2] + ROBBER_RULES[3:4], arr=True),
    level("cops_1", "cops", "Bring the two cops and the two prisoners across.",
          COPS_TEXT, "A cop and a prisoner first. Then count who is left on each bank.",
          2, cops(2) + prisoners(2), COPS_RULES, arr=True),
    level("farm_2", "farmer", "Two wolves, a goat and a cabbage, and a boat for three.",
          "Left without the farmer, a wolf will eat the goat, and the goat will eat the "
          "cabbage. In the boat too.",
          "The goat may never sit with a wolf or the cabbage, not even in the boat.",
          3, [farmer(), who("wolf", "Wolf", 40), who("wolf", "Wolf", 40),
              who("goat", "Goat", 30), who("cabbage", "Cabbage", 5)],
          FARM_RULES, board=True),
    level("rivals_2", "rivals", "Bring A1, A2, A3 and A4 across.",
          "A1 dislikes A2, A2 dislikes A3 and A3 dislikes A4: two rivals must never be left "
          "just the two of them, on a bank or in the boat.",
          "Cross in pairs that get on. A1 and A3 do.",
          2, [rival(1), rival(2), rival(3), rival(4)],
          rivals([("Among_1", "Among_2"), ("Among_2", "Among_3"), ("Among_3", "Among_4")]),
          board=True),
    level("cat_2", "cat", "Take the cat, the wolf and the goat across.",
          CAT_TEXT + " Left without the farmer, the wolf will eat the goat.",
          "The cat is happy next to the wolf.",
          2, [farmer(), who("cat", "Cat", 10), who("wolf", "Wolf", 40),
              who("goat", "Goat", 30)],
          [CAT_RULE, FARM_RULES[0]]),
    level("heavy_2", "heavy", "The man takes two seats. Get everyone over the river.",
          "", "The man can only cross alone. Let the children share the boat.",
          3, [who("man_100", "Passenger", 100, True, slot=2),
              who("child_50", "Passenger", 50, True), who("child_30", "Passenger", 30, True),
              who("child_30", "Passenger", 30, True)],
          [weight(100)], dep=False, board=True, load="Weight"),
    level("kids_2", "kids", "Bring the three boys and the two girls across.",
          BOYS_TEXT, "Two girls together are safe. Three boys together are too.",
          2, boys(3) + girls(2), BOYS_RULES),
    level("hats_2", "hats", "Bring the three men and the yellow and the blue bag across.",
          HAT_TEXT, "The yellow bag can travel with the man with the blue hat.",
          2, hats(["Farmer_1", "Farmer_2", "Farmer_3"]) + bags(["Bag_2", "Bag_3"]), HAT_RULES,
          arr=True),
    level("robbers_2", "robbers", "Two cops guard the three robbers and the money. Bring them "
          "all across.", ROBBER_TEXT + " Only the cops row; a cop protects the money.",
          "One cop can wait with the money while the other one rows.",
          2, [who("cop", "Weak", 80, True), who("cop", "Weak", 80, True)] +
          robbers([R4, R6, R10], row=False) + [money()], ROBBER_RULES, arr=True),
    level("cops_2", "cops", "Bring the three cops and the three prisoners across.", COPS_TEXT,
          "Start with a cop and a prisoner, and let the cop row back alone. Two prisoners "
          "can then cross together.",
          2, cops(3) + prisoners(3), COPS_RULES, arr=True),
    level("farm_3", "farmer", "The wolf waits on the far bank. Swap him with the goat and the "
          "cabbage.",
          "Only the farmer can row, and the boat holds the farmer and one more.\nLeft without "
          "the farmer, the wolf will eat the goat, and the goat will eat the cabbage.",
          "The wolf has to come over to this side, the goat and the cabbage go over.",
          2, [farmer(), who("goat", "Goat", 30), who("cabbage", "Cabbage", 5),
              who("wolf", "Wolf", 40, far=True)],
          FARM_RULES),
    level("rivals_3", "rivals", "Bring the five rivals across.",
          "A1 dislikes A2, A2 dislikes A3, A3 dislikes A4, A4 dislikes A5 and A5 dislikes A1: "
          "two rivals must never be left just the two of them, on a bank or in the boat.",
          "A group of three always keeps the peace.",
          2, [rival(i) for i in range(1, 6)],
          rivals([("Among_1", "Among_2"), ("Among_2", "Among_3"), ("Among_3", "Among_4"),
                  ("Among_4", "Among_5"), ("Among_5", "Among_1")]), board=True),
    level("heavy_3", "heavy", "Get the two men and the two children to the other side.",
          "", "Two children cross first, and one of them brings the boat back every time.",
          2, [who("man_100", "Passenger", 100, True), who("man_100", "Passenger", 100, True),
              who("child_50", "Passenger", 50, True), who("child_50", "Passenger", 50, True)],
          [weight(100)], dep=False, board=True, load="Weight"),
    level("cat_3", "cat", "Take the cat, the wolf, the goat and the cabbage across.",
          CAT_TEXT + " Left without the farmer, the wolf will eat the goat, and the goat will "
          "eat the cabbage.", "The cat gets on with everyone. Use her as company.",
          2, [farmer(), who("cat", "Cat", 10), who("wolf", "Wolf", 40), who("goat", "Goat", 30),
              who("cabbage", "Cabbage", 5)],
          [CAT_RULE] + FARM_RULES),
    level("kids_3", "kids", "Bring the three boys and the three girls across in the big boat.",
          BOYS_TEXT, "With three seats the girls can cross all together.",
          3, boys(3) + girls(3), BOYS_RULES, board=True, arr=True),
    level("hats_3", "hats", "Bring the three men and the three bags across.", HAT_TEXT,
          "The brown bag is nobody's trouble. The yellow and the blue bag need care.",
          2, hats(["Farmer_1", "Farmer_2", "Farmer_3"]) + bags(["Bag_1", "Bag_2", "Bag_3"]),
          HAT_RULES, arr=True),
    level("robbers_3", "robbers", "Bring the robbers and the money across with the cop.",
          ROBBER_TEXT + " Only the cop rows; the cop protects the money.",
          "The cop rows every crossing. Keep the money with him or with all three robbers.",
          3, [who("cop", "Weak", 80, True)] + robbers([R4, R6, R10], row=False) + [money()],
          ROBBER_RULES, arr=True),
    level("cops_3", "cops", "Only the cops can row. Bring everyone across.", COPS_TEXT,
          "The boat has three seats: a cop must be in it every time.",
          3, cops(3) + prisoners(3, row=False), COPS_RULES, arr=True),
    level("farm_4", "farmer", "This goat has learnt to row. Take everyone across.",
          "Left without the farmer, the wolf will eat the goat, and the goat will eat the "
          "cabbage.",
          "The goat can fetch the boat herself, if she leaves nobody in danger.",
          2, [farmer(), who("wolf", "Wolf", 40), who("goat", "Goat", 30, True),
              who("cabbage", "Cabbage", 5)],
          FARM_RULES),
    level("heavy_4", "heavy", "Get the mother, the two children and the cat across.",
          CAT_TEXT, "The cat may never wait alone, and the mother and a child are a full load.",
          2, [who("mother_60", "Passenger", 60, True), who("child_30", "Passenger", 30, True),
              who("child_30", "Passenger", 30, True), who("cat_10", "Cat", 10)],
          [weight(100), CAT_RULE], dep=True, board=True, load="Weight"),
    level("rivals_4", "rivals", "A6 waits on the far bank. Bring A1 to A5 over, and A6 back.",
          "A5 dislikes A6, A6 dislikes A1, and A1 dislikes A2: two rivals must never be left "
          "just the two of them, on a bank or in the boat.",
          "A6 has to come to this bank. Meet him with a friend.",
          2, [rival(i) for i in range(1, 6)] + [rival(6, far=True)],
          rivals([("Among_5", "Among_6"), ("Among_6", "Among_1"), ("Among_1", "Among_2")]),
          board=True),
    level("kids_4", "kids", "Four boys and four girls: bring them all across.", BOYS_TEXT,
          "Keep the numbers even on each bank whenever you can.",
          3, boys(4) + girls(4), BOYS_RULES, arr=True),
    level("cat_4", "cat", "The cat and the three children cross with the farmer.",
          CAT_TEXT + " Only the farmer rows.",
          "The boat holds the farmer and one more; somebody must stay with the cat.",
          2, [farmer(), who("cat", "Cat", 10),
              who("child", "Passenger", 30), who("child", "Passenger", 30),
              who("child", "Passenger", 30)],
          [CAT_RULE], dep=True, arr=True),
    level("hats_4", "hats", "Only the man with the brown hat rows. Bring everyone across.",
          HAT_TEXT, "The brown hat rows every time, and he may never be alone with a bag.",
          2, hats(["Farmer_1"]) + hats(["Farmer_2", "Farmer_3"], row=False) +
          bags(["Bag_2", "Bag_3"]), HAT_RULES, arr=True),
    level("robbers_4", "robbers", "Everyone rows now. Bring the robbers, the cop and the money "
          "across.", ROBBER_TEXT + " The cop protects the money.",
          "The money never travels with robbers alone.",
          2, [who("cop", "Weak", 80, True)] + robbers([R4, R6, R10]) + [money()],
          ROBBER_RULES, board=True, arr=True),
    level("cops_4", "cops", "A prisoner is already on the far bank. Bring everyone across.",
          COPS_TEXT, "The prisoner on the far bank must come over too: pick him up on a "
          "crossing back.",
          2, cops(3) + prisoners(3, far=1), COPS_RULES, arr=True),
    level("farm_5", "farmer", "A heavy crossing: the farmer, the wolf, the goat and the "
          "cabbage.", "Only the farmer can row, and the boat has three seats.\nLeft without "
          "the farmer, the wolf will eat the goat, and the goat will eat the cabbage.",
          "The wolf and the goat are too heavy to go together with the farmer.",
          3, [who("farmer_60", "Farmer", 60, True), who("wolf_40", "Wolf", 40),
              who("goat_30", "Goat", 30), who("cabbage_5", "Cabbage", 5)],
          FARM_RULES + [weight(100)], board=True, load="Weight"),
    level("heavy_5", "heavy", "Four children of 50 kg, one of 30 kg and the man of 100 kg.",
          "", "The small child and another child can go together.",
          3, [who("man_100", "Passenger", 100, True)] +
          [who("child_50", "Passenger", 50, True) for _ in range(2)] +
          [who("child_30", "Passenger", 30, True)],
          [weight(100)], dep=False, board=True, load="Weight"),
    level("kids_5", "kids", "Five boys and five girls and a boat for three.", BOYS_TEXT,
          "Only the girls row. Send the girls ahead in threes.",
          3, boys(5, row=False) + girls(5), BOYS_RULES, board=True, arr=True),
    level("rivals_5", "rivals", "All six rivals must cross.",
          "A1 dislikes A2, A2 dislikes A3, A3 dislikes A4, A4 dislikes A5, A5 dislikes A1, "
          "A5 dislikes A6 and A6 dislikes A1: two rivals must never be left just the two of "
          "them, on a bank or in the boat.",
          "Three at a time keep the peace, and so do four.",
          3, [rival(i) for i in range(1, 7)], rivals(list(RIVAL_RULES)), board=True, arr=True),
    level("hats_5", "hats", "Three men, three bags and a cat.", HAT_TEXT + " " + CAT_TEXT,
          "The cat likes the brown bag's company as much as anyone's.",
          2, hats(["Farmer_1", "Farmer_2", "Farmer_3"]) + bags(["Bag_1", "Bag_2", "Bag_3"]) +
          [who("cat", "Cat", 10)], HAT_RULES + [CAT_RULE], arr=True),
    level("cops_5", "cops", "Four cops and four prisoners with a boat for three.", COPS_TEXT,
          "Move the prisoners ahead first, the cops come after.",
          3, cops(4) + prisoners(4), COPS_RULES, board=True, arr=True),
    level("robbers_5", "robbers", "The cop waits on the far bank. Bring the robbers and the "
          "money over to him, and him over here.", ROBBER_TEXT + " Everyone rows.",
          "The money is safe with the cop. Who should fetch him?",
          2, robbers([R4, R6, R10]) + [money(), who("cop", "Weak", 80, True, far=True)],
          ROBBER_RULES, arr=True),
    level("cat_5", "cat", "Cats, rivals, nobody alone: bring everybody across.",
          CAT_TEXT + " A1 dislikes A2 and A2 dislikes A3: two rivals must never be left just the "
          "two of them.",
          "The cat keeps the peace between two rivals.",
          2, [who("cat", "Cat", 10, False), rival(1), rival(2), rival(3)],
          [CAT_RULE] + rivals([("Among_1", "Among_2"), ("Among_2", "Among_3")]),
          board=True, arr=True),
    level("rivals_6", "rivals", "All six rivals, and a boat for two.",
          "A1 dislikes A2, A2 dislikes A3, A3 dislikes A4, A4 dislikes A5, A5 dislikes A1, "
          "A5 dislikes A6 and A6 dislikes A1: two rivals must never be left just the two of "
          "them, on a bank or in the boat.",
          "A2 and A4 get on, and so do A3 and A6.",
          2, [rival(i) for i in range(1, 7)], rivals(list(RIVAL_RULES)), board=True),
    level("cops_7", "cops", "The cops only count the prisoners where the boat lands.",
          COPS_TEXT.replace("On a bank, or in the boat,", "Where the boat lands (with its load),"),
          "The bank the boat leaves is not checked. Use it.",
          2, cops(3) + prisoners(3), COPS_RULES, dep=False, arr=True),
    level("kids_6", "kids", "Four boys and four girls; only where the boat lands counts.",
          BOYS_TEXT, "The bank the boat leaves behind is not checked.",
          3, boys(4) + girls(4), BOYS_RULES, dep=False, arr=True),
    level("cops_6", "cops", "Five cops, five prisoners, and only one cop can row.", COPS_TEXT,
          "The rowing cop does all the work. Plan the order of the prisoners.",
          3, cops(1) + cops(4, row=False) + prisoners(5, row=False), COPS_RULES, arr=True),
    level("farm_6", "farmer", "Two wolves, two goats and two cabbages.",
          "Only the farmer can row, and the boat has three seats.\nLeft without the farmer, a "
          "wolf will eat a goat, and a goat will eat a cabbage. In the boat too.",
          "The goats travel together, and never with a wolf or a cabbage.",
          3, [farmer(), who("wolf", "Wolf", 40), who("wolf", "Wolf", 40),
              who("goat", "Goat", 30), who("goat", "Goat", 30),
              who("cabbage", "Cabbage", 5), who("cabbage", "Cabbage", 5)],
          FARM_RULES, board=True),
]


def fill_rules_text(entry):
    text = entry.pop("rules")
    lines = [seats_text(entry)]
    if text:
        lines.append(text)
    result = "\n".join(lines) + weights_text(entry) + "\n" + checks_text(entry)
    return result


def canonical(entry):
    """The level's puzzle up to a renaming of the kinds: the smallest description over all
    renamings."""
    kinds = sorted({c["objectType"] for c in entry["charactersConfig"]} |
                   {k for r in entry["constraints"] for k in r.get("objectTypes", [])})
    best = None
    for perm in itertools.permutations(range(len(kinds))):
        rename = {k: "K%d" % perm[i] if k != "Farmer" else "Farmer" for i, k in enumerate(kinds)}
        cast = sorted((rename[c["objectType"]], c["weight"] if entry["loadType"] == "Weight" or
                       any(r["type"] == "Weight" for r in entry["constraints"]) else 0,
                       c["canRow"], c["slotInBoat"], c.get("onDestination", False))
                      for c in entry["charactersConfig"])
        rules = sorted((r["type"], tuple(sorted(rename[k] for k in r.get("objectTypes", []))),
                        r.get("boatLoad", 0)) for r in entry["constraints"])
        key = repr((cast, rules, entry["slotNum"], entry["departureCheck"],
                    entry["onBoatCheck"], entry["arrivalCheck"]))
        best = key if best is None or key < best else best
    return best


def dump_level(entry):
    """The level as the content files write it: one character, rule or step a line."""
    lines = ["{"]
    order = ["levelId", "levelOrder", "optimalMoveNum", "nextLevelId", "objectiveText",
             "hintObject", "rulesText", "lvPreview", "departureCheck", "onBoatCheck",
             "arrivalCheck", "slotNum", "loadType", "weightLoad"]
    for key in order:
        value = entry[key]
        if key == "hintObject":
            lines.append('  "hintObject": {')
            lines.append('    "hintText": %s,' % json.dumps(value["hintText"]))
            lines.append('    "hintSprite": %s' % json.dumps(value["hintSprite"]))
            lines.append("  },")
        else:
            lines.append("  %s: %s," % (json.dumps(key), json.dumps(value)))
    for key in ["charactersConfig", "constraints", "demoStepIds"]:
        lines.append('  "%s": [' % key)
        items = [json.dumps(item, separators=(", ", ": ")) for item in entry[key]]
        lines += ["    " + item + ("," if i + 1 < len(items) else "")
                  for i, item in enumerate(items)]
        lines.append("  ]" + ("," if key != "demoStepIds" else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


def solve(tool, entry):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "level.json")
        with open(path, "w") as f:
            f.write(dump_level(entry))
        run = subprocess.run([tool, "--level", path, "--solve", str(entry["levelId"])],
                             capture_output=True, text=True)
    out = run.stdout + run.stderr
    found = re.search(r"optimum is (\d+) crossings \((\d+) states explored\)", out)
    demo = re.search(r'"demoStepIds": (\[.*\])', out)
    if run.returncode != 0 or not found or not demo:
        return None, "level %s (%s): no optimal demo: %s" % (entry["levelId"], entry["key"],
                                                             out.strip())
    return (int(found.group(1)), int(found.group(2)), json.loads(demo.group(1))), ""


def check_written(paths):
    """Checks the written levels for repeated puzzles, unused rule descriptions and missing
    weight tags."""
    seen, used, problems = {}, set(), []
    for path in paths:
        with open(path) as f:
            entry = json.load(f)
        entry.setdefault("departureCheck", True)
        for key in ("onBoatCheck", "arrivalCheck"):
            entry.setdefault(key, False)
        entry.setdefault("loadType", "Slot")
        key = canonical(entry)
        if key in seen:
            problems.append("%s is the same puzzle as %s" % (os.path.basename(path), seen[key]))
        seen[key] = os.path.basename(path)
        used |= {c.get("failDesc") for c in entry["constraints"]}
        # Where weight matters, each look carries its weight tag (look name "<base>_<kg>").
        if any(c.get("type") == "Weight" for c in entry["constraints"]):
            for c in entry["charactersConfig"]:
                tag = re.search(r"_(\d+)$", c["characterSO"])
                if not tag or int(tag.group(1)) != c.get("weight", 0):
                    problems.append("%s: %s shows no %d kg tag" % (
                        os.path.basename(path), c["characterSO"], c.get("weight", 0)))
    problems += ["no level uses %r" % d for d in ALL_DESCRIPTIONS if d not in used]
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the tessaly-levels program")
    parser.add_argument("--curve", action="store_true", help="print the difficulty curve")
    parser.add_argument("--check", nargs="*", metavar="LEVEL.json",
                        help="only check these level files: no repeated puzzle, every rule "
                             "description used, weight tags where weight matters")
    args = parser.parse_args()
    if args.check is not None:
        problems = check_written(args.check)
        print("\n".join(problems) or "%d levels: no repeated puzzle, every rule description "
              "used" % len(args.check))
        return 1 if problems else 0
    if not args.tool:
        parser.error("--tool is required")

    first_path = os.path.join(HERE, "level_01.json")
    with open(first_path) as f:
        first = json.load(f)
    first["hintObject"]["hintSprite"] = "art/hint_farm_1.svg"
    first["nextLevelId"] = 0
    (first_opt, first_states, _), _ = solve(args.tool, dict(first, key="farm_1"))
    seen = {canonical(first): "farm_1"}

    errors = []
    solved_levels = []
    for index, spec in enumerate(LEVELS):
        entry = dict(spec)
        entry["rulesText"] = fill_rules_text(entry)
        entry["levelId"] = entry["levelOrder"] = 1000 + index
        entry["nextLevelId"] = 0
        entry["hintObject"] = {"hintText": entry.pop("hintText"),
                               "hintSprite": entry.pop("hintSprite")}
        entry.setdefault("weightLoad", 0)
        entry["optimalMoveNum"] = 0
        entry["demoStepIds"] = []
        key = canonical(entry)
        if key in seen:
            errors.append("%s is the same puzzle as %s" % (spec["key"], seen[key]))
            continue
        seen[key] = spec["key"]
        solved, problem = solve(args.tool, entry)
        if not solved:
            errors.append(problem)
            continue
        entry["optimalMoveNum"], entry["states"], entry["demoStepIds"] = solved
        solved_levels.append(entry)
    if errors:
        raise SystemExit("\n".join(errors))

    # Each cast opens with its first (easy) level; the rest follow by optimum, then by the
    # states the checker explores, so that the hardest come last.
    intro, rest, casts = [], [], set()
    for entry in solved_levels:
        cast = entry["key"].split("_")[0]
        (rest if cast in casts else intro).append(entry)
        casts.add(cast)
    rest.sort(key=lambda e: (e["optimalMoveNum"], e["states"]))
    ordered = intro + rest

    # Level ids are the keys of the players' stored progress: numbered in list order, unless a
    # level must keep an id it shipped with.
    ids = [1]
    spare = iter(i for i in range(2, 1000) if i not in KEPT_IDS.values())
    for entry in ordered:
        ids.append(KEPT_IDS.get(entry["key"]) or next(spare))
    total = len(ordered) + 1
    first["nextLevelId"] = ids[1]
    with open(first_path, "w") as f:
        f.write(dump_level(first))
    curve = [(1, "farm_1", first_opt, first_states, [c["failDesc"] for c in first["constraints"]])]
    used = {c["failDesc"] for c in first["constraints"]}
    for number, entry in enumerate(ordered, start=2):
        entry["levelOrder"] = number
        entry["levelId"] = ids[number - 1]
        entry["nextLevelId"] = ids[number] if number < total else 0
        used |= {c["failDesc"] for c in entry["constraints"]}
        curve.append((entry["levelId"], entry["key"], entry["optimalMoveNum"], entry["states"],
                      [c["failDesc"] for c in entry["constraints"]]))
        with open(os.path.join(HERE, "level_%02d.json" % entry["levelId"]), "w") as f:
            f.write(dump_level(entry))
    missing = [d for d in ALL_DESCRIPTIONS if d not in used]
    if missing:
        raise SystemExit("no level uses: %s" % missing)
    with open(os.path.join(CONTENT, "level_list.json"), "w") as f:
        f.write('{\n  "listLevelData": %s\n}\n' % json.dumps(ids))
    if args.curve:
        print("| order | id | cast | size | seats | checks | optimum | states | rule descriptions |")
        print("|---|---|---|---|---|---|---|---|---|")
        for number, key, optimum, states, descs in curve:
            with open(os.path.join(HERE, "level_%02d.json" % number)) as f:
                written = json.load(f)
            checks = "".join(flag for flag, on in (
                ("D", written.get("departureCheck", True)), ("B", written.get("onBoatCheck")),
                ("A", written.get("arrivalCheck"))) if on)
            print("| %d | %d | %s | %d | %d | %s | %d | %d | %s |" % (
                written["levelOrder"], number, key, len(written["charactersConfig"]), written["slotNum"], checks,
                optimum, states, "; ".join(sorted(set(descs)))))


if __name__ == "__main__":
    sys.exit(main())
