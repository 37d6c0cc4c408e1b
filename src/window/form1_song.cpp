// Songs in the window: reading a file as the printer reads it, the song
// moved to another key or capo, its boxes on the window's strings.
#include <filesystem>
#include <sstream>

#include "cli/draw_song.h"
#include "cli/print_song.h"
#include "datafile/data_file.h"
#include "datafile/file_source.h"
#include "engine/interval_bar.h"
#include "fretboard/diagram.h"
#include "song/song_capo.h"
#include "song/song_transpose.h"
#include "window/form1.h"
#include "window/layer/translation.h"
#include "window/layer/settings.h"
#include "window/recent_songs.h"
#include "window/shown_song.h"
#include "window/window_texts.h"

namespace quivanto {

namespace {

constexpr std::string_view kRecentKey = "recentSongs";
constexpr std::string_view kPrinterPrefix = "quivanto-print: ";

// A song's text (UTF-8) as the window's controls take it (CP932): the one
// place where song text meets the window.
std::string FieldText(std::string_view songText) { return Utf8ToCp932(songText); }

}  // namespace

std::vector<std::string> PrinterLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kPrinterPrefix, 0) == 0) line.erase(0, kPrinterPrefix.size());
    lines.push_back(line);
  }
  return lines;
}

namespace {

bool SameStrings(const ShownSong& song, const Instrument& strings) {
  return strings.pitches == song.pitches && strings.lastFret == song.lastFret && strings.inversions == song.inversions;
}

}  // namespace

TForm1::~TForm1() = default;

bool TForm1::SongShown() const { return song_ != nullptr; }
const Song* TForm1::ShownSongValue() const { return song_ ? &song_->shown : nullptr; }
const picture::SongScreen* TForm1::ShownSongScreen() const { return song_ ? &song_->screen : nullptr; }
const std::vector<SongBox>* TForm1::ShownSongBoxes() const { return song_ ? &song_->picture.boxes : nullptr; }
int TForm1::SongIndex() const { return song_ ? song_->index : 0; }
int TForm1::SongCount() const { return song_ ? static_cast<int>(song_->file.songs.size()) : 0; }
int TForm1::CurrentChord() const { return song_ ? song_->current : -1; }
int TForm1::SongSemitones() const { return song_ ? song_->semitones : 0; }
int TForm1::SongCapo() const { return song_ ? song_->capo : 0; }

bool TForm1::OpenSong(const std::string& path) {
  SongPrintJob job;
  job.path = path;
  job.notation = Notation::kLeadSheet;  // songs are written in lead-sheet symbols
  job.library = &library_;
  const DiskFileSource files;
  std::istringstream in;
  std::ostringstream err;
  auto song = std::make_unique<ShownSong>();
  if (path == "-" || ReadJobSongs(job, files, in, err, song->file) == 2 || HasNoSong(song->file)) {
    for (const std::string& line : PrinterLines(err.str())) MemoForBar->Add(Utf8ToCp932(line));
    SetCaption(ui::Tr(kSongErrorTag) + ui::Tr(kCannotOpenBefore) + Utf8ToCp932(path) +
               ui::Tr(kCannotOpenAfter));
    return false;
  }
  StopSound();
  song->path = path;
  song_ = std::move(song);
  const std::vector<std::string> messages = PrinterLines(err.str());
  for (const std::string& line : messages) MemoForBar->Add(Utf8ToCp932(line));
  ShowSongAt(0);
  SetCaption(messages.empty() ? ui::Tr(kSongOpenedHint) : ui::Tr(kSongNoteTag) + Utf8ToCp932(messages.front()));
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  RememberSong(ec ? path : absolute.lexically_normal().string());
  return true;
}

