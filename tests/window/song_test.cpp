// Songs in the window, driven as a user drives them: opened by Ctrl+O, a
// drop and the recent songs; walked chord by chord with the rows and the
// strip following; moved, capoed, turned, scrolled, printed and saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../picture/svg_texts.h"
#include "picture/song_screen.h"
#include "window/language.h"
#include "window/layer/settings.h"
#include "window/layer/translation.h"
#include "window/recent_songs.h"
#include "window/song_pace.h"
#include "window_fixture.h"

namespace quivanto::testing {
namespace {

constexpr char kWalk[] =
    "{title: Walk}\n"
    "{key: G}\n"
    "[G]One [D/F#]two\n"
    "[Em]three [C9]four\n";

std::string Utf8Of(const std::string& cp932) { return Cp932ToUtf8(cp932); }

class SongTest : public WindowTest {
 protected:
  void SetUp() override {
    // Recent songs go to the test's own folder, never the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir / "config"));
  }

  // Opens the window and the song, as `quivanto FILE` does.
  void OpenWith(const std::string& name, const std::string& text) {
    Open();
    ASSERT_TRUE(form->OpenSong(dir.Write(name, text)));
  }

  std::string Field() const { return form->ECh1->Text(); }
  std::string Head() const { return Utf8Of(form->LSongKey->Caption()); }
  std::vector<std::string> Log() const { return form->MemoForBar->Lines(); }
  std::vector<std::string> Chords() const {
    std::vector<std::string> chords;
    const Song& song = *form->ShownSongValue();
    for (const picture::ChordSpot& c : form->ShownSongScreen()->Chords()) {
      chords.push_back(song.lines[c.line].chords[c.chord].text);
    }
    return chords;
  }
  void Step(Qt::Key key) { Press(form->ECh1, key, Qt::ControlModifier); }

