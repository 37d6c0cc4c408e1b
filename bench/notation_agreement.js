// Lead-sheet notation against the npm package chord-symbol: for many chord
// symbols, the pitch classes and the bass each reads, side by side.
//   node bench/notation_agreement.js /tmp/peers/notation/node_modules build/quivanto-print [--table] [--misses N]
// The first argument is the folder that holds chord-symbol (npm install
// chord-symbol@4.0.0 there); the printer reads every symbol with
// --notation lead-sheet --bar.  --table prints the named symbols as a
// Markdown table; --misses N lists up to N disagreements (default 20).
'use strict';
const path = require('path');
const { spawnSync } = require('child_process');

const [modules, printer, ...rest] = process.argv.slice(2);
if (!modules || !printer) {
  console.error('usage: node notation_agreement.js NODE_MODULES QUIVANTO_PRINT [--table] [--misses N]');
  process.exit(2);
}
const wantTable = rest.includes('--table');
const missesAt = rest.indexOf('--misses');
const maxMisses = missesAt >= 0 ? Number(rest[missesAt + 1]) : 20;

const { chordParserFactory } = require(path.join(modules, 'chord-symbol', 'lib', 'chord-symbol.js'));
const parse = chordParserFactory();

const kPitch = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
function pitchOf(note) {
  let pc = kPitch[note[0]];
  for (const c of note.slice(1)) pc += c === '#' ? 1 : c === 'b' ? -1 : 0;
  return (pc + 12) % 12;
}
const kNames = ['C', 'Db', 'D', 'Eb', 'E', 'F', 'F#', 'G', 'Ab', 'A', 'Bb', 'B'];
const names = (pcs) => pcs.map((p) => kNames[p]).join(' ');

// The symbols the issue names, as lead sheets write them.
const kNamed = ['C9', 'Cmaj9', 'C11', 'C13', 'Cm9', 'Cadd9', 'C2', 'Csus2', 'Csus', 'C5', 'C6/9', 'Cø', 'C°',
  'Cdim', 'C°7', 'Co7', 'Cdim7', 'C+', 'C7+', 'CΔ', 'CMA7', 'C7M', 'C-7', 'C7sus', 'Cm(maj7)', 'C7alt',
  'C/E', 'D/F#', 'G7/B', 'C/Bb', 'Abm/G7'];

