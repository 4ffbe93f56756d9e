#!/usr/bin/env python3
"""Draws the looks of the whole level set on top of make_art.py's shared parts, writes their
character records (content/characters/<look>.json), and the separate parts of every person for
the skeletal rig (content/art/parts/<look>/ with rig.json; animals and things as one part).

    python3 content/art/make_cast_art.py

What it adds: the robbers showing their sums (4k$, 6k$, 10k$), the three men with brown, blue
and yellow hats and their bags, weight tags for the looks used where weight matters (man_100,
child_50, ...), the hint pictures and level previews. SVG only (no text elements: the tags'
digits are drawn as strokes, as nanosvg has no text).
"""
import json
import os

import make_art as art
from make_art import OL, st, svg

OUT = art.OUT
CONTENT = os.path.dirname(OUT)

# Hats and bags: the colours the rule texts name.
BROWN, BLUE, YELLOW = "#9a6a3e", "#4a90d9", "#e8c93a"


def load_existing():
    """The pictures make_art.py wrote, for reuse without redrawing them."""
    for name in os.listdir(OUT):
        if name.endswith(".svg"):
            with open(os.path.join(OUT, name)) as f:
                art.BODIES[name[:-4]] = f.read()


def save(name, content):
    art.BODIES[name] = content
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(content)


# ---------------------------------------------------------------- stroke digits for tags
# Each glyph on a 10 x 16 cell, drawn as round strokes.
GLYPHS = {
    "0": "M5,1 Q10,1 10,8 Q10,15 5,15 Q0,15 0,8 Q0,1 5,1 Z",
    "1": "M2,4 L6,1 L6,15",
    "2": "M0,4 Q1,1 5,1 Q10,1 10,5 Q10,8 0,15 L10,15",
    "3": "M0,2 Q5,0 9,2 Q11,6 5,7.5 Q11,9 9.5,13 Q5,17 0,14",
    "4": "M8,15 L8,1 L0,11 L10,11",
    "5": "M9.5,1 L1,1 L0.5,7 Q5,5.5 8.5,8 Q11,12 7,14.5 Q3,16 0,13.5",
    "6": "M9,2 Q5,0 2,3 Q0,6 0,10 Q0,15 5,15 Q10,15 10,10.5 Q10,6.5 5,6.5 Q1,6.5 0,10",
    "7": "M0,1 L10,1 L3.5,15",
    "8": "M5,7.5 Q1,7 1,4 Q1,1 5,1 Q9,1 9,4 Q9,7 5,7.5 Q0,8 0,11.5 Q0,15 5,15 Q10,15 10,11.5 "
         "Q10,8 5,7.5",
    "9": "M10,6 Q10,1.5 5,1.5 Q0,1.5 0,5.5 Q0,9.5 5,9.5 Q9,9.5 10,6 Q10,12 7,14.5 Q4,16 1,14",
    "k": "M1,1 L1,15 M9,6 L1,11 M4,9 L9.5,15",
    "g": "M9,6 L9,15 Q9,19 5,19 Q2,19 1,17.5 M9,10 Q9,6 5,6 Q1,6 1,10 Q1,14 5,14 Q9,14 9,10",
    "$": "M9,4 Q7,2 5,2 Q1,2 1,5 Q1,7.5 5,8 Q9,8.5 9,11.5 Q9,14 5,14 Q2,14 0.5,12 M5,0 L5,16",
}


def text_width(text, scale):
    return sum(14 * scale for _ in text) - 4 * scale


def tag(text, cx, cy, scale=2.0, fill="#fff6e6", ink=OL):
    """A small rounded label with TEXT drawn in strokes, centred at (cx, cy)."""
    w = text_width(text, scale) + 14 * scale / 1.4
    h = 24 * scale
    out = [f'<rect x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" '
           f'rx="{h / 2.6:.1f}" {st(fill, 3.5)}/>']
    x = cx - text_width(text, scale) / 2
    top = cy - 8 * scale
    for ch in text:
        out.append(f'<path d="{GLYPHS[ch]}" transform="translate({x:.1f},{top:.1f}) scale({scale})" '
                   f'fill="none" stroke="{ink}" stroke-width="{2.3:.1f}" stroke-linecap="round" '
                   f'stroke-linejoin="round"/>')
        x += 14 * scale
    return "".join(out)


