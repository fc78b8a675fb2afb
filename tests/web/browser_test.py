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
  battery_saver    the settings' battery saver switch, tapped on, draws a frame every other
                   animation frame (30 a second); tapped off, every one again
  two_tabs         a second tab on the same save says plainly that the game is open elsewhere and
                   does not start; once the first tab is closed it starts, with the plot owned
  languages        each of the eleven languages, by ?lang=: the game's language is the one asked
                   for, the HUD's earning caption is in its script, no character is drawn as a box
                   and no font is missing (screenshot lang-NAME.png each)
  offline_income   the tab closed, a new one opened three hours later (?clock=): the offline
                   income screen offers gold, and its collect button pays at least that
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
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PHONE = {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True}  # --viewport changes the size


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

    def tap(self, what, seconds=10):
        """A touch on WHAT once it is on the screen (a screen opening moves in for a moment)."""
        deadline = time.time() + seconds
        at = self.point(what)
        while time.time() < deadline:
            if at is None:
                time.sleep(0.1)
                at = self.point(what)
                continue
            # Still for a few frames: a point read while its screen pops in is not where the
            # touch lands a moment later.
            self.frames_pass(3)
            again = self.point(what)
            if again is not None and abs(again[0] - at[0]) < 1 and abs(again[1] - at[1]) < 1:
                break
            at = again
        else:
            at = None
        if at is None:
            raise AssertionError(f"tap {what}: not on the screen and still; state {json.dumps(self.state())[:600]}")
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
    # From here on, what a kill would lose at each animation frame (for measure): the time since
    # the oldest commit that has not reached IndexedDB yet, 0 when everything is stored.
    game.page.evaluate("window.wmLossSamples = []; (function f() { wmLossSamples.push(Module.wmUnsavedMs());"
                       " requestAnimationFrame(f); })(); true")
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
    window = game.page.evaluate("window.wmLossSamples || []")
    unsaved = [t for t in window if t > 0]
    if unsaved:
        print(f"measure: at {len(unsaved)} of {len(window)} animation frames since the first one some play was "
              f"not yet stored; a kill then would have lost the last {percentile(unsaved, 50):.0f} ms of play at "
              f"the median, {percentile(unsaved, 99):.0f} ms at the 99th percentile, {max(unsaved):.0f} ms at most",
              flush=True)
    print(f"measure: animation frames every {percentile(intervals, 50):.2f} ms at the median, "
          f"{percentile(intervals, 99):.2f} ms at the 99th percentile (600 frames); the game's frame work "
          f"{work['median_ms']:.2f} ms median, {work['p99_ms']:.2f} ms p99 (last {work['frames']} frames); "
          f"first frame done {work['first_frame_ms']:.0f} ms after the page started", flush=True)


def frame_pace(game, seconds=3.0):
    """[animation frames, game frames, seconds] over a stretch of animation frames."""
    return game.page.evaluate(
        "new Promise(function (done) {"
        " function frames() { return JSON.parse(UTF8ToString(Module._wm_web_state())).frames; }"
        " var n = 0, start = performance.now(), first = frames();"
        " function f(now) { n++; if (now - start < %d) requestAnimationFrame(f);"
        " else done([n, frames() - first, (now - start) / 1000]); }"
        " requestAnimationFrame(f); })" % int(seconds * 1000))


def battery_saver(game):
    game.tap("node UIRoot/uiMain/settingBtn")
    game.wait("the settings", lambda s: "uiSetting" in s["open_screens"], 10)
    rates = []
    for want in (30, 60):
        game.tap("node UIRoot/uiSetting/box/batterySaverRow/action/batterySaverSlider")
        game.wait(f"the game asking for {want} frames a second", lambda s: s["frame_rate"] == want, 10)
        refreshes, frames, seconds = frame_pace(game)
        rates.append(f"{want}: {frames / seconds:.1f} frames a second over {refreshes / seconds:.1f} refreshes")
        share = frames / refreshes
        if want == 30:
            # A machine too busy to refresh 50 times a second draws every refresh it gets anyway.
            assert frames / seconds <= 33, f"battery saver on: {rates[-1]}"
            assert share <= 0.6 or refreshes / seconds < 50, f"battery saver on: {rates[-1]}"
            game.shoot("battery_saver.png")
        else:
            assert share >= 0.9, f"battery saver off: {rates[-1]}"
    game.tap("node UIRoot/uiSetting/box/btnClose")
    game.wait("the settings closed", lambda s: "uiSetting" not in s["open_screens"], 10)
    return "; ".join(rates)


def page_value(page, expression):
    try:
        return page.evaluate(expression)
    except RuntimeError:  # the page is between documents
        return None