// Qualities as players write them.
const kQualities = [
  '', 'm', 'M', 'maj', 'min', 'mi', '-', 'Maj', 'MAJ', 'Min', 'major', 'minor',
  '5', '6', 'm6', '69', '6/9', 'm69', 'm6/9', '6add9', 'm6add9', 'add6', '6(9)', '96', '9/6',
  '7', 'm7', 'maj7', 'M7', 'Maj7', 'ma7', 'MA7', 'MAJ7', 'Δ', 'Δ7', '^', '^7', '7M', 'M7+', 'mi7', 'min7', 'Min7', '-7',
  '7+', '+7', '+', 'aug', 'aug7', '7aug', '7#5', '7+5', '7(#5)', '7♯5', 'maj7#5', 'maj7+5', '+M7', 'augmaj7', 'M7#5',
  '7b5', '7-5', '7(b5)', '7♭5', 'maj7b5', 'M7b5', 'm7b5', 'm7-5', 'm7(b5)', 'm7♭5', '-7b5', 'mi7b5', 'min7b5',
  'ø', 'ø7', 'Ø', 'Ø7', 'h', 'h7', 'ø9', 'ø11', '°', '°7', 'o', 'o7', 'dim', 'dim7', 'dim.', 'diminished', '0', '07',
  'sus', 'sus4', 'sus2', '4', '7sus', '7sus4', '7sus2', '9sus4', '9sus', '13sus4', '13sus', 'sus4(add9)', 'sus(b9)',
  '2', 'add2', 'add9', '(add9)', 'madd9', 'm(add9)', 'add11', 'add4', 'add13', 'madd11', 'add#11', 'add3', 'addb9',
  '9', 'm9', 'maj9', 'M9', 'Maj9', 'ma9', '-9', '7(9)', '7add9', '7(b9)', '7b9', '7♭9', '7#9', '7♯9', '7(#9)',
  '7(b9,#9)', '7b9#9', '7(#11)', '7#11', '9#11', 'maj7#11', 'M7(#11)', 'maj9#11', 'Δ#11', '7♯11',
  '11', 'm11', 'maj11', 'M11', '-11', '7(11)', 'm7(11)', 'm7add11', '9(11)',
  '13', 'm13', 'maj13', 'M13', '7(13)', '7add13', '7b13', '7(b13)', '7♭13', '13b9', '13#9', '13#11', '13(b9)',
  'm7b13', 'maj7(13)', '6/9#11', '69#11',
  '7alt', 'alt', '7alt.', 'altered', '7#9#5', '7#9b5', '7b9b5', '7b9#5', '7b9b13', '7#5#9', '7b5b9', '7(b9,b13)',
  '7(#9,b13)', '7(b9,#11)', '7(b9,#11,b13)', '9b5', '9#5', '9(b5)', '9+5', '7b5(b9)',
  'm(maj7)', 'mM7', 'mmaj7', 'm(M7)', '-Δ7', '-maj7', 'mΔ', 'm^7', 'minmaj7', 'm(maj9)', 'mM9', 'mmaj9',
  'm7(9)', 'm7(9,11)', 'm9(11)', 'm11b5', 'm9b5',
  'no3', '(no3)', 'omit3', 'omit5', 'no5', '7no3', '7no5', '7omit3', '7(no3)', 'm7(omit5)', '5(add9)', 'sus2sus4',
  'dim(maj7)', 'dim7(maj7)', 'o(maj7)', 'dimM7', '°M7', 'aug(add9)', '+add9', 'm(b6)', 'mb6', 'b6', 'm(add b6)',
  '7sus4(b9)', '7sus(b9)', '11b9', '7b5b9', 'm7b9', 'm7(b9)', 'M7sus4', 'maj7sus2', '6sus4', '6sus2', 'm6(9)',
  ' m7', 'm 7', 'maj 7', '7 sus4', 'dim 7', 'bass',
];

const kRoots = ['C', 'C#', 'Db', 'D', 'D#', 'Eb', 'E', 'F', 'F#', 'Gb', 'G', 'G#', 'Ab', 'A', 'A#', 'Bb', 'B',
  'Cb', 'Fb', 'E#', 'B#', 'B♭', 'F♯', 'E♭', 'C♯'];
const kOtherRoots = ['H', 'Hb', 'Fis', 'Cis', 'Es', 'As', 'Ges', 'Do', 'Re', 'Mi', 'Fa', 'Sol', 'La', 'Si', 'Sib', 'Fa#'];
const kBasses = ['E', 'G', 'Bb', 'B', 'F#', 'D', 'Ab', 'C#', 'B♭', 'H'];

// Pieces for made-up symbols, good and bad: every way they join is tried
// against chord-symbol's own reading.
const kPieces = ['m', 'M', 'maj', 'Maj', 'min', '7', '9', '11', '13', '6', '5', '4', '2', 'b5', '#5', '-5', '+5',
  'b9', '#9', '#11', 'b13', 'b6', 'sus', 'sus2', 'sus4', 'add9', 'add11', 'add13', 'add2', 'alt', 'dim', 'aug',
  'ø', '°', 'o', 'h', '+', '-', '^', 'Δ', 'no3', 'no5', 'omit3', 'omit5', '(', ')', ',', '/', 'x', 'q', '♭9', '♯11',
  '69', '6/9', 'add', 'M7', 'E', 'G', 'Bb', ' '];

function* symbols() {
  for (const s of kNamed) yield s;
  for (const r of kRoots) for (const q of kQualities) yield r + q;
  for (const r of kOtherRoots) for (const q of kQualities.slice(0, 60)) yield r + q;
  for (const q of kQualities) for (const b of kBasses) yield 'C' + q + '/' + b;
  for (const upper of ['Abm', 'C', 'D', 'F#', 'Bb', 'Em', 'Db']) {
    for (const lower of ['G7', 'Bbm', 'C7', 'E7', 'Cm7', 'Am', 'F']) yield upper + '/' + lower;
  }
  let seed = 15;
  const random = (n) => {
    seed = (seed * 48271) % 2147483647;
    return seed % n;
  };
  for (let i = 0; i < 100000; ++i) {
    let s = kRoots[random(kRoots.length)];
    const n = 1 + random(4);
    for (let k = 0; k < n; ++k) s += kPieces[random(kPieces.length)];
    yield s;
  }
}

