// The main window: the fretboard rows and tuning fields, the chord field,
// the range sliders, the log pane, and the handlers of their events.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/picture_data.h"
#include "chart/picture_sink.h"
#include "datafile/data_file.h"
#include "engine/scale_library.h"
#include "fretboard/instrument.h"
#include "fretboard/leaving_out.h"
#include "fretboard/voicing.h"
#include "fretboard/voicing_filter.h"
#include "song/song.h"
#include "sound/audio_output.h"
#include "sound/score.h"
#include "window/layer/button.h"
#include "window/layer/edit.h"
#include "window/layer/form.h"
#include "window/layer/label.h"
#include "window/layer/memo.h"
#include "window/layer/paint_box.h"
#include "window/layer/popup_menu.h"
#include "window/layer/print_dialog.h"
#include "window/layer/save_dialog.h"
#include "window/layer/scroll_box.h"
#include "window/layer/timer.h"
#include "window/layer/track_bar.h"

class QPainter;

namespace quivanto {

namespace picture {
class SongScreen;
}
struct ShownSong;
struct SongPrintJob;
struct PrintJob;

inline constexpr int kCompactHeight = 206;
inline constexpr int kLogHeight = 544;
// The log's top while the strip of chord boxes is closed.
inline constexpr int kLogTop = 176;

// Height of the strip of chord boxes: one row of boxes of that many strings.
int StripHeight(int strings = kStrings);

// Rows a string apart; what lies below them moves by this much a string
// more or fewer than six.
inline constexpr int kStringPitch = 18;

// Gets the start-up error, CP932: one line per data file that could not be opened.
using ErrorSink = std::function<void(std::string_view text)>;

class TForm1 : public ui::Form, private ScaleLookupEffects {
 public:
  // Creates every control with its layout settings, then runs FormCreate,
  // which looks the data files up through `data`.
  TForm1(DataEnvironment data, ErrorSink onError);
  ~TForm1() override;

  // Controls, in the order the window creates them.
  ui::Label* LCh1;
  ui::Label* Label3;
  ui::Label* Label4;
  ui::Label* L2string;
  ui::Label* L5string;
  ui::Label* L1string;
  ui::Label* L6string;
  ui::Label* L4string;
  ui::Label* L3string;
  ui::Label* L0string;
  ui::Memo* Memo1;
  ui::Button* BChX;
  ui::TrackBar* TrBar_LowNote;
  ui::TrackBar* TrBar_BarLength;
  ui::Edit* ECh1;
  ui::Memo* MemoForBar;
  ui::Memo* MTuning;
  ui::Edit* E1string;
  ui::Edit* E2string;
  ui::Edit* E3string;
  ui::Edit* E4string;
  ui::Edit* E5string;
  ui::Edit* E6string;
  ui::Timer* Timer1;
  // The strip of chord boxes (F4), the tuning presets' menu, the picture's
  // file dialog (Ctrl+S).
  ui::PaintBox* PBVoicings;
  ui::PopupMenu* PMTuning;
  ui::PopupMenu* PMStrip;  // the strip's right click: which voicings it shows
  ui::SaveDialog* SDPicture;
  // Rows and tuning fields of strings 7 and 8, shown for an instrument that
  // has them.
  ui::Label* L7string;
  ui::Label* L8string;
  ui::Edit* E7string;
  ui::Edit* E8string;

  // A song beside the rows (F6): its key and capo line, the capo slider,
  // the view, the menu of recent songs, the dialogs that open, save and
  // print it, and the timer of its autoscroll.
  ui::Label* LSongKey = nullptr;
  ui::Label* LCapo = nullptr;
  ui::TrackBar* TrBar_Capo = nullptr;
  ui::Button* BBestCapo = nullptr;
  ui::Button* BSongFollow = nullptr;  // the song's boxes on the cheapest path through its chords
  ui::ScrollBox* SBSong = nullptr;
  ui::PopupMenu* PMSongs = nullptr;
  ui::SaveDialog* ODSong = nullptr;
  ui::SaveDialog* SDSong = nullptr;
  ui::PrintDialog* PDSong = nullptr;
  ui::Timer* TSongScroll = nullptr;

  // Slot 0 the note names, slot 1 the chord field's absolute bar.
  std::array<std::string, 2> ChordBars;
  std::string LowNote;
  int BarLength = 0;

