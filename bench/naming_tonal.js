// tonal's Chord.detect (npm @tonaljs/chord-detect) on the book's shapes that
// naming_book wrote with --peer, judged as naming_book judges ours: a name is
// the book's chord when root, bass and tones agree, a missing fifth of the
// root aside; with --inversions the bass is not compared (any tone may be
// lowest, as on the ukulele).
//   node bench/naming_tonal.js NODE_MODULES SHAPES [--inversions]
// NODE_MODULES is the folder the packages are installed in (outside the
// repository), SHAPES the file of naming_book --peer.
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, file] = process.argv.slice(2);
if (!modules || !file) {
  console.error('usage: node naming_tonal.js NODE_MODULES SHAPES [--inversions]');
  process.exit(2);
}
const inversions = process.argv.includes('--inversions');
const { detect } = require(path.join(modules, '@tonaljs/chord-detect'));
const ChordType = require(path.join(modules, '@tonaljs/chord-type'));
const { note } = require(path.join(modules, '@tonaljs/pitch-note'));

// "Am7/E" as root, bass and tones (bit c: pitch class c); null if unread.
// The fifth a "no5" name leaves out is not compared, as in same() below.
// A type's alias may hold a slash itself ("Cm/ma7"), so the bass is split
// off only where the rest is no type.
function reading(name) {
  const tonic = /^[A-G][#b]*/.exec(name)[0];
  let rest = name.slice(tonic.length);
  let bass = null;
  if (ChordType.get(rest).empty && rest.includes('/')) {
    bass = rest.slice(rest.lastIndexOf('/') + 1);
    rest = rest.slice(0, rest.lastIndexOf('/'));
  }
  // A chord named without its fifth ("C13no5") is its type less the fifth.
  if (ChordType.get(rest).empty && rest.endsWith('no5')) rest = rest.slice(0, -3);
  const type = ChordType.get(rest);
  if (type.empty) return null;
  const root = note(tonic).chroma;
  let tones = 0;
  for (let i = 0; i < 12; ++i) if (type.chroma[i] === '1') tones |= 1 << ((root + i) % 12);
  const b = bass === null ? root : note(bass).chroma;
  return { root, bass: b, tones: tones | (1 << b) };
}

function same(book, r) {
  const fifth = 1 << ((book.root + 7) % 12);
  return r !== null && r.root === book.root && (inversions || r.bass === book.bass) &&
    ((r.tones | fifth) === (book.tones | fifth));
}

const all = { shapes: 0, first: 0, top3: 0, named: 0 };
const bySuffix = new Map();
for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
  if (line === '') continue;
  const [suffix, , root, bass, tones, notes] = line.split('\t');
  const book = { root: Number(root), bass: Number(bass), tones: Number(tones) };
  const names = detect(notes.split(' '));
  const rank = names.findIndex((n) => same(book, reading(n)));
  if (!bySuffix.has(suffix)) bySuffix.set(suffix, { shapes: 0, first: 0, top3: 0, named: 0 });
  for (const t of [all, bySuffix.get(suffix)]) {
    ++t.shapes;
    if (rank === 0) ++t.first;
    if (rank >= 0 && rank < 3) ++t.top3;
    if (rank >= 0) ++t.named;
  }
}
const pct = (a, b) => (b === 0 ? 0 : (100 * a) / b).toFixed(1).padStart(5) + ' %';
const row = (name, t) => `| ${name.padEnd(10)} | ${String(t.shapes).padStart(5)} | ${pct(t.first, t.shapes)} | ` +
  `${pct(t.top3, t.shapes)} | ${pct(t.named, t.shapes)} |`;
console.log('| suffix     | shapes | book\'s chord first | in top three | among the names |');
console.log(row('all', all));
for (const [suffix, t] of [...bySuffix.entries()].sort((a, b) => (a[0] < b[0] ? -1 : 1))) console.log(row(suffix, t));
