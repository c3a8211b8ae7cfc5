// Runs before the game: keeps the game's save folder in IndexedDB and lets one tab at a time own it.
//
// The game keeps its whole progress in memory and writes every file whole, so two tabs writing the
// same folder would each overwrite the other's wins with an older state. One tab therefore holds a
// Web Lock for as long as it lives; a second tab waits for it, and starts (reading the first tab's
// last save) once the first one is closed. The browser releases the lock when a tab closes or
// crashes, so it can never be left stuck.
(function () {
  var SAVE_DIR = '/libsdl/BubbleStudio/BubbleShooter';  // SDL_GetPrefPath in the browser
  var LOCK = 'puffy-pop-progress';
  var page = Module.page || {};

  // Resolves once this tab owns the save folder.
  function takeOwnership() {
    return new Promise(function (owned) {
      if (!navigator.locks) {
        // Web Locks exist only on https and localhost pages (a phone trying a build served from a
        // computer over plain http has none): the tabs ask each other instead.
        askOtherTabs(owned);
        return;
      }
      var hold = function () { return new Promise(function () {}); };  // released when the tab goes
      navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
        if (lock) {
          owned(true);
          return hold();
        }
        page.waiting && page.waiting(true);
        navigator.locks.request(LOCK, function () {
          page.waiting && page.waiting(false);
          owned(true);
          return hold();
        });
        return undefined;
      });
    });
  }

  // Without Web Locks: a tab that owns the folder answers the others' question on a channel; a tab
  // that hears an answer waits and asks again every two seconds (a closed or crashed owner stops
  // answering). Two tabs opened in the same instant could both start; a lock cannot happen here.
  function askOtherTabs(owned) {
    if (typeof BroadcastChannel === 'undefined') {
      owned(true);
      return;
    }
    var channel = new BroadcastChannel(LOCK);
    var mine = false, answered = false, waited = false;
    channel.onmessage = function (e) {
      if (e.data === 'who' && mine) channel.postMessage('mine');
      if (e.data === 'mine') answered = true;
    };
    (function ask() {
      answered = false;
      channel.postMessage('who');
      setTimeout(function () {
        if (answered) {
          waited = true;
          page.waiting && page.waiting(true);
          setTimeout(ask, 2000);
          return;
        }
        if (waited && page.waiting) page.waiting(false);
        mine = true;
        owned(true);
      }, 400);
    })();
  }

  var syncing = false;
  var again = false;
  var persistent = false;
  // Called by the game after every save (the folder's rename is made durable here).
  Module.persistSaves = function () {
    if (!persistent) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        console.error('Puffy Pop: the progress could not be stored in this browser: ' + err);
        page.notice && page.notice('Your progress could not be stored in this browser (storage full or blocked).');
      }
      if (again) {
        again = false;
        Module.persistSaves();
      }
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(SAVE_DIR);
    addRunDependency('saved-progress');
    takeOwnership().then(function (owned) {
      if (!owned) {
        removeRunDependency('saved-progress');
        return;
      }
      FS.mount(IDBFS, {}, SAVE_DIR);
      // The saved files are read into memory before the game starts.
      FS.syncfs(true, function (err) {
        if (err) {
          // The stored progress stays as it is; this visit's play is not written over it.
          console.error('Puffy Pop: the saved progress could not be read: ' + err);
          page.notice && page.notice('Your saved progress could not be read; this game will not be saved.');
        } else {
          persistent = true;
        }
        removeRunDependency('saved-progress');
      });
    });
  });
})();
