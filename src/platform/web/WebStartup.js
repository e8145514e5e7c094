// The page's side of the browser game, run before the game's own code (emcc --pre-js). It turns
// the page's address into the game's options, lets one tab of the game run at a time, mounts the
// saves' folder on IndexedDB and reads it back before the game starts, copies it back after saves
// (when the game asks, and when the tab is hidden or closed), resumes the sound on the first touch
// and answers the game's questions about the microphone permission; it also carries a save to and
// from a file for the page's two buttons.
//
// Address options: ?script=NAME (a script file served beside the page) or ?script=TEXT (the
// script itself, URL-encoded, one "<frame> <verb> [args]" a line), ?seed=N, ?fps.

(function () {
  'use strict';

  var DATA = '/pawhouse';
  var SCRIPT = '/pawhouse-script.txt';
  var params = new URLSearchParams(location.search);

  function notice(text) {
    if (Module['pawhouseNotice']) Module['pawhouseNotice'](text);
    else console.warn(text);
  }

  // --- options ------------------------------------------------------------------------------
  var args = ['--data-dir', DATA];
  var seed = params.get('seed');
  if (seed !== null) args.push('--seed', seed);
  if (params.has('fps')) args.push('--fps');
  var script = params.get('script');
  if (script !== null) args.push('--script', SCRIPT);
  Module['arguments'] = args;

  // A plain file name is a script served beside the page; anything else is the script's text.
  function loadScript(done) {
    if (!/^[A-Za-z0-9_-][A-Za-z0-9_.-]*$/.test(script)) {
      FS.writeFile(SCRIPT, script);
      done();
      return;
    }
    fetch(script, {cache: 'no-store'})
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.text();
      })
      .then(function (text) { FS.writeFile(SCRIPT, text); })
      .catch(function (e) {
        // The game then names the missing script and stops.
        err('pawhouse: cannot fetch the script ' + script + ': ' + e.message);
      })
      .then(done);
  }

  // --- one tab at a time ----------------------------------------------------------------------
  var ALREADY_OPEN = 'Pawhouse is already open in another tab or window. Close it there, then reload this page.';

  function takeTabLock(taken) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('pawhouse-game', {ifAvailable: true}, function (lock) {
        if (!lock) {
          notice(ALREADY_OPEN);
          return undefined;
        }
        taken();
        return new Promise(function () {}); // held for as long as the page lives
      });
      return;
    }
    // Without Web Locks (an old browser, an address that is not secure): ask the other tabs.
    if (typeof BroadcastChannel === 'undefined') {
      taken();
      return;
    }
    var channel = new BroadcastChannel('pawhouse-game');
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === 'here') answered = true;
    };
    channel.postMessage('who');
    setTimeout(function () {
      if (answered) {
        notice(ALREADY_OPEN);
        return;
      }
      channel.onmessage = function (event) {
        if (event.data === 'who') channel.postMessage('here');
      };
      taken();
    }, 300);
  }

  // --- the saves on IndexedDB -----------------------------------------------------------------
  var mounted = false;
  var syncing = false;
  var syncAgain = false;
  var syncWaiters = [];

  // `done` (optional) hears the outcome of a copy that began after this call, with its error.
  function syncSaves(done) {
    if (done) syncWaiters.push(done);
    if (!mounted) {
      finishSync('the browser keeps no saved games here');
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (e) {
      syncing = false;
      if (e) err('pawhouse: the game could not be kept in the browser\'s storage: ' + e);
      if (syncAgain) {
        syncAgain = false;
        syncSaves();
        return;
      }
      finishSync(e);
    });
  }
  function finishSync(e) {
    var waiters = syncWaiters;
    syncWaiters = [];
    waiters.forEach(function (done) { done(e); });
  }
  Module['pawhouseSyncSaves'] = function () { syncSaves(); };

  function mountSaves(done) {
    FS.mkdir(DATA);
    try {
      FS.mount(IDBFS, {}, DATA);
    } catch (e) {
      notice('This browser keeps no saved games here: progress lasts until the page is closed.');
      done();
      return;
    }
    FS.syncfs(true, function (e) {
      if (e) {
        err('pawhouse: the saved game cannot be read from the browser\'s storage: ' + e);
        notice('This browser keeps no saved games here: progress lasts until the page is closed.');
      } else {
        mounted = true;
      }
      done();
    });
  }

  // A hidden tab may be closed or frozen without another word.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') syncSaves();
  });
  window.addEventListener('pagehide', function () {
    if (mounted) FS.syncfs(false, function () {});
  });

  // --- the microphone -------------------------------------------------------------------------
  Module['pawhouseMicrophone'] = 'prompt';
  function readMicrophonePermission(done) {
    var finished = false;
    function finish() {
      if (!finished) {
        finished = true;
        done();
      }
    }
    setTimeout(finish, 1000);
    if (!navigator.permissions || !navigator.permissions.query) {
      finish();
      return;
    }
    navigator.permissions.query({name: 'microphone'}).then(function (status) {
      Module['pawhouseMicrophone'] = status.state;
      status.onchange = function () { Module['pawhouseMicrophone'] = status.state; };
      finish();
    }, finish);
  }
  Module['pawhouseMicrophoneGranted'] = function () {
    return Module['pawhouseMicrophone'] === 'granted' ? 1 : 0;
  };
  Module['pawhouseAskMicrophone'] = function () {
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      Module['pawhouseMicrophone'] = 'denied';
      return;
    }
    navigator.mediaDevices.getUserMedia({audio: true}).then(function (stream) {
      stream.getTracks().forEach(function (track) { track.stop(); });
      Module['pawhouseMicrophone'] = 'granted';
    }, function () {
      Module['pawhouseMicrophone'] = 'denied';
    });
  };

  // --- sound starts with the player's first touch, click or key --------------------------------
  function resumeSound() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx && context.audioCtx.state === 'suspended') context.audioCtx.resume();
    }
  }
  ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });

  // --- a save carried to and from a file (the page's "Save to file" and "Load from file") -------
  var carried = {line: '', file: null};
  Module['pawhouseCarrySaid'] = function (line) { carried.line = line; };
  Module['pawhouseCarryFile'] = function (bytes) { carried.file = bytes; };

  // The current save as a download; what happened, in one line.
  Module['pawhouseSaveToFile'] = function () {
    carried.file = null;
    if (!Module['_pawhouse_export_save']()) return carried.line;
    var url = URL.createObjectURL(new Blob([carried.file], {type: 'application/json'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = 'pawhouse-save.json';
    document.body.appendChild(link);
    link.click();
    link.remove();
    carried.file = null;
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return carried.line;
  };

  // Imports a file the player picked; `said` hears each line. On success the game has stopped its
  // frames, and the page reloads once the new save is in the browser's storage.
  Module['pawhouseCanLoadFile'] = function () { return mounted; };
  Module['pawhouseLoadFromFile'] = function (file, said) {
    // One byte beyond the limit is enough for the game to refuse a file too large.
    file.slice(0, Module['_pawhouse_upload_limit']() + 1).arrayBuffer().then(function (buffer) {
      FS.writeFile('/tmp/pawhouse-upload.json', new Uint8Array(buffer));
      var loaded = Module['_pawhouse_import_save']();
      said(carried.line);
      if (!loaded) return;
      syncSaves(function (e) {
        if (e) said('The browser could not keep the loaded save (' + e + '); a reload goes on with the one before.');
        else location.reload();
      });
    }, function (e) {
      said('Nothing loaded: ' + file.name + ' cannot be read (' + e.message + ').');
    });
  };

  // --- what the game asks of the page -------------------------------------------------------
  // 1 when WebGL draws with a software rasteriser, by the name of the card where the browser tells it.
  Module['pawhouseSoftwareGpu'] = function () {
    var gl = typeof GLctx === 'undefined' ? null : GLctx;
    if (!gl) return 0;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = String(info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER));
    return /SwiftShader|llvmpipe|softpipe|Software/.test(name) ? 1 : 0;
  };
  Module['pawhouseStopped'] = function (code) {
    if (Module['pawhouseOnStop']) Module['pawhouseOnStop'](code);
  };

  // --- before the game starts -----------------------------------------------------------------
  function waitFor(name, step) {
    addRunDependency(name);
    step(function () { removeRunDependency(name); });
  }
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    waitFor('pawhouse-tab', takeTabLock);
    waitFor('pawhouse-saves', mountSaves);
    waitFor('pawhouse-microphone', readMicrophonePermission);
    if (script !== null) waitFor('pawhouse-script', loadScript);
  });
})();
