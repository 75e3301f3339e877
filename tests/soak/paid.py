"""The paid check of soak.py: every place of level play that takes coins,
paid at and then left the four ways a player leaves a game.

At each place (the witness, a witness card, a hint and a time freeze bought, a revive, the
time offer, the time-up offer and an escape room's entry) the game is paid,
then quit through the level's settings, sent to the background and back,
sent to the background and SIGKILLed as a phone does, or closed; the next
start of the game goes back to the place. The coins spent must equal the
price of what was granted, and what was granted must still be held: nothing
is sold twice, nothing paid for is lost.
"""
import json
import os
import signal
import subprocess
import threading
import time


class Fault(Exception):
    pass


class Session:
    """One playtest run driven a line at a time: each command waits for its answer."""

    def __init__(self, playtest, content, data, seed, now):
        cmd = [playtest, "--data-dir", data, "--content", content, "--seed", str(seed), "--now", now]
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True, errors="replace", bufsize=1)
        self.err = []
        self.reader = threading.Thread(target=lambda: self.err.extend(self.proc.stderr))
        self.reader.start()
        self.log = []

    def send(self, line, must=True):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        while True:
            out = self.proc.stdout.readline()
            if not out:
                raise Fault(f"the game ended at '{line}': {''.join(self.err[-10:])}")
            if out.startswith("{"):
                break
        answer = json.loads(out)
        self.log.append((line, answer))
        if must and not answer.get("ok"):
            raise Fault(f"'{line}' failed: {answer.get('error')}")
        return answer

    def script(self, text):
        for line in text.strip().splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                self.send(line)

    def coins(self):
        return self.send("items")["items"].get("Coin", 0)

    def close(self):
        """Ends the input: the game pauses, saves and quits as a closed window does."""
        self.proc.stdin.close()
        code = self.proc.wait(60)
        self.reader.join()
        if code != 0:
            raise Fault(f"the game exited {code}: {''.join(self.err[-10:])}")

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.reader.join()


# Offer popups (session start, level returns) are left out: the places are about other payments.
TUNE = "tune interstitial 99\noffers off\n"
TIMED = TUNE + "tune timer all\ntune timer_start 1 50 10 1 50\ntune timer_end 1 30 20 1 60\n"

# Each place: how it is tuned (again at every start), how it is reached and
# paid, its price, and what must be held after it, as a test of a `board`
# answer and the items.
PLACES = {
    "witness": {
        "tune": TUNE,
        "pay": "start main 12\nuntil WitnessButton 5\ntap WitnessButton\nwait 1\ntap OfferCoin\nwait 1.5",
        "price": 40,
        "back": "start main 12\nwait 2",
        # The tip bought shows, and asking again costs nothing.
        "again": "tap WitnessButton\nwait 1",
        "held": lambda board, items: board["witness"]["tip"] != "",
    },
    "witness_card": {
        "tune": TUNE + "tune witness card\ntune witness_pay 1 1 50 0 0\n",
        "pay": "start main 12\ntap W1\nwait 1.5",
        "price": 50,
        "back": "start main 12\nwait 2",
        "again": "tap W1\nwait 1.5",
        "held": lambda board, items: any(c["label"] == "W1" and c["state"] == "opened" for c in board["cards"]),
    },
    "hint": {
        "tune": TUNE + "tune hint 1 1 50 1 1\n",
        "pay": "start main 12\ngive Hint -3\ntap B1\nwait 1.5\ntap BoosterPanelButton\nwait 0.5\ntap Hint\n"
               "until BuyCoin 3\nwait 1\ntap BuyCoin\nwait 2",
        "price": 50,
        "back": "start main 12\nwait 2",
        "held": lambda board, items: items.get("Hint") == 1,
    },
    "freeze": {
        "tune": TIMED + "tune freeze 1 1 60 1 1\n",
        "pay": "start main 12\nuntil Start 5\nwait 0.5\ntap Start\nwait 4\ngive TimeFreeze -9\n"
               "tap B1\nwait 2\ntap BoosterPanelButton\nwait 0.5\ntap TimeFreeze\nuntil BuyCoin 3\nwait 1\n"
               "tap BuyCoin\nwait 2",
        "price": 60,
        "back": "start main 12\nwait 2",
        "held": lambda board, items: items.get("TimeFreeze") == 1,
    },
    "revive": {
        "tune": TUNE + "tune revive 1 3 90 1 1\n",
        "pay": "start main 12\ntap A1\nwait 1.5\ntap A3\nwait 1.5\ntap B3\nwait 0.5\nuntil ReviveCoin 5\nwait 1.5\n"
               "tap ReviveCoin\nwait 2.5",
        "price": 90,
        "back": "start main 12\nwait 2",
        "held": lambda board, items: board["lives"] == 3 and board["status"] == "playing",
    },
    "time_offer": {
        "tune": TIMED,
        "pay": "start main 12\nuntil ExtendCoin 5\nwait 1\ntap ExtendCoin\nwait 5",
        "price": 10,
        "back": "start main 12\nwait 2",
        # The bought time stands and the offer is not shown again.
        "held": lambda board, items: board["timer"] >= 320,
    },
    "time_up": {
        "tune": TIMED,
        "pay": "start main 12\nuntil Start 5\nwait 0.5\ntap Start\nwait 4\ntap B1\nwait 301\nuntil TimeCoin 5\n"
               "wait 1.5\ntap TimeCoin\nwait 2.5",
        "price": 20,
        "back": "start main 12\nwait 2",
        "held": lambda board, items: 10 <= board["timer"] <= 31 and board["status"] == "playing",
    },
    "escape": {
        "tune": TUNE,
        "prepare": "start main 5\nsolve\nuntil PlayFree 10\nwait 1\ntap PlayFree\nuntil \"The Locked Study\" 20\n"
                   "solve\nuntil PlayCoin 15\nwait 2",
        "pay": "tap PlayCoin\nuntil \"The Dark Cellar\" 20\nwait 2",
        "price": 50,
        # Back at home, the chapter popup offers the room paid for without a price.
        "back": "until EscapeRoomButton 20\nwait 3",
        "held": None,
    },
}