void TForm1::ShowSongAt(int index) {
  if (!song_ || index < 0 || index >= SongCount()) return;
  // The song playing is the one shown: another song stops it.
  StopSound();
  song_->index = index;
  song_->semitones = 0;
  song_->capoChosen = false;
  song_->capo = std::clamp(song_->file.songs[index].meta.capoFret, 0, 12);
  song_->current = -1;
  song_->scrolling = false;
  TSongScroll->SetEnabled(false);
  song_->viewShown = true;
  song_->picture.song = nullptr;  // nothing to lay out before RemakeSong
  PlaceSongPanel();
  // The slider follows; its change event, finding the same capo, changes
  // nothing but must not leave it taken for the user's choice.
  TrBar_Capo->SetPosition(song_->capo);
  song_->capoChosen = false;
  RemakeSong(false);
  // A song comes with its first chord current, as a step would make it; one
  // without chords leaves the field as it was.
  SetCurrentChord(0);
}

void TForm1::StepSong(int direction) {
  if (!song_) return;
  const int next = song_->index + direction;
  if (next >= 0 && next < SongCount()) ShowSongAt(next);
}

void TForm1::MoveSong(int semitones) {
  if (!song_) return;
  song_->semitones = (song_->semitones + semitones) % 12;
  RemakeSong(true);
  SetCurrentChord(song_->current);
}

void TForm1::SetSongCapo(int fret) {
  if (!song_) return;
  fret = std::clamp(fret, 0, 12);
  song_->capoChosen = true;
  if (fret == song_->capo) return;
  song_->capo = fret;
  if (TrBar_Capo->Position() != fret) TrBar_Capo->SetPosition(fret);
  RemakeSong(true);
  SetCurrentChord(song_->current);
}

// The song moved, its sounding chords beside the shapes, its boxes on the
// window's strings, then laid out again.
void TForm1::RemakeSong(bool keepScroll) {
  ShownSong& s = *song_;
  // Moved as the printer moves a song, with the sounding chord beside each
  // shape under a capo.
  SongFile one;
  one.songs.push_back(s.file.songs[static_cast<std::size_t>(s.index)]);
  std::ostringstream said;  // the printer's words on moving, which the window does not need
  MoveJobSongs(SongJob(), library_, one, said);
  s.shown = std::move(one.songs.front());
  MakeSongBoxes();
  const int top = SBSong->ScrollTop();
  s.laidWidth = -1;
  LayOutSong();
  SBSong->SetScrollTop(keepScroll ? top : 0);

  // 原曲キー A／カポ 2／プレイ G, as songbooks print them; the key found
  // from the chords where the song states none.
  const CapoKeys keys = SongCapoKeys(s.shown, Notation::kLeadSheet, library_);
  std::string line;
  if (s.capo > 0) {
    if (keys.known) line = ui::Tr(kSongKeyHeard) + FieldText(keys.heard) + ui::Tr(kSongSeparator);
    line += ui::Tr(kSongCapo) + std::to_string(s.capo);
    if (keys.known) line += ui::Tr(kSongSeparator) + ui::Tr(kSongKeyPlayed) + FieldText(keys.played);
  } else if (keys.known) {
    line = ui::Tr(kSongKey) + FieldText(keys.played);
  }
  if (SongCount() > 1) {
    line += std::string(line.empty() ? "" : "   ") + ui::Tr(kSongInBook) + std::to_string(s.index + 1) + "/" +
            std::to_string(SongCount());
  }
  LSongKey->SetCaption(line);
}

void TForm1::BBestCapoClick(ui::Component* /*Sender*/) {
  if (!song_) return;
  const CapoChoice choice =
      ChooseSongCapo(song_->shown, StripStrings(), kDefaultCapoMax, Notation::kLeadSheet, library_);
  SetSongCapo(choice.best);
  SetCaption(ui::Tr(kBestCapoHint) + std::to_string(choice.best));
}

void TForm1::BSongFollowClick(ui::Component* /*Sender*/) {
  songFollows_ = !songFollows_;
  BSongFollow->SetCaption((songFollows_ ? ui::Tr(kStripChosenMark) : std::string()) + ui::Tr(kSongFollowCaption));
  if (!song_) return;
  song_->boxes.reset();  // another search: the boxes now follow one another, or no longer
  MakeSongBoxes();
  song_->laidWidth = -1;
  LayOutSong();
}

