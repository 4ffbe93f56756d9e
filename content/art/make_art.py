#!/usr/bin/env python3
# Draws every SVG in this folder. Change a picture here and run `python3 make_art.py`, so that
# shared parts (outline, palette, the people's body, buttons, icon shadows) stay consistent.
import math
import os
import random
import re

OUT = os.path.dirname(os.path.abspath(__file__))
OL = "#3d3350"      # outline
SW = 5              # outline width
SKIN = "#f6c8a0"
SKIN_D = "#e8a983"
CHEEK = "#f2877a"
EYE = "#2e2640"


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n')


BODIES = {}
POSE = "idle"   # "win": arms up and a grin, saved with a "_win" suffix


def save(name, content):
    if POSE == "win":
        name += "_win"
    BODIES[name] = content
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(content)


def st(fill, sw=SW, stroke=OL, extra=""):
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"{extra}'


def limb(d, color, width, sw=SW):
    """Outlined thick stroke: outline first, colour on top."""
    return (f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="{width + 2 * sw}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def face(cx, cy, s=1.0, mood="smile"):
    ex = 14 * s
    out = []
    for sx in (-1, 1):
        out.append(f'<ellipse cx="{cx + sx * ex}" cy="{cy}" rx="{4.8 * s}" ry="{6.2 * s}" fill="{EYE}"/>')
        out.append(f'<circle cx="{cx + sx * ex + 1.6 * s}" cy="{cy - 2.2 * s}" r="{1.7 * s}" fill="#ffffff"/>')
        out.append(f'<ellipse cx="{cx + sx * 25 * s}" cy="{cy + 13 * s}" rx="{7 * s}" ry="{4.5 * s}" fill="{CHEEK}" opacity="0.45"/>')
    if mood == "smile":
        out.append(f'<path d="M{cx - 9 * s},{cy + 15 * s} Q{cx},{cy + 24 * s} {cx + 9 * s},{cy + 15 * s}" fill="none" stroke="{EYE}" stroke-width="{3.6 * s}" stroke-linecap="round"/>')
    elif mood == "grin":
        out.append(f'<path d="M{cx - 11 * s},{cy + 14 * s} Q{cx},{cy + 28 * s} {cx + 11 * s},{cy + 14 * s} Z" fill="#8a3a3a" stroke="{EYE}" stroke-width="{3 * s}" stroke-linejoin="round"/>')
    elif mood == "smirk":
        out.append(f'<path d="M{cx - 8 * s},{cy + 17 * s} Q{cx + 3 * s},{cy + 21 * s} {cx + 11 * s},{cy + 13 * s}" fill="none" stroke="{EYE}" stroke-width="{3.6 * s}" stroke-linecap="round"/>')
    return "".join(out)


def human(shirt, pants, hat="", hair="#6b4a2f", girth=0, boots="#5a4034", extra_torso="",
          extra_front="", mood="smile", skin=SKIN, face_extra="", hair_shape="short", sleeve=None):
    """A person in a 200x300 box, feet at y=300, centred at x=100."""
    g = girth
    sleeve = sleeve or shirt
    p = []
    # legs and boots
    p.append(f'<rect x="{70 - g * 0.3}" y="205" width="{28 + g * 0.2}" height="80" rx="10" {st(pants)}/>')
    p.append(f'<rect x="{102 + g * 0.1}" y="205" width="{28 + g * 0.2}" height="80" rx="10" {st(pants)}/>')
    p.append(f'<path d="M{62 - g * 0.3},297 L{62 - g * 0.3},286 Q{62 - g * 0.3},274 {76 - g * 0.3},274 L{98},274 L{98},297 Z" {st(boots)}/>')
    p.append(f'<path d="M{138 + g * 0.3},297 L{138 + g * 0.3},286 Q{138 + g * 0.3},274 {124 + g * 0.3},274 L{102},274 L{102},297 Z" {st(boots)}/>')
    # arms behind torso edges
    if POSE == "win":
        mood = "grin"
        p.append(limb(f"M{66 - g},152 Q{40 - g},130 {36 - g},{100}", sleeve, 22))
        p.append(limb(f"M{134 + g},152 Q{160 + g},130 {164 + g},{100}", sleeve, 22))
        p.append(f'<circle cx="{35 - g}" cy="90" r="11" {st(skin)}/>')
        p.append(f'<circle cx="{165 + g}" cy="90" r="11" {st(skin)}/>')
    else:
        p.append(limb(f"M{64 - g},150 Q{50 - g * 1.2},180 {48 - g * 1.2},{206}", sleeve, 22))
        p.append(limb(f"M{136 + g},150 Q{150 + g * 1.2},180 {152 + g * 1.2},{206}", sleeve, 22))
        p.append(f'<circle cx="{48 - g * 1.2}" cy="214" r="11" {st(skin)}/>')
        p.append(f'<circle cx="{152 + g * 1.2}" cy="214" r="11" {st(skin)}/>')
    # torso
    p.append(f'<path d="M{62 - g},146 Q100,{132 - g * 0.2} {138 + g},146 Q{150 + g * 1.4},{190} {146 + g},222 Q100,{232 + g * 0.3} {54 - g},222 Q{50 - g * 1.4},190 {62 - g},146 Z" {st(shirt)}/>')
    p.append(f'<path d="M{118 + g * 0.6},142 Q{150 + g * 1.4},190 {146 + g},222 Q{128 + g},228 {112 + g * 0.5},229 Q{132 + g},190 {118 + g * 0.6},142 Z" fill="#000000" opacity="0.10"/>')
    p.append(extra_torso)
    # head
    p.append(f'<circle cx="58" cy="100" r="9" {st(skin)}/>')
    p.append(f'<circle cx="142" cy="100" r="9" {st(skin)}/>')
    p.append(f'<circle cx="100" cy="96" r="41" {st(skin)}/>')
    if hair_shape == "short" and hair:
        p.append(f'<path d="M60,92 Q60,52 100,52 Q140,52 140,92 Q128,74 100,74 Q72,74 60,92 Z" {st(hair)}/>')
    elif hair_shape == "buzz" and hair:
        p.append(f'<path d="M61,88 Q62,54 100,54 Q138,54 139,88 Q120,70 100,70 Q80,70 61,88 Z" fill="{hair}" opacity="0.85"/>')
    elif hair_shape == "bald":
        p.append(f'<path d="M62,84 Q58,70 70,66" fill="none" stroke="{hair}" stroke-width="8" stroke-linecap="round"/>'
                 f'<path d="M138,84 Q142,70 130,66" fill="none" stroke="{hair}" stroke-width="8" stroke-linecap="round"/>')
    p.append(face(100, 100, 1.0, mood))
    p.append(face_extra)
    p.append(hat)
    p.append(extra_front)
    return "".join(p)


def scaled(w, h, inner, s, ox=None, base_w=200, base_h=300):
    """Place a 200x300 drawing scaled by s into a w x h box, feet on the bottom edge."""
    ox = (w - base_w * s) / 2 if ox is None else ox
    oy = h - base_h * s
    return f'<g transform="translate({ox:.2f},{oy:.2f}) scale({s})">{inner}</g>'


# ---------------------------------------------------------------- hats and costume parts
def straw_hat(color="#eec76a", band="#c9553f"):
    return (f'<path d="M68,66 Q70,30 100,30 Q130,30 132,66 Z" {st(color)}/>'
            f'<path d="M70,60 L130,60 L131,68 L69,68 Z" fill="{band}"/>'
            f'<ellipse cx="100" cy="68" rx="66" ry="14" {st(color)}/>'
            f'<path d="M44,68 Q100,80 156,68" fill="none" stroke="#d2a64a" stroke-width="3" stroke-linecap="round"/>')


def felt_hat(color, dots=0):
    marks = "".join(f'<circle cx="{100 + dx}" cy="50" r="4.2" fill="#ffffff" stroke="{OL}" stroke-width="2"/>' for dx in {0: [], 1: [0], 2: [-9, 9], 3: [-14, 0, 14]}[dots])
    return "".join([(f'<path d="M66,68 Q66,28 100,28 Q134,28 134,68 Z" {st(color)}/>'
            f'<path d="M84,36 Q100,46 116,36" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="66" y="56" width="68" height="10" fill="#000000" opacity="0.22"/>'),
                      f'<ellipse cx="100" cy="68" rx="60" ry="12" {st(color)}/>', marks])


def overalls(color="#4f7cc0"):
    return (f'<path d="M74,176 L126,176 L128,224 Q100,230 72,224 Z" {st(color)}/>'
            f'<path d="M78,178 L68,146" fill="none" stroke="{OL}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="M122,178 L132,146" fill="none" stroke="{OL}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="M78,178 L68,146" fill="none" stroke="{color}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M122,178 L132,146" fill="none" stroke="{color}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="80" cy="182" r="4" fill="#f4c244"/><circle cx="120" cy="182" r="4" fill="#f4c244"/>'
            f'<rect x="90" y="192" width="20" height="14" rx="3" fill="#000000" opacity="0.15"/>')


def farmer_like(hat_svg, shirt="#e0604a"):
    return human(shirt, "#4f7cc0", hat=hat_svg, hair="#8a5a34", extra_torso=overalls(),
                 face_extra=f'<path d="M86,114 Q93,108 100,113 Q107,108 114,114" fill="none" stroke="#8a5a34" stroke-width="6" stroke-linecap="round"/>',
                 hair_shape="short")


def make_people():
    save("farmer", svg(200, 300, farmer_like(straw_hat())))
    for i, c in enumerate(["#e05a47", "#4a90d9", "#9b6bd0"], 1):
        save(f"farmer_hat_{i}", svg(200, 300, farmer_like(felt_hat(c, i), shirt="#f2efe6")))

    cap = (f'<path d="M62,72 Q62,40 100,38 Q138,40 138,72 Z" {st("#2c3e66")}/>'
           f'<path d="M60,72 L140,72 Q146,80 138,84 L62,84 Q54,80 60,72 Z" {st("#1f2d4d")}/>'
           f'<path d="M88,50 L100,44 L112,50 L108,62 L92,62 Z" fill="#f4c244" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
    badge = (f'<path d="M114,160 L126,160 L126,172 L120,178 L114,172 Z" fill="#f4c244" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M100,140 L100,226" stroke="{OL}" stroke-width="3" opacity="0.4"/>'
             f'<circle cx="100" cy="166" r="3" fill="{OL}" opacity="0.5"/><circle cx="100" cy="190" r="3" fill="{OL}" opacity="0.5"/>'
             f'<path d="M55,206 L145,206" stroke="#1f2d4d" stroke-width="9"/>')
    save("cop", svg(200, 300, human("#3d5a98", "#2c3e66", hat=cap, hair="#4a3428", extra_torso=badge, mood="smile")))

    stripes = "".join(
        f'<path d="M{55 + (0 if y < 200 else 1)},{y} Q100,{y + 4} {145},{y}" fill="none" stroke="#3d3350" stroke-width="8" opacity="0.8"/>'
        for y in (162, 184, 206))
    save("prisoner", svg(200, 300, human("#f0ece0", "#f0ece0", hair="#5a4a3a", hair_shape="buzz", extra_torso=stripes,
                                          sleeve="#f0ece0", mood="smirk",
                                          extra_front=
                                          "".join(f'<path d="M{x},{y} L{x + 28},{y}" stroke="#3d3350" stroke-width="7" opacity="0.8"/>'
                                                  for x in (71, 103) for y in (232, 252))
                                          + f'<path d="M86,174 L114,174 L114,190 L86,190 Z" fill="#f4c244" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                                          + f'<path d="M92,182 L108,182" stroke="{OL}" stroke-width="3"/>')))

    man_inner = human("#5cbf5c", "#6b5a4a", hair="#6b4a2f", hair_shape="bald", girth=22, mood="grin",
                      extra_torso=f'<path d="M100,150 L100,222" stroke="{OL}" stroke-width="3" opacity="0.25"/>'
                                  f'<path d="M40,208 Q100,226 160,208" fill="none" stroke="#3d3350" stroke-width="6" opacity="0.35"/>',
                      face_extra=f'<path d="M80,90 L92,88" stroke="{OL}" stroke-width="4" stroke-linecap="round"/><path d="M108,88 L120,90" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>')
    save("man", svg(240, 300, f'<g transform="translate(20,0)">{man_inner}</g>'))

    def kid(shirt, pants, hair, w, h, s, hair_shape="short", extra=""):
        inner = human(shirt, pants, hair=hair, hair_shape=hair_shape, extra_front=extra, boots="#e05a47")
        return svg(w, h, scaled(w, h, inner, s))

    save("child", kid("#f2c53d", "#4a90d9", "#c07a3a", 150, 220, 0.72))
    save("boy", kid("#4a90d9", "#3d4a6b", "#5a3b28", 160, 240, 0.78))
    pig = (f'<path d="M58,100 Q40,120 46,150 Q60,140 62,110 Z" {st("#8a4b2a")}/>'
           f'<path d="M142,100 Q160,120 154,150 Q140,140 138,110 Z" {st("#8a4b2a")}/>'
           f'<path d="M60,94 Q58,52 100,52 Q142,52 140,94 Q130,68 100,70 Q70,68 60,94 Z" {st("#8a4b2a")}/>'
           f'<circle cx="132" cy="62" r="10" {st("#ff7aa8")}/>')
    dress = (f'<path d="M56,190 L144,190 L158,250 Q100,262 42,250 Z" {st("#ff7aa8")}/>'
             f'<path d="M50,240 Q100,252 150,240" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7"/>')
    girl_inner = human("#ff7aa8", SKIN, hair="", hair_shape="none", boots="#9b6bd0", extra_torso=dress, hat=pig)
    save("girl", svg(160, 240, scaled(160, 240, girl_inner, 0.78)))

    beanie = (f'<path d="M60,84 Q58,44 100,42 Q142,44 140,84 Z" {st("#3a3a48")}/>'
              f'<rect x="58" y="74" width="84" height="14" rx="6" {st("#2a2a36")}/>'
              f'<circle cx="100" cy="40" r="9" {st("#3a3a48")}/>')
    mask = f'<path d="M64,92 Q100,82 136,92 L134,108 Q100,100 66,108 Z" fill="#2a2a36"/>' \
           f'<ellipse cx="86" cy="99" rx="5" ry="6" fill="#ffffff"/><ellipse cx="114" cy="99" rx="5" ry="6" fill="#ffffff"/>' \
           f'<circle cx="87" cy="100" r="3" fill="{EYE}"/><circle cx="115" cy="100" r="3" fill="{EYE}"/>'
    stripes = "".join(f'<path d="M56,{y} Q100,{y + 4} 144,{y}" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.55"/>'
                      for y in (166, 192))
    save("robber", svg(200, 300, human("#4a4a5a", "#2e2e3a", hat=beanie, hair="", hair_shape="none", extra_torso=stripes,
                                        face_extra=mask, mood="smirk")))

    # rivals: shirt colour + 1..6 pips on the chest
    rivals = ["#e05a47", "#f39c33", "#e8c93a", "#5cbf5c", "#4a90d9", "#9b6bd0"]
    pip_layout = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
                  4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
                  6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    hairs = ["#5a3b28", "#2e2640", "#c07a3a", "#8a5a34", "#e0b060", "#4a3428"]
    for i, c in enumerate(rivals, 1):
        plate = f'<rect x="78" y="158" width="44" height="44" rx="9" fill="#ffffff" stroke="{OL}" stroke-width="3.5"/>'
        pips = "".join(f'<circle cx="{100 + dx * 12}" cy="{180 + dy * 12}" r="5" fill="{OL}"/>' for dx, dy in pip_layout[i])
        band = f'<path d="M60,76 Q100,62 140,76" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>'
        save(f"rival_a{i}", svg(200, 300, human(c, "#4a4a5a", hair=hairs[i - 1], extra_torso=plate + pips,
                                                  extra_front=band, mood=["smile", "grin", "smirk"][i % 3])))


# ---------------------------------------------------------------- animals and things
def make_animals():
    # wolf, side view facing left, 260x220, feet at 220
    g = "#8f97a8"; gd = "#6f7688"; gl = "#d9dde6"
    w = []
    w.append(f'<path d="M196,120 Q246,96 250,56 Q258,92 232,128 Q218,140 200,140 Z" {st(g)}/>')  # tail
    # light tip: bounded by the tail's own curves near the point, so none of it shows outside
    # the tail; the outline is drawn again over it
    w.append(f'<path d="M243.5,78.6 Q248.8,68 250,56 Q252.4,66.8 251.7,77.6 Q247,74 243.5,78.6 Z" fill="{gl}"/>')
    w.append(f'<path d="M196,120 Q246,96 250,56 Q258,92 232,128" fill="none" stroke="{OL}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round"/>')
    for x in (124, 204):  # far legs, darker
        w.append(f'<path d="M{x},140 L{x + 24},140 L{x + 22},206 L{x + 2},206 Z" {st(gd)}/>')
        w.append(f'<ellipse cx="{x + 10}" cy="208" rx="15" ry="8" {st(gd)}/>')
    w.append(f'<path d="M78,110 Q90,84 140,86 L200,90 Q226,96 224,130 Q220,166 190,168 L100,168 Q72,164 70,140 Z" {st(g)}/>')  # body
    w.append(f'<path d="M92,160 Q140,172 190,162 Q150,150 100,146 Z" fill="{gl}" opacity="0.9"/>')
    w.append(f'<path d="M176,140 L200,140 Q206,170 198,206 L180,206 Q182,170 176,140 Z" {st(g)}/>')
    w.append(f'<ellipse cx="186" cy="208" rx="16" ry="8" {st(g)}/>')
    for x in (96,):  # near front leg
        w.append(f'<path d="M{x},136 L{x + 26},136 L{x + 22},206 L{x + 4},206 Z" {st(g)}/>')
        w.append(f'<ellipse cx="{x + 10}" cy="208" rx="16" ry="8" {st(g)}/>')
    w.append(f'<path d="M60,120 Q50,130 70,150 L100,150 Q96,120 84,104 Z" fill="{gl}" stroke="{OL}" stroke-width="{SW}" stroke-linejoin="round"/>')  # chest ruff
    # head
    w.append(f'<path d="M48,30 L62,68 L38,60 Z" {st(g)}/>')
    w.append(f'<path d="M88,26 L92,66 L68,58 Z" {st(g)}/>')
    w.append(f'<path d="M52,34 L60,58 L46,54 Z" fill="#f2a7a0"/>')
    w.append(f'<path d="M86,34 L88,58 L74,54 Z" fill="#f2a7a0"/>')
    w.append(f'<path d="M36,62 Q50,40 80,46 Q104,54 100,90 Q96,114 74,118 L30,112 Q8,108 8,94 Q10,84 30,80 Z" {st(g)}/>')
    w.append(f'<path d="M10,94 Q22,104 46,104 Q70,110 84,116 L74,118 L30,112 Q8,108 10,94 Z" fill="{gl}"/>')
    w.append(f'<ellipse cx="12" cy="88" rx="9" ry="7" fill="{EYE}"/>')
    w.append(f'<path d="M50,70 Q58,64 66,70" fill="none" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>')
    w.append(f'<ellipse cx="58" cy="76" rx="5.5" ry="6.5" fill="{EYE}"/><circle cx="60" cy="74" r="2" fill="#ffffff"/>')
    w.append(f'<path d="M24,104 Q38,110 50,104" fill="none" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    w.append(f'<path d="M30,106 L33,114 L37,106 Z" fill="#ffffff" stroke="{OL}" stroke-width="2" stroke-linejoin="round"/>')
    save("wolf", svg(260, 220, "".join(w)))

    # goat, facing left, 240x230
    wh = "#f4f1ea"; sh = "#d8d2c4"; hoof = "#6b5a4a"
    t = []
    t.append(f'<path d="M196,104 Q218,82 214,70 Q226,88 206,116 Z" {st(wh)}/>')  # tail
    for x in (150, 188):
        t.append(f'<rect x="{x}" y="150" width="22" height="70" rx="9" {st(sh)}/>')
        t.append(f'<rect x="{x}" y="208" width="22" height="18" rx="5" {st(hoof)}/>')
    t.append(f'<path d="M80,120 Q80,92 120,90 L180,92 Q214,96 212,132 Q208,168 176,168 L108,168 Q80,164 80,140 Z" {st(wh)}/>')
    t.append(f'<path d="M150,96 Q200,96 206,132 Q200,160 176,164 Q196,130 150,96 Z" fill="#000000" opacity="0.07"/>')
    for x in (92, 124):
        t.append(f'<rect x="{x}" y="150" width="22" height="70" rx="9" {st(wh)}/>')
        t.append(f'<rect x="{x}" y="208" width="22" height="18" rx="5" {st(hoof)}/>')
    # neck and head
    t.append(f'<path d="M70,70 L100,66 L112,126 L84,130 Z" {st(wh)}/>')
    t.append(f'<path d="M66,46 Q56,10 86,8 Q74,22 80,44 Z" {st("#c9b08a")}/>')  # horn
    t.append(f'<path d="M80,44 Q80,14 106,14 Q92,28 94,46 Z" {st("#c9b08a")}/>')
    t.append(f'<path d="M86,56 Q110,48 118,60 Q106,70 92,68 Z" {st(wh)}/>')  # ear
    t.append(f'<path d="M30,58 Q46,40 76,44 Q98,50 96,78 Q92,100 66,104 L40,102 Q22,98 22,82 Q22,66 30,58 Z" {st(wh)}/>')
    t.append(f'<path d="M40,100 L50,134 L62,102 Z" {st("#d8d2c4")}/>')  # beard
    t.append(f'<ellipse cx="30" cy="84" rx="6" ry="4" fill="{EYE}" opacity="0.7"/>')
    t.append(f'<ellipse cx="62" cy="66" rx="6.5" ry="5" fill="{EYE}"/><path d="M57,66 L67,66" stroke="#f2e0a0" stroke-width="2.5"/>')
    t.append(f'<ellipse cx="74" cy="82" rx="7" ry="4.5" fill="{CHEEK}" opacity="0.45"/>')
    t.append(f'<path d="M34,94 Q44,98 54,94" fill="none" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    t.append(f'<path d="M84,118 Q98,126 110,116" fill="none" stroke="#f4c244" stroke-width="8" stroke-linecap="round"/><circle cx="97" cy="128" r="7" {st("#f4c244", 3)}/>')
    save("goat", svg(240, 230, "".join(t)))

    # cabbage 170x150: outer leaves fanning round a tight head
    c = []
    c.append(f'<path d="M20,120 Q2,96 14,70 Q22,52 40,56 Q44,30 70,34 Q85,18 100,34 Q126,30 130,56 Q148,52 156,70 Q168,96 150,120 Q130,146 85,146 Q40,146 20,120 Z" {st("#6aa83f")}/>')
    c.append(f'<path d="M28,116 Q20,92 36,74 Q52,90 56,132 Q38,128 28,116 Z" fill="#5a9636"/>')
    c.append(f'<path d="M142,116 Q150,92 134,74 Q118,90 114,132 Q132,128 142,116 Z" fill="#5a9636"/>')
    c.append(f'<path d="M46,100 Q44,58 85,54 Q126,58 124,100 Q122,136 85,138 Q48,136 46,100 Z" {st("#a8d870")}/>')
    c.append(f'<path d="M85,58 Q72,96 88,136" fill="none" stroke="#7dbb4e" stroke-width="4" stroke-linecap="round"/>')
    c.append(f'<path d="M80,82 Q98,74 112,84 M82,108 Q66,98 56,106" fill="none" stroke="#7dbb4e" stroke-width="3.5" stroke-linecap="round"/>')
    c.append(f'<path d="M60,76 Q70,62 88,60" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>')
    c.append('<g id="eyes">' + f'<ellipse cx="72" cy="100" rx="4.5" ry="5.5" fill="{EYE}"/><ellipse cx="98" cy="100" rx="4.5" ry="5.5" fill="{EYE}"/>' + '</g>')
    c.append(f'<ellipse cx="64" cy="112" rx="6" ry="4" fill="{CHEEK}" opacity="0.45"/><ellipse cx="106" cy="112" rx="6" ry="4" fill="{CHEEK}" opacity="0.45"/>')
    c.append(f'<path d="M79,112 Q85,118 91,112" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>')
    save("cabbage", svg(170, 150, f'<g transform="translate(0,1)">{"".join(c)}</g>'))

    # cat sitting, 170x170, facing the viewer
    o = "#f29a45"; od = "#d67a2c"; cream = "#fde6c4"
    k = []
    k.append(f'<path d="M120,150 Q166,150 160,110 Q156,84 140,90 Q152,110 144,130 Q134,144 116,140 Z" {st(o)}/>')  # tail
    k.append(f'<path d="M40,164 Q30,110 60,92 L110,92 Q140,110 130,164 Z" {st(o)}/>')  # body
    k.append(f'<path d="M64,164 Q60,120 85,110 Q110,120 106,164 Z" fill="{cream}"/>')
    k.append(f'<ellipse cx="66" cy="162" rx="16" ry="9" {st(o)}/><ellipse cx="104" cy="162" rx="16" ry="9" {st(o)}/>')
    k.append(f'<path d="M38,34 L46,74 L70,52 Z" {st(o)}/><path d="M132,34 L124,74 L100,52 Z" {st(o)}/>')
    k.append(f'<path d="M44,44 L50,66 L62,54 Z" fill="#f2a7a0"/><path d="M126,44 L120,66 L108,54 Z" fill="#f2a7a0"/>')
    k.append(f'<ellipse cx="85" cy="76" rx="50" ry="40" {st(o)}/>')
    k.append(f'<path d="M85,38 L85,54 M72,40 L75,53 M98,40 L95,53" stroke="{od}" stroke-width="5" stroke-linecap="round"/>')
    k.append(f'<ellipse cx="85" cy="94" rx="22" ry="14" fill="{cream}"/>')
    k.append(f'<ellipse cx="68" cy="76" rx="5.5" ry="7.5" fill="{EYE}"/><ellipse cx="102" cy="76" rx="5.5" ry="7.5" fill="{EYE}"/>')
    k.append(f'<circle cx="70" cy="73" r="2" fill="#ffffff"/><circle cx="104" cy="73" r="2" fill="#ffffff"/>')
    k.append(f'<path d="M80,88 L90,88 L85,94 Z" fill="#e0707a"/>')
    k.append(f'<path d="M85,94 Q80,102 74,98 M85,94 Q90,102 96,98" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>')
    k.append(f'<path d="M60,92 L40,88 M60,97 L42,100 M110,92 L130,88 M110,97 L128,100" stroke="{OL}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')
    save("cat", svg(170, 170, f'<g transform="translate(0,-4)">{"".join(k)}</g>'))

    def sack(color, mark, w=150, h=160):
        s = []
        s.append(f'<path d="M50,52 Q20,80 18,118 Q18,156 75,156 Q132,156 132,118 Q130,80 100,52 Z" {st(color)}/>')
        s.append(f'<path d="M100,60 Q126,84 126,118 Q126,148 90,154 Q116,120 100,60 Z" fill="#000000" opacity="0.12"/>')
        s.append(f'<path d="M52,50 Q40,30 56,22 Q75,34 94,22 Q110,30 98,50 Z" {st(color)}/>')
        s.append(f'<path d="M48,52 Q75,60 102,52" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>')
        s.append(f'<path d="M48,52 Q75,60 102,52" fill="none" stroke="#c9a15a" stroke-width="4" stroke-linecap="round"/>')
        s.append(mark)
        return svg(w, h, f'<g transform="translate({(w - 150) / 2},{h - 158})">{"".join(s)}</g>')

    coin = (f'<circle cx="75" cy="110" r="24" {st("#f4c244", 4)}/>'
            f'<circle cx="75" cy="110" r="15" fill="none" stroke="#d49a2a" stroke-width="4"/>'
            f'<path d="M75,100 L75,120" stroke="#d49a2a" stroke-width="5" stroke-linecap="round"/>')
    save("money_bag", sack("#d9b77a", coin))
    for i, c in enumerate(["#e05a47", "#4a90d9", "#9b6bd0"], 1):
        patch = f'<path d="M58,96 L92,96 L92,126 L58,126 Z" fill="#ffffff" opacity="0.85" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>' \
                + "".join(f'<circle cx="{75 + dx}" cy="111" r="4.5" fill="{OL}"/>' for dx in {1: [0], 2: [-8, 8], 3: [-10, 0, 10]}[i])
        save(f"bag_{i}", sack(c, patch, 150, 150))


# ---------------------------------------------------------------- scenery
def make_scenery():
    defs = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0" stop-color="#8fd0f5"/><stop offset="0.45" stop-color="#c8ebfb"/><stop offset="0.75" stop-color="#fdf3dc"/><stop offset="1" stop-color="#fde7c2"/></linearGradient>'
            '<radialGradient id="sun" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff7c8"/><stop offset="0.55" stop-color="#ffe58a"/><stop offset="1" stop-color="#ffe58a" stop-opacity="0"/></radialGradient>')
    b = ['<rect x="0" y="0" width="1080" height="1920" fill="url(#sky)"/>',
         '<circle cx="830" cy="300" r="150" fill="url(#sun)"/>', '<circle cx="830" cy="300" r="62" fill="#fff3b0"/>']

    def cloud(x, y, s, op=0.95):
        return (f'<g transform="translate({x},{y}) scale({s})" opacity="{op}">'
                '<ellipse cx="0" cy="20" rx="110" ry="34" fill="#ffffff"/>'
                '<circle cx="-40" cy="4" r="42" fill="#ffffff"/><circle cx="20" cy="-12" r="54" fill="#ffffff"/><circle cx="70" cy="10" r="36" fill="#ffffff"/>'
                '<ellipse cx="0" cy="40" rx="100" ry="12" fill="#dceefa"/></g>')
    b += [cloud(230, 300, 1.0), cloud(640, 440, 0.7, 0.85), cloud(960, 170, 0.55, 0.8), cloud(120, 120, 0.5, 0.75)]
    # distant hills above the far bank
    b.append('<path d="M0,470 Q140,360 300,420 Q460,330 640,410 Q820,340 1080,430 L1080,1920 L0,1920 Z" fill="#b7dca0"/>')
    b.append('<path d="M0,520 Q200,440 420,500 Q620,430 820,490 Q960,450 1080,480 L1080,1920 L0,1920 Z" fill="#9fd08a"/>')
    b.append('<rect x="0" y="700" width="1080" height="1220" fill="#4aa6dc"/>')
    save("sky", svg(1080, 1920, "".join(b), defs))

    # far bank: 1080x400, shore at bottom edge
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#95cf6c"/><stop offset="1" stop-color="#7dbd5a"/></linearGradient>')
    t = []
    for x, y, r in ((70, 190, 70), (170, 170, 56), (900, 180, 66), (1000, 196, 60), (560, 200, 44)):
        t.append(f'<rect x="{x - 8}" y="{y}" width="16" height="60" fill="#8a5530"/>')
        t.append(f'<circle cx="{x}" cy="{y - r * 0.4}" r="{r}" fill="#5fa14a"/>')
        t.append(f'<circle cx="{x - r * 0.3}" cy="{y - r * 0.7}" r="{r * 0.45}" fill="#7bbb5c" opacity="0.7"/>')
    t.append('<path d="M0,230 Q270,196 540,214 Q810,230 1080,204 L1080,372 L0,372 Z" fill="url(#g)"/>')
    t.append('<path d="M0,230 Q270,196 540,214 Q810,230 1080,204 L1080,222 Q810,248 540,232 Q270,214 0,248 Z" fill="#aedc84"/>')
    t.append('<path d="M0,356 Q540,346 1080,356 L1080,400 L0,400 Z" fill="#c89a64"/>')
    t.append('<path d="M0,380 Q540,372 1080,380 L1080,400 L0,400 Z" fill="#a77a4c"/>')
    for x in range(40, 1080, 150):
        t.append(f'<path d="M{x},300 q6,-14 12,0 M{x + 60},330 q6,-14 12,0" fill="none" stroke="#5f9f45" stroke-width="4" stroke-linecap="round"/>')
    save("bank_top", svg(1080, 400, "".join(t), defs))

    # near bank: 1080x720, shore at top edge
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8cc866"/><stop offset="1" stop-color="#6fae4e"/></linearGradient>')
    n = []
    n.append('<path d="M0,0 L1080,0 L1080,720 L0,720 Z" fill="url(#g)"/>')
    n.append('<path d="M0,0 L1080,0 L1080,46 Q810,58 540,50 Q270,42 0,56 Z" fill="#c89a64"/>')
    n.append('<path d="M0,0 L1080,0 L1080,18 Q540,30 0,18 Z" fill="#a77a4c"/>')
    n.append('<path d="M0,56 Q270,42 540,50 Q810,58 1080,46 L1080,70 Q810,82 540,74 Q270,66 0,80 Z" fill="#a8da7e"/>')
    rnd = random.Random(7)
    for _ in range(38):
        x = rnd.uniform(20, 1060); y = rnd.uniform(110, 700)
        n.append(f'<path d="M{x:.0f},{y:.0f} q7,-18 14,0 M{x + 10:.0f},{y:.0f} q6,-12 12,0" fill="none" stroke="#5f9f45" stroke-width="4.5" stroke-linecap="round"/>')
    for x, y, c in ((90, 600, "#ffffff"), (980, 470, "#ffe066"), (520, 690, "#ff9ab5"), (300, 250, "#ffe066"), (800, 660, "#ffffff")):
        n.append("".join(f'<circle cx="{x + 7 * math.cos(a * math.pi / 2.5)}" cy="{y + 7 * math.sin(a * math.pi / 2.5)}" r="5" fill="{c}"/>' for a in range(5)))
        n.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#f4a93a"/>')
    n.append('<path d="M0,640 Q300,600 620,640 Q860,670 1080,630 L1080,720 L0,720 Z" fill="#5f9f45" opacity="0.35"/>')
    save("bank_bottom", svg(1080, 720, "".join(n), defs))

    # water: 1080x480, pattern repeats every 270 px
    defs = ('<linearGradient id="w" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#3d94cc"/><stop offset="0.5" stop-color="#4aa6dc"/><stop offset="1" stop-color="#5cb4e4"/></linearGradient>')
    wt = ['<rect x="0" y="0" width="1080" height="480" fill="url(#w)"/>']
    rows = [(70, 0, 0.35, 5), (150, 135, 0.3, 6), (240, 60, 0.35, 6), (330, 200, 0.3, 7), (410, 20, 0.35, 7)]
    for y, off, op, sw in rows:
        for k in range(-1, 5):
            x = off + k * 270
            wt.append(f'<path d="M{x},{y} q22,-12 44,0 t44,0" fill="none" stroke="#ffffff" stroke-width="{sw}" stroke-linecap="round" opacity="{op}"/>')
    for y, off in ((110, 90), (290, 230), (370, 150)):
        for k in range(-1, 5):
            x = off + k * 270
            wt.append(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="4" fill="#ffffff" opacity="0.18"/>')
    save("water", svg(1080, 480, "".join(wt), defs))

    # shore foam strip 1080x64, repeats every 270 (scallops of 54)
    f = ['<rect x="0" y="22" width="1080" height="20" fill="#ffffff" opacity="0.55"/>']
    d = "M0,32" + "".join(f" q13.5,-16 27,0 t27,0" for _ in range(20)) + " L1080,42 L0,42 Z"
    f.append(f'<path d="{d}" fill="#ffffff" opacity="0.75"/>')
    d2 = "M0,44" + "".join(f" q13.5,10 27,0 t27,0" for _ in range(20))
    f.append(f'<path d="{d2}" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.5"/>')
    save("waves", svg(1080, 64, "".join(f)))

    # tree 300x420
    tr = [f'<path d="M132,420 L138,260 Q140,240 150,240 Q160,240 162,260 L168,420 Z" {st("#9a6334")}/>',
          f'<path d="M150,300 L112,262 M152,330 L194,290" fill="none" stroke="{OL}" stroke-width="19" stroke-linecap="round"/>',
          f'<path d="M150,300 L112,262 M152,330 L194,290" fill="none" stroke="#9a6334" stroke-width="9" stroke-linecap="round"/>',
          f'<path d="M60,230 Q20,190 50,140 Q40,80 100,60 Q130,10 190,40 Q260,50 256,120 Q292,170 250,220 Q230,270 170,262 Q130,286 100,262 Q60,270 60,230 Z" {st("#5fa14a")}/>',
          '<path d="M80,140 Q90,80 150,70 Q120,110 120,160 Q96,170 80,140 Z" fill="#84c066" opacity="0.8"/>',
          '<path d="M200,240 Q246,220 244,170 Q260,220 214,254 Z" fill="#000000" opacity="0.1"/>',
          '<circle cx="110" cy="200" r="9" fill="#e05a47"/><circle cx="196" cy="150" r="9" fill="#e05a47"/><circle cx="170" cy="226" r="9" fill="#e05a47"/>']
    save("tree", svg(300, 420, "".join(tr)))

    rd = []
    for x, h, lean in ((40, 120, -14), (70, 160, -6), (100, 140, 4), (130, 170, 10), (160, 118, 16)):
        rd.append(limb(f"M{x},180 Q{x + lean * 0.3},{180 - h * 0.6} {x + lean},{180 - h}", "#6aa83f", 7, 3))
    for x, h, lean in ((70, 160, -6), (130, 170, 10)):
        rd.append(f'<rect x="{x + lean - 8}" y="{180 - h - 6}" width="16" height="40" rx="8" {st("#9a6334", 3)}/>')
    for x, lean in ((30, -12), (160, 12), (100, 0)):
        rd.append(f'<path d="M{x + 10},180 Q{x + lean},120 {x + lean * 1.6},100 Q{x + lean * 0.3},140 {x + 24},180 Z" {st("#7dbb4e", 3)}/>')
    save("reeds", svg(200, 180, "".join(rd)))

    bu = [f'<path d="M20,128 Q4,100 30,80 Q30,40 76,44 Q100,10 144,34 Q196,30 196,78 Q222,100 200,128 Z" {st("#5fa14a")}/>',
          '<path d="M50,86 Q60,56 96,56 Q76,76 80,100 Q60,104 50,86 Z" fill="#84c066" opacity="0.8"/>',
          '<circle cx="150" cy="84" r="7" fill="#ffffff"/><circle cx="96" cy="104" r="7" fill="#ffe066"/>']
    save("bush", svg(220, 130, "".join(bu)))


def make_boat():
    wood = "#b8793f"; wood_d = "#8a5530"; wood_l = "#d49a5c"
    hull = (f'<path d="M18,150 L622,150 Q612,206 560,236 Q320,252 92,236 Q34,206 18,150 Z" {st(wood)}/>'
            f'<path d="M30,176 Q320,186 610,176" fill="none" stroke="{wood_d}" stroke-width="4" opacity="0.6"/>'
            f'<path d="M50,206 Q320,218 590,206" fill="none" stroke="{wood_d}" stroke-width="4" opacity="0.6"/>'
            f'<path d="M12,146 L628,146 L628,160 L12,160 Z" {st(wood_l, 4)}/>'
            f'<rect x="214" y="166" width="212" height="44" rx="12" fill="#6b3f22" opacity="0.55"/>'
            '<path d="M90,236 Q320,254 560,236 Q540,246 320,250 Q110,246 90,236 Z" fill="#000000" opacity="0.12"/>'
            f'<circle cx="48" cy="176" r="5" fill="{wood_d}"/><circle cx="592" cy="176" r="5" fill="{wood_d}"/>')
    back = (f'<path d="M40,150 L30,118 Q26,108 40,110 L600,110 Q614,108 610,118 L600,150 Z" {st(wood_d)}/>'
            f'<path d="M48,124 L592,124" stroke="#6b3f22" stroke-width="4" opacity="0.6"/>'
            # oar resting across the stern, blade in the water
            + limb("M584,88 L614,204", wood_l, 10, 4)
            + f'<path d="M604,194 L624,190 L630,240 L610,244 Z" {st(wood_l, 4)}/>')
    save("boat", svg(640, 260, back + hull))
    save("boat_front", svg(640, 260, hull))


# ---------------------------------------------------------------- interface
BTN = {"green": ("#5cbf5c", "#3f9a44", "#8fdc86"), "blue": ("#4a90d9", "#2f6db3", "#85bdf0"),
       "orange": ("#f39c33", "#c9761c", "#ffc67a"), "grey": ("#9aa3ad", "#747d88", "#c5ccd3")}


def button(w, h, r, col):
    c, d, l = BTN[col]
    lip = 12
    return (f'<rect x="6" y="{6 + lip}" width="{w - 12}" height="{h - 12 - lip}" rx="{r}" fill="{OL}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12 - lip}" rx="{r}" fill="{OL}"/>'
            f'<rect x="12" y="{12 + lip}" width="{w - 24}" height="{h - 24 - lip}" rx="{r - 6}" fill="{d}"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24 - lip}" rx="{r - 6}" fill="{c}"/>'
            f'<rect x="{12 + r * 0.5}" y="20" width="{w - 24 - r}" height="{(h - 24 - lip) * 0.36}" rx="{(h - 24 - lip) * 0.18}" fill="{l}" opacity="0.55"/>')


def glyph_icon(body, color="#ffffff"):
    shadow = f'<g transform="translate(0,5)" opacity="0.25">{body.replace("COL", "#000000")}</g>'
    return svg(128, 128, shadow + body.replace("COL", color))


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = r_out if (i % 4) in (0, 1) else r_in
        a2 = a + (math.pi / n) * (0.25 if i % 4 in (0, 2) else -0.25)
        pts.append(f"{cx + r * math.cos(a2):.1f},{cy + r * math.sin(a2):.1f}")
    d = "M" + " L".join(pts) + " Z"
    d += f" M{cx + hole},{cy} A{hole},{hole} 0 1 0 {cx - hole},{cy} A{hole},{hole} 0 1 0 {cx + hole},{cy} Z"
    return d


def make_ui():
    for col in BTN:
        save(f"button_{col}", svg(200, 200, button(200, 200, 44, col)))
        save(f"button_wide_{col}", svg(480, 160, button(480, 160, 48, col)))

    W = 'stroke="COL" stroke-linecap="round" stroke-linejoin="round" fill="none"'
    arrow_r = '<path d="M22,50 L66,50 L66,26 L108,64 L66,102 L66,78 L22,78 Z" fill="COL" stroke="COL" stroke-width="8" stroke-linejoin="round"/>'
    icons = {
        "go": arrow_r,
        "next": '<path d="M40,24 L100,64 L40,104 Z" fill="COL" stroke="COL" stroke-width="12" stroke-linejoin="round"/>',
        "skip": '<path d="M20,30 L62,64 L20,98 Z M58,30 L100,64 L58,98 Z" fill="COL" stroke="COL" stroke-width="9" stroke-linejoin="round"/>'
                '<rect x="100" y="28" width="12" height="72" rx="5" fill="COL"/>',
        "reset": f'<path d="M98,70 A36,36 0 1 1 82,36" {W} stroke-width="15"/>'
                 '<path d="M70,14 L104,30 L74,56 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>',
        "replay": f'<path d="M30,64 A36,36 0 1 0 46,34" {W} stroke-width="13"/>'
                  '<path d="M58,12 L26,30 L56,54 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>'
                  '<path d="M56,50 L80,65 L56,80 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>',
        "undo": f'<path d="M36,48 L78,48 Q108,48 108,76 Q108,104 78,104 L50,104" {W} stroke-width="15"/>'
                '<path d="M46,22 L14,48 L46,74 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>',
        "levels": "".join(f'<rect x="{20 + i * 32}" y="{20 + j * 32}" width="24" height="24" rx="6" fill="COL"/>' for i in range(3) for j in range(3)),
        "settings": f'<path d="{gear_path(64, 64, 50, 38, 8, 15)}" fill="COL" fill-rule="evenodd" stroke="COL" stroke-width="3" stroke-linejoin="round"/>',
        "tips": '<path d="M64,12 Q100,12 100,48 Q100,68 84,82 L82,92 L46,92 L44,82 Q28,68 28,48 Q28,12 64,12 Z" fill="COL"/>'
                '<rect x="46" y="98" width="36" height="9" rx="4" fill="COL"/><rect x="52" y="110" width="24" height="8" rx="4" fill="COL"/>'
                '<path d="M50,46 Q52,34 64,32" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="7" stroke-linecap="round"/>',
        "rules": '<path d="M64,30 Q42,16 14,20 L14,100 Q42,96 64,110 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>'
                 '<path d="M64,30 Q86,16 114,20 L114,100 Q86,96 64,110 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>'
                 '<path d="M26,44 Q40,42 52,48 M26,62 Q40,60 52,66 M76,48 Q88,42 102,44 M76,66 Q88,60 102,62" fill="none" stroke="#000000" stroke-opacity="0.2" stroke-width="5" stroke-linecap="round"/>',
        "stop": '<rect x="26" y="26" width="76" height="76" rx="14" fill="COL"/>',
        "close": f'<path d="M32,32 L96,96 M96,32 L32,96" {W} stroke-width="20"/>',
        "check": f'<path d="M22,66 L52,96 L108,34" {W} stroke-width="20"/>',
        "sound_on": '<path d="M14,48 L38,48 L66,22 L66,106 L38,80 L14,80 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>'
                    f'<path d="M82,46 Q94,64 82,82 M96,30 Q120,64 96,98" {W} stroke-width="9"/>',
        "sound_off": '<path d="M14,48 L38,48 L66,22 L66,106 L38,80 L14,80 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>'
                     f'<path d="M82,48 L112,78 M112,48 L82,78" {W} stroke-width="10"/>',
        "music_on": '<path d="M46,92 L46,28 L104,16 L104,80" fill="none" stroke="COL" stroke-width="10" stroke-linejoin="round"/>'
                    '<path d="M46,28 L104,16 L104,34 L46,46 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>'
                    '<ellipse cx="34" cy="94" rx="17" ry="13" fill="COL"/><ellipse cx="92" cy="82" rx="17" ry="13" fill="COL"/>',
        "lock": '<path d="M40,56 L40,40 Q40,16 64,16 Q88,16 88,40 L88,56" fill="none" stroke="COL" stroke-width="12"/>'
                '<rect x="24" y="54" width="80" height="60" rx="12" fill="COL"/>'
                '<circle cx="64" cy="78" r="8" fill="#000000" fill-opacity="0.25"/><rect x="60" y="80" width="8" height="18" rx="3" fill="#000000" fill-opacity="0.25"/>',
    }
    icons["music_off"] = icons["music_on"] + f'<path d="M18,18 L110,110" {W} stroke-width="11"/>'
    for name, body in icons.items():
        save(f"icon_{name}", glyph_icon(body))

    # coloured icons
    save("key", svg(128, 128,
                    '<g transform="rotate(-35 64 64)">'
                    f'<rect x="52" y="56" width="66" height="16" rx="6" {st("#f4c244", 5)}/>'
                    f'<path d="M92,70 L92,90 L104,90 L104,70 M108,70 L108,84 L118,84 L118,70" {st("#f4c244", 5)}/>'
                    f'<path d="M40,36 A28,28 0 1 0 40.1,36 Z M40,54 A10,10 0 1 1 39.9,54 Z" fill="#f4c244" fill-rule="evenodd" stroke="{OL}" stroke-width="5"/>'
                    '<path d="M24,52 Q28,40 40,38" fill="none" stroke="#fff1b8" stroke-width="5" stroke-linecap="round"/>'
                    '</g>'))
    star_d = "M" + " L".join(f"{64 + (54 if i % 2 == 0 else 24) * math.cos(-math.pi / 2 + i * math.pi / 5):.1f},"
                             f"{68 + (54 if i % 2 == 0 else 24) * math.sin(-math.pi / 2 + i * math.pi / 5):.1f}" for i in range(10)) + " Z"
    save("star", svg(128, 128, f'<path d="{star_d}" {st("#f4c244", 6)}/>'
                               '<path d="M50,58 L58,46" stroke="#fff1b8" stroke-width="6" stroke-linecap="round"/>'))
    save("star_empty", svg(128, 128, f'<path d="{star_d}" {st("#c9ced6", 6)} fill-opacity="0.8"/>'))
    save("lock", svg(128, 128, f'<path d="M40,56 L40,40 Q40,16 64,16 Q88,16 88,40 L88,56" fill="none" stroke="{OL}" stroke-width="20"/>'
                               f'<path d="M40,56 L40,40 Q40,16 64,16 Q88,16 88,40 L88,56" fill="none" stroke="#c9ced6" stroke-width="10"/>'
                               f'<rect x="22" y="52" width="84" height="64" rx="14" {st("#f4c244", 5)}/>'
                               f'<circle cx="64" cy="78" r="9" fill="{OL}"/><rect x="60" y="80" width="8" height="20" rx="3" fill="{OL}"/>'))
    save("check", svg(128, 128, f'<circle cx="64" cy="64" r="54" {st("#5cbf5c", 6)}/>'
                                '<path d="M34,66 L56,88 L96,44" fill="none" stroke="#ffffff" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>'))

    # Go button looks: an arrow over a little hull, on green (a rower is aboard) or grey
    def go(col):
        body = ('<path d="M62,72 L122,72 L122,48 L172,92 L122,136 L122,112 L62,112 Z" fill="COL" stroke="COL" stroke-width="10" stroke-linejoin="round"/>'
                '<path d="M56,146 L184,146 Q176,176 148,180 L92,180 Q64,176 56,146 Z" fill="COL" stroke="COL" stroke-width="6" stroke-linejoin="round"/>')
        return svg(240, 240, button(240, 240, 60, col)
                   + f'<g transform="translate(0,5)" opacity="0.25">{body.replace("COL", "#000000")}</g>'
                   + f'<g>{body.replace("COL", "#ffffff")}</g>')
    save("go_on", go("green"))
    save("go_off", go("grey"))

    def card(w, h):
        return (f'<rect x="10" y="26" width="{w - 20}" height="{h - 36}" rx="48" fill="#000000" opacity="0.22"/>'
                f'<rect x="10" y="10" width="{w - 20}" height="{h - 36}" rx="48" fill="{OL}"/>'
                f'<rect x="20" y="20" width="{w - 40}" height="{h - 56}" rx="40" fill="#fff6e6"/>'
                f'<rect x="38" y="38" width="{w - 76}" height="{h - 92}" rx="28" fill="none" stroke="#f0dcb8" stroke-width="5"/>')
    save("popup_panel", svg(900, 1000, card(900, 1000)))
    save("popup_panel_small", svg(900, 600, card(900, 600)))
    save("popup_header", svg(700, 150,
                             f'<path d="M10,50 L90,50 L90,130 L10,130 L40,90 Z" {st("#c9553f")}/>'
                             f'<path d="M690,50 L610,50 L610,130 L690,130 L660,90 Z" {st("#c9553f")}/>'
                             f'<rect x="70" y="20" width="560" height="100" rx="22" {st("#e86a50", 6)}/>'
                             '<rect x="90" y="32" width="520" height="26" rx="13" fill="#ffffff" opacity="0.25"/>'))
    save("dim", svg(64, 64, '<rect x="0" y="0" width="64" height="64" fill="#000000" opacity="0.55"/>'))
    save("hud_panel", svg(360, 110, f'<rect x="5" y="5" width="350" height="100" rx="50" fill="#3d3350" opacity="0.72" stroke="#ffffff" stroke-opacity="0.85" stroke-width="5"/>'))
    save("notice_panel", svg(860, 150, f'<rect x="6" y="14" width="848" height="130" rx="40" fill="#000000" opacity="0.2"/>'
                                       f'<rect x="6" y="6" width="848" height="130" rx="40" fill="#3d3350" opacity="0.88" stroke="#ffffff" stroke-opacity="0.8" stroke-width="5"/>'))
    save("bubble", svg(320, 190, f'<path d="M40,10 L280,10 Q310,10 310,40 L310,110 Q310,140 280,140 L186,140 L160,184 L134,140 L40,140 Q10,140 10,110 L10,40 Q10,10 40,10 Z" {st("#ffffff", 6)}/>'
                                   '<path d="M40,26 L200,26" stroke="#dfe8f2" stroke-width="8" stroke-linecap="round"/>'))
    save("bar_bg", svg(800, 70, f'<rect x="4" y="4" width="792" height="62" rx="31" fill="#23304f" opacity="0.7" stroke="#ffffff" stroke-width="5" stroke-opacity="0.9"/>'))
    defs = '<linearGradient id="f" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#9ee36a"/><stop offset="1" stop-color="#4fae3f"/></linearGradient>'
    save("bar_fill", svg(780, 50, '<rect x="0" y="0" width="780" height="50" rx="25" fill="url(#f)"/>'
                                  '<rect x="16" y="8" width="748" height="12" rx="6" fill="#ffffff" opacity="0.35"/>', defs))
    save("bar_small_bg", svg(200, 40, f'<rect x="2" y="2" width="196" height="36" rx="18" fill="#3d2a1a" opacity="0.75" stroke="#f0dcb8" stroke-width="3"/>'))
    save("bar_small_fill", svg(190, 30, '<rect x="0" y="0" width="190" height="30" rx="15" fill="url(#f)"/>'
                                        '<rect x="10" y="5" width="170" height="7" rx="3.5" fill="#ffffff" opacity="0.35"/>', defs))

    # title picture
    defs = ('<linearGradient id="s" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffd766"/><stop offset="1" stop-color="#f39c33"/></linearGradient>'
            '<linearGradient id="w" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#5cb4e4"/><stop offset="1" stop-color="#2f7fb8"/></linearGradient>')
    lg = [f'<circle cx="360" cy="180" r="160" fill="url(#s)" stroke="{OL}" stroke-width="8"/>',
          '<path d="M250,90 A130,130 0 0 1 420,56" fill="none" stroke="#fff1b8" stroke-width="12" stroke-linecap="round" opacity="0.8"/>',
          f'<path d="M352,60 L352,230" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>',
          f'<path d="M364,70 L364,214 L470,214 Z" {st("#ffffff", 8)}/>',
          f'<path d="M340,94 L340,214 L262,214 Z" {st("#fff6e6", 8)}/>',
          f'<path d="M352,60 L392,72 L352,86 Z" {st("#e05a47", 6)}/>',
          f'<path d="M190,228 L530,228 Q514,284 460,300 L262,300 Q206,284 190,228 Z" {st("#b8793f", 8)}/>',
          '<path d="M206,252 L514,252" stroke="#8a5530" stroke-width="6"/>',
          f'<path d="M70,300 Q130,262 190,290 Q250,318 310,290 Q370,262 430,290 Q490,318 550,290 Q610,262 650,300 Q680,332 640,348 Q360,384 80,348 Q40,332 70,300 Z" fill="url(#w)" stroke="{OL}" stroke-width="8" stroke-linejoin="round"/>',
          '<path d="M110,316 Q150,298 190,316 M330,316 Q370,298 410,316 M540,316 Q580,298 620,316" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>']
    save("logo", svg(720, 380, "".join(lg), defs))


def inner(name):
    """The drawing inside a saved picture, for reuse in a composed picture."""
    c = BODIES[name]
    a = c.index(">", c.index("<svg")) + 1
    b = c.rindex("</svg>")
    return c[a:b]


def size(name):
    m = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', BODIES[name])
    return float(m.group(1)), float(m.group(2))


def place(name, fx, fy, s, flip=False):
    """Put a character with its feet at (fx, fy) at scale s."""
    w, h = size(name)
    if flip:
        return f'<g transform="translate({fx + w / 2 * s:.1f},{fy - h * s:.1f}) scale({-s},{s})">{inner(name)}</g>'
    return f'<g transform="translate({fx - w / 2 * s:.1f},{fy - h * s:.1f}) scale({s})">{inner(name)}</g>'


def happy_eyes(name, eyes, arcs):
    """The winning look of an animal: the same picture with smiling, closed eyes."""
    body = BODIES[name]
    assert eyes in body, name
    save(name + "_win", body.replace(eyes, arcs))


def arc(cx, cy, r, w=4):
    return f'<path d="M{cx - r},{cy + 2} Q{cx},{cy - r * 1.3} {cx + r},{cy + 2}" fill="none" stroke="{EYE}" stroke-width="{w}" stroke-linecap="round"/>'


def make_animal_wins():
    happy_eyes("wolf", f'<ellipse cx="58" cy="76" rx="5.5" ry="6.5" fill="{EYE}"/><circle cx="60" cy="74" r="2" fill="#ffffff"/>', arc(58, 77, 7))
    happy_eyes("goat", f'<ellipse cx="62" cy="66" rx="6.5" ry="5" fill="{EYE}"/><path d="M57,66 L67,66" stroke="#f2e0a0" stroke-width="2.5"/>', arc(62, 67, 7))
    happy_eyes("cat", f'<ellipse cx="68" cy="76" rx="5.5" ry="7.5" fill="{EYE}"/><ellipse cx="102" cy="76" rx="5.5" ry="7.5" fill="{EYE}"/>'
                      '<circle cx="70" cy="73" r="2" fill="#ffffff"/><circle cx="104" cy="73" r="2" fill="#ffffff"/>',
               arc(68, 78, 7) + arc(102, 78, 7))
    happy_eyes("cabbage", f'<g id="eyes"><ellipse cx="72" cy="100" rx="4.5" ry="5.5" fill="{EYE}"/><ellipse cx="98" cy="100" rx="4.5" ry="5.5" fill="{EYE}"/></g>',
               arc(72, 101, 6, 3.5) + arc(98, 101, 6, 3.5))


def make_extras():
    # level previews for the level list: a little riverside vignette, 360 x 240
    def preview(name, cast):
        defs = ('<linearGradient id="ps" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#9fd8f7"/><stop offset="1" stop-color="#e9f7fd"/></linearGradient>')
        b = [f'<rect x="6" y="6" width="348" height="228" rx="30" fill="url(#ps)"/>',
             '<path d="M6,120 Q100,96 180,112 Q270,128 354,104 L354,150 L6,150 Z" fill="#9fd08a"/>',
             '<rect x="6" y="146" width="348" height="44" fill="#4aa6dc"/>',
             '<path d="M30,164 q10,-6 20,0 t20,0 M200,176 q10,-6 20,0 t20,0 M280,160 q10,-6 20,0 t20,0" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>',
             '<path d="M6,186 L354,186 L354,204 Q354,234 324,234 L36,234 Q6,234 6,204 Z" fill="#8cc866"/>']
        n = len(cast)
        for i, (c, s) in enumerate(cast):
            x = 72 + (216 / max(1, n - 1)) * i if n > 1 else 180
            b.append(place(c, x, 222, s))
        b.append(f'<rect x="6" y="6" width="348" height="228" rx="30" fill="none" stroke="{OL}" stroke-width="8"/>')
        save(name, svg(360, 240, "".join(b), defs))
    preview("preview_farmer", [("wolf", 0.42), ("farmer", 0.5), ("goat", 0.42), ("cabbage", 0.5)])
    preview("preview_cops", [("cop", 0.5), ("prisoner", 0.5), ("cop", 0.5), ("prisoner", 0.5)])
    preview("preview_heavy", [("child", 0.6), ("man", 0.55), ("child", 0.6)])
    preview("preview_cat", [("farmer", 0.5), ("cat", 0.6), ("cabbage", 0.5)])
    preview("preview_robbers", [("robber", 0.5), ("money_bag", 0.55), ("robber", 0.5), ("money_bag", 0.55)])
    preview("preview_kids", [("boy", 0.58), ("girl", 0.58), ("boy", 0.58), ("girl", 0.58)])
    preview("preview_hats", [("farmer_hat_1", 0.5), ("bag_1", 0.5), ("farmer_hat_2", 0.5), ("bag_2", 0.5)])
    preview("preview_rivals", [("rival_a1", 0.45), ("rival_a3", 0.45), ("rival_a5", 0.45), ("rival_a6", 0.45)])

    # tutorial arrow (points down; rotate it for other directions) and the highlight frame
    save("arrow_down", svg(140, 180, f'<path d="M46,10 L94,10 L94,96 L128,96 L70,170 L12,96 L46,96 Z" {st("#f4c244", 7)}/>'
                                     '<path d="M58,22 L58,90" stroke="#fff1b8" stroke-width="8" stroke-linecap="round"/>'))
    save("highlight", svg(320, 110, '<rect x="8" y="8" width="304" height="94" rx="30" fill="#fff6b0" opacity="0.25" stroke="#ffe066" stroke-width="10"/>'
                                    '<rect x="2" y="2" width="316" height="106" rx="36" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>'))
    # daily reward frames
    save("day_frame", svg(220, 280, f'<rect x="6" y="16" width="208" height="258" rx="32" fill="#000000" opacity="0.15"/>'
                                    f'<rect x="6" y="6" width="208" height="258" rx="32" {st("#fff6e6", 6)}/>'
                                    '<rect x="22" y="22" width="176" height="56" rx="20" fill="#f0dcb8"/>'))
    save("day_frame_current", svg(220, 280, f'<rect x="6" y="16" width="208" height="258" rx="32" fill="#000000" opacity="0.15"/>'
                                            f'<rect x="6" y="6" width="208" height="258" rx="32" {st("#fff1b8", 6)}/>'
                                            '<rect x="14" y="14" width="192" height="242" rx="26" fill="none" stroke="#f4c244" stroke-width="8"/>'
                                            '<rect x="22" y="22" width="176" height="56" rx="20" fill="#f39c33"/>'))
    # a white key for tinting (claimed days tint it yellow)
    key_white = inner("key").replace("#f4c244", "#ffffff").replace("#fff1b8", "#e6e6e6")
    save("key_white", svg(128, 128, key_white))
    # the burst behind the claimable day
    rays = "".join(
        f'<path d="M130,130 L{130 + 125 * math.cos(a - 0.12):.1f},{130 + 125 * math.sin(a - 0.12):.1f} '
        f'L{130 + 125 * math.cos(a + 0.12):.1f},{130 + 125 * math.sin(a + 0.12):.1f} Z" fill="#ffe066" opacity="0.5"/>'
        for a in [i * math.pi / 6 for i in range(12)])
    defs = '<radialGradient id="gl" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff6b0" stop-opacity="0.95"/><stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>'
    save("indicator", svg(260, 260, rays + '<circle cx="130" cy="130" r="110" fill="url(#gl)"/>', defs))
    # soft ground shadow under a standing character (centre it on the feet point)
    save("ground_shadow", svg(180, 44, "".join(
        f'<ellipse cx="90" cy="22" rx="{rx}" ry="{ry}" fill="#1e2a1a" opacity="0.12"/>' for rx, ry in ((88, 21), (72, 17), (56, 13)))))
    # win particles: confetti pieces and a sparkle
    for i, c in enumerate(["#e05a47", "#f4c244", "#5cbf5c", "#4a90d9"], 1):
        save(f"confetti_{i}", svg(24, 36, f'<rect x="2" y="2" width="20" height="32" rx="5" fill="{c}"/>'
                                          '<rect x="5" y="5" width="6" height="26" rx="3" fill="#ffffff" opacity="0.35"/>'))
    spark = "M32,2 Q36,28 62,32 Q36,36 32,62 Q28,36 2,32 Q28,28 32,2 Z"
    save("sparkle", svg(64, 64, f'<path d="{spark}" fill="#fff6b0" stroke="#f4c244" stroke-width="3" stroke-linejoin="round"/>'))
    # settings toggles
    save("toggle_on", svg(180, 96, f'<rect x="6" y="6" width="168" height="84" rx="42" {st("#5cbf5c", 6)}/>'
                                   f'<circle cx="132" cy="48" r="32" {st("#ffffff", 5)}/>'))
    save("toggle_off", svg(180, 96, f'<rect x="6" y="6" width="168" height="84" rx="42" {st("#9aa3ad", 6)}/>'
                                    f'<circle cx="48" cy="48" r="32" {st("#ffffff", 5)}/>'))


def make_hints():
    # hint pictures: the first crossing of a level, the boat under way to the far bank, 450 x 300
    def hint(name, riders, scale):
        defs = ('<linearGradient id="hs" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#9fd8f7"/><stop offset="1" stop-color="#e9f7fd"/></linearGradient>'
                '<linearGradient id="hw" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#4aa6dc"/><stop offset="1" stop-color="#2f7fb8"/></linearGradient>')
        b = ['<rect x="6" y="6" width="438" height="288" rx="30" fill="url(#hs)"/>',
             '<path d="M6,60 Q120,44 225,56 Q330,68 444,50 L444,96 L6,96 Z" fill="#9fd08a"/>',
             '<rect x="6" y="92" width="438" height="150" fill="url(#hw)"/>',
             '<path d="M40,120 q12,-7 24,0 t24,0 M300,132 q12,-7 24,0 t24,0 M60,220 q12,-7 24,0 t24,0" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>',
             '<path d="M6,238 L444,238 L444,264 Q444,294 414,294 L36,294 Q6,294 6,264 Z" fill="#8cc866"/>']
        # the arrow: from the near bank up to the far one
        b.append(f'<path d="M360,228 L360,130 L338,130 L372,88 L406,130 L384,130 L384,228 Z" {st("#f4c244", 6)}/>')
        b.append(f'<g transform="translate(60,104) scale(0.42)">{inner("boat")}</g>')
        n = len(riders)
        for i, c in enumerate(riders):
            x = 194 - (n - 1) * 34 + i * 68
            b.append(place(c, x, 186, scale))
        b.append(f'<g transform="translate(60,104) scale(0.42)">{inner("boat_front")}</g>')
        b.append(f'<rect x="6" y="6" width="438" height="288" rx="30" fill="none" stroke="{OL}" stroke-width="8"/>')
        save(name, svg(450, 300, "".join(b), defs))
    hint("hint_01", ["farmer", "goat"], 0.42)
    hint("hint_02", ["cop", "prisoner"], 0.42)
    hint("hint_03", ["child", "child"], 0.48)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    make_people()
    POSE = "win"
    make_people()
    POSE = "idle"
    make_animals()
    make_animal_wins()
    make_scenery()
    make_boat()
    make_ui()
    make_extras()
    make_hints()
    print("ok")