QUIT = "tap Settings\nuntil Quit 3\nwait 0.5\ntap Quit\nuntil \"Quit level?\" 3\nwait 0.5\ntap \"Quit\"\nwait 3"


def reachable(session, name):
    return any(b.get("name") == name for b in session.send("screen").get("buttons", []))


def one(playtest, content, folder, place, leave, seed, now):
    spec = PLACES[place]
    data = folder(f"paid-{place}-{leave}-{seed}")
    s = Session(playtest, content, data, seed, now)
    try:
        s.script(spec["tune"])
        if "prepare" in spec:
            s.script(spec["prepare"])
        before = s.coins()
        s.script(spec["pay"])
        paid = s.coins()
        if before - paid != spec["price"]:
            raise Fault(f"{place}, {leave}: paying took {before - paid} coins, not {spec['price']}")
        if leave == "quit":
            s.script(QUIT)
        elif leave == "background":
            s.script("pause\nwait 1\nresume\nwait 1")
            if s.coins() != paid:
                raise Fault(f"{place}, {leave}: the coins changed in the background")
        elif leave == "kill":
            s.send("pause")
            s.kill()
            s = None
        if s:
            s.close()
    finally:
        if s and s.proc.poll() is None:
            s.kill()
    # The next start of the game, as the player comes back to the place.
    s = Session(playtest, content, data, seed + 1000, now)
    try:
        s.script(spec["tune"])
        s.script(spec["back"])
        if place == "escape":
            if not reachable(s, "PlayFree") and not reachable(s, "PlayCoin"):
                s.script("tap EscapeRoomButton\nwait 1.5")
            if reachable(s, "PlayCoin") or not reachable(s, "PlayFree"):
                raise Fault(f"escape, {leave}: the room paid for is offered at a price again")
            s.script("tap PlayFree\nuntil \"The Dark Cellar\" 20\nwait 2")
            attempts = s.send("records escape 1 2")["attempts"]
            if attempts != 1:
                raise Fault(f"escape, {leave}: one paid play counted {attempts} times")
        else:
            board, items = s.send("board"), s.send("items")["items"]
            if not spec["held"](board, items):
                raise Fault(f"{place}, {leave}: what was paid for is gone: lives {board['lives']}, "
                            f"timer {board['timer']}, witness {board['witness']}, items {items}")
            if "again" in spec:
                s.script(spec["again"])
        after = s.coins()
        if after != paid:
            raise Fault(f"{place}, {leave}: {paid} coins after paying, {after} when back")
        s.close()
    finally:
        if s.proc.poll() is None:
            s.kill()
    return place, leave


def check_paid(r):
    started = time.monotonic()
    leaves = ["quit", "background", "kill", "restart"]
    # The long form plays each on more seeds: other names, faces and witnesses.
    seeds = [1] if r.short else [1, 2, 3, 4, 5]
    runs = [(place, leave, seed) for place in PLACES for leave in leaves for seed in seeds]
    results = r.parallel(lambda run: _guarded(r, *run), runs)
    faults = [x for x in results if x]
    print(f"paid: {len(PLACES)} paying places x {len(leaves)} ways of leaving ({', '.join(leaves)}) x "
          f"{len(seeds)} seeds in {time.monotonic() - started:.0f} s; {len(faults)} failed")
    for fault in faults:
        print("  " + fault)
    if faults:
        raise Fault("paid places sold twice or lost what was paid for")