def with_tag(base, name, text, where=(0.78, 0.18), scale=None):
    """The picture BASE with a weight or money tag near its top corner."""
    w, h = art.size(base)
    scale = scale or max(1.3, min(2.1, w / 110))
    body = art.inner(base) + tag(text, w * where[0], h * where[1], scale)
    save(name, svg(int(w), int(h), body))


# ---------------------------------------------------------------- people
def hat_man(color, dots, pose):
    art.POSE = pose
    return art.farmer_like(art.felt_hat(color, dots), shirt="#f2efe6")


def robber(sum_text, beanie, pose):
    art.POSE = pose
    cap = (f'<path d="M60,84 Q58,44 100,42 Q142,44 140,84 Z" {st(beanie)}/>'
           f'<rect x="58" y="74" width="84" height="14" rx="6" {st("#2a2a36")}/>'
           f'<circle cx="100" cy="40" r="9" {st(beanie)}/>')
    mask = (f'<path d="M64,92 Q100,82 136,92 L134,108 Q100,100 66,108 Z" fill="#2a2a36"/>'
            f'<ellipse cx="86" cy="99" rx="5" ry="6" fill="#ffffff"/><ellipse cx="114" cy="99" rx="5" ry="6" fill="#ffffff"/>'
            f'<circle cx="87" cy="100" r="3" fill="{art.EYE}"/><circle cx="115" cy="100" r="3" fill="{art.EYE}"/>')
    stripes = "".join(f'<path d="M56,{y} Q100,{y + 4} 144,{y}" fill="none" stroke="#ffffff" '
                      f'stroke-width="7" opacity="0.55"/>' for y in (166, 192))
    body = art.human("#4a4a5a", "#2e2e3a", hat=cap, hair="", hair_shape="none",
                     extra_torso=stripes, face_extra=mask, mood="smirk")
    # his sum on a gold plate over the chest, readable at a glance
    plate = tag(sum_text, 100, 196, 1.6 if len(sum_text) > 3 else 1.8, fill="#f4c244")
    return body + plate


def mother(pose):
    art.POSE = pose
    hair = (f'<path d="M58,100 Q50,150 66,170 L80,120 Z" {st("#8a4b2a")}/>'
            f'<path d="M142,100 Q150,150 134,170 L120,120 Z" {st("#8a4b2a")}/>'
            f'<path d="M60,94 Q58,50 100,50 Q142,50 140,94 Q126,66 100,68 Q74,66 60,94 Z" {st("#8a4b2a")}/>')
    dress = f'<path d="M58,190 L142,190 L154,262 Q100,272 46,262 Z" {st("#5cbf5c")}/>'
    return art.human("#5cbf5c", "#f6c8a0", hair="", hair_shape="none", boots="#8a5530",
                     extra_torso=dress, hat=hair)


def make_people():
    for color, dots, name in ((BROWN, 1, "hat_brown"), (BLUE, 2, "hat_blue"),
                              (YELLOW, 3, "hat_yellow")):
        save(name, svg(200, 300, hat_man(color, dots, "idle")))
        save(name + "_win", svg(200, 300, hat_man(color, dots, "win")))
    for text, beanie, name in (("4k$", "#5a7a4a", "robber_4k"), ("6k$", "#3a4a7a", "robber_6k"),
                               ("10k$", "#7a3a4a", "robber_10k")):
        save(name, svg(200, 300, robber(text, beanie, "idle")))
        save(name + "_win", svg(200, 300, robber(text, beanie, "win")))
    save("mother", svg(200, 300, mother("idle")))
    save("mother_win", svg(200, 300, mother("win")))
    art.POSE = "idle"


def make_bags():
    base = art.BODIES["bag_1"]
    for color, dots, name in ((BROWN, 1, "bag_brown"), (YELLOW, 2, "bag_yellow"),
                              (BLUE, 3, "bag_blue")):
        picture = art.BODIES["bag_%d" % dots].replace(
            {1: "#e05a47", 2: "#4a90d9", 3: "#9b6bd0"}[dots], color)
        save(name, picture)
    assert base


def make_weight_tags():
    for base, name, text in (("man", "man_100", "100kg"), ("child", "child_50", "50kg"),
                             ("child", "child_30", "30kg"), ("mother", "mother_60", "60kg"),
                             ("cat", "cat_10", "10kg"), ("goat", "goat_30", "30kg"),
                             ("farmer", "farmer_60", "60kg"), ("wolf", "wolf_40", "40kg"),
                             ("cabbage", "cabbage_5", "5kg")):
        where = (0.5, 0.08) if base in ("cat", "cabbage", "goat", "wolf") else (0.5, 0.07)
        with_tag(base, name, text, where)
        with_tag(base + "_win", name + "_win", text, where)