  // What the window shows for a chord: the rows and the strip's boxes.
  struct Shown {
    std::vector<std::string> rows;
    std::vector<std::vector<std::int8_t>> boxes;
    bool operator==(const Shown& o) const { return rows == o.rows && boxes == o.boxes; }
  };
  Shown Now() const {
    Shown s{Rows(), {}};
    for (const BoxPicture& b : form->ShownBoxes()) s.boxes.push_back(b.frets);
    return s;
  }
};

TEST_F(SongTest, CtrlOOpensTheChosenSongAndACancelChangesNothing) {
  Open();
  const std::string path = dir.Write("walk.cho", kWalk);
  form->ODSong->SetChooser([](std::string&) { return false; });
  Press(form->ECh1, Qt::Key_O, Qt::ControlModifier);
  EXPECT_FALSE(form->SongShown());
  EXPECT_FALSE(form->SBSong->Visible());

  form->ODSong->SetChooser([&](std::string& name) {
    name = path;
    return true;
  });
  Press(form->ECh1, Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(form->SongShown());
  EXPECT_TRUE(form->SBSong->Visible());
  EXPECT_EQ(form->ShownSongValue()->meta.title, "Walk");
  EXPECT_EQ(Chords(), (std::vector<std::string>{"G", "D/F#", "Em", "C9"}));
  EXPECT_EQ(Title(), "Quivanto - [ヒント]Ctrl+→ Ctrl+← でコードを順に進めます");
  EXPECT_EQ(Head(), "キー G");
  EXPECT_EQ(form->CurrentChord(), 0);  // the first chord, as a step would make it
  EXPECT_EQ(Field(), "G");
  EXPECT_EQ(form->RecentSongs(), std::vector<std::string>{path});

  // Chords written over the words, as a .txt file holds them.
  const std::string words = dir.Write("words.txt", "C       G\nHello my friend\n");
  form->ODSong->SetChooser([&](std::string& name) {
    name = words;
    return true;
  });
  Press(form->ECh1, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Chords(), (std::vector<std::string>{"C", "G"}));
  EXPECT_EQ(form->ShownSongValue()->lines.at(0).text, "Hello my friend");
}

TEST_F(SongTest, TheCommandLineOpensTheSongAndAMissingOneStopsNothing) {
  // The program itself, offscreen, for two seconds: a song it opened is
  // remembered among the recent songs of its config folder.
  const std::string song = dir.Write("walk.cho", kWalk);
  const auto run = [&](const std::vector<std::string>& args) {
    std::string command = "cd '" + dir.path() + "' && XDG_CONFIG_HOME='" + (dir / "xdg-config") +
                          "' QT_QPA_PLATFORM=offscreen timeout 2 '" + QUIVANTO_WINDOW_PROGRAM + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >/dev/null 2>err.txt";
    return WEXITSTATUS(std::system(command.c_str()));
  };
  EXPECT_EQ(run({dir / "missing.cho"}), 124);  // still running when stopped
  EXPECT_EQ(ReadAll(dir / "xdg-config/quivanto/quivanto.conf"), "");
  EXPECT_EQ(run({song}), 124);
  EXPECT_NE(ReadAll(dir / "xdg-config/quivanto/quivanto.conf").find(song), std::string::npos);
  // A second file is named as not opened rather than passed over in silence.
  EXPECT_EQ(run({song, "other.cho"}), 124);
  EXPECT_NE(ReadAll(dir / "err.txt").find("quivanto: other.cho: not opened: the window shows one file at a time\n"),
            std::string::npos)
      << ReadAll(dir / "err.txt");
}

TEST_F(SongTest, ADroppedFileOpens) {
  Open();
  const std::string path = dir.Write("dropped.cho", kWalk);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->Widget(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form->Widget(), &drop);
  ASSERT_TRUE(form->SongShown());
  EXPECT_EQ(form->ShownSongValue()->meta.title, "Walk");
}

// A file dropped on any control opens too, whatever else the drag carries:
// a drag of files reads as text too (their addresses), which the log took.
TEST_F(SongTest, AFileDroppedOnAnyControlOpens) {
  Open();
  Press(form->ECh1, Qt::Key_F3);  // the log in view
  int drops = 0;
  for (const bool withText : {false, true}) {
    for (QWidget* target : form->Widget()->findChildren<QWidget*>()) {
      if (!target->isVisible()) continue;
      const QWidget* control = target->parentWidget() == form->Widget() ? target : target->parentWidget();
      SCOPED_TRACE(control->metaObject()->className() + std::string(withText ? ", with text" : ""));
      const std::string title = "Drop " + std::to_string(++drops);
      const QUrl url = QUrl::fromLocalFile(QString::fromStdString(dir.Write("drop.cho", "{title: " + title + "}\n[C]la\n")));
      QMimeData data;
      data.setUrls({url});
      if (withText) data.setText(url.toString());
      const QPoint at = target->rect().center();
      const std::vector<std::string> logged = Log();
      // Sent to the control under the pointer: Qt hands the drag up to the
      // first that takes it, and the drop to that one.
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      EXPECT_TRUE(enter.isAccepted());
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
      EXPECT_EQ(form->SongShown() ? form->ShownSongValue()->meta.title : "", title);
      EXPECT_EQ(Log(), logged);  // nor did the log take the path as text
    }
  }
}

TEST_F(SongTest, TheReadersMessagesGoToTheLogAndTheFirstToTheTitle) {
  // An unknown directive and a chord lead sheets cannot read: the song
  // opens whole, the unread chord keeps its text and gets no box.
  OpenWith("bad.cho", "{title: Bad}\n{textfont: x}\n[C]la [Cxyz]li\n");
  const std::string path = dir / "bad.cho";
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(Utf8Of(log[1]), path + ":2: unknown directive textfont");
  EXPECT_EQ(Utf8Of(log[2]), path + ":3: 'Cxyz': cannot read 'xyz'");
  EXPECT_EQ(Title(), "Quivanto - [注意]" + path + ":2: unknown directive textfont");
  EXPECT_EQ(form->ShownSongValue()->lines.back().text, "la li");
  // The window goes on: the chord field, holding the first chord, still types.
  EXPECT_EQ(Field(), "C");
  Press(form->ECh1, Qt::Key_Delete);
  Type(form->ECh1, "dm7");
  EXPECT_EQ(Field(), "Dm7");
}

TEST_F(SongTest, AFileThatCannotBeReadLeavesTheWindowAsItWas) {
  OpenWith("walk.cho", kWalk);
  const std::string missing = dir / "missing.cho";
  const std::size_t logged = Log().size();
  EXPECT_FALSE(form->OpenSong(missing));
  EXPECT_EQ(Title(), "Quivanto - [エラー]ファイル " + missing + " は開けません.");
  ASSERT_EQ(Log().size(), logged + 1);
  EXPECT_NE(Utf8Of(Log().back()).find(missing + ": No such file"), std::string::npos) << Utf8Of(Log().back());
  EXPECT_EQ(form->ShownSongValue()->meta.title, "Walk");
  EXPECT_EQ(form->RecentSongs(), std::vector<std::string>{dir / "walk.cho"});
  // A folder is no song either.
  EXPECT_FALSE(form->OpenSong(dir.path()));
  EXPECT_EQ(form->ShownSongValue()->meta.title, "Walk");
  // Nor are bytes that are no text, nor a file of nothing.
  const struct {
    const char* name;
    std::string bytes, message;
  } others[] = {
      {"binary.cho", std::string("\x89\0\x13\xFF la", 7), "binary.cho: not a text file (it holds NUL bytes)"},
      {"empty.cho", "\xEF\xBB\xBF\n", "empty.cho: no song in the file"},
  };
  for (const auto& o : others) {
    SCOPED_TRACE(o.name);
    const std::string path = dir.Write(o.name, o.bytes);
    EXPECT_FALSE(form->OpenSong(path));
    EXPECT_EQ(Title(), "Quivanto - [エラー]ファイル " + path + " は開けません.");
    EXPECT_NE(Utf8Of(Log().back()).find(o.message), std::string::npos) << Utf8Of(Log().back());
    EXPECT_EQ(form->ShownSongValue()->meta.title, "Walk");
  }
}

TEST_F(SongTest, StepsPutEachChordInTheFieldWithTheRowsAndStripAsIfTyped) {
  OpenWith("walk.cho", kWalk);
  Press(form->ECh1, Qt::Key_F4);
  struct Case {
    Qt::Key key;
    int current;
    std::string field;
    std::string typed;  // the same chord typed in Quivanto's own notation
  };
  // C9 is a dominant ninth on lead sheets; typed "C9" is C add 9.  The
  // song opened at its first chord.
  const Case cases[] = {
      {Qt::Key_Left, 0, "G", "g"},          // the start stays
      {Qt::Key_Right, 1, "D/F#", "d/f#"},
      {Qt::Key_Right, 2, "Em", "em"},
      {Qt::Key_Right, 3, "C9", "c7(9)"},
      {Qt::Key_Right, 3, "C9", "c7(9)"},    // the end stays
      {Qt::Key_Left, 2, "Em", "em"},
  };
  for (const Case& c : cases) {
    Step(c.key);
    EXPECT_EQ(form->CurrentChord(), c.current) << c.field;
    EXPECT_EQ(Field(), c.field);
    const Shown stepped = Now();
    EXPECT_FALSE(stepped.boxes.empty()) << c.field;
    // Typed by hand in another window: the same rows and boxes.
    TForm1 typed(OnlyIn(dir), [](std::string_view) {});
    typed.ECh1->SetFocus();
    QTest::keyClick(typed.ECh1->Widget(), Qt::Key_F4);
    for (char k : c.typed) QTest::keyClick(typed.ECh1->Widget(), k);
    EXPECT_EQ(Rows(), (std::vector<std::string>{typed.L1string->Caption(), typed.L2string->Caption(),
                                                  typed.L3string->Caption(), typed.L4string->Caption(),
                                                  typed.L5string->Caption(), typed.L6string->Caption()}))
        << c.field;
    std::vector<std::vector<std::int8_t>> boxes;
    for (const BoxPicture& b : typed.ShownBoxes()) boxes.push_back(b.frets);
    EXPECT_EQ(stepped.boxes, boxes) << c.field;
  }
  // Typing again reads as the chord field always does.
  form->ECh1->SetFocus();
  Press(form->ECh1, Qt::Key_Delete);
  Type(form->ECh1, "c9");
  EXPECT_EQ(Rows(), RowsOf("p1|  |M2|  |M3|  |  |p5|  |  |  |  |"));
}

TEST_F(SongTest, AClickMakesAChordCurrentAndTheMarkStaysInView) {
  std::string text = "{title: Long}\n";
  for (int i = 0; i < 80; ++i) text += "[C]la la [G]li\n\n";
  text += "[Am]last\n";
  OpenWith("long.cho", text);
  QWidget* content = static_cast<QScrollArea*>(form->SBSong->Widget())->widget();
  const QRectF second = form->ShownSongScreen()->ChordRect(1);
  QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, second.center().toPoint());
  EXPECT_EQ(form->CurrentChord(), 1);
  EXPECT_EQ(Field(), "G");
  QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));  // no chord there
  EXPECT_EQ(form->CurrentChord(), 1);

