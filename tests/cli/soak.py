#!/usr/bin/env python3
"""Random-input soak: headless sessions of the real game tap characters, Go, reset, undo and the
popups' buttons at random, over every shipped level; after each session the store must hold
only records the game could have written, and the game must exit cleanly.

Usage: soak.py TESSALY CONTENT WORK [SESSIONS_PER_LEVEL] [TAPS]
Deterministic: the taps and the game's own random numbers come from fixed seeds.
"""
import concurrent.futures
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys

USER_FIELDS = [("levelId", int), ("keys", int), ("sfxOn", bool), ("musicOn", bool),
               ("lastRewardedDay", int), ("drLastClaimTime", int), ("finishedTutorial", bool),
               ("showBannerAds", bool), ("maxLevelId", int)]
LEVEL_FIELDS = [("id", int), ("moveNum", int), ("status", int), ("boughtHint", bool),
                ("boughtDemo", bool)]

# The plain numbers the game keeps beside its records: the tutorial's state and when the review
# card was last shown (engine clock ticks); LevelBest_<id> holds a level's fewest winning moves.
INTEGER_KEYS = {"ShowTutorial": lambda v: v in (0, 1), "ReviewCardShownAt": lambda v: v >= 0}

# Where the things worth tapping are, in 1080x1920 design pixels from the top left, with weights:
# the near bank's characters, the bottom HUD (Go, reset), the top HUD, and the popups' middle.
REGIONS = [((60, 1020, 1250, 1760), 40), ((0, 1080, 1760, 1920), 15), ((0, 1080, 0, 260), 15),
           ((100, 980, 300, 1650), 25), ((300, 800, 700, 1100), 5)]


def fail(message):
    print("soak: FAILED: " + message)
    sys.exit(1)


def record_problems(text, fields, ranges):
    try:
        value = json.loads(text)
    except ValueError as error:
        return "not JSON (%s)" % error
    if not isinstance(value, dict) or list(value.keys()) != [name for name, _ in fields]:
        return "not the game's fields in the game's order"
    if text != json.dumps(value, separators=(",", ":")):
        return "not in compact form"
    for name, kind in fields:
        v = value[name]
        if kind is bool and not isinstance(v, bool):
            return "%s is not true or false" % name
        if kind is int and (isinstance(v, bool) or not isinstance(v, int)):
            return "%s is not an integer" % name
        if name in ranges and not ranges[name](v):
            return "%s = %r is outside the game's range" % (name, v)
    return None


def check_store(path, version, level_ids):
    db = sqlite3.connect(path)
    rows = db.execute("SELECT key, value, typeof(value) FROM prefs").fetchall()
    db.close()
    for key, value, kind in rows:
        if key.startswith("LevelBest_") and key[10:].isdigit() and int(key[10:]) in level_ids:
            if kind != "integer" or value < 0:
                return "%s holds %r (%s)" % (key, value, kind)
            continue
        if key in INTEGER_KEYS:
            if kind != "integer" or not INTEGER_KEYS[key](value):
                return "%s holds %r (%s)" % (key, value, kind)
            continue
        if kind != "text":
            return "%s holds a %s" % (key, kind)
        if key == "userData_" + version:
            problem = record_problems(value, USER_FIELDS, {
                "levelId": lambda v: v in level_ids, "keys": lambda v: v >= 0,
                "lastRewardedDay": lambda v: 0 <= v <= 7,
                "maxLevelId": lambda v: v == 0 or v in level_ids})
        elif key.startswith("LevelData_") and key[10:].isdigit() and int(key[10:]) in level_ids:
            level = int(key[10:])
            problem = record_problems(value, LEVEL_FIELDS, {
                "id": lambda v: v == level, "moveNum": lambda v: v >= 0,
                "status": lambda v: 0 <= v <= 2})
        else:
            problem = "a key the game never writes"
        if problem:
            return "%s: %s: %s" % (key, value, problem)
    return None


def seed_store(path, version, level, rng):
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
    user = {"levelId": level, "keys": rng.choice([0, 3, 50]), "sfxOn": rng.random() < 0.5,
            "musicOn": rng.random() < 0.5, "lastRewardedDay": rng.randint(0, 7),
            "drLastClaimTime": 0, "finishedTutorial": rng.random() < 0.7,
            "showBannerAds": False, "maxLevelId": level}
    db.execute("INSERT INTO prefs VALUES(?, ?)",
               ("userData_" + version, json.dumps(user, separators=(",", ":"))))
    record = {"id": level, "moveNum": 0, "status": 1, "boughtHint": False, "boughtDemo": False}
    db.execute("INSERT INTO prefs VALUES(?, ?)",
               ("LevelData_%d" % level, json.dumps(record, separators=(",", ":"))))
    db.commit()
    db.close()


def script_for(rng, taps):
    lines = ["wait 0.5"]
    boxes = [box for box, _ in REGIONS]
    weights = [weight for _, weight in REGIONS]
    for _ in range(taps):
        x0, x1, y0, y1 = rng.choices(boxes, weights)[0]
        lines.append("tap %d %d" % (rng.randint(x0, x1 - 1), rng.randint(y0, y1 - 1)))
        lines.append("wait %.2f" % rng.choice([0.05, 0.2, 0.5, 1.0, 2.5]))
    lines.append("quit")
    return "\n".join(lines) + "\n"


def run_session(tessaly, content, work, version, level_ids, taps, level, session):
    """Plays one seeded session; returns what went wrong, or None."""
    rng = random.Random(level * 1000 + session)
    data = os.path.join(work, "level%d-%d" % (level, session))
    os.makedirs(data)
    store = os.path.join(data, "prefs.sqlite3")
    seed_store(store, version, level, rng)
    script = os.path.join(data, "script.txt")
    with open(script, "w") as f:
        f.write(script_for(rng, taps))
    run = subprocess.run(
        [tessaly, "--headless", "--content", content, "--data-dir", data, "--script",
         script, "--fixed-dt", "0.05", "--window", "270x480", "--skip-min-loading",
         "--seed", str(session + 1)],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
    where = "level %d session %d" % (level, session)
    if run.returncode != 0:
        return "%s: exit status %d\n%s" % (where, run.returncode, run.stderr[-4000:])
    if "cannot save" in run.stderr or "could not be saved" in run.stderr:
        return "%s: a save failed\n%s" % (where, run.stderr[-4000:])
    problem = check_store(store, version, level_ids)
    return "%s: %s" % (where, problem) if problem else None


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    tessaly, content, work = sys.argv[1:4]
    sessions = int(sys.argv[4]) if len(sys.argv) > 4 else 2
    taps = int(sys.argv[5]) if len(sys.argv) > 5 else 120
    with open(os.path.join(content, "settings.json")) as f:
        version = json.load(f).get("dataVersion", "")
    with open(os.path.join(content, "level_list.json")) as f:
        level_ids = set(json.load(f)["listLevelData"])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    jobs = [(level, session) for level in sorted(level_ids) for session in range(sessions)]
    # Sessions are independent, so they run side by side: the sanitizer build is slow. One a core
    # this process may use (taskset, CI's cores), not one a core of the machine: more only queue
    # up and crowd out the tests that ctest runs beside the soak.
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    with concurrent.futures.ThreadPoolExecutor(max_workers=cores or 2) as pool:
        problems = list(pool.map(
            lambda job: run_session(tessaly, content, work, version, level_ids, taps, *job), jobs))
    for problem in problems:
        if problem:
            fail(problem)
    count = len(jobs)
    print("soak: %d passed, 0 failed" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
