// Flattens a chord book of the chords-db shape (lib/guitar.json) to one line
// per shape for voicing_book: key, suffix, frets low string first, base fret.
//   node bench/chord_book.js guitar.json | build/bench/voicing_book guitar
'use strict';
const fs = require('fs');

const file = process.argv[2];
if (!file) {
  console.error('usage: node chord_book.js BOOK.json');
  process.exit(2);
}
const book = JSON.parse(fs.readFileSync(file, 'utf8'));
const lines = [];
for (const chords of Object.values(book.chords)) {
  for (const chord of chords) {
    for (const shape of chord.positions) {
      lines.push([chord.key, chord.suffix, shape.frets.join(','), shape.baseFret].join('\t'));
    }
  }
}
process.stdout.write(lines.join('\n') + '\n');
