// Flattens a chord book of the chords-db shape (lib/guitar.json) to one line
// per shape for voicing_book: key, suffix, frets low string first, base fret;
// with --fingers a fifth column, the book's finger of each string (0 for an
// open or muted one), for finger_book.
//   node bench/chord_book.js guitar.json | build/bench/voicing_book guitar
//   node bench/chord_book.js guitar.json --fingers | build/bench/finger_book
'use strict';
const fs = require('fs');

const file = process.argv[2];
const fingers = process.argv[3] === '--fingers';
if (!file || (process.argv.length > 3 && !fingers)) {
  console.error('usage: node chord_book.js BOOK.json [--fingers]');
  process.exit(2);
}
const book = JSON.parse(fs.readFileSync(file, 'utf8'));
const lines = [];
for (const chords of Object.values(book.chords)) {
  for (const chord of chords) {
    for (const shape of chord.positions) {
      const fields = [chord.key, chord.suffix, shape.frets.join(','), shape.baseFret];
      if (fingers) fields.push((shape.fingers || []).join(','));
      lines.push(fields.join('\t'));
    }
  }
}
process.stdout.write(lines.join('\n') + '\n');