void TForm1::MakeSongBoxes() {
  ShownSong& s = *song_;
  const Instrument strings = StripStrings();
  if (!s.boxes || !SameStrings(s, strings)) {
    // Another instrument: its own search, whose chords are kept while it lasts.
    s.pitches = strings.pitches;
    s.lastFret = strings.lastFret;
    s.inversions = strings.inversions;
    s.boxes = std::make_unique<SongBoxMaker>(SongBoxJob(), s.path);
  }
  // A box that cannot be found says why itself; the reading's messages
  // came when the song was opened.
  std::ostringstream searchWords;
  int status = 0;
  s.picture = s.boxes->Picture(s.shown, searchWords, status);
}

void TForm1::FollowInstrument() {
  if (!song_ || !song_->boxes || SameStrings(*song_, StripStrings())) return;
  MakeSongBoxes();
  song_->laidWidth = -1;
  LayOutSong();
}

PrintJob TForm1::SongBoxJob() const {
  const Instrument strings = StripStrings();
  PrintJob job;
  job.library = library_;
  job.openNotes = OpenNotes(strings);
  job.pitches = strings.pitches;
  job.lastFret = strings.lastFret;
  job.inversions = strings.inversions;
  job.voicings = 1;  // the best voicing, as the printer boxes a song
  job.follow = songFollows_;  // or, as --follow, the shape its path plays most
  job.notation = Notation::kLeadSheet;
  return job;
}

std::string TForm1::SongChordBar(const std::string& text) {
  const ChordReading reading = ReadChord(text, Notation::kLeadSheet, library_, *this);
  if (reading.ok()) return std::string(reading.bar);
  SetCaption(ui::Tr(kSongNoteTag) + reading.error);
  return std::string(EmptyBar);
}

void TForm1::SetCurrentChord(int index) {
  if (!song_) return;
  ShownSong& s = *song_;
  const auto& chords = s.screen.Chords();
  if (index < 0 || index >= static_cast<int>(chords.size())) return;
  s.current = index;
  const picture::ChordSpot& spot = chords[static_cast<std::size_t>(index)];
  const std::string text = FieldText(s.shown.lines[spot.line].chords[spot.chord].text);
  fieldReadAsSong_ = true;
  if (ECh1->Text() == text) {
    BChXClick(ECh1);  // the same text, maybe read another way before
  } else {
    ECh1->SetText(text);
  }
  SBSong->ShowArea(s.screen.ChordRect(index));
  SBSong->Repaint();
}

void TForm1::StepChord(int direction) {
  if (!song_) return;
  const int count = static_cast<int>(song_->screen.Chords().size());
  if (count == 0) return;
  const int current = song_->current;
  SetCurrentChord(current < 0 ? (direction > 0 ? 0 : count - 1) : std::clamp(current + direction, 0, count - 1));
}

void TForm1::LoadRecentSongs() {
  recentSongs_ = ui::ReadSettingList(kRecentKey);
  ShowRecentSongs();
}

void TForm1::RememberSong(const std::string& path) {
  // Read again first: another window may have opened songs meanwhile.
  recentSongs_ = WithRecentSong(ui::ReadSettingList(kRecentKey), path);
  ui::WriteSettingList(kRecentKey, recentSongs_);
  ShowRecentSongs();
}

void TForm1::ShowRecentSongs() {
  // The paths as the file system has them: a Hangul or Devanagari name whole.
  PMSongs->SetUtf8Items(recentSongs_);
  if (recentSongs_.empty()) PMSongs->AddDisabled(ui::Tr(kNoRecentSongs));
}

void TForm1::PMSongsClick(ui::Component* /*Sender*/, int Index) {
  if (Index >= 0 && Index < static_cast<int>(recentSongs_.size())) OpenSong(recentSongs_[static_cast<std::size_t>(Index)]);
}

}  // namespace quivanto
