#include "cli/draw_song.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>

#include "cli/picture_plugin.h"
#include "cli/print_song.h"
#include "datafile/data_file.h"
#include "fretboard/hand.h"
#include "song/song_capo.h"

namespace quivanto {

namespace {

constexpr std::string_view kProgram = "quivanto-print: ";

// "p1|" gives "p1", "  |" gives "".
std::string CellText(const std::string& row, int fret) {
  const std::size_t at = 3 * static_cast<std::size_t>(fret);
  if (fret < 0 || at + 2 > row.size()) return "";
  std::string label = row.substr(at, 2);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  while (!label.empty() && label.front() == ' ') label.erase(0, 1);
  return label;
}

// --follow: for each chord of the song the shape its cheapest path plays
// most often (the first of them on a tie), keyed by the chord text.
std::unordered_map<std::string, std::vector<std::int8_t>> FollowedShapes(const Song& song, ChordPrinter& printer) {
  const std::vector<std::string> played = PlayedChordTexts(song);
  std::vector<std::string> engine;
  for (const std::string& text : played) engine.push_back(EngineText(text).value_or(text));
  const std::vector<std::vector<std::int8_t>> path = printer.Follow(engine);
  std::unordered_map<std::string, std::vector<std::pair<std::vector<std::int8_t>, int>>> counts;
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (path[i].empty()) continue;
    auto& shapes = counts[played[i]];
    auto it = std::find_if(shapes.begin(), shapes.end(), [&](const auto& c) { return c.first == path[i]; });
    if (it == shapes.end()) {
      shapes.push_back({path[i], 1});
    } else {
      ++it->second;
    }
  }
  std::unordered_map<std::string, std::vector<std::int8_t>> chosen;
  for (const auto& [name, shapes] : counts) {
    chosen[name] = std::max_element(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) {
                     return a.second < b.second;
                   })->first;
  }
  // The path's own chords are not printed: the boxes ask again, one by one.
  printer.Follow({});
  return chosen;
}

}  // namespace

std::optional<BoxPicture> DefinedBox(const ChordDefinition& definition, const std::vector<std::string>& rows,
                                     std::size_t strings, std::vector<std::string>* faults) {
  if (definition.frets.size() != strings || (!rows.empty() && rows.size() != strings)) return std::nullopt;
  BoxPicture box;
  for (std::size_t s = 0; s < strings; ++s) {
    const int f = definition.frets[s];
    const int fret = f > 0 ? definition.baseFret + f - 1 : f;
    box.frets.push_back(static_cast<std::int8_t>(fret));
    box.labels.push_back(fret < 0 ? "--" : rows.empty() ? "" : CellText(rows[strings - 1 - s], fret));
  }
  if (definition.fingers.size() != strings) return box;
  box.fingers = definition.fingers;
  for (std::size_t tries = 0; tries < strings; ++tries) {
    const FingerFault fault = FingerFaultOf(box.frets, box.fingers);
    if (fault.string < 0) break;
    if (faults != nullptr) faults->push_back(fault.reason);
    box.fingers[static_cast<std::size_t>(fault.string)] = 0;
  }
  if (std::all_of(box.fingers.begin(), box.fingers.end(), [](std::int8_t f) { return f == 0; })) box.fingers.clear();
  return box;
}

namespace {

// The shape {chord: X} shows: its own frets, else those of the last
// {define} of X before it.
const ChordDefinition* ShapeShown(const Song& song, std::size_t definition) {
  const ChordDefinition& shown = song.definitions[definition];
  if (!shown.frets.empty()) return &shown;
  for (std::size_t i = definition; i-- > 0;) {
    if (song.definitions[i].name == shown.name && !song.definitions[i].frets.empty()) return &song.definitions[i];
  }
  return nullptr;
}

}  // namespace

SongBoxMaker::SongBoxMaker(const PrintJob& job, std::string path)
    : job_(job), printer_(job_), path_(std::move(path)), strings_(job.pitches.size()) {}