  // Down the song past the view's foot: the view follows the mark.
  for (int i = 0; i < 40; ++i) {
    Step(Qt::Key_Right);
    const QRectF mark = form->ShownSongScreen()->ChordRect(form->CurrentChord());
    EXPECT_TRUE(form->SBSong->ViewArea().contains(mark)) << i;
  }
  EXPECT_GT(form->SBSong->ScrollTop(), 0);
}

TEST_F(SongTest, CtrlPageDownAndUpWalkASongbook) {
  OpenWith("book.cho",
           "{title: A}\n[C]a [G]b\n{new_song}\n{title: B}\n[Dm]b [A]c\n{new_song}\n{title: C}\n[E]c\n"
           "{new_song}\n{title: Words}\nno chord here\n");
  EXPECT_EQ(form->SongCount(), 4);
  EXPECT_EQ(Head(), "キー C   曲 1/4");  // each song's key found from its chords
  Press(form->ECh1, Qt::Key_F4);
  Step(Qt::Key_Right);  // A's last chord current before the next song
  // Each song comes with its first chord current, in the field, the rows
  // and the strip; a song without chords leaves them as they were.
  const struct {
    Qt::Key key;
    std::string title;
    int current;
    std::string field;
    std::string bar;  // the rows' bar of the field's chord
  } steps[] = {
      {Qt::Key_PageUp, "A", 1, "G", "  |  |p5|  |  |  |  |p1|  |  |  |M3|"},  // the first song stays
      {Qt::Key_PageDown, "B", 0, "Dm", "  |  |p1|  |  |m3|  |  |  |p5|  |  |"},
      {Qt::Key_PageDown, "C", 0, "E", "  |  |  |  |p1|  |  |  |M3|  |  |p5|"},
      {Qt::Key_PageDown, "Words", -1, "E", "  |  |  |  |p1|  |  |  |M3|  |  |p5|"},
      {Qt::Key_PageDown, "Words", -1, "E", "  |  |  |  |p1|  |  |  |M3|  |  |p5|"},
      {Qt::Key_PageUp, "C", 0, "E", "  |  |  |  |p1|  |  |  |M3|  |  |p5|"},
      {Qt::Key_PageUp, "B", 0, "Dm", "  |  |p1|  |  |m3|  |  |  |p5|  |  |"},
  };
  std::vector<std::vector<std::int8_t>> before = Now().boxes;
  for (const auto& s : steps) {
    Step(s.key);
    EXPECT_EQ(form->ShownSongValue()->meta.title, s.title);
    EXPECT_EQ(form->CurrentChord(), s.current) << s.title;
    EXPECT_EQ(Field(), s.field) << s.title;
    EXPECT_EQ(Rows(), RowsOf(s.bar)) << s.title;
    const Shown shown = Now();
    EXPECT_FALSE(shown.boxes.empty()) << s.title;
    // The strip changes with the field only.
    if (s.field == "Dm" || (s.title == "C" && s.key == Qt::Key_PageDown)) EXPECT_NE(shown.boxes, before) << s.title;
    before = shown.boxes;
  }
  EXPECT_EQ(Head(), "キー Dm   曲 2/4");
  Step(Qt::Key_Right);
  EXPECT_EQ(Field(), "A");
}

