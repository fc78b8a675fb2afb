// WebPage.js: the page side of the browser build, run before the game's module starts
// (emcc --pre-js). It mounts the save folder on IndexedDB and loads it before main, copies it back
// when the game asks (after frames that saved, at most twice a second) and when the page is
// hidden or left, turns the browser's back into the game's back key, starts the sound at the first
// touch, and turns the page's address query into the game's options.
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

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('wm-save');
  FS.syncfs(true, function (err) {
    if (err) console.error('wendlemark: the saved game could not be read from the browser storage: ' + err);
    removeRunDependency('wm-save');
  });
});

(function () {
  var flushing = false, again = false;
  Module.wmFlushes = 0;
  Module.wmFlushSave = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    var started = performance.now();
    FS.syncfs(false, function (err) {
      flushing = false;
      Module.wmFlushes++;
      Module.wmLastFlushMs = performance.now() - started;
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