# ---------------------------------------------------------------- previews and hints
def make_previews():
    def preview(name, cast):
        # the same riverside vignette as make_art.py's previews
        defs = ('<linearGradient id="ps" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" '
                'stop-color="#9fd8f7"/><stop offset="1" stop-color="#e9f7fd"/></linearGradient>')
        b = ['<rect x="6" y="6" width="348" height="228" rx="30" fill="url(#ps)"/>',
             '<path d="M6,120 Q100,96 180,112 Q270,128 354,104 L354,150 L6,150 Z" fill="#9fd08a"/>',
             '<rect x="6" y="146" width="348" height="44" fill="#4aa6dc"/>',
             '<path d="M6,186 L354,186 L354,204 Q354,234 324,234 L36,234 Q6,234 6,204 Z" fill="#8cc866"/>']
        n = len(cast)
        for i, (c, s) in enumerate(cast):
            x = 72 + (216 / max(1, n - 1)) * i if n > 1 else 180
            b.append(art.place(c, x, 222, s))
        b.append(f'<rect x="6" y="6" width="348" height="228" rx="30" fill="none" stroke="{OL}" stroke-width="8"/>')
        save(name, svg(360, 240, "".join(b), defs))
    preview("preview_robbers", [("robber_4k", 0.5), ("money_bag", 0.55), ("robber_6k", 0.5),
                                ("robber_10k", 0.5)])
    preview("preview_hats", [("hat_brown", 0.5), ("bag_yellow", 0.5), ("hat_blue", 0.5),
                             ("bag_blue", 0.5), ("hat_yellow", 0.5)])
    preview("preview_heavy", [("child_50", 0.6), ("man_100", 0.55), ("child_50", 0.6)])