def two_tabs(browser, holder, url, out):
    first = holder["game"]
    second = Game(browser.new_page(), url, out)
    deadline = time.time() + 60
    while page_value(second.page, "typeof Module !== 'undefined' && Module.wmSaveBusy === true") is not True:
        assert time.time() < deadline, "the second tab never said that the game is open in another tab"
        time.sleep(0.2)
    notice = second.page.evaluate("document.getElementById('status').textContent")
    assert "already open in another tab" in notice, f"the second tab shows {notice!r}"
    second.shoot("second_tab.png")
    time.sleep(3)
    assert second.page.evaluate("Module.calledRun === true") is False, "the second tab started the game anyway"
    # The first tab plays on (in the background now, so paused as a hidden page is).
    s = first.state()
    assert s and s["plots"][0]["state"] == 2, f"the first tab: {s}"
    closed = time.time()
    browser.close_page(first.page)
    holder["game"] = second
    plot0 = owned_after(second, "the first tab closed")
    return f"notice {notice!r}; started {time.time() - closed:.1f} s after the first tab closed, plot 0 {plot0}"


# The languages by their --lang names and the code points their HUD caption must use (None: a
# Latin script, which must only differ from the English caption).
LANGUAGES = [
    ("en", None), ("cn", (0x4E00, 0x9FFF)), ("cnt", (0x4E00, 0x9FFF)), ("korean", (0xAC00, 0xD7AF)),
    ("japan", (0x3040, 0x9FFF)), ("vietnam", None), ("thailand", (0x0E00, 0x0E7F)), ("spanish", None),
    ("portuguese", None), ("german", None), ("russian", (0x0400, 0x04FF)),
]


def languages(browser, holder, url, out):
    english = None
    seen = []
    for lang, script in LANGUAGES:
        browser.close_page(holder["game"].page)
        game = holder["game"] = Game(browser.new_page(), f"{url}&lang={lang}", out)
        s = owned_after(game, f"opening in {lang}")
        game.frames_pass(30)
        s = game.state()
        work = json.loads(game.page.evaluate("UTF8ToString(Module._wm_web_frame_times())"))
        caption = s["hud_earning"]
        game.shoot(f"lang-{lang}.png")
        assert s["language"] == lang, f"?lang={lang} plays in {s['language']}"
        assert work["missing_glyphs"] == 0, f"{lang}: {work['missing_glyphs']} characters drawn as boxes"
        fontless = [line for line in game.page.console_lines() if "no font has" in line]
        assert not fontless, f"{lang}: {fontless[:3]}"
        assert caption and s["hud_gold"], f"{lang}: the HUD shows earning {caption!r}, gold {s['hud_gold']!r}"
        if lang == "en":
            english = caption
        elif script is None:
            assert caption != english, f"{lang}: the HUD's caption is the English one, {caption!r}"
        if script is not None:
            assert any(script[0] <= ord(c) <= script[1] for c in caption), f"{lang}: the caption {caption!r}"
        seen.append(f"{lang} {caption!r}")
    return "; ".join(seen)


def offline_income(browser, holder, url, out):
    game = holder["game"]
    later = game.page.evaluate(
        "(function () { var d = new Date(Date.now() + 3 * 3600 * 1000), p = function (n) { return String(n).padStart(2, '0'); };"
        " return d.getFullYear() + '-' + p(d.getMonth() + 1) + '-' + p(d.getDate()) + ' ' + p(d.getHours()) + ':' +"
        " p(d.getMinutes()) + ':' + p(d.getSeconds()); })()")
    browser.close_page(game.page)
    game = holder["game"] = Game(browser.new_page(), f"{url}&clock={urllib.parse.quote(later)}", out)
    s = game.wait("the offline income screen", lambda s: "uiIncome" in s["open_screens"] and s["offline_offer"] > 0, 120)
    game.frames_pass(30)
    game.shoot("offline_income.png")
    s = game.state()
    offer, gold = s["offline_offer"], s["gold"]
    game.tap("node UIRoot/uiIncome/btnGet")
    s = game.wait("the income collected", lambda s: "uiIncome" not in s["open_screens"], 10)
    assert s["gold"] >= gold + offer, f"gold {gold} + offer {offer}, after collecting {s['gold']}"
    return f"opened at {later}: offered {offer} gold, gold {gold} -> {s['gold']}"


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
    parser.add_argument("--viewport", default="360x740", help="CSS pixels WIDTHxHEIGHT, at pixel ratio 2")
    args = parser.parse_args()
    PHONE["width"], PHONE["height"] = (int(v) for v in args.viewport.split("x"))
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
        run("battery_saver", battery_saver, game)
        holder = {"game": game}
        run("two_tabs", two_tabs, browser, holder, url, args.out)
        run("languages", languages, browser, holder, url, args.out)
        run("offline_income", offline_income, browser, holder, url, args.out)
        page = holder["game"].page
        with open(os.path.join(args.out, "console-last.txt"), "w", encoding="utf-8") as f:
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