TEST_F(SongTest, CtrlUpAndDownMoveTheWholeSongAndTheCapoShowsShapesForIt) {
  OpenWith("walk.cho", kWalk);
  const struct {
    Qt::Key key;
    std::vector<std::string> chords;
    std::string head;
  } moves[] = {
      {Qt::Key_Up, {"Ab", "Eb/G", "Fm", "Db9"}, "キー Ab"},
      {Qt::Key_Down, {"G", "D/F#", "Em", "C9"}, "キー G"},
      {Qt::Key_Down, {"F#", "C#/F", "D#m", "B9"}, "キー F#"},
  };
  for (const auto& m : moves) {
    Step(m.key);
    EXPECT_EQ(Chords(), m.chords);
    EXPECT_EQ(Head(), m.head);
    EXPECT_EQ(Field(), m.chords[0]);  // the current chord moves along
  }
  Step(Qt::Key_Up);
  // A capo at 2: the shapes of F, heard in G, as songbooks print it.
  form->TrBar_Capo->SetPosition(2);
  EXPECT_EQ(form->SongCapo(), 2);
  EXPECT_EQ(Chords(), (std::vector<std::string>{"F", "C/E", "Dm", "Bb9"}));
  EXPECT_EQ(Head(), "原曲キー G／カポ 2／プレイ F");
  EXPECT_EQ(Field(), "F");
  form->TrBar_Capo->SetPosition(0);
  EXPECT_EQ(Head(), "キー G");
  // The song file is never written.
  EXPECT_EQ(ReadAll(dir / "walk.cho"), kWalk);
}

