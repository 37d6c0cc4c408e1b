#!/usr/bin/env node
// Reads a song file and quivanto-print's ChordPro of it with the npm package
// chordsheetjs and compares them line by line: the same chords over the same
// syllables, the same directives.  With STEPS, the chords of OURS must be those
// of INPUT moved STEPS semitones (compared as pitch classes of root and bass,
// so that Db and C# agree) and {key} likewise.
//
//   npm install --prefix /tmp/peers/songs chordsheetjs
//   build/quivanto-print --song in.cho --chordpro --transpose 3 > out.cho
//   node bench/chordpro_readback.js /tmp/peers/songs in.cho out.cho 3
//
// INPUT may be chords over words (read with chordsheetjs's own reader for
// those when it holds no directive and no [chord]).  Prints each difference
// and a summary; exit status 1 when any line differs, 3 when chordsheetjs
// cannot read one of the files.
'use strict';
const fs = require('fs');
const path = require('path');

if (process.argv.length < 5) {
  console.error('usage: chordpro_readback.js PEER_DIR INPUT OURS [STEPS]');
  process.exit(2);
}
const [peerDir, inputPath, oursPath] = process.argv.slice(2, 5);
const steps = Number(process.argv[5] || 0);
const cs = require(path.join(path.resolve(peerDir), 'node_modules', 'chordsheetjs'));

const kPitch = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

// "F#m7/C#" -> "6/1"; the text itself when it does not begin with a note.
function pitchKey(text) {
  const m = /^([A-G])([#b]?)(.*?)(?:\/([A-G])([#b]?))?$/.exec(text);
  if (!m) return text;
  const pc = (l, a) => (kPitch[l] + (a === '#' ? 1 : a === 'b' ? 11 : 0)) % 12;
  let key = String(pc(m[1], m[2]));
  if (m[4]) key += '/' + pc(m[4], m[5]);
  return key;
}

function moved(text, n) {
  if (n === 0) return text;
  const c = cs.Chord.parse(text);
  return c ? c.transpose(n).toString() : text;
}

function itemsOf(line) {
  return line.items || [];
}

// One record per line: "tag NAME=VALUE", "comment TEXT", "lyrics TEXT | chords".
function records(song, n) {
  const out = [];
  for (const line of song.lines) {
    let lyrics = '';
    const chords = [];
    const other = [];
    for (const item of itemsOf(line)) {
      const kind = item.constructor.name.replace(/^.*\$/, '');
      if (kind === 'ChordLyricsPair') {
        if (item.annotation) chords.push(lyrics.length + ':*' + item.annotation);
        if (item.chords) chords.push(lyrics.length + ':' + (n === null ? item.chords : pitchKey(moved(item.chords, n))));
        lyrics += item.lyrics || '';
      } else if (kind === 'Tag') {
        let value = item.value || '';
        if (item.name === 'key' && n !== null && value) value = pitchKey(moved(value, n));
        other.push('tag ' + item.name + '=' + value);
      } else if (kind === 'Comment') {
        other.push('comment ' + item.content);
      } else {
        other.push(kind);
      }
    }
    const text = lyrics.replace(/\s+$/, '');
    // Over no words the blanks between chords are spacing, not syllables.
    const shown = text === '' ? chords.map((c) => c.replace(/^\d+:/, '')) : chords;
    if (chords.length > 0 || text !== '') other.push('lyrics ' + text + ' | ' + shown.join(' '));
    out.push(other.join(' ; ') || 'blank');
  }
  return out;
}

function parse(text, asInput) {
  const hasMarkup = /^\s*\{/m.test(text) || /\[[^\]]+\]/.test(text);
  if (asInput && !hasMarkup) {
    // Chords over words: the first line is the title here, as quivanto-print reads it.
    const [first, ...rest] = text.split(/\r?\n/);
    return new cs.ChordsOverWordsParser().parse('title: ' + first + '\n---\n' + rest.join('\n'));
  }
  return new cs.ChordProParser().parse(text);
}

function parseFile(file, asInput) {
  try {
    return parse(fs.readFileSync(file, 'utf8'), asInput);
  } catch (e) {
    console.log(`${file}: chordsheetjs cannot read it: ${e.message} (line ${e.location ? e.location.start.line : '?'})`);
    process.exit(3);
  }
}

const input = parseFile(inputPath, true);
const ours = parseFile(oursPath, false);
// Our chords are compared as pitch classes when moved, as written otherwise.
const a = records(input, steps === 0 ? null : steps);
const b = records(ours, steps === 0 ? null : 0);

// Blank records are where the readers differ most (a tag line may or may not
// leave one); they are left out of the comparison.
const fa = a.filter((r) => r !== 'blank');
const fb = b.filter((r) => r !== 'blank');
let differences = 0;
for (let i = 0; i < Math.max(fa.length, fb.length); ++i) {
  if (fa[i] === fb[i]) continue;
  if (++differences <= 20) console.log(`line record ${i + 1}:\n  input: ${fa[i]}\n  ours:  ${fb[i]}`);
}
console.log(`${inputPath}: ${fa.length} line records, ${differences} differ`);
process.exit(differences === 0 ? 0 : 1);
