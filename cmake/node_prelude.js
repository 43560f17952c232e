// Put before the JavaScript of every node program of the WebAssembly build
// (emcc --pre-js, cmake/emscripten_targets.cmake).
//  - The program's environment is node's (Emscripten's own is a fixed set
//    of a few variables).
//  - NODERAWFS marks standard input, output and error as terminals whatever
//    they are; they are terminals when node's are, so that a pipe or a file
//    is written as a pipe or a file.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
Module['onRuntimeInitialized'] = function () {
  var tty = require('tty');
  for (var fd = 0; fd <= 2; ++fd) {
    if (FS.streams[fd]) FS.streams[fd].tty = tty.isatty(fd);
  }
};