// The view's header and a repeated chorus speak the window's language; the
// song's own words stay as written.
TEST_F(SongTest, TheViewsOwnWordsAreTheWindowsLanguage) {
  const struct {
    const char* language;  // nullptr: the window's own Japanese
    std::vector<std::string> shown, absent;
    int choruses;  // "Chorus" painted: the song's own label, and the default's
  } cases[] = {
      {nullptr, {"原曲キー C", "カポ 2", "プレイ Bb", "テンポ 96", "演奏時間 3:25", "コーラス", "Verse 1", "Chorus 2", "キー: "},
       {"Key", "Capo", "Played", "Duration", "Tempo"}, 1},
      {"en", {"Key C", "Capo 2", "Played Bb", "Tempo 96", "Duration 3:25", "Verse 1", "Chorus 2", "Key: "},
       {"原曲", "カポ", "演奏時間", "コーラス"}, 2},
  };
  for (const auto& c : cases) {
    std::string error;
    ASSERT_TRUE(ui::UseTranslation(c.language ? c.language : "", TranslationFolders(QUIVANTO_PROGRAM_DIR), error))
        << error;
    // A chorus repeated before any chorus is sung shows its label only.
    OpenWith("head.cho", "{title: Head}\n{key: Bb}\n{capo: 2}\n{tempo: 96}\n{duration: 3:25}\n{chorus}\n"
                         "{start_of_chorus}\n[Bb]la\n{end_of_chorus}\n"
                         "{start_of_verse: Verse 1}\n[F]li\n{end_of_verse}\n{chorus: Chorus 2}\n"
                         "{key: C}\n[C]lo\n");
    const picture::SongScreen& screen = *form->ShownSongScreen();
    std::string texts;  // the painted texts, whose runs split where the script changes
    for (const SvgText& t : TextsOf(SvgOf(screen.Size().toSize(), [&](QPainter& p) { screen.Paint(p); }))) {
      texts += t.text;
    }
    ui::UseTranslation("", {}, error);
    for (const std::string& want : c.shown) EXPECT_NE(texts.find(want), std::string::npos) << want << " in " << texts;
    for (const std::string& not_ : c.absent) EXPECT_EQ(texts.find(not_), std::string::npos) << not_ << " in " << texts;
    int choruses = 0;
    for (std::size_t at = texts.find("Chorus"); at != std::string::npos; at = texts.find("Chorus", at + 1)) ++choruses;
    EXPECT_EQ(choruses, c.choruses) << texts;
  }
}

TEST_F(SongTest, TheBestCapoGivesShapesEasierThanTheFlatKeysOwn) {
  OpenWith("flat.cho", "{title: Flat}\n[Eb]a [Ab]b [Bb]c [Eb]d\n");
  EXPECT_EQ(Head(), "キー Eb");  // found from the chords
  form->BBestCapo->Widget()->setFocus();
  QTest::mouseClick(form->BBestCapo->Widget(), Qt::LeftButton);
  // The chooser's own scoring picks the fret; any of these is open shapes.
  const std::map<int, std::vector<std::string>> open = {
      {1, {"D", "G", "A", "D"}}, {3, {"C", "F", "G", "C"}}, {6, {"A", "D", "E", "A"}}};
  const int capo = form->SongCapo();
  ASSERT_TRUE(open.count(capo)) << capo;
  EXPECT_EQ(form->TrBar_Capo->Position(), capo);
  const std::vector<std::string>& shapes = open.at(capo);
  EXPECT_EQ(Chords(), shapes);
  EXPECT_EQ(Title(), "Quivanto - [ヒント]この楽器で弾きやすいカポ: " + std::to_string(capo));
  EXPECT_EQ(Head(), "原曲キー Eb／カポ " + std::to_string(capo) + "／プレイ " + shapes[0]);
}