def hint_card(name, left, right, boat, arrow_up=True):
    """A hint picture (600 x 360): who waits on each bank and who is in the boat, with an
    arrow for the boat's way. It shows one step of the idea, never the whole solution."""
    b = ['<rect x="6" y="6" width="588" height="348" rx="34" fill="#fff6e6" stroke="#3d3350" '
         'stroke-width="8"/>',
         '<rect x="22" y="22" width="556" height="90" rx="22" fill="#9fd08a"/>',
         '<rect x="22" y="112" width="556" height="130" fill="#4aa6dc"/>',
         '<rect x="22" y="242" width="556" height="96" rx="22" fill="#8cc866"/>']
    step = lambda items: min(80, 500 / max(1, len(items)))
    for i, (c, s) in enumerate(right):
        b.append(art.place(c, 70 + step(right) * i, 104, s * 0.8))
    for i, (c, s) in enumerate(left):
        b.append(art.place(c, 70 + step(left) * i, 330, s))
    hull = (f'<path d="M330,200 L530,200 Q520,236 490,238 L370,238 Q340,236 330,200 Z" '
            f'{st("#b8793f")}/>')
    seated = "".join(art.place(c, 380 + min(70, 130 / max(1, len(boat) - 1)) * i, 214, s)
                     for i, (c, s) in enumerate(boat))
    b.append(seated + hull)
    y0, y1 = (200, 130) if arrow_up else (130, 200)
    b.append(f'<path d="M560,{y0} L560,{y1}" stroke="#f4c244" stroke-width="12" stroke-linecap="round"/>'
             f'<path d="M544,{y1 + (14 if arrow_up else -14)} L560,{y1} L576,{y1 + (14 if arrow_up else -14)}" fill="none" '
             f'stroke="#f4c244" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    save(name, svg(600, 360, "".join(b)))


def make_hints():
    """Each level's hint picture: its first crossing (who sets off, who waits), read from the
    level files, so that the picture starts the player off without the rest of the way."""
    levels = os.path.join(CONTENT, "levels")
    for name in sorted(os.listdir(levels)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(levels, name)) as f:
            level = json.load(f)
        sprite = level.get("hintObject", {}).get("hintSprite", "")
        if not sprite:
            continue
        pictures = []
        for config in level["charactersConfig"]:
            look = config["characterSO"]
            with open(os.path.join(CONTENT, "characters", look + ".json")) as f:
                pictures.append(json.load(f)["art"][len("art/"):-len(".svg")])
        cast = level["charactersConfig"]
        order = [i for i, c in enumerate(cast) if not c.get("onDestination")] + \
                [i for i, c in enumerate(cast) if c.get("onDestination")]
        first = {order[k] for k in level["demoStepIds"][0]["boardingPassengersIndex"]}
        def fit(indices, room):
            s = min(0.3, room / max(1, len(indices)) / 200 * 1.2)
            return [(pictures[i], s) for i in indices]
        left = [i for i, c in enumerate(cast) if not c.get("onDestination") and i not in first]
        right = [i for i, c in enumerate(cast) if c.get("onDestination")]
        hint_card(sprite[len("art/"):-len(".svg")], fit(left, 520), fit(right, 520),
                  fit(sorted(first), 180))


# ---------------------------------------------------------------- rig parts
PERSON_LOOKS = ["farmer", "cop", "prisoner", "boy", "girl", "man", "child", "mother",
                "hat_brown", "hat_blue", "hat_yellow", "robber_4k", "robber_6k", "robber_10k"] + \
               ["rival_a%d" % i for i in range(1, 7)]
# Pivots in the 200 x 300 body frame (kids and the man are scaled into their own boxes).
BONES = [
    {"name": "root", "parent": "", "pivot": [100, 300]},
    {"name": "hips", "parent": "root", "pivot": [100, 215]},
    {"name": "leg_l", "parent": "hips", "pivot": [84, 210]},
    {"name": "leg_r", "parent": "hips", "pivot": [116, 210]},
    {"name": "torso", "parent": "hips", "pivot": [100, 215]},
    {"name": "arm_l", "parent": "torso", "pivot": [64, 150]},
    {"name": "arm_r", "parent": "torso", "pivot": [136, 150]},
    {"name": "head", "parent": "torso", "pivot": [100, 138]},
]
ANIMATIONS = {
    "idle": {"duration": 2.0, "loop": True, "tracks": {
        "torso": [[0.0, 0, 0, 0], [1.0, 0, -3, 0], [2.0, 0, 0, 0]],
        "head": [[0.0, 0, 0, -2], [1.0, 0, -2, 2], [2.0, 0, 0, -2]],
        "arm_l": [[0.0, 0, 0, 2], [1.0, 0, 0, -2], [2.0, 0, 0, 2]],
        "arm_r": [[0.0, 0, 0, -2], [1.0, 0, 0, 2], [2.0, 0, 0, -2]]}},
    "victory": {"duration": 0.8, "loop": True, "tracks": {
        "root": [[0.0, 0, 0, 0], [0.4, 0, -24, 0], [0.8, 0, 0, 0]],
        "arm_l": [[0.0, 0, 0, 150], [0.4, 0, 0, 170], [0.8, 0, 0, 150]],
        "arm_r": [[0.0, 0, 0, -150], [0.4, 0, 0, -170], [0.8, 0, 0, -150]],
        "head": [[0.0, 0, 0, 0], [0.4, 0, -4, 0], [0.8, 0, 0, 0]]}},
}


def split_person(picture):
    """The person's drawing cut into its parts, in the order make_art.human draws them:
    legs and boots, arms and hands, torso (with its costume), head (face, hair, hat, props)."""
    body = art.inner(picture) if picture in art.BODIES else picture
    elements = [e + "/>" for e in body.split("/>") if e.strip()]
    # human() draws: 2 legs, 2 boots, 2 arms (outline + colour each), 2 hands, torso + shade,
    # then the costume and everything from the ears on is head or props.
    parts = {"leg_l": elements[0] + elements[2], "leg_r": elements[1] + elements[3],
             "arm_l": "".join(elements[4:6]) + elements[8], "arm_r": "".join(elements[6:8]) + elements[9],
             "torso": "".join(elements[10:12])}
    rest = elements[12:]
    ear = next((i for i, e in enumerate(rest) if 'r="9"' in e and "<circle" in e), len(rest))
    parts["torso"] += "".join(rest[:ear])
    parts["head"] = "".join(rest[ear:])
    return parts


def make_parts():
    for look in PERSON_LOOKS:
        if look not in art.BODIES:
            continue
        source = art.BODIES[look]
        # the kids and the man are a 200 x 300 body placed in their own box
        w, h = art.size(look)
        inner = art.inner(look).strip()
        transform = ""
        if inner.startswith("<g transform="):
            transform = inner[inner.index('"') + 1:inner.index('"', inner.index('"') + 1)]
            inner = inner[inner.index(">") + 1:inner.rindex("</g>")]
        folder = os.path.join(OUT, "parts", look)
        os.makedirs(folder, exist_ok=True)
        parts = split_person(inner)
        for part, drawing in parts.items():
            group = f'<g transform="{transform}">{drawing}</g>' if transform else drawing
            with open(os.path.join(folder, part + ".svg"), "w") as f:
                f.write(svg(int(w), int(h), group))
        rig = {"look": look, "size": [w, h], "bodyTransform": transform,
               "drawOrder": ["leg_l", "leg_r", "arm_l", "arm_r", "torso", "head"],
               "slots": {part: "parts/%s/%s.svg" % (look, part) for part in parts},
               "bones": BONES, "animations": ANIMATIONS,
               "note": "Every part is drawn in the whole picture's frame; a bone turns its part "
                       "about its pivot (body frame, y down). Keyframes: [time, dx, dy, degrees]."}
        with open(os.path.join(folder, "rig.json"), "w") as f:
            json.dump(rig, f, indent=1)
            f.write("\n")
        assert source


# Animals and things: one part (the whole picture), a root bone at the feet, and the same two
# animations as bobs and hops of the root.
SINGLE_LOOKS = ["wolf", "goat", "cat", "cabbage", "money_bag", "bag_brown", "bag_yellow",
                "bag_blue", "wolf_40", "goat_30", "cat_10", "cabbage_5"]
SINGLE_ANIMATIONS = {
    "idle": {"duration": 2.0, "loop": True, "tracks": {
        "root": [[0.0, 0, 0, 0], [1.0, 0, -2, 1], [2.0, 0, 0, 0]]}},
    "victory": {"duration": 0.8, "loop": True, "tracks": {
        "root": [[0.0, 0, 0, 0], [0.4, 0, -20, -4], [0.8, 0, 0, 0]]}},
}


def make_single_parts():
    for look in SINGLE_LOOKS:
        w, h = art.size(look)
        folder = os.path.join(OUT, "parts", look)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "body.svg"), "w") as f:
            f.write(svg(int(w), int(h), art.inner(look)))
        rig = {"look": look, "size": [w, h], "drawOrder": ["body"],
               "slots": {"body": "parts/%s/body.svg" % look},
               "bones": [{"name": "root", "parent": "", "pivot": [w / 2, h]}],
               "animations": SINGLE_ANIMATIONS,
               "note": "One part in the whole picture's frame; keyframes: [time, dx, dy, degrees]."}
        with open(os.path.join(folder, "rig.json"), "w") as f:
            json.dump(rig, f, indent=1)
            f.write("\n")


