#!/usr/bin/env python3
"""The web build in headless Chromium, as a phone player meets it (scripts/test-web runs this).

Serves build/web on 127.0.0.1, opens it on a portrait phone viewport with touch emulated, and
plays by real touch events at the points the page's probe gives (wm_web_point). Checks, each a
test of its own in the closing count:
  first_frame      the first frames are drawn: a screenshot of more than 300 colours, and the HUD's
                   gold is the start money (the first shop's price and first reform and the first
                   plot's price, from data/tables)
  land_screen      a tap on plot 0 opens its land screen
  tutorial         the first-run guide is followed to its end by taps on its highlights
  analytics        the host's analytics events reach the console as JSON lines
  sounds           every packed sound decoded (no "stays silent" on the console) and the page's
                   audio output exists
  reload_keeps     after a reload the bought plot is still owned and the guide stays finished
  killed_browser   after the browser is killed (no page-hide, no unload) and started again on the
                   same profile, likewise: what the page had flushed is what survives
Screenshots and the browser's console go to the output folder. Prints "N passed, N failed".
"""
import argparse
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PHONE = {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True}


def start_money():
    with open(os.path.join(ROOT, "data", "tables", "house.csv"), newline="", encoding="utf-8") as f:
        house = next(csv.DictReader(f))
    with open(os.path.join(ROOT, "data", "tables", "site.csv"), newline="", encoding="utf-8") as f:
        site = next(csv.DictReader(f))
    return int(house["NeedGold"]) + int(house["ReformGold"]) + int(site["Number"])


class Game:
    """The page of one browser session, played through the probe and real touches."""

    def __init__(self, page, url, out):
        self.page, self.url, self.out = page, url, out
        page.send("Page.enable")
        page.send("Runtime.enable")
        page.send("Emulation.setDeviceMetricsOverride", **PHONE)
        page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.send("Page.navigate", url=url)

    def state(self):
        text = self.page.evaluate(
            "(typeof Module !== 'undefined' && Module.calledRun) ? UTF8ToString(Module._wm_web_state()) : ''")
        return json.loads(text) if text else None

    def wait(self, what, check, seconds):
        deadline = time.time() + seconds
        last = None
        while time.time() < deadline:
            last = self.state()
            if last is not None and check(last):
                return last
            time.sleep(0.1)
        raise AssertionError(f"{what}: not within {seconds} s; last state {json.dumps(last)[:600]}")

    def frames_pass(self, n, seconds=60):
        start = self.wait("the game runs", lambda s: True, seconds)["frames"]
        return self.wait(f"{n} frames", lambda s: s["frames"] >= start + n, seconds)

    def point(self, what):
        """CSS pixels of a probe point, or None when it is not on the screen."""
        js = ("(function(){var p = UTF8ToString(Module.ccall('wm_web_point','number',['string'],[%s]));"
              "if (!p) return null; var c = Module.canvas, r = c.getBoundingClientRect(), xy = p.split(' ');"
              "return [r.left + xy[0] * r.width / c.width, r.top + (c.height - xy[1]) * r.height / c.height];})()"
              % json.dumps(what))
        return self.page.evaluate(js)

    def tap(self, what):
        at = self.point(what)
        if at is None:
            raise AssertionError(f"tap {what}: not on the screen; state {json.dumps(self.state())[:600]}")
        x, y = at
        self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        self.frames_pass(2)
        self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.frames_pass(2)
        return at

    def shoot(self, name):
        return self.page.screenshot(os.path.join(self.out, name))


def first_frame(game, money):
    s = game.wait("the street with its HUD", lambda s: s["hud_gold"] != "" and s["frames"] > 30, 120)
    game.frames_pass(60)
    colours = cdp.png_colours(game.shoot("first_frame.png"))
    assert colours > 300, f"the first frames hold {colours} colours, not a drawn street"
    s = game.state()
    assert s["gold"] == money, f"gold {s['gold']}, start money {money}"
    assert s["hud_gold"] == str(money), f"the HUD shows {s['hud_gold']!r}, start money {money}"
    return f"{colours} colours, HUD gold {s['hud_gold']}"


def land_screen(game):
    # The guide's first step dims the street and points at plot 0; a tap where the plot is goes
    # through the same touch path as any other.
    game.wait("the guide's first step", lambda s: s["guide"] >= 0, 30)
    for _ in range(4):
        s = game.state()
        if "uiLandLock" in s["open_screens"]:
            break
        if s["guide"] >= 0 and game.point("guide") is not None and game.point("plot 0") is None:
            game.tap("guide")
        else:
            game.tap("plot 0")
        game.frames_pass(30)
    s = game.wait("the land screen of plot 0", lambda s: "uiLandLock" in s["open_screens"], 10)
    game.shoot("land_screen.png")
    return f"open screens {s['open_screens']}"


def tutorial(game):
    for step in range(40):
        s = game.state()
        if s["guide"] < 0 and not s["open_screens"]:
            break
        if game.point("guide") is None:
            game.frames_pass(30)
            continue
        game.tap("guide")
        game.frames_pass(40)
    s = game.wait("the guide's end", lambda s: s["guide"] < 0, 20)
    plot0 = s["plots"][0]
    assert plot0["state"] == 2 and plot0["reform"] >= 1, f"plot 0 after the guide: {plot0}"
    game.shoot("tutorial_done.png")
    return f"plot 0 {plot0}, gold {s['gold']}"


