// WebPage.js: the page side of the browser build, run before the game's module starts
// (emcc --pre-js). It lets one tab at a time play the save, mounts the save folder on IndexedDB
// and loads it before main, copies it back when the game asks (after frames that saved, at most
// twice a second) and when the page is hidden or left, turns the browser's back into the game's
// back key, starts the sound at the first touch, and turns the page's address query into the
// game's options.
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency */
Module.arguments = Module.arguments || (function () {
  // ?lang=russian&seed=7&skip-tutorial → --lang russian --seed 7 --skip-tutorial. Only the options
  // that make sense for a page; the save and assets folders are the page's own.
  var allowed = ['lang', 'seed', 'clock', 'app-id', 'skip-tutorial', 'ads', 'store', 'video-seconds', 'autoplay'];
  var args = [];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (allowed.indexOf(key) < 0) return;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
})();

// One game per save. Every tab of this site shares the save in IndexedDB, but each plays from a
// copy of its own in memory: two tabs playing at once would each overwrite what the other saved.
// The tab that plays holds the save's lock for as long as it lives (the browser lets it go when
// the tab is closed, reloaded or crashes); a tab that finds it held says so and starts the game
// only once the other tab has gone, loading the save as that tab left it.
Module.wmSaveBusy = false;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('wm-save');
  function load() {
    FS.syncfs(true, function (err) {
      if (err) console.error('wendlemark: the saved game could not be read from the browser storage: ' + err);
      removeRunDependency('wm-save');
    });
  }
  function play() {
    load();
    return new Promise(function () {});  // held until the page goes
  }
  if (!navigator.locks) {
    // No Web Locks (an address that is neither https nor this machine): nothing can tell the tabs apart.
    console.warn('wendlemark: this browser cannot keep a second tab from playing the same save');
    load();
    return;
  }
  navigator.locks.request('wendlemark-save', { ifAvailable: true }, function (lock) {
    if (lock) return play();
    Module.wmSaveBusy = true;
    var text = 'Wendlemark is already open in another tab or window. Only one can play the saved game: ' +
               'close the other one and the game starts here.';
    var status = document.getElementById('status');
    if (status) { status.textContent = text; status.className = 'busy'; }
    Module.setStatus = function () {};  // the download's progress must not cover the notice
    console.warn('wendlemark: ' + text);
    navigator.locks.request('wendlemark-save', function () {
      Module.wmSaveBusy = false;
      if (status) { status.textContent = 'Loading\u2026'; status.className = ''; }
      console.log('wendlemark: the other tab has closed; starting');
      return play();
    });
    return undefined;
  });
});

(function () {
  var flushing = false, again = false;
  Module.wmFlushes = 0;
  // performance.now() of the oldest commit not yet in the browser's storage (0: none), for the
  // commits the copy under way carries and for those made since it began.
  Module.wmUnsavedSince = 0;
  Module.wmCopying = 0;
  Module.wmUnsavedMs = function () {
    var oldest = Module.wmCopying || Module.wmUnsavedSince;
    return oldest ? performance.now() - oldest : 0;
  };
  Module.wmFlushSave = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    var started = performance.now();
    Module.wmCopying = Module.wmUnsavedSince || started;
    Module.wmUnsavedSince = 0;
    FS.syncfs(false, function (err) {
      flushing = false;
      Module.wmFlushes++;
      Module.wmLastFlushMs = performance.now() - started;
      if (err) Module.wmUnsavedSince = Module.wmCopying;  // still not stored
      Module.wmCopying = 0;
      if (err) console.error('wendlemark: the game could not be saved to the browser storage: ' + err);
      if (again) { again = false; Module.wmFlushSave(); }
    });
  };

  function hidden(isHidden) {
    if (Module.calledRun && Module._wm_web_page_hidden) Module._wm_web_page_hidden(isHidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { hidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { hidden(true); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) hidden(false); });

  // The back key: one history entry of our own is kept in front; going back from it is a press.
  var quitting = false;
  history.pushState({ wendlemark: true }, '');
  window.addEventListener('popstate', function () {
    if (quitting) return;
    history.pushState({ wendlemark: true }, '');
    if (Module.calledRun && Module._wm_web_back) Module._wm_web_back();
  });
  Module.wmGameQuit = function () {
    quitting = true;
    history.go(-2);
  };

  // Browsers start sound only from a person's gesture.
  function startSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'running') {
      ['touchend', 'mousedown', 'keydown'].forEach(function (t) { window.removeEventListener(t, startSound, true); });
    }
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (t) { window.addEventListener(t, startSound, true); });
})();