def _guarded(r, place, leave, seed):
    try:
        one(r.playtest, r.content, r.folder, place, leave, seed=seed, now="2027-03-02 10:00:00")
    except Fault as e:
        return str(e)
    except Exception as e:  # a script that broke: reported with the rest
        return f"{place}, {leave}: {type(e).__name__}: {e}"
    return None


# The kill check's purchases and claims: each a wall clock, the script that
# reaches it, and the script that buys or claims. A SIGKILL at a random moment
# of the second must leave, at the next start, either everything as before or
# everything granted and paid for, as a run left alone has it: nothing lost,
# nothing granted twice, no coins taken for nothing. A feature with a new
# purchase or claim adds it here.
MENU = "offers off\ntune interstitial 99\nstart main 9\nsolve\nuntil PlayButton 30\nwait 2\ntap Close\nwait 1\n"
NEW_YEAR = "2027-02-10 10:00:00"
# A build in the event town as a player makes it: its places filled, then its balloon's build button.
def CNY_BUILD(lot):
    return f"cny_fill {lot}\ntap Lot_{lot}\nwait 0.5\ntap BalloonBuild\nwait 1\n"


EVENT = "offers off\ntune interstitial 99\nstart main 9\nsolve\nuntil ClaimFree 30\nwait 1\n"
# The event town opened past its calendar's first box, its guide read.
CNY_TOWN = (EVENT + "tap Close\nwait 1\ntap Close\nwait 1\ngive Ingot 20\ntap CNYTownOpenButton\n"
            "until CNYTutorialOk 5\nwait 1\ntap CNYTutorialOk\nwait 1\n")
# The town as a player finds it after level 3, its guide done: a birth picked
# from the add-person choice, a person placed in the cottage, and the cottage
# built in its first look for coins.
TOWN = ("offers off\ntune interstitial 99\nstart main 3\nsolve\nuntil BuildButton 20\ntown_tutorial done\nwait 1\n"
        "give Hammer 4\ngive Coin 600\ntap BuildButton\nuntil TownClose 5\nwait 1\n")
TOWN_BIRTH = "tap AddPersonButton\nwait 1.5\n"
PURCHASES = {
    "shop_coins": ("2027-03-02 10:00:00", MENU + "give Coin 500\ntap Tab30\nwait 1.5",
                   "shop buy slot_boosters\nwait 4"),
    "shop_store": ("2027-03-02 10:00:00", MENU + "store ok\ntap Tab30\nwait 1.5",
                   "shop buy slot_coins_small\nwait 4"),
    "offer": ("2027-03-02 10:00:00", MENU + "store ok\noffers on\noffers show offer_starter_pack\nwait 1",
              "offers buy\nwait 4"),
    "daily_reward": ("2027-03-02 10:00:00", MENU + "tap DailyRewardOpenButton\nwait 1.5",
                     "tap ClaimButton\nwait 4"),
    "calendar": (NEW_YEAR, EVENT, "tap ClaimFree\nwait 8"),
    # The third building reaches the first chest. Its places are filled
    # before: the kill falls in the build and the claim it brings.
    "chest": (NEW_YEAR, CNY_TOWN + CNY_BUILD("cny_gate") + CNY_BUILD("cny_dumplings") + "cny_fill cny_lanterns\n",
              "tap Lot_cny_lanterns\nwait 0.5\ntap BalloonBuild\nwait 6"),
    "town_birth": ("2027-03-02 10:00:00", TOWN + TOWN_BIRTH, "tap PickFree_1\nwait 2.5"),
    # A birth in the event town, paid in ingots.
    "cny_birth": (NEW_YEAR, CNY_TOWN + TOWN_BIRTH, "tap PickFree_1\nwait 2.5"),
    "town_place": ("2027-03-02 10:00:00", TOWN + TOWN_BIRTH + "tap PickFree_1\nwait 2.5\ntap Lot_cottage\nwait 0.5",
                   "drag PersonCard_0 Slot_0\nwait 1"),
    "town_build": ("2027-03-02 10:00:00", TOWN + "town_pay_option 1 500 0\ntown_fill cottage\nwait 1.2",
                   "tap Choice0Coin\nwait 4"),
    # A tournament the player tops, ended by the clock: its result settles as
    # the League tab opens, and the next start comes a week later.
    "league": ("2027-03-02 10:00:00", MENU + "tap Tab60\nuntil LeagueRulesOk 5\nwait 1\ntap LeagueRulesOk\nwait 2\n"
               "league score 30\ntap Tab10\nwait 0.5\nclock 700000\nwait 1",
               "tap Tab60\nuntil \"You finished 1st!\" 5\nwait 3"),
}
# Where a purchase's next start differs from a plain one: its wall clock and
# what it does before the items are counted. The league's settles the result
# the kill may have cut short, so it must find the prize granted, once; the
# chest's opens the event town, which pays a chest reached but not yet paid.
RESTART = {"league": ("2027-03-10 12:00:00", "until Tab60 30\nwait 3\ntap Tab60\nwait 3"),
           "chest": (NEW_YEAR, "until CNYTownOpenButton 30\nwait 1\ntap Close\nwait 1\ntap CNYTownOpenButton\nwait 6")}