def analytics(game):
    events = []
    for line in game.page.console_lines():
        try:
            value = json.loads(line)
        except ValueError:
            continue
        if isinstance(value, dict) and {"time", "action", "label"} <= value.keys():
            events.append(value)
    assert events, "no analytics JSON line on the console"
    return f"{len(events)} events, first {events[0]}"


def sounds(game):
    silent = [line for line in game.page.console_lines() if "SoundClips" in line or "stays silent" in line]
    assert not silent, f"sounds that failed to load: {silent[:3]}"
    state = game.page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
    assert state != "none", "the mixer opened no audio output"
    return f"no sound failed to load; audio output {state}"


def percentile(values, p):
    ordered = sorted(values)
    rank = max(1, min(len(ordered), -(-len(ordered) * p // 100)))
    return ordered[int(rank) - 1]


def measure(game):
    """Figures for the notes, no check: the browser's frame pacing and the game's frame work."""
    intervals = game.page.evaluate(
        "new Promise(function (done) { var t = [], last = performance.now();"
        " function f(now) { t.push(now - last); last = now; if (t.length < 600) requestAnimationFrame(f); else done(t); }"
        " requestAnimationFrame(f); })")
    work = json.loads(game.page.evaluate("UTF8ToString(Module._wm_web_frame_times())"))
    flushes = game.page.evaluate("[Module.wmFlushes, Module.wmLastFlushMs || 0]")
    print(f"measure: the page copied the save to IndexedDB {flushes[0]} times so far, the last copy in "
          f"{flushes[1]:.1f} ms", flush=True)
    print(f"measure: animation frames every {percentile(intervals, 50):.2f} ms at the median, "
          f"{percentile(intervals, 99):.2f} ms at the 99th percentile (600 frames); the game's frame work "
          f"{work['median_ms']:.2f} ms median, {work['p99_ms']:.2f} ms p99 (last {work['frames']} frames); "
          f"first frame done {work['first_frame_ms']:.0f} ms after the page started", flush=True)


def owned_after(game, how):
    s = game.wait(f"the street after {how}", lambda s: s["hud_gold"] != "" and s["frames"] > 30, 120)
    plot0 = s["plots"][0]
    assert plot0["state"] == 2, f"plot 0 after {how}: {plot0}"
    assert s["guide"] < 0, f"the guide shows again after {how}: step {s['guide']}"
    return plot0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "test-web"))
    args = parser.parse_args()
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve.py"), args.site, "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    if not address.startswith("http://127.0.0.1:"):
        sys.exit(f"test-web: the server did not start ({address!r})")
    url = address + "?seed=7"
    profile = tempfile.mkdtemp(prefix="wendlemark-chromium-")
    browser_log = os.path.join(args.out, "chromium.log")
    results = []
    money = start_money()

    def run(name, fn, *a):
        started = time.time()
        try:
            detail = fn(*a)
            results.append((name, True))
            print(f"PASS {name} ({time.time() - started:.1f} s): {detail}", flush=True)
        except Exception as e:  # a failed check or a broken page: report it and go on
            results.append((name, False))
            print(f"FAIL {name}: {e}", flush=True)
            if not isinstance(e, AssertionError):
                traceback.print_exc()

    browser = page = None
    try:
        browser = cdp.Browser(profile, browser_log)
        page = browser.page()
        game = Game(page, url, args.out)
        run("first_frame", first_frame, game, money)
        run("land_screen", land_screen, game)
        run("tutorial", tutorial, game)
        run("analytics", analytics, game)
        run("sounds", sounds, game)
        measure(game)
        # The page flushes at most twice a second: give the last flush its time, as a player
        # reloading would not be faster than that anyway.
        game.frames_pass(60)
        before = page.evaluate("performance.timeOrigin")
        page.send("Page.reload")
        deadline = time.time() + 30
        while time.time() < deadline:
            try:
                if page.evaluate("performance.timeOrigin") != before:
                    break
            except RuntimeError:  # the old page went away in the middle of the question
                pass
            time.sleep(0.1)
        run("reload_keeps", lambda: f"plot 0 {owned_after(game, 'a reload')}")
        game.shoot("after_reload.png")
        with open(os.path.join(args.out, "console.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(page.console_lines()) + "\n")
        # A killed browser: nothing more runs in the page, the same profile in a new process.
        game.frames_pass(60)
        flushes = page.evaluate("[Module.wmFlushes, Module.wmLastFlushMs || 0]")
        print(f"since the reload the page copied the save to IndexedDB {flushes[0]} times, "
              f"the last copy in {flushes[1]:.1f} ms", flush=True)
        page.close()
        browser.kill()
        browser = cdp.Browser(profile, browser_log)
        page = browser.page()
        game = Game(page, url, args.out)
        run("killed_browser", lambda: f"plot 0 {owned_after(game, 'the browser was killed')}")
        game.shoot("after_restart.png")
        with open(os.path.join(args.out, "console-restart.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(page.console_lines()) + "\n")
    finally:
        if page:
            page.close()
        if browser:
            browser.close()
        server.terminate()
        server.wait()
        shutil.rmtree(profile, ignore_errors=True)

    passed = sum(1 for _, ok in results if ok)
    failed = len(results) - passed
    print(f"screenshots and console in {args.out}")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
