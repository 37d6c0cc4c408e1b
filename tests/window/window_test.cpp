// The main window driven as a user drives it: keys into the chord and
// tuning fields, the commands, focus moving, the hints and the start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace quivanto::testing {
namespace {

using Lines = std::vector<std::string>;

// Three columns per fret, as wide as one bar cell, so fret n starts at column 3n: 12 stands at
// column 36, and a single digit sits in the middle of its cell, 3 at column 10.
const std::string kRuler = " 0  1     3     5     7     9       12       15    17    19    21";
// 23 empty cells of three characters, 69 in all, the same width RowsOf cuts, so blank and filled
// rows can be compared directly.
const std::string kBlankRow = [] {
  std::string row;
  for (int i = 0; i < 23; ++i) row += "  |";
  return row;
}();
const Lines kBlankRows(6, kBlankRow);
const Lines kStandard = {"E", "B", "G", "D", "A", "E"};

const std::string kEntryHint = "Quivanto - A～Gキーでルート音を入力してください";
const std::string kTypingHint = "Quivanto - ルートに続けてコード名を入力 例)Dm7 Ab(9,#11)";
const std::string kFirstLetterError = "Quivanto - [Error]1文字目はA～Gにしてください";

// Absolute bars have twelve cells from C to B, whatever the root. For Dm7, cell 0 (C) is m7, cell
// 2 (D) p1, cell 5 (F) m3 and cell 9 (A) p5.
const std::string kDm7 = "m7|  |p1|  |  |m3|  |  |  |p5|  |  |";
// The Dm7 bar turned one cell to the right, with the root now in cell 3.
const std::string kDSharpM7 = "  |m7|  |p1|  |  |m3|  |  |  |p5|  |";
// Degrees count from the bass chord's root G in cell 7. Ab is m2, Eb m6, and the B that both
// chords share is M3.
const std::string kAbmOverG7 = "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|";
const std::string kDDorian = "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|";

TEST_F(WindowTest, StartsWithTheLayoutsTextsAndTheEntryHint) {
  Open();
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Tuning(), kStandard);
  EXPECT_EQ(Rows(), kBlankRows);
  EXPECT_EQ(form->L0string->Caption(), kRuler);
  // Twelve empty cells, matching the BarLength of 12 checked below.
  EXPECT_EQ(form->LCh1->Caption(), "  |  |  |  |  |  |  |  |  |  |  |  |");
  EXPECT_FALSE(form->LCh1->Visible());
  EXPECT_EQ(form->ECh1->Text(), "");
  EXPECT_TRUE(form->ECh1->Focused());
  EXPECT_EQ(Title(), kEntryHint);
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 7000);
  EXPECT_EQ(form->Timer1->Tag(), 0);
  EXPECT_EQ(form->Height(), 206);
  EXPECT_EQ(form->Width(), 735);
  EXPECT_FALSE(form->MemoForBar->Visible());
  EXPECT_EQ(form->MemoForBar->Lines(), Lines{"MemoForBar"});
  EXPECT_EQ(form->LowNote, "C");
  EXPECT_EQ(form->BarLength, 12);
  EXPECT_EQ(Cp932ToUtf8(form->Label3->Caption()), "名前");
  EXPECT_EQ(Cp932ToUtf8(form->Label4->Caption()), "表示範囲");
}

// The chord is worked out after each key: "d" alone already gives the D major triad, and only the
// full "dm7" brings in m3 and m7.
TEST_F(WindowTest, TypingAChordRedrawsTheRowsKeyByKey) {
  Open();
  Type(form->ECh1, "d");
  EXPECT_EQ(form->ECh1->Text(), "D");
  EXPECT_EQ(Title(), kTypingHint);
  EXPECT_EQ(Rows(), RowsOf("  |  |p1|  |  |  |M3|  |  |p5|  |  |"));
  Type(form->ECh1, "m7");
  EXPECT_EQ(form->ECh1->Text(), "Dm7");
  EXPECT_EQ(Rows(), RowsOf(kDm7));
  // Kept as the plain bar from C; the six rows are this bar shifted to each open note.
  EXPECT_EQ(form->ChordBars[1], kDm7);
  EXPECT_EQ(form->LCh1->Caption(), kDm7);  // the hidden bar label follows
  EXPECT_EQ(Title(), kTypingHint);
}