TEST_F(SongTest, TheSongsBoxesFollowTheStrings) {
  dir.Write("Instruments.txt", ReadAll(std::string(QUIVANTO_DATA_DIR) + "/Instruments.txt"));
  OpenWith("d.cho", "{title: D}\n[D]a [G]b\n");
  const std::vector<std::int8_t> standard = form->ShownSongBoxes()->at(0).box.frets;
  EXPECT_EQ(standard, (std::vector<std::int8_t>{-1, -1, 0, 2, 3, 2}));
  // Drop D: the next chord shown redraws the song's boxes on the new strings.
  form->E6string->SetText("D");
  Step(Qt::Key_Right);
  const std::vector<std::int8_t> dropD = form->ShownSongBoxes()->at(0).box.frets;
  EXPECT_NE(dropD, standard);
  EXPECT_EQ(dropD.size(), 6u);
  // The ukulele preset: every box of the song on four strings at once.
  for (int i = 0; i < form->PMTuning->Count(); ++i) {
    if (form->PMTuning->Caption(i).rfind("ukulele\t", 0) == 0) form->PMTuning->Click(i);
  }
  ASSERT_EQ(form->StringCount(), 4);
  for (const SongBox& box : *form->ShownSongBoxes()) {
    EXPECT_TRUE(box.hasBox) << box.name;
    EXPECT_EQ(box.box.frets.size(), 4u) << box.name;
  }
  EXPECT_EQ(form->ShownSongBoxes()->at(1).box.frets, (std::vector<std::int8_t>{0, 2, 3, 2}));  // G
  // The song stays beside the rows, right of the ukulele's wider rows.
  EXPECT_GE(form->SBSong->Left(), form->L1string->Left() + form->L1string->Width());
}

// The follow button puts the song's boxes on the cheapest path through its
// chords, as --follow does, and takes them off again.
TEST_F(SongTest, TheFollowButtonBoxesEachChordAfterTheOneBefore) {
  OpenWith("minor.cho", "{title: Minor}\n[Cm]a [Fm]b [Gm]c [Cm]d\n");
  const auto frets = [&](std::size_t i) { return form->ShownSongBoxes()->at(i).box.frets; };
  const std::vector<std::int8_t> alone = frets(0);
  EXPECT_EQ(alone, (std::vector<std::int8_t>{-1, 3, 5, 5, 4, 3}));  // Cm, its own best
  QTest::mouseClick(form->BSongFollow->Widget(), Qt::LeftButton);
  EXPECT_TRUE(form->SongFollows());
  EXPECT_EQ(Utf8Of(form->BSongFollow->Caption()), "\u25CF つながる押さえ方");
  // At the nut with Fm's barre: Cm and Gm as the charts' open-string shapes.
  EXPECT_EQ(frets(0), (std::vector<std::int8_t>{-1, 3, 1, 0, 1, 3}));
  EXPECT_EQ(frets(2), (std::vector<std::int8_t>{3, 1, 0, 0, 3, 3}));
  QTest::mouseClick(form->BSongFollow->Widget(), Qt::LeftButton);
  EXPECT_FALSE(form->SongFollows());
  EXPECT_EQ(frets(0), alone);
}