// One symbol a line; the printer skips blank lines and keeps the rest whole.
const all = [...new Set(symbols())].filter((s) => s.trim() !== '' && !s.endsWith(' ') && !s.startsWith(' '));
const run = spawnSync(printer, ['--notation', 'lead-sheet', '--bar'], { input: all.join('\n') + '\n', maxBuffer: 1 << 30 });
if (run.error) throw run.error;
const bars = run.stdout.toString().split('\n');

function ours(bar) {
  const pcs = [];
  let bass = null;
  for (let pc = 0; pc < 12; ++pc) {
    const cell = bar.substr(pc * 3, 2);
    if (cell !== '  ') pcs.push(pc);
    if (cell === 'p1') bass = pc;
  }
  return pcs.length ? { pcs, bass } : null;
}

function theirs(symbol) {
  const c = parse(symbol);
  if (c.error) return null;
  const root = pitchOf(c.normalized.rootNote);
  const set = new Set(c.normalized.semitones.map((s) => (root + s) % 12));
  const bass = c.normalized.bassNote ? pitchOf(c.normalized.bassNote) : root;
  set.add(bass);
  return { pcs: [...set].sort((a, b) => a - b), bass };
}

const same = (a, b) => a.bass === b.bass && a.pcs.join() === b.pcs.join();
const counts = { read: 0, readSame: 0, unread: 0, unreadRefused: 0, upper: 0 };
const misses = [];
const rows = [];
all.forEach((symbol, i) => {
  const t = theirs(symbol);
  const o = ours(bars[i] || '');
  if (t) {
    ++counts.read;
    if (o && same(t, o)) ++counts.readSame;
    else misses.push(`${symbol}\tchord-symbol: ${names(t.pcs)} / ${kNames[t.bass]}\tquivanto: ${o ? names(o.pcs) + ' / ' + kNames[o.bass] : 'error'}`);
  } else {
    ++counts.unread;
    if (!o) ++counts.unreadRefused;
    // The one kind of symbol read here that chord-symbol leaves: a chord over a chord.
    else if (/^[^/]+\/[A-H]/.test(symbol)) ++counts.upper;
    else misses.push(`${symbol}\tchord-symbol: not read\tquivanto: ${names(o.pcs)} / ${kNames[o.bass]}`);
  }
  if (kNamed.includes(symbol)) rows.push({ symbol, t, o });
});

if (wantTable) {
  // The same symbols in Quivanto notation, for the difference.
  const own = spawnSync(printer, ['--bar'], { input: kNamed.join('\n') + '\n' }).stdout.toString().split('\n');
  console.log('| Symbol | Quivanto notation | lead-sheet notation | chord-symbol 4.0.0 |');
  console.log('|---|---|---|---|');
  rows.forEach((r, i) => {
    const q = ours(own[kNamed.indexOf(r.symbol)] || '');
    const bass = (x) => (r.symbol.includes('/') ? ' (bass ' + kNames[x.bass] + ')' : '');
    console.log(`| \`${r.symbol}\` | ${q ? names(q.pcs) + bass(q) : 'error'} | ${r.o ? names(r.o.pcs) + bass(r.o) : 'error'} | ${r.t ? names(r.t.pcs) + bass(r.t) : 'not read'} |`);
  });
  console.log('');
}
const pct = (a, b) => (b ? ((100 * a) / b).toFixed(2) : '100.00') + ' %';
console.log(`symbols: ${all.length}`);
console.log(`read by chord-symbol: ${counts.read}; the same pitch classes and bass: ${counts.readSame} (${pct(counts.readSame, counts.read)})`);
console.log(`not read by chord-symbol: ${counts.unread}; refused here too: ${counts.unreadRefused}; read here as a chord over a chord: ${counts.upper}; read otherwise: ${counts.unread - counts.unreadRefused - counts.upper}`);
for (const m of misses.slice(0, maxMisses)) console.log(m);
process.exit(misses.length ? 1 : 0);
