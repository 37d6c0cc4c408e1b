/*
 * Turns written shapes into frets, and frets into chord names. ShapeOfText checks the text against
 * the job's strings and last fret and hands back the frets. AppendNames repeats none of these
 * checks, so frets must pass them before they reach it.
 */
#include "cli/print_names.h"

#include "datafile/data_file.h"
#include "fretboard/frets_text.h"
#include "fretboard/naming.h"

namespace quivanto {

std::string ShapeOfText(std::string_view text, const PrintJob& job, std::vector<std::int8_t>& frets) {
  // Quoted as UTF-8 whatever was typed, as every message of the printer is.
  const auto utf8 = [](std::string_view t) { return Cp932ToUtf8(DecodeDataText(t)); };
  const std::string quoted = "'" + utf8(text) + "'";
  const ParsedFrets parsed = ParseFrets(text);
  const std::string lastFret = std::to_string(job.lastFret);
  if (!parsed.badWord.empty()) {
    return "'" + utf8(parsed.badWord) + "' in " + quoted + " is no fret (0 to " + lastFret + ", or x for a muted string)";
  }
  if (parsed.frets.size() != job.pitches.size()) {
    return quoted + " is " + std::to_string(parsed.frets.size()) + " strings; the instrument has " +
           std::to_string(job.pitches.size());
  }
  for (int f : parsed.frets) {
    // A muted string is -1, so it passes this test; with a last fret of 15, fret 15 is accepted
    // and 16 refused.
    if (f > job.lastFret) return "fret " + std::to_string(f) + " of " + quoted + " lies beyond the last fret, " + lastFret;
  }
  // Set only once every check has passed: on an error the caller's frets keep their old value.
  frets = parsed.frets;
  return "";
}

void AppendNames(std::span<const std::int8_t> frets, const PrintJob& job, std::string& out, std::string& err) {
  Voicing shape;
  std::copy(frets.begin(), frets.end(), shape.frets.begin());
  shape.strings = static_cast<std::uint8_t>(frets.size());
  const std::string text = FretText(shape);
  // Written before the checks below, so a shape that gets no name still has its line of frets in
  // `out`.
  out += text;
  out += '\n';
  int sounding = 0;
  for (std::int8_t f : frets) sounding += f != kMuted;
  if (sounding < 2) {
    err += "quivanto-print: " + text + ": fewer than two strings sound, so there is no chord to name\n";
    return;
  }
  const std::vector<ChordName> names = NameShape(frets, {job.pitches, job.lastFret, job.inversions, job.notation});
  if (names.empty()) {
    err += "quivanto-print: " + text + ": no chord text names these notes\n";
    return;
  }
  for (const ChordName& name : names) {
    out += name.text;
    out += '\t';
    out += VoicingLabels(shape, name.bar, job.pitches);
    out += '\n';
  }
}

}  // namespace quivanto