const SongBoxMaker::Found& SongBoxMaker::LookUp(const std::string& name, bool quiet, std::ostream& err) {
  const auto shape = followed_.find(name);
  const std::string key = shape == followed_.end() ? name : name + '\t' + FretText(shape->second);
  auto it = found_.find(key);
  if (it == found_.end()) {
    if (found_.size() >= 4096) found_.clear();
    if (shape != followed_.end()) printer_.FollowOnce({}, shape->second);
    printer_.AppendPicture(EngineText(name).value_or(name), chord_, messages_);
    // A chord the song shapes itself needs no word about the search.
    if (!quiet) err << messages_;
    messages_.clear();
    it = found_.emplace(key, Found{chord_.rows, chord_.boxes, chord_.noBoxes}).first;
  }
  return it->second;
}

SongBox SongBoxMaker::BoxOf(const std::string& name, const ChordDefinition* defined, std::ostream& err, int& status) {
  const Found& f = LookUp(name, defined != nullptr, err);
  SongBox box{name, !f.boxes.empty(), {}, f.noBoxes};
  if (box.hasBox) box.box = f.boxes.front();
  if (defined != nullptr) {
    std::vector<std::string> faults;
    if (std::optional<BoxPicture> own = DefinedBox(*defined, f.rows, strings_, &faults)) {
      box = {box.name, true, std::move(*own), ""};
    }
    for (const std::string& fault : faults) {
      err << path_ << ':' << defined->line << ": {define: " << defined->name << "}: " << fault << ": drawn without it\n";
      status = std::max(status, 1);
    }
  }
  return box;
}

SongPicture SongBoxMaker::Picture(const Song& song, std::ostream& err, int& status) {
  followed_.clear();
  if (job_.follow) followed_ = FollowedShapes(song, printer_);
  SongPicture page;
  page.strings = static_cast<int>(strings_);
  page.song = &song;
  for (const std::string& name : ChordsInOrder(song)) page.boxes.push_back(BoxOf(name, FindDefinition(song, name), err, status));
  for (std::size_t i = 0; i < song.lines.size(); ++i) {
    const SongLine& l = song.lines[i];
    if (l.kind != SongLineKind::kDefinition || l.definition >= song.definitions.size()) continue;
    const ChordDefinition& d = song.definitions[l.definition];
    // An unread name was reported with its line: no box, and no second word.
    if (d.shown && !d.unread) page.shown.emplace_back(i, BoxOf(d.name, ShapeShown(song, l.definition), err, status));
  }
  return page;
}

int DrawReadSongs(const SongFile& file, const SongPrintJob& songs, const PrintJob& boxes, bool contents,
                  PictureFile& picture, std::ostream& err, int status) {
  // A songbook uses few chords again and again: each is looked up once, and
  // its messages come once.
  SongBoxMaker maker(boxes, songs.path);
  std::string error;
  const auto tell = [&] {
    for (const SongMessage& m : picture.TakeMessages()) {
      err << songs.path << ':' << m.line << ": " << m.text << '\n';
      status = std::max(status, 1);
    }
  };
  const auto add = [&](const SongPicture& page) {
    const bool added = picture.AddSong(page, error);
    tell();
    if (!added) err << kProgram << error << '\n';
    return added;
  };
  if (contents) {
    // The contents need every song laid out once before the first is drawn.
    std::vector<SongPicture> pages;
    pages.reserve(file.songs.size());
    for (const Song& song : file.songs) pages.push_back(maker.Picture(song, err, status));
    if (!picture.AddContents(pages, error)) {
      err << kProgram << error << '\n';
      return 2;
    }
    for (const SongPicture& page : pages) {
      if (!add(page)) return 2;
    }
  } else {
    for (const Song& song : file.songs) {
      if (!add(maker.Picture(song, err, status))) return 2;
    }
  }
  if (!picture.Finish(error)) {
    err << kProgram << error << '\n';
    return 2;
  }
  return status;
}

int DrawSongs(const SongPrintJob& songs, const PrintJob& boxes, const PictureStyle& style, const std::string& path,
              const DataFileSource& files, const std::string& executableDir, std::istream& in, std::ostream& err) {
  SongFile file;
  const int status = ReadJobSongs(songs, files, in, err, file);
  // An empty picture would pass for the song's.
  if (status == 2 || HasNoSong(file)) return status;
  std::string error;
  const std::unique_ptr<PictureFile> picture = OpenPicture(path, style, executableDir, error);
  if (!picture) {
    err << kProgram << error << '\n';
    return 2;
  }
  return DrawReadSongs(file, songs, boxes, style.contents, *picture, err, status);
}

}  // namespace quivanto
