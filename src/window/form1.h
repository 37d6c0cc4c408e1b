// The main window: the fretboard rows and tuning fields, the chord field,
// the range sliders, the log pane, and the handlers of their events.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "datafile/data_file.h"
#include "engine/scale_library.h"
#include "window/layer/button.h"
#include "window/layer/edit.h"
#include "window/layer/form.h"
#include "window/layer/label.h"
#include "window/layer/memo.h"
#include "window/layer/timer.h"
#include "window/layer/track_bar.h"

namespace quivanto {

inline constexpr int kCompactHeight = 206;
inline constexpr int kLogHeight = 544;

// Gets the start-up error, CP932: one line per data file that could not be opened.
using ErrorSink = std::function<void(std::string_view text)>;

class TForm1 : public ui::Form, private ScaleLookupEffects {
 public:
  // Creates every control with its layout settings, then runs FormCreate,
  // which looks the data files up through `data`.
  TForm1(DataEnvironment data, ErrorSink onError);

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

 private:
  void CreateControls();
  void WireEvents();
  // The scale lookup's effects: the title and the hint timer.
  void WriteStatus(std::string_view text) override;
  void SwitchHintTimerOff() override;

  DataEnvironment data_;
  ErrorSink onError_;
  ScaleLibrary library_;  // built once from Memo1's lines
};

}  // namespace quivanto
