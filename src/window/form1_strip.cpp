// The strip of chord boxes under the chord field, and saving what the
// window shows as a picture.
#include <QPainter>
#include <cmath>
#include <string>

#include "datafile/data_file.h"
#include "engine/harmony.h"
#include "fretboard/open_note.h"
#include "picture/picture.h"
#include "window/form1.h"
#include "window/voicing_strip.h"
#include "window/window_texts.h"
#include "window/layer/translation.h"

namespace quivanto {

namespace {

// The strip in the window's own colours; files are drawn on a light page
// that prints well, as quivanto-print draws them.
constexpr PictureStyle kScreenStyle{.dark = true};
constexpr PictureStyle kFileStyle{};

// A file name from the chord text: characters a name cannot hold become "_".
//   PictureFileName("C/E") == "C_E.svg", PictureFileName("") == "quivanto.svg"
std::string PictureFileName(const std::string& chordUtf8) {
  std::string name;
  for (char c : chordUtf8) name += (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?') ? '_' : c;
  if (name.empty() || name[0] == '.') name = "quivanto" + name;
  return name + ".svg";
}

}  // namespace

int StripHeight(int strings) { return static_cast<int>(std::ceil(picture::BoxSize(strings).height())); }

int TForm1::StripExtra() const { return PBVoicings->Visible() ? PBVoicings->Height() : 0; }

void TForm1::ToggleStrip() {
  const bool open = !PBVoicings->Visible();
  PBVoicings->SetVisible(open);
  MemoForBar->SetBounds(MemoForBar->Left(), PBVoicings->Top() + StripExtra(), MemoForBar->Width(),
                        MemoForBar->Height());
  SetHeight(WindowHeight(MemoForBar->Visible()));
  UpdateStrip();
}

void TForm1::UpdateStrip() {
  // A closed strip costs a typed character nothing.
  if (!PBVoicings->Visible()) return;
  Instrument strings = StripStrings();
  std::vector<int>& pitches = strings.pitches;
  const int lastFret = strings.lastFret;
  const bool inversions = strings.inversions;
  const std::string_view reason = ReasonWithoutSearch(ECh1->Text(), ChordBars[1]);
  const int fifth = ChordFifth(ECh1->Text());
  const bool newList = ChordBars[1] != stripBar_ || fifth != stripFifth_ || pitches != stripPitches_ ||
                       lastFret != stripLastFret_ || inversions != stripInversions_ ||
                       stripFilter_ != shownFilter_;
  // The same bar on the same strings ranks the same: keep the page in view
  // and spare the search and the paint.
  if (!newList && reason == stripReason_) return;
  if (newList) firstShown_ = 0;
  quivanto::StripVoicings strip =
      VoicingsForStrip(reason, {ChordBars[1], fifth, pitches, lastFret, inversions}, stripFilter_);
  shownFilter_ = stripFilter_;
  stripBar_ = ChordBars[1];
  stripFifth_ = fifth;
  stripLastFret_ = lastFret;
  stripInversions_ = inversions;
  stripPitches_ = std::move(pitches);
  stripReason_ = reason;
  voicings_ = std::move(strip.ranked);
  leftOut_ = std::move(strip.leftOut);
  stripLine_ = ui::Tr(strip.why);
  if (firstShown_ >= static_cast<int>(voicings_.size())) firstShown_ = 0;
  ShowStripPage();
}

void TForm1::ShowStripPage() {
  const int perPage = picture::BoxesThatFit(PBVoicings->Width(), StringCount());
  shownBoxes_ = StripBoxes(voicings_, firstShown_, perPage, stripBar_, stripPitches_, leftOut_);
  stripPlace_ = StripPlace(firstShown_, static_cast<int>(shownBoxes_.size()), static_cast<int>(voicings_.size()));
  PBVoicings->Repaint();
}

void TForm1::PMStripClick(ui::Component* /*Sender*/, int Index) {
  stripFilter_ = ChooseStripItem(stripFilter_, Index);
  PMStrip->SetItems(StripMenuCaptions(stripFilter_));
  UpdateStrip();
}

ChordPicture TForm1::ShownPicture() const {
  ChordPicture chord;
  chord.title = Cp932ToUtf8(ECh1->Text());
  for (const std::string& field : TuningFields()) chord.openNotes.push_back(OpenNoteLabel(field));
  for (int s = 0; s < StringCount(); ++s) chord.rows.push_back(RowLabels()[s]->Caption());
  chord.lastFret = RowsLastFret();
  chord.withBoxes = PBVoicings->Visible();
  if (chord.withBoxes) {
    chord.boxes = shownBoxes_;
    chord.noBoxes = Cp932ToUtf8(stripLine_);
  }
  return chord;
}

void TForm1::SavePicture() {
  SDPicture->SetFileName(PictureFileName(Cp932ToUtf8(ECh1->Text())));
  if (!SDPicture->Execute()) return;
  PictureRequest request{SDPicture->FileName(), {ShownPicture()}, kFileStyle};
  std::string error;
  if (picture::WritePicture(request, error)) {
    SetCaption(ui::Tr(kSavedBefore) + Utf8ToCp932(request.path) + ui::Tr(kSavedAfter));
  } else {
    SetCaption(ui::Tr(kSaveFailed) + Utf8ToCp932(error));
  }
}

void TForm1::FormShortcut(ui::Form* /*Sender*/, std::uint16_t Key, ui::ShiftState Shift) {
  if (Key == 'S' && Shift == ui::kCtrl) SavePicture();
  SongShortcut(Key, Shift);
}

void TForm1::PaintStrip(QPainter& painter, QSizeF size) const {
  picture::PaintStrip(painter, shownBoxes_, Cp932ToUtf8(stripLine_), size, kScreenStyle, stripPlace_);
}

}  // namespace quivanto
