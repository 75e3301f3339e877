#!/usr/bin/env python3
"""Reliability runs of the real game through its playtest driver.

    soak.py --playtest BIN --content DIR [--short] CHECK...

Checks (each prints what it measured and exits non-zero on the first fault):
  solve     wins main levels from a fresh install with no error logged; the
            scene tree and the tween count at the home screen do not grow
  monkey    random touches from an early and a late save on many seeds: no
            crash, no sanitizer report, no leak, no screen without a way on,
            no dead end (a screen where many touches change nothing)
  kill      SIGKILLs at random moments of play: the next start works, every
            save parses and the main level never goes back; then during each
            purchase and claim of the menu (the purchases check)
  purchases SIGKILLs during each purchase and claim of the menu
            (paid.PURCHASES, or --purchases): the next start holds what it
            held before or all that was bought and paid for, nothing else
  window    the same with the game in a real window on a virtual X server:
            the game itself under random clicks, and the driver's windowed
            run winning levels; no temporary file is left behind (skipped,
            exit 77, without Xvfb and xdotool)
  readonly  a data folder that cannot be written, then one on a full disk:
            the game plays on and every old file stays as it was
  corrupt   each save (every feature's record, RECORDS, and the records the
            preferences hold as texts, PREF_RECORDS), the preferences, the
            back end's file, the store's ledger, the remote configuration,
            the designer data and a level file emptied, cut short, filled
            with noise, given wrong types or huge numbers: a log line names
            the file and the game starts and wins a level
  repeat    the same seed and script give the same answers twice
  paid      each place of level play that takes coins, paid at and then left
            (quit, background, SIGKILL, closed): nothing sold twice, nothing
            paid for lost
--short gives the few-minute forms that CI runs; without it, the long ones.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import paid
import xserver

NOW = "2027-03-02 10:00:00"
LEVEL_KEY = "PrefKey_LevelNumber"
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


class Fault(Exception):
    pass


class Skip(Exception):
    pass


class Runner:
    def __init__(self, args):
        self.playtest = os.path.abspath(args.playtest)
        self.game = os.path.abspath(args.game or os.path.join(os.path.dirname(self.playtest), "casebook"))
        self.content = os.path.abspath(args.content)
        self.jobs = args.jobs
        self.short = args.short
        self.work = tempfile.mkdtemp(prefix="casebook-soak-")
        os.chmod(self.work, 0o755)  # the read-only check plays as another user
        self.keep = args.keep
        self.corrupt_seed = args.corrupt_seed
        self.purchases = args.purchases
        self.purchase_kills = args.purchase_kills

    def close(self):
        if not self.keep:
            shutil.rmtree(self.work, ignore_errors=True)

    def folder(self, name):
        path = tempfile.mkdtemp(prefix=name + "-", dir=self.work)
        os.chmod(path, 0o755)
        return path

    def run(self, data_dir, script, seed=1, content=None, timeout=1800, user=None, now=NOW):
        """Runs one playtest to the end of its script: (exit code, answers, stderr)."""
        cmd = [self.playtest, "--data-dir", data_dir, "--content", content or self.content, "--seed", str(seed)]
        if now is not None:
            cmd += ["--now", now]
        if user is not None:
            cmd = ["setpriv", "--reuid", str(user), "--regid", str(user), "--clear-groups", "--"] + cmd
        proc = subprocess.run(cmd, input=script, capture_output=True, text=True, timeout=timeout,
                              errors="replace")
        answers = [json.loads(line) for line in proc.stdout.splitlines() if line.startswith("{")]
        return proc.returncode, answers, proc.stderr

    def play(self, data_dir, script, **kw):
        """Runs a script that must succeed; gives its answers."""
        code, answers, err = self.run(data_dir, script, **kw)
        failed = [a for a in answers if not a.get("ok")]
        marks = [m for m in SANITIZER_MARKS if m in err]
        if code != 0 or failed or marks:
            raise Fault(f"playtest in {data_dir} exited {code}: "
                        f"{failed[:1] or marks or ''} {tail(err)}")
        return answers

    def save(self, name, levels):
        """A data folder made by winning `levels` main levels from a fresh install."""
        path = self.folder(name)
        self.play(path, f"solve {levels}\nwait 3\n")
        return path

    def copy(self, source, name):
        path = self.folder(name)
        shutil.rmtree(path)
        shutil.copytree(source, path)
        return path

    def parallel(self, fn, items):
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(fn, items))


def later(i):
    """The wall clock of the i-th start after NOW, three hours apart."""
    start = datetime.datetime.strptime(NOW, "%Y-%m-%d %H:%M:%S")
    return (start + datetime.timedelta(hours=3 * i)).strftime("%Y-%m-%d %H:%M:%S")


def tail(text, lines=15):
    return "\n".join(text.splitlines()[-lines:])


def main_level(data_dir):
    try:
        with open(os.path.join(data_dir, "preferences.json"), encoding="utf-8") as f:
            return int(json.load(f).get(LEVEL_KEY, 1))
    except FileNotFoundError:
        return 1


def save_files(data_dir):
    """The records, preferences and service files of a data folder."""
    out = []
    for name in sorted(os.listdir(data_dir)):
        path = os.path.join(data_dir, name)
        if not os.path.isfile(path) or name.startswith("tmp_") or ".bad-" in name or name.endswith(".lock"):
            continue
        out.append(name)
    return out


def check_files(data_dir):
    for name in save_files(data_dir):
        with open(os.path.join(data_dir, name), "rb") as f:
            data = f.read()
        try:
            json.loads(data.decode("utf-8-sig"))
        except (ValueError, UnicodeDecodeError) as e:
            raise Fault(f"{name} in {data_dir} does not parse: {e}")


def snapshot(data_dir):
    out = {}
    for root, _, names in os.walk(data_dir):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                out[os.path.relpath(path, data_dir)] = f.read()
    return out


def log_text(data_dir):
    try:
        with open(os.path.join(data_dir, "logs", "game.log"), encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


# --- the checks ---

def check_solve(r):
    # Both looks at the home screen come after level 20, where the daily
    # challenge opens and the home screen shows today's card with its countdown.
    total = 30 if r.short else 200
    early = 21
    data = r.folder("solve")
    home = "until Play 60\nwait 5\nstats\n"
    started = time.monotonic()
    answers = r.play(data, f"solve {early}\n{home}solve {total - early}\n{home}")
    seconds = time.monotonic() - started
    stats = [a for a in answers if "nodes" in a]
    errors = sum(a["errors"] for a in stats)
    level = main_level(data)
    print(f"solve: {total} levels in {seconds:.1f} s; main level now {level}; errors logged {errors}; "
          f"home screen nodes {stats[0]['nodes']} -> {stats[1]['nodes']}, "
          f"tweens {stats[0]['tweens']} -> {stats[1]['tweens']}")
    if errors:
        lines = [line for line in log_text(data).splitlines() if " [E] " in line]
        raise Fault(f"{errors} errors logged:\n" + "\n".join(lines[:10]))
    if level != total + 1:
        raise Fault(f"main level is {level} after {total} wins")
    if stats[1]["nodes"] > stats[0]["nodes"] or stats[1]["tweens"] > stats[0]["tweens"]:
        raise Fault("the home screen grew")
    check_files(data)


def check_monkey(r):
    seeds = 2 if r.short else 20
    touches = 500 if r.short else 5000
    # The late save is past every unlock level (the daily challenge's, 20, is
    # the last), so that every menu feature is open to the touches.
    saves = {"early": r.save("early", 3), "late": r.save("late", 21 if r.short else 60)}
    runs = [(name, seed) for seed in range(1, seeds + 1) for name in saves]

    def one(run):
        name, seed = run
        data = r.copy(saves[name], f"monkey-{name}-{seed}")
        started = time.monotonic()
        code, answers, err = r.run(data, f"monkey {touches}\nstats\n", seed=seed)
        seconds = time.monotonic() - started
        problem = None
        failed = [a for a in answers if not a.get("ok")]
        marks = [m for m in SANITIZER_MARKS if m in err]
        if code != 0 or failed or marks:
            problem = f"exit {code} {failed[:1] or marks or ''}\n{tail(err)}"
        else:
            try:
                check_files(data)
            except Fault as e:
                problem = str(e)
        return name, seed, seconds, problem, data

    started = time.monotonic()
    results = r.parallel(one, runs)
    faults = [x for x in results if x[3]]
    print(f"monkey: {len(runs)} runs of {touches} touches ({seeds} seeds x early, late saves) in "
          f"{time.monotonic() - started:.0f} s, longest {max(x[2] for x in results):.0f} s; "
          f"{len(faults)} failed")
    for name, seed, _, problem, data in faults:
        print(f"  {name} seed {seed} ({data}): {problem}")
    if faults:
        raise Fault("monkey runs failed")


def check_kill(r):
    kills = 10 if r.short else 200
    rng = random.Random(kills)
    data = r.folder("kill")
    floor = main_level(data)
    started = time.monotonic()
    busy, idle = 0, []
    for i in range(kills):
        # Random touches follow the wins, so that the kill never finds the
        # game idle, waiting for its next command.
        script = ("solve 1\n" * 40 if rng.random() < 0.7 else "") + "monkey 1000000\n"
        commands = script.count("\n")
        # Each start is three hours after the last, as a player's are: energy
        # spent by the random touches comes back, and the days move on.
        cmd = [r.playtest, "--data-dir", data, "--content", r.content, "--seed", str(i + 1), "--now", later(i)]
        proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                text=True)
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(proc.stdout))
        reader.start()
        proc.stdin.write(script)
        proc.stdin.flush()
        time.sleep(rng.uniform(0.0, 2.5))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        reader.join()
        wins = [line for line in lines if '"won"' in line]
        if len(lines) < commands:
            busy += 1
        else:
            idle.append(f"kill {i + 1}: {lines[-1].strip()[:200]}")
        try:
            proc.stdin.close()
        except BrokenPipeError:
            pass
        check_files(data)
        level = main_level(data)
        # A win answered before the kill was recorded on disk.
        if level < floor + len(wins):
            raise Fault(f"kill {i + 1}: the main level went from {floor} (+{len(wins)} wins) to {level}")
        # The next start must work, log no error, keep the level and play the
        # level in hand (which may be one the kill left half played): won, or
        # lost when the kill came with its last life gone.
        code, answers, err = r.run(data, "solve 1\nstats\n", seed=i + 1, now=later(i))
        solved = answers[0] if answers else {}
        lost = solved.get("error") == "the level was lost while solving"
        if len(answers) < 2 or not (solved.get("ok") or lost) or any(m in err for m in SANITIZER_MARKS):
            raise Fault(f"kill {i + 1}: the next start did not play a level: exit {code} {answers[:1]} {tail(err)}")
        if answers[-1]["errors"]:
            raise Fault(f"kill {i + 1}: the next start logged errors:\n" + tail(log_text(data), 5))
        if main_level(data) < level + (0 if lost else 1):
            raise Fault(f"kill {i + 1}: the next start's win was not recorded")
        floor = main_level(data)
    leftovers = [n for n in os.listdir(data) if n.startswith("tmp_") or ".bad-" in n]
    if busy < kills:
        raise Fault(f"kill: {kills - busy} of {kills} SIGKILLs found the game idle after its script:\n"
                    + "\n".join(idle[:5]))
    print(f"kill: {kills} SIGKILLs in {time.monotonic() - started:.0f} s, all during play; main level reached {floor}; "
          f"every start worked and every save parsed; files left beside the saves: {leftovers or 'none'}")
    check_purchases(r)


def check_purchases(r):
    kills = r.purchase_kills or (2 if r.short else 20)
    names = r.purchases or list(paid.PURCHASES)
    started = time.monotonic()
    cases, outcomes, took = paid.check_kill_purchases(r, kills, random.Random(kills), names)
    print(f"kill: {cases} SIGKILLs during {len(names)} purchases and claims ({', '.join(names)}) "
          f"in {time.monotonic() - started:.0f} s; the next start held what it held before {outcomes['before']} "
          f"times and all that was bought {outcomes['granted']} times, never anything else")
    print("  each purchase left alone took " + ", ".join(f"{n} {s:.2f} s" for n, s in took.items()))


def leftovers(data_dir):
    """Temporary and set-aside files anywhere in a data folder."""
    return sorted(os.path.relpath(os.path.join(root, n), data_dir) for root, _, names in os.walk(data_dir)
                  for n in names if n.startswith("tmp_") or ".bad-" in n)


def check_window(r):
    """SIGKILLs of the game in a real window, as a player's phone kills it.

    Odd rounds run the game itself (build/casebook) under random clicks and
    keys; even ones the driver's windowed run, which wins levels, so that some
    kills land just after a win. Both use the real wall clock, as the game
    does. After each kill the saves must parse, no win answered before it may
    be lost, and the next start must play a level and leave no temporary or
    set-aside file."""
    if not xserver.available():
        raise Skip("window: skipped (Xvfb or xdotool is not installed)")
    rounds = 4 if r.short else 40
    # The driver wins a level in ten to twenty seconds of real time: the long
    # form lets it play long enough that some kills come just after a win.
    driven_seconds = 8.0 if r.short else 40.0
    rng = random.Random(rounds + 1)
    data = r.folder("window")
    floor = main_level(data)
    counts = {"game": 0, "driver": 0, "at start": 0, "wins": 0}
    started = time.monotonic()
    with xserver.XServer() as x:
        for i in range(rounds):
            driven = i % 2 == 1
            if driven:
                cmd = [r.playtest, "--window", "--data-dir", data, "--content", r.content, "--seed", str(i + 1)]
            else:
                cmd = [r.game, "--data-dir", data, "--content", r.content]
            printed = tempfile.TemporaryFile(mode="w+")
            proc = subprocess.Popen(cmd, stdin=subprocess.PIPE if driven else subprocess.DEVNULL,
                                    stdout=subprocess.PIPE if driven else subprocess.DEVNULL,
                                    stderr=printed, text=True, env=x.env())
            wins = []
            reader = None
            if driven:
                reader = threading.Thread(target=lambda: wins.extend(
                    line for line in proc.stdout if '"won"' in line))
                reader.start()
                proc.stdin.write("solve 1\n" * 40)
                proc.stdin.flush()
            if rng.random() < 0.15:
                # Killed while it starts, before or as its window opens.
                time.sleep(rng.uniform(0.0, 0.6))
                counts["at start"] += 1
            else:
                # A loaded machine can take long to map a window; a process that
                # has already exited is reported at once, with what it printed.
                window = x.find(proc.pid, 60, alive=lambda: proc.poll() is None)
                if window is None:
                    code = proc.poll()
                    proc.kill()
                    proc.wait()
                    printed.seek(0)
                    said = printed.read()[-400:].strip()
                    how = f"exited with {code}" if code is not None else "opened no window in 60 s"
                    raise Fault(f"window round {i + 1}: {os.path.basename(cmd[0])} {how}" + (f": {said}" if said else ""))
                # Random clicks need less time to reach the middle of a level.
                end = time.monotonic() + (rng.uniform(0.5, driven_seconds) if driven else rng.uniform(0.0, 5.0))
                while time.monotonic() < end and proc.poll() is None:
                    if driven:
                        time.sleep(0.05)
                    elif rng.random() < 0.05:
                        x.key(window, rng.choice(["Escape", "space", "Return"]))
                    else:
                        # The toggle, the boosters and the dialogs' buttons
                        # lie in the lower part; cards and dialogs in the middle.
                        x.click(window, rng.randrange(540), int(960 * min(0.999, rng.betavariate(2.0, 1.3))))
                counts["driver" if driven else "game"] += 1
            if proc.poll() is not None:
                raise Fault(f"window round {i + 1}: {os.path.basename(cmd[0])} ended on its own with {proc.returncode}")
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            if reader:
                reader.join()
                try:
                    proc.stdin.close()
                except BrokenPipeError:
                    pass
            counts["wins"] += len(wins)
            check_files(data)
            level = main_level(data)
            if level < floor + len(wins):
                raise Fault(f"window round {i + 1}: the main level went from {floor} (+{len(wins)} wins) to {level}")
            # The next start plays the level in hand, as in the kill check. A
            # kill may have left energy spent, so there is always a unit to play.
            code, answers, err = r.run(data, "wait 2\nenergy 5\nsolve 1\nstats\n", seed=i + 1, now=None)
            solved = answers[2] if len(answers) > 2 else {}
            lost = solved.get("error") == "the level was lost while solving"
            if len(answers) < 4 or not (solved.get("ok") or lost) or any(m in err for m in SANITIZER_MARKS):
                raise Fault(f"window round {i + 1}: the next start did not play a level: exit {code} "
                            f"{[a for a in answers if not a.get('ok')][:1]} {tail(err)}")
            if answers[-1]["errors"]:
                raise Fault(f"window round {i + 1}: the next start logged errors:\n" + tail(log_text(data), 5))
            if main_level(data) < level + (0 if lost else 1):
                raise Fault(f"window round {i + 1}: the next start's win was not recorded")
            left = leftovers(data)
            if left:
                raise Fault(f"window round {i + 1}: files left beside the saves: {left}")
            floor = main_level(data)
    print(f"window: {rounds} SIGKILLs of a windowed game in {time.monotonic() - started:.0f} s "
          f"({counts['game']} of the game under random clicks, {counts['driver']} of the driver's windowed run, "
          f"{counts['at start']} while starting); {counts['wins']} wins answered before a kill, none lost; "
          f"main level reached {floor}; every start worked, every save parsed, no file left beside them")


def check_readonly(r):
    data = r.save("readonly", 5)
    before = snapshot(data)
    user = None
    if os.geteuid() == 0:
        # Root writes anywhere: play as nobody in a folder nobody may write.
        user = 65534
    for root, dirs, names in os.walk(data):
        for name in names:
            os.chmod(os.path.join(root, name), 0o444)
        for name in dirs:
            os.chmod(os.path.join(root, name), 0o555)
    os.chmod(data, 0o555)
    try:
        answers = r.play(data, "solve 3\nmonkey 300\nwait 2\nstats\n", user=user)
    finally:
        for root, dirs, _ in os.walk(data):
            os.chmod(root, 0o755)
    after = snapshot(data)
    if after != before:
        changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
        raise Fault(f"files changed in a read-only data folder: {changed}")
    print(f"readonly: 3 wins and 300 touches with every write failing; {len(before)} files unchanged; "
          f"{answers[-1]['errors']} errors logged at the end")
    check_full(r)


def check_full(r):
    """A data folder on a full disk (a small memory file system, when this user may mount one)."""
    source = r.save("full-source", 5)
    mount = r.folder("full")
    if os.geteuid() != 0 or subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", mount],
                                           capture_output=True).returncode != 0:
        print("full: skipped (a small file system cannot be mounted here)")
        return
    try:
        data = os.path.join(mount, "data")
        shutil.copytree(source, data)
        # Fill every free byte; the logs may still take a line into a page they
        # already have, so only the saves must stay as they were.
        fd = os.open(os.path.join(mount, "filler"), os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(fd, b"\0" * 4096):
                pass
        except OSError:
            pass
        os.close(fd)
        before = {k: v for k, v in snapshot(data).items() if not k.startswith(("logs", "analytics"))}
        answers = r.play(data, "solve 3\nmonkey 300\nwait 2\nstats\n")
        after = {k: v for k, v in snapshot(data).items() if not k.startswith(("logs", "analytics"))}
        if after != before:
            changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
            raise Fault(f"files changed on a full disk: {changed}")
        print(f"full: 3 wins and 300 touches on a full disk; {len(before)} saves unchanged; "
              f"{answers[-1]['errors']} errors logged at the end")
    finally:
        subprocess.run(["umount", mount], capture_output=True)


def corruptions(text, rng):
    """The damaged versions of a JSON text, by name."""
    out = {"empty": b"", "cut": text[: len(text) // 2],
           "noise": bytes(rng.randrange(256) for _ in range(max(64, len(text) // 2)))}
    try:
        doc = json.loads(text.decode("utf-8-sig"))
    except ValueError:
        return out

    def retype(v):
        if isinstance(v, bool):
            return "yes"
        if isinstance(v, (int, float)):
            return [str(v)]
        if isinstance(v, str):
            return {"text": v}
        if isinstance(v, list):
            return {"0": [retype(x) for x in v]}
        if isinstance(v, dict):
            return [retype(x) for x in v.values()] if v else 7
        return True

    def huge(v):
        if isinstance(v, bool):
            return v
        if isinstance(v, int):
            return rng.choice([2 ** 63 - 1, -(2 ** 63), 10 ** 30, -2147483649])
        if isinstance(v, float):
            return rng.choice([1e308, -1e308, 3.4e39])
        if isinstance(v, list):
            return [huge(x) for x in v]
        if isinstance(v, dict):
            return {k: huge(x) for k, x in v.items()}
        if isinstance(v, str) and v.lstrip("-").isdigit():
            return "9" * 40
        return v

    def types(v):
        # One level down keeps the object shape, so the members themselves are read wrongly.
        return {k: retype(x) for k, x in v.items()} if isinstance(v, dict) else retype(v)

    out["types"] = json.dumps(types(doc)).encode()
    # A file without numbers has nothing to make huge: no damage, no case.
    enlarged = huge(doc)
    if enlarged != doc:
        out["huge"] = json.dumps(enlarged).encode()
    return out


# The corrupt check's base saves, each a wall clock and a script from a fresh
# install: past the escape room's unlock with a level of each other mode won,
# then every menu feature used once (the spin, the town with a birth and a
# building, the league joined with a score, the story list, a shop purchase,
# an offer bought, a daily reward), so that each has
# written its record; and one inside the New-Year event, for its calendar's
# box and its town. A feature that gains a record adds its steps here and its
# file to RECORDS.
MENU_STEPS = """advert reward
until PlayButton 30
wait 2
tap SpinButton
wait 7
until PremiumSpinButton 10
wait 1
tap PremiumSpinButton
until CloseAdvert 5
wait 15
tap BuildButton
until TownClose 5
wait 1
tap Lot_cottage
wait 1
town_tutorial done
give Hammer 2
tap AddPersonButton
wait 1.5
tap PickFree_1
wait 2
town_pay_option 0 0 0
town_fill cottage
wait 1.2
tap Choice2Free
wait 5
tap TownClose
until Play 5
wait 1
tap Tab60
until LeagueRulesOk 5
wait 1
tap LeagueRulesOk
wait 2
league score 30
tap Tab10
wait 1
tap Tab50
wait 2
tap Tab10
wait 1
give Coin 500
tap Tab30
wait 1.5
shop buy slot_boosters
until Ok 8
tap Ok
wait 1
tap Tab10
wait 1
store ok
offers show offer_starter_pack
wait 1
offers buy
until Ok 8
tap Ok
wait 1
tap DailyRewardOpenButton
wait 1.5
tap ClaimButton
wait 4
tap Close
wait 2
"""
NEW_YEAR = "2027-02-10 10:00:00"
NEW_YEAR_STEPS = """offers off
tune interstitial 99
give Ingot 20
start main 9
solve
until ClaimFree 30
wait 1
tap ClaimFree
wait 8
tap Confirm
wait 1
tap Close
wait 1
tap Close
wait 1
tap CNYTownOpenButton
wait 2
tap CNYTutorialOk
wait 1
cny_fill cny_gate
tap Lot_cny_gate
wait 0.5
tap BalloonBuild
wait 3
"""
# The records the bases must have written: every feature's own file, the
# store's ledger, and the preferences, whose texts hold the league's standings
# and the offers' tracking (damaged one member at a time, PREF_RECORDS).
RECORDS = ["Calendar.dat", "CNYTownPersonalData.dat", "DailyReward.dat", "Spin.dat", "Story.dat",
           "TownPersonalData.dat", "backend.json", "store.json", "preferences.json"]
# The members of the preferences that are records of their own, as JSON texts:
# those named here must be in the main base.
PREF_RECORDS = ("PREF_OFFERS_TRACKING_DATA", "TS_StoredTournamentPlayerScore")
# The designer data the game reads, damaged one file at a time beside
# the remote configuration and a level, and those played on the New-Year base.
# Left out, as no screen a player reaches reads them: the developer's race
# and the battle pass (meta/race.json, meta/battle_pass.json), and the menu
# settings' link (config/menu_settings.json), read only as the settings open.
UNREAD = ("race.json", "battle_pass.json")


def designer_files(content):
    return sorted(os.path.join("meta", n) for n in os.listdir(os.path.join(content, "meta")) if n not in UNREAD) + [
        os.path.join("store", "catalogue.json"), os.path.join("settings", "liveops.json"),
        os.path.join("templates", "clues.json")]


NEW_YEAR_CONTENT = {os.path.join("meta", "new_year_town.json"), os.path.join("meta", "calendars.json")}
# A number huge for a reader that holds it (an int64, a double) is read as it
# stands, so huge numbers alone need not be named.
QUIET_KINDS = ("huge",)


def corrupt_modes(escape, day, story, xmas):
    return "".join(f"tune interstitial 99\nstart {mode}\nsolve\nwait 3\n" for mode in (
        f"escape 1 {escape}", f"daily 2027-03-0{day}", f"story story_{story}", f"xmas xmas_story_{xmas}"))


def corrupt_bases(r):
    """The base data folders by name: (folder, wall clock, script replayed after the damage)."""
    main = r.folder("corrupt")
    r.play(main, "tune interstitial 99\nsolve 12\nwait 3\n" + corrupt_modes(1, 2, 1, 1) + MENU_STEPS)
    new_year = r.folder("corrupt-new-year")
    r.play(new_year, NEW_YEAR_STEPS, now=NEW_YEAR)
    bases = {"main": (main, NOW, "solve 1\n" + corrupt_modes(2, 3, 2, 2)),
             "new_year": (new_year, NEW_YEAR, "offers off\nsolve 1\nwait 2\ntap CNYTownOpenButton\nwait 2\n")}
    written = set(save_files(main)) | set(save_files(new_year))
    missing = [name for name in RECORDS if name not in written]
    if missing:
        raise Fault(f"corrupt: the base runs wrote no {', '.join(missing)}")
    return bases


def check_corrupt(r):
    bases = corrupt_bases(r)
    rng = random.Random(r.corrupt_seed)
    cases = []
    seen = set()
    for base, (folder, _, _) in bases.items():
        for name in save_files(folder):
            if name in seen:
                continue
            seen.add(name)
            with open(os.path.join(folder, name), "rb") as f:
                text = f.read()
            for kind, damaged in corruptions(text, rng).items():
                cases.append(("data", base, name, kind, damaged))
    # The records held as texts in the preferences: each text damaged in place.
    with open(os.path.join(bases["main"][0], "preferences.json"), encoding="utf-8") as f:
        prefs = json.load(f)
    held = sorted(k for k in prefs if k.startswith(PREF_RECORDS) and isinstance(prefs[k], str))
    missing = [p for p in PREF_RECORDS if not any(k.startswith(p) for k in held)]
    if missing:
        raise Fault(f"corrupt: the main base holds no {', '.join(missing)} in its preferences")
    for key in held:
        for kind, damaged in corruptions(prefs[key].encode(), rng).items():
            cases.append(("pref", "main", key, kind, damaged))
    designer = designer_files(r.content)
    level = main_level(bases["main"][0])
    level_file = os.path.join("levels", f"Level{level}.json")
    remote = sorted(os.path.join("remote", n) for n in os.listdir(os.path.join(r.content, "remote")))
    for name in remote + designer + [level_file]:
        with open(os.path.join(r.content, name), "rb") as f:
            text = f.read()
        base = "new_year" if name in NEW_YEAR_CONTENT else "main"
        for kind, damaged in corruptions(text, rng).items():
            cases.append(("content", base, name, kind, damaged))

    def one(case):
        where, base, name, kind, damaged = case
        folder, now, replay = bases[base]
        tag = f"{name.replace('/', '_')}-{kind}"
        data = r.copy(folder, "corrupt-" + tag)
        # Only this run's log may name the damaged file: the base's own lines
        # would otherwise pass for it.
        shutil.rmtree(os.path.join(data, "logs"), ignore_errors=True)
        content = None
        if where == "data":
            with open(os.path.join(data, name), "wb") as f:
                f.write(damaged)
        elif where == "pref":
            path = os.path.join(data, "preferences.json")
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
            doc[name] = damaged.decode("utf-8", "replace")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(doc, f)
        else:
            content = r.copy(r.content, "content-" + tag)
            with open(os.path.join(content, name), "wb") as f:
                f.write(damaged)
        # A damaged level cannot be played: the game says so, stays at the
        # home screen and plays the levels after it. Some records are read
        # only when their mode is played, so a damaged save is followed by a
        # level of each.
        if name == level_file:
            script = f"wait 5\nstart main {level + 1}\nsolve 1\n"
        else:
            script = replay if where != "content" else "solve 1\n"
        code, answers, err = r.run(data, script, content=content, timeout=600, now=now)
        problems = []
        if code != 0 or not answers or not answers[-1].get("ok"):
            problems.append(f"exit {code}: {answers[-1:] or tail(err, 5)}")
        if any(m in err for m in SANITIZER_MARKS):
            problems.append(tail(err))
        log = log_text(data)
        stem = os.path.basename(name)
        named = [line for line in log.splitlines()
                 if (" [E] " in line or " [W] " in line) and (stem in line or stem.split(".")[0] in line)]
        unnamed = not named
        if unnamed and (where == "data" or kind not in QUIET_KINDS):
            problems.append("no log line names " + stem)
        if content:
            shutil.rmtree(content, ignore_errors=True)
        return name, kind, problems, unnamed

    started = time.monotonic()
    results = r.parallel(one, cases)
    faults = [x for x in results if x[2]]
    print(f"corrupt (seed {r.corrupt_seed}): {len(cases)} damaged files ({len(set(c[2] for c in cases))} files x "
          f"empty, cut, noise, types, huge) in {time.monotonic() - started:.0f} s; {len(faults)} failed")
    quiet = sorted(f"{x[0]} {x[1]}" for x in results if x[3] and not x[2])
    if quiet:
        print(f"  read with their fallbacks and no log line: {', '.join(quiet)}")
    for name, kind, problems, _ in faults:
        print(f"  {name} {kind}: {'; '.join(problems)}")
    if faults:
        raise Fault("damaged files were not handled")


def check_repeat(r):
    touches = 400 if r.short else 3000
    script = f"solve 4\nmonkey {touches}\nscreen\nitems\nstats\n"

    def strip(answer):
        # Timings and memory vary from run to run; everything else must not.
        varying = ("frame_ms", "draw_ms", "rss_mib", "peak_rss_mib")
        return {k: v for k, v in answer.items() if not k.startswith(varying)}

    outputs = r.parallel(lambda i: r.run(r.folder(f"repeat-{i}"), script, seed=77), [0, 1])
    first, second = ([strip(a) for a in answers] for _, answers, _ in outputs)
    if outputs[0][0] != outputs[1][0] or first != second:
        at = next((i for i, (a, b) in enumerate(zip(first, second)) if a != b), min(len(first), len(second)))
        raise Fault(f"the two runs differ at answer {at + 1}: exits {outputs[0][0]}, {outputs[1][0]}")
    print(f"repeat: two runs of solve 4 and monkey {touches} gave the same {len(first)} answers")


CHECKS = {"solve": check_solve, "monkey": check_monkey, "kill": check_kill, "window": check_window,
          "readonly": check_readonly,
          "corrupt": check_corrupt, "repeat": check_repeat, "paid": paid.check_paid, "purchases": check_purchases}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", required=True)
    parser.add_argument("--game", help="the windowed game (default: casebook beside playtest)")
    parser.add_argument("--content", required=True)
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--keep", action="store_true", help="keep the data folders")
    parser.add_argument("--corrupt-seed", type=int, default=5, help="picks the corrupt check's damage")
    parser.add_argument("--purchases", type=lambda v: v.split(","),
                        help="the purchases check's purchases, by name, comma-separated (default: all)")
    parser.add_argument("--purchase-kills", type=int, help="the purchases check's kills of each purchase")
    parser.add_argument("--jobs", type=int, default=max(1, min(8, (os.cpu_count() or 2) // 2)))
    parser.add_argument("checks", nargs="+", choices=sorted(CHECKS))
    args = parser.parse_args()
    runner = Runner(args)
    skipped = 0
    try:
        for name in args.checks:
            try:
                CHECKS[name](runner)
            except Skip as e:
                print(e)
                skipped += 1
    except (Fault, paid.Fault) as e:
        print(f"FAILED: {e}", file=sys.stderr)
        print(f"(folders kept in {runner.work})", file=sys.stderr)
        runner.keep = True
        return 1
    finally:
        runner.close()
    # Every check asked for was skipped: tell ctest so.
    return 77 if skipped == len(args.checks) else 0


if __name__ == "__main__":
    sys.exit(main())