  void FormCreate(ui::Component* Sender);
  void ECh1Change(ui::Component* Sender);
  void ECh1Enter(ui::Component* Sender);
  void ECh1Exit(ui::Component* Sender);
  void ECh1KeyDown(ui::Component* Sender, std::uint16_t& Key, ui::ShiftState Shift);
  void ECh1KeyPress(ui::Component* Sender, char& Key);
  void E1stringKeyPress(ui::Component* Sender, char& Key);
  void BChXClick(ui::Component* Sender);
  void RangeChange();
  void TrBar_LowNoteChange(ui::Component* Sender);
  void TrBar_BarLengthChange(ui::Component* Sender);
  void TrBar_LowNoteEnter(ui::Component* Sender);
  void TrBar_BarLengthEnter(ui::Component* Sender);
  void Timer1Timer(ui::Component* Sender);
  void PMTuningClick(ui::Component* Sender, int Index);
  void PMStripClick(ui::Component* Sender, int Index);
  // The strings the strip searches: the chosen preset's while the fields
  // read what it wrote, else the fields' with the preset's last fret and
  // rule for the lowest tone (frets 0 to 22, the root lowest, without one).
  Instrument StripStrings() const;
  // The window's instrument, as the strip and F5 use it.
  Instrument WindowInstrument() const { return StripStrings(); }
  // Runs when the window's instrument changes: a preset chosen, a tuning
  // field edited.
  std::function<void()> OnInstrumentChange;
  // Strings shown: six, or the chosen preset's count (4 to 8).
  int StringCount() const;
  // The last fret the rows show: 22, or the chosen preset's.
  int RowsLastFret() const;
  // An edited tuning field ends the chosen preset's pitches.
  void E1stringChange(ui::Component* Sender);
  void FormShortcut(ui::Form* Sender, std::uint16_t Key, ui::ShiftState Shift);

  // Songs.  Opens a file (UTF-8 path) at its first song; a file that cannot
  // be read leaves the window as it was.  True when it was read.
  bool OpenSong(const std::string& path);
  bool SongShown() const;
  // The song as shown: moved by Ctrl+Up/Down and set for the capo; null
  // without one.
  const Song* ShownSongValue() const;
  const picture::SongScreen* ShownSongScreen() const;
  // The boxes of the shown song's chords on the window's strings.
  const std::vector<SongBox>* ShownSongBoxes() const;
  // The song of the file shown (0 first) and how many the file holds.
  int SongIndex() const;
  int SongCount() const;
  // The chord marked in the view, an index of its chords; -1 for none.
  int CurrentChord() const;
  void SetCurrentChord(int index);
  // Ctrl+Right and Ctrl+Left: the next or the previous chord.
  void StepChord(int direction);
  // Ctrl+PageDown and Ctrl+PageUp: the next or the previous song of the file.
  void StepSong(int direction);
  // Ctrl+Up and Ctrl+Down: the whole song a semitone up or down.
  void MoveSong(int semitones);
  int SongSemitones() const;
  // The capo the shapes are shown for, 0 to 12.
  void SetSongCapo(int fret);
  int SongCapo() const;
  // The capo that makes the song's chords easiest on the window's strings.
  void BBestCapoClick(ui::Component* Sender);
  void BSongFollowClick(ui::Component* Sender);
  bool SongFollows() const { return songFollows_; }
  // The recent songs, newest first, UTF-8 paths.
  const std::vector<std::string>& RecentSongs() const { return recentSongs_; }
  // Autoscroll: on or off, and the clock it goes by (seconds).
  void ToggleAutoScroll();
  bool AutoScrolling() const;
  using Clock = std::function<double()>;
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SongScrollTimer(ui::Component* Sender);
  void PrintSong();
  void SaveMovedSong();
  // Everything that reaches the song view's keys, and the chord field's.
  // True when it was a song command.
  bool SongKeyDown(std::uint16_t key, ui::ShiftState shift, bool inView);
  // Shift+F5: the song from its current chord, one chord a bar at its tempo,
  // the mark moving with it; Shift+F5 or F5 again, or typing, stops it.
  void PlaySong();

  // The strip's state: every voicing of the shown chord, best first, and the
  // first one in view.
  const std::vector<Voicing>& RankedVoicings() const { return voicings_; }
  int FirstShownVoicing() const { return firstShown_; }
  const std::vector<BoxPicture>& ShownBoxes() const { return shownBoxes_; }
  // The line the strip shows instead of boxes, CP932; empty with boxes.
  const std::string& StripLine() const { return stripLine_; }
  // F5's sound is playing.
  bool SoundPlaying() const { return audio_ && audio_->Playing(); }
  // What F5 plays: the first voicing of the strip's page, the best voicing
  // while the strip is closed, or a scale request's run; empty for nothing.
  std::vector<std::int16_t> ShownSound() const;
  // Plays the chords one after another, each strummed for its seconds, and
  // returns at once.  `onStep` runs on the window's thread as chord i starts
  // to sound, and may set the chord field without stopping the sound;
  // `onEnd` once the play is over by itself, played out or failed (the
  // status line tells a failure); neither after a stop.  F5, typing and
  // StopSound stop it.
  void PlaySequence(std::vector<sound::Strum> chords, std::function<void(std::size_t index)> onStep,
                    std::function<void()> onEnd = {});
  // Fades out whatever plays.
  void StopSound();
  // Where the boxes in view stand in the list, UTF-8: "6–10 / 167".
  const std::string& StripPlaceText() const { return stripPlace_; }