# ---------------------------------------------------------------- character records
LOOKS = {
    # look: (art, win art)
    "hat_brown": "hat_brown", "hat_blue": "hat_blue", "hat_yellow": "hat_yellow",
    "bag_brown": "bag_brown", "bag_yellow": "bag_yellow", "bag_blue": "bag_blue",
    "robber_4k": "robber_4k", "robber_6k": "robber_6k", "robber_10k": "robber_10k",
    "money": "money_bag", "boy": "boy", "girl": "girl", "mother_60": "mother_60",
    "man_100": "man_100", "child_50": "child_50", "child_30": "child_30", "cat_10": "cat_10",
    "goat_30": "goat_30", "farmer_60": "farmer_60", "wolf_40": "wolf_40",
    "cabbage_5": "cabbage_5",
}
LOOKS.update({"rival_a%d" % i: "rival_a%d" % i for i in range(1, 7)})
NO_WIN = {"money_bag", "bag_brown", "bag_yellow", "bag_blue"}


def write_characters():
    folder = os.path.join(CONTENT, "characters")
    taken = set()
    for name in os.listdir(folder):
        with open(os.path.join(folder, name)) as f:
            taken.add(json.load(f)["id"])
    next_id = 100
    for look, picture in sorted(LOOKS.items()):
        path = os.path.join(folder, look + ".json")
        if os.path.exists(path):
            with open(path) as f:
                ident = json.load(f)["id"]
        else:
            while next_id in taken:
                next_id += 1
            ident = next_id
            taken.add(ident)
        record = {"id": ident, "uiObjectTemplate": "Character",
                  "shadowObjectTemplate": "CharacterShadow", "art": "art/%s.svg" % picture,
                  "winArt": "art/%s.svg" % (picture if picture in NO_WIN else picture + "_win")}
        with open(path, "w") as f:
            f.write(json.dumps(record, indent=2) + "\n")


if __name__ == "__main__":
    load_existing()
    make_people()
    make_bags()
    make_weight_tags()
    make_previews()
    make_parts()
    make_single_parts()
    write_characters()
    make_hints()
    print("ok")