TEST_F(WindowTest, ArrowKeysMoveTheRootWithAnyModifier) {
  Open();
  Type(form->ECh1, "dm7");
  Press(form->ECh1, Qt::Key_Up);
  EXPECT_EQ(form->ECh1->Text(), "D#m7");
  EXPECT_EQ(Rows(), RowsOf(kDSharpM7));
  Press(form->ECh1, Qt::Key_Down, Qt::ShiftModifier);
  Press(form->ECh1, Qt::Key_Down, Qt::ControlModifier);
  // Two steps down from D#m7 pass Dm7 and end on C#m7. Black keys reached by the arrows are
  // spelled with a sharp.
  EXPECT_EQ(form->ECh1->Text(), "C#m7");
  form->ECh1->SetText("Eb m7");
  Press(form->ECh1, Qt::Key_Up);
  EXPECT_EQ(form->ECh1->Text(), "Em7");  // blanks go as a side effect
}

TEST_F(WindowTest, EnterLogsTheDiagramAndF3ShowsTheLog) {
  Open();
  Press(form->ECh1, Qt::Key_Return);  // before any chord: blank rows
  Type(form->ECh1, "dm7");
  Press(form->ECh1, Qt::Key_Enter);
  Press(form->ECh1, Qt::Key_Return);
  // Each Enter appends eight lines: the field's text, six rows and the ruler. The empty field
  // still logs its empty name, so three presses leave 1 + 3 * 8 = 25 lines.
  Lines expected = {"MemoForBar", ""};
  expected.insert(expected.end(), kBlankRows.begin(), kBlankRows.end());
  expected.push_back(kRuler);
  // One block for the keypad Enter and one for Return, which must log alike; a repeated chord is
  // not dropped.
  for (int i = 0; i < 2; ++i) {
    expected.push_back("Dm7");
    for (const std::string& row : RowsOf(kDm7)) expected.push_back(row);
    expected.push_back(kRuler);
  }
  EXPECT_EQ(form->MemoForBar->Lines(), expected);
  EXPECT_FALSE(form->MemoForBar->Visible());  // logged while hidden

  Press(form->ECh1, Qt::Key_F3);
  EXPECT_EQ(form->Height(), 544);
  EXPECT_TRUE(form->MemoForBar->Visible());
  Press(form->ECh1, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(form->Height(), 206);
  EXPECT_FALSE(form->MemoForBar->Visible());
  EXPECT_TRUE(form->ECh1->Focused());
  // Hiding the log only shrinks the window; the logged lines stay.
  EXPECT_EQ(form->MemoForBar->Lines(), expected);
}

// A trailing "on" turns into a slash only when the next character arrives. Enter logs first and
// then counts as that character, so the log gets "Con" while the field ends as "C/".
TEST_F(WindowTest, EnterOnConLogsConThenTheEnterCharacterRewritesIt) {
  Open();
  Type(form->ECh1, "con");
  Press(form->ECh1, Qt::Key_Return);
  EXPECT_EQ(form->MemoForBar->Line(1), "Con");
  EXPECT_EQ(form->ECh1->Text(), "C/");
}

TEST_F(WindowTest, DeleteEmptiesTheFieldWhereverTheCaretStands) {
  Open();
  Type(form->ECh1, "am7");
  // With the caret after the "A", an ordinary Delete would remove only the "m".
  form->ECh1->SetSelStart(1);
  Press(form->ECh1, Qt::Key_Delete);
  EXPECT_EQ(form->ECh1->Text(), "");
  EXPECT_EQ(Title(), kFirstLetterError);
  EXPECT_EQ(Rows(), kBlankRows);

  // A marker title: had the second Delete run the chord change again, the first-letter error would
  // replace it.
  form->SetCaption("Quivanto - x");
  Press(form->ECh1, Qt::Key_Delete);  // nothing to empty: no redraw
  EXPECT_EQ(Title(), "Quivanto - x");
}

TEST_F(WindowTest, FirstLetterOutsideAToGShowsTheErrorAndBlankRows) {
  Open();
  for (const char* text : {"H7", "1", " C", "\x82\x60"}) {  // the last: a full-width A
    // Starting each round from a good chord and an empty title makes sure that the error and the
    // blank rows come from this text, not from the round before.
    form->ECh1->SetText("D");
    form->SetCaption("");
    form->ECh1->SetText(text);
    EXPECT_EQ(Title(), kFirstLetterError) << text;
    EXPECT_EQ(Rows(), kBlankRows) << text;
    EXPECT_EQ(form->ECh1->Text(), text);  // kept, not corrected
  }
  form->ECh1->SetText("Dm7");  // a good text redraws but leaves the message
  EXPECT_EQ(Rows(), RowsOf(kDm7));
  EXPECT_EQ(Title(), kFirstLetterError);
}

// The title shows the library's whole heading line for the scale. The library's first line also
// contains "scDorian", but as a comment it must not be the one found.
TEST_F(WindowTest, ScaleRequestShowsTheTitleLineAndStopsTheHints) {
  Open();
  Type(form->ECh1, "dscdorian");
  EXPECT_EQ(form->ECh1->Text(), "DscDorian");
  EXPECT_EQ(Title(), "Quivanto - スケール名 : scDorian ドリアン 1 2 b3 4 5 6 b7");
  EXPECT_EQ(Rows(), RowsOf(kDDorian));
  // With the timer off, no later hint can overwrite the scale's name.
  EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(WindowTest, UpperStructureShowsBothChords) {
  Open();
  Type(form->ECh1, "abm/g7");
  EXPECT_EQ(form->ECh1->Text(), "Abm/G7");
  EXPECT_EQ(Rows(), RowsOf(kAbmOverG7));
}

// Keys typed into the empty chord field, one after another.
struct TypingCase {
  // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  // Sent one key at a time through Type, where '\b' presses Backspace.
  const char* keys;
  const char* field;
};

// Adds the parameter to the window fixture, so each case opens a fresh window with an empty chord
// field.
class TypingRulesTest : public WindowTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingRulesTest, GiveTheFieldText) {
  Open();
  Type(form->ECh1, GetParam().keys);
  EXPECT_EQ(form->ECh1->Text(), GetParam().field);
}

// A 3 means a sharp only directly after a root or bass letter: "c3" gives "C#", but "(9,311)"
// keeps its 3. A B after such a letter becomes a flat, while the B in "/B" is itself the bass
// note. The "on" inside "Ionian" stays, and in "con\b" the "on" becomes a slash that Backspace
// then removes. The limit case types 44 characters; the first 40 stay.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TypingRulesTest,
    ::testing::Values(TypingCase{"capital_root", "dm7", "Dm7"}, TypingCase{"sharp_root", "c3", "C#"},
                      TypingCase{"flat_root", "aBm7", "Abm7"}, TypingCase{"sharp_bass", "am/g3", "Am/G#"},
                      TypingCase{"flat_bass", "am/gB", "Am/Gb"}, TypingCase{"scale", "dscdorian", "DscDorian"},
                      TypingCase{"scale_over_bass", "escdorian/bb", "EscDorian/Bb"},
                      TypingCase{"on_becomes_slash", "conE", "C/E"}, TypingCase{"on_then_backspace", "con\b", "C"},
                      TypingCase{"on_inside_a_scale", "cscionian", "CscIonian"},
                      TypingCase{"three_elsewhere_stays", "ab(9,311)", "Ab(9,311)"},
                      TypingCase{"slash_first_keeps_capital_b", "/B", "/B"},
                      TypingCase{"hint_eleven_chord_fits", "dmM7(b5,#9,b13)omit1/c", "DmM7(b5,#9,b13)omit1/C"},
                      TypingCase{"limit_is_40", "c1234567890123456789012345678901234567890123", "C123456789012345678901234567890123456789"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, TypedInTheMiddleOfConLandsAtTheEnd) {
  Open();
  Type(form->ECh1, "con");
  // The caret stands between "o" and "n". The "on" still becomes a slash, and the "e" goes behind
  // it as the bass rather than to the caret's place.
  form->ECh1->SetSelStart(2);
  Type(form->ECh1, "e");
  EXPECT_EQ(form->ECh1->Text(), "C/E");
}

TEST_F(WindowTest, TypingOverASelectionReplacesItEvenAfterOn) {
  Open();
  Type(form->ECh1, "con");
  Press(form->ECh1, Qt::Key_Tab);
  Press(form->E1string, Qt::Key_Backtab, Qt::ShiftModifier);  // back into the chord field, all selected
  ASSERT_TRUE(form->ECh1->Focused());
  // The replacement depends on this selection; without it the "d" would follow the "on" and give
  // "C/D".
  ASSERT_EQ(form->ECh1->SelLength(), 3);
  Type(form->ECh1, "d");
  EXPECT_EQ(form->ECh1->Text(), "D");
  EXPECT_EQ(Title(), kTypingHint);
}

TEST_F(WindowTest, TabCyclesThroughTheFieldsAndTheShownLog) {
  Open();
  std::vector<std::string> order;
  // Presses the key on whichever widget has the focus at that moment and notes where the focus
  // lands, so order lists the stops after each step, without the starting one.
  const auto walk = [&](int steps, Qt::Key key) {
    order.clear();
    for (int i = 0; i < steps; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      order.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
  };
  walk(7, Qt::Key_Tab);
  EXPECT_EQ(order, (Lines{"E1string", "E2string", "E3string", "E4string", "E5string", "E6string", "ECh1"}));
  Press(form->ECh1, Qt::Key_F3);
  // The shown log adds an eighth stop between the last tuning field and the chord field.
  walk(8, Qt::Key_Tab);
  EXPECT_EQ(order, (Lines{"E1string", "E2string", "E3string", "E4string", "E5string", "E6string", "MemoForBar",
                          "ECh1"}));
  walk(2, Qt::Key_Backtab);
  EXPECT_EQ(order, (Lines{"MemoForBar", "E6string"}));
}

TEST_F(WindowTest, TuningFieldCapitalisesItsFirstLetterAndHoldsTwo) {
  Open();
  Press(form->ECh1, Qt::Key_Tab);
  ASSERT_TRUE(form->E1string->Focused());
  // The "a" replaces the "E" that stood there, and the third letter no longer fits.
  Type(form->E1string, "abc");
  EXPECT_EQ(form->E1string->Text(), "Ab");
  Press(form->E1string, Qt::Key_Tab);
  // Unlike in the chord field, a 3 after the letter stays a 3.
  Type(form->E2string, "e3");
  EXPECT_EQ(form->E2string->Text(), "E3");
}

TEST_F(WindowTest, ChordCommandsActOnlyInTheChordField) {
  Open();
  Press(form->ECh1, Qt::Key_Tab);
  Press(form->E1string, Qt::Key_F3);
  Press(form->E1string, Qt::Key_Return);
  EXPECT_FALSE(form->MemoForBar->Visible());
  EXPECT_EQ(form->Height(), 206);
  // Only the log's own name is there, so Return logged nothing.
  EXPECT_EQ(form->MemoForBar->Count(), 1);
  EXPECT_EQ(form->E1string->Text(), "E");
}

TEST_F(WindowTest, AnEditedTuningShowsAtTheNextChordChange) {
  Open();
  Type(form->ECh1, "d");
  form->E6string->SetFocus();
  // The first Backspace removes the "E"; the second finds the field empty and does no harm.
  Type(form->E6string, "\b\bd");
  EXPECT_EQ(form->E6string->Text(), "D");
  // Still the row for an open E: editing a tuning field alone redraws nothing.
  EXPECT_EQ(form->L6string->Caption(), RowsOf("  |  |p1|  |  |  |M3|  |  |p5|  |  |")[5]);
  form->ECh1->SetFocus();
  Type(form->ECh1, "m7");
  EXPECT_EQ(Rows(), RowsOf(kDm7, {"E", "B", "G", "D", "A", "D"}));
}

TEST_F(WindowTest, LeavingTheChordFieldStopsTheHintsAndTypingAtTheStartRestartsThem) {
  Open();
  Press(form->ECh1, Qt::Key_Tab);
  EXPECT_FALSE(form->Timer1->Enabled());
  Press(form->E1string, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Title(), kEntryHint);
  EXPECT_FALSE(form->Timer1->Enabled());  // entering alone does not switch it on
  Press(form->ECh1, Qt::Key_Home);
  // The field is empty, so no text changes here: the title and the timer react to the key itself.
  Press(form->ECh1, Qt::Key_Backspace);  // Backspace at the start counts as typed
  EXPECT_EQ(Title(), kTypingHint);
  EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(WindowTest, AnotherProgramInBetweenRaisesNeitherExitNorEnter) {
  Open();
  Type(form->ECh1, "d");
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QApplication::setActiveWindow(form->Widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  // An exit would have stopped the timer, and an enter would have put the entry hint back in the
  // title.
  EXPECT_EQ(Title(), kTypingHint);
  EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(WindowTest, HintCycleShowsTheThirteenHintsAndStops) {
  Open();
  const Lines hints = {
      "Quivanto - [ヒント]方向キー↑↓でルートを半音間隔で調整できます",
      "Quivanto - [ヒント]スケールを入力するにはルートに続けて\"sc\"と入力 例)Dsc",
      "Quivanto - [例]DscDorian  ...Dドリアンスケールを表示",
      "Quivanto - [ヒント]onコード、分数コードの入力には\"/\"を使う",
      "Quivanto - [ヒント]スケールにも分数コードは使えます\u3000例) EscDorian/Bb",
      "Quivanto - [ヒント]オミットやsus4等の特殊なコードも使えます",
      "Quivanto - [例]Csus4 、Dsus4omit5...etc",
      "Quivanto - [ヒント]9th、add9、add9th、9、(9)...どの書き方も可能",
      "Quivanto - [注意]対応しているテンションは9th 11th 13thの3系統のみです",
      "Quivanto - [注意]2nd 10th\u300012thなど、古い書法には未対応です",
      "Quivanto - mM7(b5,#9,b13)omit1/C 等、複雑なコードも判別できます",
      "Quivanto - [ヒント]Scale.txtにオリジナルのスケールを追加して使うことができます",
      "Quivanto - [ヒント]アッパーストラクチャートライアドにも対応 例)Abm/G7",
  };
  // Ticks are called directly, so the test need not wait out the interval. Tick 1 changes no
  // title, ticks 2 to 14 show hints 1 to 13, and tick 15 stops the timer and resets the tag.
  form->Timer1Timer(form->Timer1);
  EXPECT_EQ(Title(), kEntryHint);  // the first tick leaves the title alone
  for (std::size_t k = 0; k < hints.size(); ++k) {
    form->Timer1Timer(form->Timer1);
    EXPECT_EQ(Title(), hints[k]) << "hint " << k + 1;
    EXPECT_TRUE(form->Timer1->Enabled());
  }
  form->Timer1Timer(form->Timer1);
  EXPECT_EQ(Title(), hints.back());
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Tag(), 0);
}

TEST_F(WindowTest, StoppedCycleGoesOnWhereItStopped) {
  Open();
  for (int i = 0; i < 6; ++i) form->Timer1Timer(form->Timer1);  // hint 5 showing
  Press(form->ECh1, Qt::Key_Tab);                                 // leaving stops it
  EXPECT_FALSE(form->Timer1->Enabled());
  // The tag counts ticks, one ahead of the hint showing. It survives the stop, so the next tick
  // after the restart shows hint 6.
  EXPECT_EQ(form->Timer1->Tag(), 6);
  Press(form->E1string, Qt::Key_Backtab, Qt::ShiftModifier);
  Type(form->ECh1, "c");
  EXPECT_TRUE(form->Timer1->Enabled());
  form->Timer1Timer(form->Timer1);
  EXPECT_EQ(Title(), "Quivanto - [ヒント]オミットやsus4等の特殊なコードも使えます");
}

TEST_F(WindowTest, SlidersKeepTheHiddenBarLabelAndShowTheirHints) {
  Open();
  Type(form->ECh1, "am");
  form->TrBar_LowNote->SetPosition(3);
  EXPECT_EQ(form->LowNote, "A");
  // The same Am notes read from A upwards: A in cell 0, C in cell 3 and E in cell 7.
  EXPECT_EQ(form->LCh1->Caption(), "p1|  |  |m3|  |  |  |p5|  |  |  |  |");
  form->TrBar_BarLength->SetPosition(5);
  // The first five cells of the bar above; the p5 in cell 7 falls outside.
  EXPECT_EQ(form->LCh1->Caption(), "p1|  |  |m3|  |");
  EXPECT_EQ(Rows(), RowsOf("m3|  |  |  |p5|  |  |  |  |p1|  |  |"));  // rows do not follow the range

  QTest::mouseClick(form->TrBar_LowNote->Widget(), Qt::LeftButton);
  EXPECT_EQ(Title(), "Quivanto - 表示音域を左右にずらす");
  EXPECT_FALSE(form->Timer1->Enabled());  // by the chord field's exit
  QTest::mouseClick(form->TrBar_BarLength->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Title(), "Quivanto - バーの長さの変更");
}

// Start-up with missing and odd data files.
struct StartupCase {
  const char* name;
  const char* scales;  // nullptr: missing
  const char* tuning;
  // One entry per error box, so two missing files give a single entry of two lines.
  Lines errors;
  Lines fields;
};

class StartupTest : public WindowTest, public ::testing::WithParamInterface<StartupCase> {};

// A missing file is reported but does not keep the other from loading. Without Tuning.txt the
// fields keep the standard tuning.
TEST_P(StartupTest, LoadsEachFileOnItsOwn) {
  const StartupCase& c = GetParam();
  Open(c.scales, c.tuning);
  EXPECT_EQ(errors, c.errors);
  EXPECT_EQ(Tuning(), c.fields);
  EXPECT_EQ(Rows(), kBlankRows);
  EXPECT_EQ(form->LCh1->Caption(), "  |  |  |  |  |  |  |  |  |  |  |  |");  // the range was refreshed
}

const char kScaleMissing[] = "ファイル Scale.txt は開けません.";
const char kTuningMissing[] = "ファイル Tuning.txt は開けません.";

// A short tuning file empties the fields it has no line for instead of leaving their defaults, and
// lines after the sixth are ignored. A lone CR ends a line too. Text from the file is not trimmed
// or cut to the two characters that typing allows: "E " and "Bbb" arrive whole.
INSTANTIATE_TEST_SUITE_P(
    DataFiles, StartupTest,
    ::testing::Values(
        StartupCase{"both_present", kTestScales, kStandardTuning, {}, kStandard},
        StartupCase{"scales_missing", nullptr, "D\nA\nF#\nD\nA\nD\n", {kScaleMissing}, {"D", "A", "F#", "D", "A", "D"}},
        StartupCase{"tuning_missing", kTestScales, nullptr, {kTuningMissing}, kStandard},
        StartupCase{"both_missing", nullptr, nullptr, {std::string(kScaleMissing) + "\n" + kTuningMissing}, kStandard},
        StartupCase{"three_lines", kTestScales, "E\nB\nG\n", {}, {"E", "B", "G", "", "", ""}},
        StartupCase{"eight_lines_lone_cr", kTestScales, "Eb\rBb\rGb\rDb\rAb\rEb\rC\rC\r", {}, {"Eb", "Bb", "Gb", "Db", "Ab", "Eb"}},
        StartupCase{"taken_whole", kTestScales, "E \nBbb\nG\nD\nA\nE", {}, {"E ", "Bbb", "G", "D", "A", "E"}}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, WithoutScaleTxtEveryScaleRequestFails) {
  Open(nullptr, kStandardTuning);
  Type(form->ECh1, "dscdorian");
  EXPECT_EQ(Title(), "Quivanto - [エラー]未定義のスケールです Scale.txt参照");
  // The memo still holds its own name, as nothing was loaded over it.
  EXPECT_EQ(form->Memo1->Lines(), Lines{"Memo1"});
}

TEST_F(WindowTest, ScaleLibraryLivesInTheHiddenMemoWithCommentsBlanked) {
  Open();
  EXPECT_FALSE(form->Memo1->Visible());
  EXPECT_EQ(form->Memo1->Count(), 5);
  EXPECT_EQ(form->Memo1->Line(0), "");
  EXPECT_EQ(Cp932ToUtf8(form->Memo1->Line(3)), "scDorian ドリアン 1 2 b3 4 5 6 b7");
}

}  // namespace
}  // namespace quivanto::testing