TEST_F(SongTest, WithoutASongCtrlKeysAreTheSeedsAndWithOneTheSongsOwn) {
  Open();
  Type(form->ECh1, "am7");
  Press(form->ECh1, Qt::Key_Right, Qt::ControlModifier);
  Press(form->ECh1, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Field(), "Am7");
  Press(form->ECh1, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Field(), "A#m7");  // Ctrl+Up acts as Up
  ASSERT_TRUE(form->OpenSong(dir.Write("walk.cho", kWalk)));
  Press(form->ECh1, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(form->SongSemitones(), 1);
  EXPECT_EQ(Field(), "Ab");  // the song's first chord, moved
}

TEST_F(SongTest, PedalKeysTurnTheSongByAScreenInTheView) {
  std::string text = "{title: Long}\n";
  for (int i = 0; i < 120; ++i) text += "[C]la la [G]li\n";
  OpenWith("long.cho", text);
  form->SBSong->SetFocus();
  const int page = static_cast<int>(form->SBSong->ViewArea().height());
  ASSERT_GT(page, 100);
  Press(form->SBSong, Qt::Key_PageDown);
  const int one = form->SBSong->ScrollTop();
  EXPECT_GT(one, page / 2);
  EXPECT_LE(one, page);
  Press(form->SBSong, Qt::Key_Space);
  EXPECT_EQ(form->SBSong->ScrollTop(), 2 * one);
  Press(form->SBSong, Qt::Key_PageUp);
  EXPECT_EQ(form->SBSong->ScrollTop(), one);
  // In the chord field PageDown is the strip's, as before.
  Press(form->ECh1, Qt::Key_PageDown);
  EXPECT_EQ(form->SBSong->ScrollTop(), one);
}

TEST_F(SongTest, AutoscrollGoesAtTheSongsPaceAndWaitsWhileTheHandScrolls) {
  std::string text = "{title: Long}\n{duration: 1:40}\n";
  for (int i = 0; i < 120; ++i) text += "[C]la la [G]li\n";
  OpenWith("long.cho", text);
  double now = 1000;
  form->SetClock([&] { return now; });
  Press(form->ECh1, Qt::Key_F7);
  ASSERT_TRUE(form->AutoScrolling());
  const double room = form->ShownSongScreen()->Size().height() - form->SBSong->ViewArea().height();
  ASSERT_GT(room, 1000);
  const auto tick = [&](double at) {
    now = at;
    form->SongScrollTimer(nullptr);
    return form->SBSong->ScrollTop();
  };
  EXPECT_NEAR(tick(1050), room / 2, 1);  // half of 100 s
  // The hand scrolls back: autoscroll waits, then goes on from there.
  static_cast<QScrollArea*>(form->SBSong->Widget())->verticalScrollBar()->setValue(100);
  EXPECT_EQ(tick(1051), 100);
  EXPECT_EQ(tick(1051.9), 100);
  EXPECT_EQ(tick(1052), 100);  // two seconds later: on from the hand's place
  EXPECT_NEAR(tick(1062), 100 + room / 10, 1);
  EXPECT_NEAR(tick(1500), room, 1);  // it stops at the end
  Press(form->ECh1, Qt::Key_F7);
  EXPECT_FALSE(form->AutoScrolling());
  EXPECT_EQ(tick(1600), static_cast<int>(room));
}

TEST_F(SongTest, TheRecentSongsComeBackFromTheMenu) {
  Open();
  const std::string a = dir.Write("a.cho", "{title: A}\n[C]a\n");
  const std::string b = dir.Write("b.cho", "{title: B}\n[D]b\n");
  ASSERT_TRUE(form->OpenSong(a));
  ASSERT_TRUE(form->OpenSong(b));
  ASSERT_TRUE(form->OpenSong(a));
  EXPECT_EQ(form->RecentSongs(), (std::vector<std::string>{a, b}));
  ASSERT_EQ(form->PMSongs->Count(), 2);
  EXPECT_EQ(form->PMSongs->Caption(1), b);
  form->PMSongs->Click(1);
  EXPECT_EQ(form->ShownSongValue()->meta.title, "B");
  // Kept for the next run.
  TForm1 next(OnlyIn(dir), [](std::string_view) {});
  EXPECT_EQ(next.RecentSongs(), (std::vector<std::string>{b, a}));
  // A path with an ampersand shows whole, not as a key of the menu.
  const std::string both = dir.Write("Simon & Garfunkel.cho", "{title: S&G}\n[C]a\n");
  ASSERT_TRUE(form->OpenSong(both));
  EXPECT_EQ(form->PMSongs->Caption(0), both);
  EXPECT_EQ(form->PMSongs->Menu()->actions().at(0)->iconText().toStdString(), both);
  EXPECT_TRUE(QKeySequence::mnemonic(form->PMSongs->Menu()->actions().at(0)->text()).isEmpty());
  // A name in a script CP932 lacks shows whole too, and still opens.
  const std::string hangul = dir.Write("아리랑.cho", "{title: Arirang}\n[C]a\n");
  ASSERT_TRUE(form->OpenSong(hangul));
  EXPECT_EQ(form->PMSongs->Menu()->actions().at(0)->text().toStdString(), hangul);
  ASSERT_TRUE(form->OpenSong(a));
  form->PMSongs->Click(1);
  EXPECT_EQ(form->ShownSongValue()->meta.title, "Arirang");
}

TEST_F(SongTest, CtrlShiftSWritesTheMovedSongAsChordPro) {
  OpenWith("walk.cho", kWalk);
  Step(Qt::Key_Up);
  const std::string out = dir / "walk-moved.cho";
  std::string offered;
  form->SDSong->SetChooser([&](std::string& name) {
    offered = name;
    name = out;
    return true;
  });
  Press(form->ECh1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(offered, "walk-moved.cho");
  const std::string written = ReadAll(out);
  EXPECT_NE(written.find("{key: Ab}"), std::string::npos) << written;
  EXPECT_NE(written.find("[Ab]One [Eb/G]two"), std::string::npos) << written;
  EXPECT_EQ(Title(), "Quivanto - [ヒント]" + out + "に保存しました");
  EXPECT_EQ(ReadAll(dir / "walk.cho"), kWalk);
  // The song is saved from the window, not read again: gone from the disk,
  // it is saved all the same.
  std::filesystem::remove(dir / "walk.cho");
  std::filesystem::remove(out);
  Press(form->ECh1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(ReadAll(out).find("[Ab]One [Eb/G]two"), std::string::npos);
  // With a capo the shapes are saved, not what the view writes beside them.
  form->TrBar_Capo->SetPosition(1);
  Press(form->ECh1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  const std::string capoed = ReadAll(out);
  EXPECT_NE(capoed.find("{capo: 1}"), std::string::npos) << capoed;
  EXPECT_NE(capoed.find("[G]One [D/F#]two"), std::string::npos) << capoed;
  EXPECT_EQ(capoed.find(" ("), std::string::npos) << capoed;
  // Into a folder that is not there: nothing written, the reason shown.
  form->SDSong->SetChooser([&](std::string& name) {
    name = dir / "no/such/x.cho";
    return true;
  });
  Press(form->ECh1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Title().rfind("Quivanto - [エラー]保存できません: " + (dir / "no/such/x.cho"), 0), 0u) << Title();
  // A song with CR LF line ends is saved with them.
  OpenWith("crlf.cho", "{title: W}\r\n[C]One [G]two\r\n");
  form->SDSong->SetChooser([&](std::string& name) {
    name = out;
    return true;
  });
  Press(form->ECh1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ReadAll(out), "{title: W}\r\n[C]One [G]two\r\n");
}

TEST_F(SongTest, CtrlPPrintsThePagesThePrinterLaysOut) {
  OpenWith("walk.cho", std::string(kWalk) + "{comment: ドの歌}\n");
  Step(Qt::Key_Up);
  Step(Qt::Key_Up);
  const std::string printed = dir / "printed.pdf";
  form->PDSong->SetChooser([&](std::string& file) {
    file = printed;
    return true;
  });
  // The window's print and the printer's PDF of the same song, as text.
  const auto compare = [&](const std::string& options) {
    Press(form->ECh1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Title(), "Quivanto - [ヒント]印刷しました");
    const std::string reference = dir / "reference.pdf";
    const std::string run = "cd '" + dir.path() + "' && '" + QUIVANTO_PRINT_PROGRAM + "' --song walk.cho " + options +
                            " --picture '" + reference + "' 2>/dev/null && pdftotext '" + printed + "' '" +
                            (dir / "printed.txt") + "' && pdftotext '" + reference + "' '" + (dir / "reference.txt") + "'";
    EXPECT_EQ(std::system(run.c_str()), 0) << options;
    const std::string text = ReadAll(dir / "printed.txt");
    EXPECT_EQ(text, ReadAll(dir / "reference.txt")) << options;
    return text;
  };
  const std::string moved = compare("--transpose 2");
  EXPECT_NE(moved.find("ドの歌"), std::string::npos) << moved;
  EXPECT_NE(moved.find("D9"), std::string::npos) << moved;  // C9 two semitones up
  form->TrBar_Capo->SetPosition(2);
  const std::string capoed = compare("--transpose 2 --capo 2 --show both");
  EXPECT_NE(capoed.find("C9 (D9)"), std::string::npos) << capoed;
}

TEST(SongPaceTest, TheSongsLengthFromItsDurationOrItsBars) {
  const struct {
    std::string duration, time;
    double bpm;
    int bars;
    double seconds;
  } cases[] = {
      {"3:25", "", 0, 10, 205},
      {"1:02:03", "", 0, 10, 3723},
      {"90", "3/4", 120, 10, 90},
      {"soon", "3/4", 120, 40, 60},  // no duration: 40 bars of 3 at 120
      {"", "", 0, 25, 60},           // 4 beats at 100 without either
      {"0:00", "6/8", 60, 2, 12},
      {"", "x/4", 120, 10, 20},
  };
  for (const auto& c : cases) {
    SongMeta meta;
    meta.duration = c.duration;
    meta.time = c.time;
    meta.tempoBpm = c.bpm;
    EXPECT_DOUBLE_EQ(SongSeconds(meta, c.bars), c.seconds) << c.duration << " " << c.time;
  }
  EXPECT_FALSE(DurationSeconds("1:2:3:4"));
  EXPECT_FALSE(DurationSeconds("-5"));
  EXPECT_FALSE(DurationSeconds(""));
}

TEST(RecentSongsTest, TheNewestFirstOnceAndTenAtMost) {
  EXPECT_EQ(WithRecentSong({"a", "b", "c"}, "c"), (std::vector<std::string>{"c", "a", "b"}));
  std::vector<std::string> list;
  for (int i = 0; i < 12; ++i) list = WithRecentSong(list, std::to_string(i));
  EXPECT_EQ(list.size(), kRecentSongs);
  EXPECT_EQ(list.front(), "11");
  EXPECT_EQ(list.back(), "2");
}

}  // namespace
}  // namespace quivanto::testing
