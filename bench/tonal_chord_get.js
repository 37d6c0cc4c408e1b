// Times tonal's Chord.get over a file of chord texts, one a line, the way
// quivanto-print --bar reads them (blank lines skipped, text as it stands).
// Usage: NODE_PATH=<folder with tonal installed> node tonal_chord_get.js LINES
"use strict";
const fs = require("fs");
const { Chord } = require("tonal");

const start = process.hrtime.bigint();
const lines = fs.readFileSync(process.argv[2], "utf8").split("\n");
let chords = 0;
let tones = 0;
for (let line of lines) {
  if (line.endsWith("\r")) line = line.slice(0, -1);
  if (line.trim() === "") continue;
  tones += Chord.get(line).notes.length;
  ++chords;
}
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`${chords} ${seconds.toFixed(3)} ${Math.round(chords / seconds)} ${tones}`);