 private:
  void CreateControls();
  void WireEvents();
  // The rows from the shown bar and the tuning fields, then the strip.
  void RedrawRows();
  void ToggleStrip();
  void UpdateStrip();
  void ShowStripPage();
  int StripExtra() const;
  void LoadTuningPresets();
  // Rows, fields, ruler and what lies below them for the string count and
  // the last fret; the window's size follows.
  void LayOutStrings();
  // The window's height with or without the log pane, strip and strings counted.
  int WindowHeight(bool withLog) const;
  void SavePicture();
  ChordPicture ShownPicture() const;
  // The shown tuning fields' texts, string 1 first.
  std::vector<std::string> TuningFields() const;
  // Every tuning field and row, string 1 first; the first StringCount() show.
  std::array<ui::Edit*, kMaxStrings> TuningEdits() const {
    return {E1string, E2string, E3string, E4string, E5string, E6string, E7string, E8string};
  }
  std::array<ui::Label*, kMaxStrings> RowLabels() const {
    return {L1string, L2string, L3string, L4string, L5string, L6string, L7string, L8string};
  }
  void PaintStrip(QPainter& painter, QSizeF size) const;
  // F5: plays what is shown, or stops what plays; typing stops it too.
  void PlaySound();
  void StartSound(std::shared_ptr<const sound::Piece> piece, sound::PlayListener listener);
  sound::Score ShownScore() const;
  // The scale lookup's effects: the title and the hint timer.
  void WriteStatus(std::string_view text) override;
  void SwitchHintTimerOff() override;

  DataEnvironment data_;
  ErrorSink onError_;
  ScaleLibrary library_;  // built once from Memo1's lines
  std::vector<Instrument> presets_;  // in the menu's order
  std::vector<Voicing> voicings_;
  std::vector<ToneLeftOut> leftOut_;  // what the search let go for voicings_
  bool songFollows_ = false;          // BSongFollow is on
  VoicingFilter stripFilter_;         // the menu's choice
  VoicingFilter shownFilter_;         // the choice voicings_ were filtered by
  std::vector<int> stripPitches_;
  std::string stripBar_;
  int stripFifth_ = kNoFifth;
  int stripLastFret_ = kStandardLastFret;
  bool stripInversions_ = false;
  std::string stripPlace_;
  // The preset last chosen from the menu and the fields as it wrote them;
  // its pitches hold until a field is edited, its strings and frets until
  // another is chosen.
  std::optional<Instrument> preset_;
  std::vector<std::string> presetFields_;
  bool presetPitches_ = false;
  bool choosingPreset_ = false;  // the fields are being set from a preset
  bool followingSound_ = false;  // a sequence's step is being shown
  int firstShown_ = 0;
  std::vector<BoxPicture> shownBoxes_;
  std::string stripLine_;
  std::string_view stripReason_;  // ReasonWithoutSearch of the shown list
  // Songs.
  void CreateSongControls();
  std::vector<ui::Control*> SongControls() const;
  void WireSongEvents();
  void ShowSongAt(int index);
  void RemakeSong(bool keepScroll);
  void LayOutSong();
  void PlaceSongPanel();
  void ToggleSongView();
  void PaintSong(QPainter& painter, const QRectF& visible) const;
  void SongClick(double x, double y);
  void LoadRecentSongs();
  void RememberSong(const std::string& path);
  void ShowRecentSongs();
  void PMSongsClick(ui::Component* Sender, int Index);
  // The song's boxes on the strings of now; the chords found are kept while
  // the strings stay.
  void MakeSongBoxes();
  // The strings changed since the boxes were made: boxes and layout again.
  void FollowInstrument();
  double Now() const;
  // The width of the rows and what stands under them, left of the song.
  int RowsAreaWidth() const;
  // What the song view asks of the window: its height and its width, 0
  // while no song is shown.
  int SongViewHeight() const;
  int SongViewWidth() const;
  void SongShortcut(std::uint16_t key, ui::ShiftState shift);
  SongPrintJob SongJob() const;
  // The printer's job for the song's boxes: the window's strings.
  PrintJob SongBoxJob() const;
  // A chord from a song, read as the song reads chords.
  std::string SongChordBar(const std::string& text);
  std::unique_ptr<ShownSong> song_;
  std::vector<std::string> recentSongs_;
  Clock clock_;
  // A chord put in the field from a song is read as the song reads chords
  // until the field is typed in.
  bool fieldReadAsSong_ = false;

  // From the audio plugin, opened at the first F5; last, so that it goes
  // first while Qt is still there.
  std::unique_ptr<sound::AudioOutput> audio_;
};

}  // namespace quivanto