def _restart_items(playtest, content, data, name):
    now, script = RESTART.get(name, (PURCHASES[name][0], "wait 2"))
    s = Session(playtest, content, data, 2000, now)
    try:
        s.script("offers off\n" + script)
        items = s.send("items")["items"]
        s.close()
    finally:
        if s.proc.poll() is None:
            s.kill()
    # What the towns hold counts as granted too: their people and their buildings.
    for key, record in TOWN_RECORDS.items():
        items[key] = _town_state(data, record)
    return items


TOWN_RECORDS = {"town": "TownPersonalData.dat", "cny_town": "CNYTownPersonalData.dat"}


def _town_state(data, record_file):
    try:
        with open(os.path.join(data, record_file), encoding="utf-8") as f:
            record = json.load(f)
    except FileNotFoundError:
        return None
    bar = [p.get("id") for p in record.get("persons", [])]
    towns = [(t.get("town_id"), [(b.get("building_id"), b.get("built_model_name"), [p.get("id") for p in b["persons"]])
                                 for b in t.get("buildings", [])]) for t in record.get("towns", [])]
    return json.dumps([bar, towns])


def _purchase_run(r, name, kill_after):
    """One run to the purchase: (data folder, seconds the purchase took). With
    `kill_after` None it is played out and the game closed; with a number of
    seconds the game is killed that long after the purchase begins; with a
    negative one it is killed before it."""
    now, prepare, act = PURCHASES[name]
    data = r.folder(f"kill-{name}")
    s = Session(r.playtest, r.content, data, 1, now)
    try:
        s.script(prepare)
        started = time.monotonic()
        if kill_after is None:
            s.script(act)
            seconds = time.monotonic() - started
            s.close()
        else:
            # The lines go in at once, unanswered, and the kill falls somewhere among them.
            if kill_after >= 0:
                s.proc.stdin.write(act + "\n")
                s.proc.stdin.flush()
                time.sleep(kill_after)
            s.kill()
            seconds = kill_after
    finally:
        if s.proc.poll() is None:
            s.kill()
    return data, seconds


# The towns' purchases land in two files: the town's record, then the
# preferences that hold the hammers and coins paid. The record notes the price
# until the preferences follow, and the next start takes a price the kill kept
# from them: a birth or a building kept without its price is a fault.
TWO_FILES = ("town_birth", "cny_birth", "town_build")


def _unpaid(untouched, granted, found):
    """The town as granted, the items as before: bought, not paid."""
    return all(found.get(k) == granted.get(k) for k in TOWN_RECORDS) and all(
        found.get(k) == untouched.get(k) for k in set(found) | set(untouched) if k not in TOWN_RECORDS)


def check_kill_purchases(r, kills, rng, names=None):
    """SIGKILLs during each purchase and claim (or those named): gives
    (cases, outcomes, seconds each purchase took) or raises Fault."""
    outcomes = {"before": 0, "granted": 0}
    took = {}
    for name in names or PURCHASES:
        untouched = _restart_items(r.playtest, r.content, _purchase_run(r, name, -1)[0], name)
        data, seconds = _purchase_run(r, name, None)
        took[name] = seconds
        granted = _restart_items(r.playtest, r.content, data, name)
        # A result the next start settles by itself is granted either way;
        # anything else must grant something.
        if untouched == granted and name not in RESTART:
            raise Fault(f"kill, {name}: the purchase grants nothing to tell apart")
        # Anywhere in the time the purchase takes when left alone; drawn
        # before the runs, which go side by side, so a seed gives the same kills.
        moments = [rng.uniform(0.0, seconds) for _ in range(kills)]

        def one(moment):
            data, _ = _purchase_run(r, name, moment)
            return _restart_items(r.playtest, r.content, data, name)

        for i, items in enumerate(r.parallel(one, moments)):
            if items == granted:
                outcomes["granted"] += 1
            elif items == untouched:
                outcomes["before"] += 1
            else:
                kept = " (the purchase kept without its price)" if name in TWO_FILES and _unpaid(
                    untouched, granted, items) else ""
                changed = {k: (untouched.get(k), granted.get(k), items.get(k)) for k in set(items) | set(granted)
                           if items.get(k) != granted.get(k)}
                raise Fault(f"kill {i + 1} of {name} at {moments[i]:.3f} s: the next start holds neither what it "
                            f"held nor what the purchase grants{kept} (before, granted, found): {changed}")
    return len(names or PURCHASES) * kills, outcomes, took
