// quivanto-print --song: the sheet and the ChordPro of real files (the
// fixtures), the messages with their file and line, and the options.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/printer.h"
#include "datafile/temp_dir.h"

namespace quivanto {
namespace {

using testing::ReadBytes;

const std::string kData = QUIVANTO_TEST_DATA;

struct Outcome {
  std::string out, err;
  int status;
};

// The fixtures stand in /data; there is no Scale.txt anywhere.
Outcome RunSong(const std::vector<std::string>& args, const std::string& input = "") {
  MemoryFileSource files;
  for (const char* name : {"song_crlf.cho", "song_cp932.cho", "song_over_words.txt", "song_french.cho"}) {
    files.Add(std::string("/data/") + name, ReadBytes(kData + "/" + name));
  }
  files.Add("/exe/Scale.txt", "");
  files.AddUnreadable("/data/locked.cho", "Permission denied");
  PrinterEnvironment env;
  env.data = {"/cwd", "/xdg", "/home", "/exe"};
  env.files = &files;
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome run;
  run.status = RunPrinter(args, in, out, err, env);
  run.out = out.str();
  run.err = err.str();
  return run;
}

const std::string kCrlfSheet =
    "Morning Train\n"
    "The Fixtures\n"
    "Key: G   Capo: 2\n"
    "\n"
    "[Verse 1]\n"
    "G            D/F#         Em          C\n"
    "Early in the morning, the train comes in\n"
    "G     D\n"
    "[Chorus]\n"
    "C          G      D\n"
    "Ride, ride on the line\n"
    "{c: Slowly\n"
    "Q7            G\n"
    "Q is no chord here\n"
    "[Chorus]\n"
    "C          G      D\n"
    "Ride, ride on the line\n";

const std::string kCrlfMessages =
    "/data/song_crlf.cho:11: unknown directive textfont\n"
    "/data/song_crlf.cho:15: { is not closed; the line is kept as lyrics\n"
    "/data/song_crlf.cho:16: 'Q7' does not begin with a note name such as C, F# or Bb\n";

TEST(SongPrint, SheetOfACrlfFileWithCommentsAndBadLines) {
  const Outcome run = RunSong({"--song", "/data/song_crlf.cho"});
  EXPECT_EQ(run.out, kCrlfSheet);
  EXPECT_EQ(run.err, kCrlfMessages);
  EXPECT_EQ(run.status, 1);  // a chord could not be read
}

TEST(SongPrint, StandardInputIsNamedDash) {
  const Outcome run = RunSong({"--song", "-"}, "{t: In}\n{x}\n[C]la\n");
  EXPECT_EQ(run.out, "In\nKey: C\n\nC\nla\n");
  EXPECT_EQ(run.err, "-:2: unknown directive x\n");
  EXPECT_EQ(run.status, 0);
}

TEST(SongPrint, JapaneseLyricsFromCp932AlignInColumnsAndComeOutAsUtf8) {
  const Outcome run = RunSong({"--song", "/data/song_cp932.cho"});
  EXPECT_EQ(run.out,
            "朝の歌\n"
            "Key: C\n"
            "\n"
            "C     G   Am\n"
            "あさがきたよ\n"
            "F   C\n"
            "ソソ表\n");
  EXPECT_EQ(run.err, "");
}

// An accented letter is one column wide, so the chords stand where they did in the file.
TEST(SongPrint, AccentedLatinLettersAreKeptAndAlignAsOneColumn) {
  const Outcome sheet = RunSong({"--song", "/data/song_french.cho"});
  EXPECT_EQ(sheet.out,
            "Chanson d'\xC3\xA9t\xC3\xA9\n"
            "Zo\xC3\xAB \xC3\x98rsted\n"
            "Key: C\n"
            "\n"
            "C    G\n"
            "caf\xC3\xA9 ol\xC3\xA9\n"
            "Am        F     C    G7\n"
            "\xC3\x87" "a va, ma s\xC5\x93ur? D\xC3\xA9j\xC3\xA0 l'\xC3\xA9t\xC3\xA9\n"
            "Dm    E7    Am     G\n"
            "\xC5\x81\xC3\xB3" "d\xC5\xBA, K\xC3\xB6ln, \xC3\x85rhus, \xC3\x85lborg\n");
  EXPECT_EQ(sheet.err, "");
  EXPECT_EQ(sheet.status, 0);
  const Outcome chordPro = RunSong({"--song", "/data/song_french.cho", "--chordpro"});
  EXPECT_EQ(chordPro.out, ReadBytes(kData + "/song_french.cho"));
  EXPECT_EQ(chordPro.err, "");
}

TEST(SongPrint, CharactersCp932CannotHoldAreKept) {
  const Outcome run = RunSong({"--song", "-"}, "{t: Cafạ}\n[C]Ṡa va? [G]Ưber alles\nnaịve ạ\n");
  EXPECT_EQ(run.out, "Cafạ\nKey: C\n\nC      G\nṠa va? Ưber alles\nnaịve ạ\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// A song in each script (tests/data/scripts): every word in the sheet, every
// chord over its syllable, and the ChordPro written back byte for byte.
TEST(SongPrint, EveryScriptComesOutWhole) {
  for (const char* name : {"hangul", "chinese", "nepali", "thai", "greek", "vietnamese", "arabic", "marks"}) {
    const std::string base = kData + "/scripts/" + name;
    const std::string song = ReadBytes(base + ".cho");
    ASSERT_FALSE(song.empty()) << name;
    const Outcome sheet = RunSong({"--song", "-"}, song);
    EXPECT_EQ(sheet.out, ReadBytes(base + ".sheet")) << name;
    EXPECT_EQ(sheet.err, "") << name;
    EXPECT_EQ(sheet.status, 0) << name;
    const Outcome chordPro = RunSong({"--song", "-", "--chordpro"}, song);
    EXPECT_EQ(chordPro.out, song) << name;
    EXPECT_EQ(chordPro.err, "") << name;
  }
}

// Faults of songs that lost or misplaced their words, each with what the
// printer gives now: the sheet (or with --chordpro the ChordPro) and the messages.
struct FaultCase {
  const char* name;
  std::vector<std::string> args;  // after --song -
  std::string input, out, err;
  int status = 0;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SongFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SongFault, KeepsTheSong) {
  const FaultCase& c = GetParam();
  std::vector<std::string> args{"--song", "-"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Outcome run = RunSong(args, c.input);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    SongPrint, SongFault,
    ::testing::Values(
        FaultCase{"KoreanWordsAreKept", {"--chordpro"}, "{title: 아리랑}\n[C]아리랑 [G]고개\n",
                  "{title: 아리랑}\n[C]아리랑 [G]고개\n", ""},
        FaultCase{"DashHalfAndGreekAreKept", {}, "[C]a – ½ ά\n", "Key: C\n\nC\na – ½ ά\n", ""},
        FaultCase{"AStrayByteSpoilsOnlyItsLine", {}, "{t: Café}\n[C]\x83\x68\nné\n", "Café\nKey: C\n\nC\nド\nné\n",
                  "-:2: not UTF-8, read as CP932\n"},
        FaultCase{"SolfegeOverWordsStaysALyric", {"--chordpro"}, "Song\nDo Re Mi Fa\nla la\n",
                  "{title: Song}\nDo Re Mi Fa\nla la\n", ""},
        FaultCase{"AhOverWordsStaysALyric", {}, "Song\nAh Ah Ah\nla la\n", "Song\n\nAh Ah Ah\nla la\n", ""},
        FaultCase{"HeadingsAndTabsOverWords", {"--chordpro"}, "Song\n[Verse 1]\nC G\nla\ne|---0---|\n",
                  "{title: Song}\n{start_of_verse: Verse 1}\n[C]la[G]\n{end_of_verse}\n{start_of_tab}\ne|---0---|\n{end_of_tab}\n", ""},
        FaultCase{"ChordProWithoutDirectivesReadsBackAsChordPro", {"--chordpro"}, "{ns}\nC G\nla\n",
                  "{new_song}\nC G\nla\n", ""},
        FaultCase{"ChordDrawsTheDefinedShape", {}, "{t: S}\n{define: A7 base-fret 5 frets 1 3 1 2 1 1}\n{chord: A7}\n[A7]la\n",
                  "S\nKey: A\n\nA7 1 3 1 2 1 1  (fret 5)\nA7\nla\n", ""},
        FaultCase{"ADefinedChordMovesWithTheSong", {"--chordpro", "--transpose", "2"},
                  "{define: A7 base-fret 5 frets 1 3 1 2 1 1}\n[A7]la [D]lo\n",
                  "{define: B7 base-fret 7 frets 1 3 1 2 1 1}\n[B7]la [E]lo\n", ""},
        FaultCase{"ADefinitionTheNotationCannotReadIsReportedWhenMoved", {"--chordpro", "--capo", "2"},
                  "{define: Foo frets 0 2 2 1 0 0}\n[Foo]la\n", "{capo: 2}\n{define: Foo frets 0 2 2 1 0 0}\n[Foo]la\n",
                  "-:1: define: 'Foo' cannot be moved: the notation does not read it; its shape stays\n"},
        FaultCase{"ADefinitionForNoInstrumentIsReportedAndReadsNoName", {}, "{define: Foo frets 0 2 2}\n[Foo]la\n",
                  "Foo\nla\n",
                  "-:1: define: Foo has frets for 3 strings, which fit no instrument (4 to 8)\n"
                  "-:2: 'Foo': cannot read 'o'\n", 1},
        FaultCase{"AChordKeepsItsShapeWhenItsDefinitionMovesAway", {"--chordpro", "--transpose", "-2"},
                  "{define: G base-fret 1 frets 3 2 0 0 0 3}\n{transpose: 2}\n{chord: G}\n[G]la\n",
                  "{define: F}\n# {transpose: 2} moved the chords below\n{chord: G base-fret 1 frets 3 2 0 0 0 3}\n[G]la\n", ""},
        FaultCase{"AChordKeepsItsShapeUnderAnotherTransposeThanItsDefinition", {"--chordpro"},
                  "{transpose: 2}\n{define: G base-fret 1 frets 3 2 0 0 0 3}\n{transpose: 0}\n{chord: G}\n[G]la\n",
                  "# {transpose: 2} moved the chords below\n{define: A base-fret 1 frets 5 4 2 2 2 5}\n"
                  "# {transpose: 0} moved the chords below\n{chord: G base-fret 1 frets 3 2 0 0 0 3}\n[G]la\n", ""},
        FaultCase{"AMovedChordTakesTheSongsShapeOfItsNewName", {},
                  "{define: A base-fret 5 frets 1 3 3 2 1 1}\n{transpose: 2}\n{chord: G}\n[G]la\n",
                  "Key: A\n\nA 1 3 3 2 1 1  (fret 5)\nA\nla\n", ""},
        FaultCase{"AnUnreadNameInChordIsAnError", {}, "{t: S}\n{chord: Xyz}\n",
                  "S\n\nXyz\n", "-:2: chord: 'Xyz' does not begin with a note name such as C, F# or Bb\n", 1},
        FaultCase{"AKeyInSmallLettersMoves", {"--chordpro", "--transpose", "2"}, "{key: am}\n[Am]la\n",
                  "{key: bm}\n[Bm]la\n", ""},
        FaultCase{"AKeyThatCannotMoveIsReported", {"--chordpro", "--transpose", "2"}, "{key: Xq}\n[C]la\n",
                  "{key: Xq}\n[D]la\n", "-:1: key: 'Xq' cannot be moved; it stays as written\n"},
        FaultCase{"AKeyThatCannotBeReadIsNoKeyToMoveFrom", {"--transpose-to", "D"}, "{key: Xq}\n[C]la [G]lo\n",
                  "Key: Xq\n\nC  G\nla lo\n", "-:1: no key to move from: 'Xq' is not a key\n"},
        FaultCase{"ASectionNameThatWouldNotReadBackIsKeptAsWritten", {"--chordpro"}, "{t: A}\n{end_of_x\\ y}\n",
                  "{title: A}\n{end_of_x\\ y}\n", "-:2: unknown directive end_of_x\\\n"},
        FaultCase{"AZeroWidthSpaceOpeningTheFileIsNoByteOrderMarkWhenWritten", {"--chordpro"},
                  "\\\xEF\xBB\xBF" "a[C]b\n", "\\\xEF\xBB\xBF" "a[C]b\n", ""},
        FaultCase{"ATransposeInATabIsWrittenBeforeTheTab", {"--chordpro"}, "{sot}\ne|-0-|\n{transpose: 2}\n{eot}\n[C]la\n",
                  "# {transpose: 2} moved the chords below\n{start_of_tab}\ne|-0-|\n{end_of_tab}\n[D]la\n", ""},
        FaultCase{"ATransposeInATabInsideAGridIsWrittenBeforeBoth", {"--chordpro"},
                  "{sog}\n| C |\n{sot}\ne|-0-|\n{transpose: 2}\n{eot}\n[C]la\n",
                  "# {transpose: 2} moved the chords below\n{start_of_grid}\n| C |\n{start_of_tab}\ne|-0-|\n{end_of_tab}\n[D]la\n", ""},
        FaultCase{"ALongChordIsRefusedUnread", {}, "{t: A}\n[C" + std::string(299, '7') + "]la\n",
                  "A\n\nC" + std::string(299, '7') + "\nla\n", "-:2: a chord of 300 bytes is not read (at most 256)\n", 1},
        FaultCase{"AHeadingInBracketsIsALabelAndNoChord", {}, "{t: S}\n{key: G}\n[Intro]\n[G]la\n[Chorus 1]\n[C]lo\n",
                  "S\nKey: G\n\n[Intro]\nG\nla\n[Chorus 1]\nC\nlo\n", ""},
        FaultCase{"AHeadingInBracketsIsWrittenBackAsWritten", {"--chordpro"}, "{t: S}\n[Verse 1:]\n[G]la\n",
                  "{title: S}\n[Verse 1:]\n[G]la\n", ""},
        FaultCase{"CrLfLineEndsAreKept", {"--chordpro"}, "{t: A}\r\n[A]     [E]\r\n Were laid\r\n\r\n",
                  "{title: A}\r\n[A]     [E]\r\n Were laid\r\n\r\n", ""},
        FaultCase{"BytesWithANulAreNoSong", {}, std::string("{t: A}\n\0\x91\x02la\n", 13), "",
                  "quivanto-print: -: not a text file (it holds NUL bytes)\n", 2},
        // Control bytes other than NUL stay text: a song written back shorter
        // than it was read must not be refused for their share.
        FaultCase{"BytesOfControlCharactersAreKept", {"--chordpro"}, "\x01\x02\x1B\x7F{t: A}\x10\x11\n",
                  "{title: \x01\x02\x1B\x7F{t: A\\}\x10\x11}\n", ""},
        FaultCase{"ACapoOfZeroIsNoCapo", {}, "{t: A}\n{capo: 0}\n[C]la\n", "A\nKey: C\n\nC\nla\n", ""},
        FaultCase{"AnArrangerIsACredit", {}, "{t: A}\n{arranger: Bo}\n[C]la\n", "A\nKey: C\nArranger: Bo\n\nC\nla\n", ""},
        FaultCase{"AnEmptyFileIsNoSong", {}, "", "", "-: no song in the file\n", 1},
        FaultCase{"AByteOrderMarkAloneIsNoSong", {"--chordpro"}, "\xEF\xBB\xBF\n", "", "-: no song in the file\n", 1},
        FaultCase{"AMarkThenAStrayByteKeepsTheTitle", {}, "\xEF\xBB\xBF{t: A}\n[C]\x83\x68\n", "A\nKey: C\n\nC\nド\n",
                  "-:2: not UTF-8, read as CP932\n"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(SongPrint, ChordsOverWordsBecomeChordPro) {
  const Outcome run = RunSong({"--song", "/data/song_over_words.txt", "--chordpro"});
  EXPECT_EQ(run.out,
            "{title: Walking Home}\n\n"
            "[G]Walking [D/F#]home along [Em]the river\n"
            "[C]     [G]\n\n"
            "[Em]Ligh[C]ts a[G]re on\n");
  EXPECT_EQ(run.err, "");
}

TEST(SongPrint, SongsAreReadInLeadSheetNotationUnlessTheProgramsOwnIsAskedFor) {
  const std::string song = "{t: A}\n[C9]a [Hm7]b [C7xyz]c\n";
  const Outcome lead = RunSong({"--song", "-"}, song);
  EXPECT_EQ(lead.err, "-:2: 'C7xyz': cannot read 'xyz'\n");
  EXPECT_EQ(lead.status, 1);
  const Outcome own = RunSong({"--song", "-", "--notation", "quivanto"}, song);
  EXPECT_EQ(own.err, "-:2: 'Hm7': [Error]1文字目はA～Gにしてください\n");
  EXPECT_EQ(own.status, 1);
  EXPECT_EQ(own.out, lead.out);  // unread chords stay as written
}

TEST(SongPrint, TransposeMovesWholeChordsAndTheKey) {
  const Outcome run = RunSong({"--song", "-", "--chordpro", "--transpose", "3"}, "{key: G}\n[G]a [D/F#]b [Em7]c\n");
  EXPECT_EQ(run.out, "{key: Bb}\n[Bb]a [F/A]b [Gm7]c\n");
}

TEST(SongPrint, CapoMovesTheShapesAndSaysTheCapo) {
  const Outcome run = RunSong({"--song", "/data/song_crlf.cho", "--chordpro", "--capo", "4"});
  // The file's CR LF line ends are kept.
  EXPECT_NE(run.out.find("{capo: 4}\r\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[F]Early in the [C/E]morning, the [Dm]train comes [Bb]in\r\n"), std::string::npos) << run.out;
  // Capo 0 is no capo: the header says none.
  const Outcome sheet = RunSong({"--song", "/data/song_crlf.cho", "--capo", "0"});
  EXPECT_NE(sheet.out.find("Key: A\n\n"), std::string::npos) << sheet.out;
  EXPECT_EQ(sheet.out.find("Capo"), std::string::npos) << sheet.out;
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string err;
  int status;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class SongUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SongUsage, IsReported) {
  const Outcome run = RunSong(GetParam().args);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
  EXPECT_EQ(run.status, GetParam().status);
}

const std::string kHint = "\nTry 'quivanto-print --help'.\n";

INSTANTIATE_TEST_SUITE_P(
    SongPrint, SongUsage,
    ::testing::Values(
        UsageCase{"MissingFile", {"--song", "/data/none.cho"},
                  "quivanto-print: none.cho: cannot read /data/none.cho: No such file or directory\n", 2},
        UsageCase{"UnreadableFile", {"--song", "/data/locked.cho"},
                  "quivanto-print: locked.cho: cannot read /data/locked.cho: Permission denied\n", 2},
        UsageCase{"CapoOutOfRange", {"--song", "-", "--capo", "13"}, "quivanto-print: --capo: '13' is not a fret from 0 to 12 or best" + kHint, 2},
        UsageCase{"CapoWithoutSong", {"--capo", "2", "C"}, "quivanto-print: --capo needs --song" + kHint, 2},
        UsageCase{"ChordProWithoutSong", {"--chordpro", "C"}, "quivanto-print: --chordpro needs --song" + kHint, 2},
        UsageCase{"SongAndChordTexts", {"--song", "-", "C"}, "quivanto-print: --song takes no chord texts" + kHint, 2},
        UsageCase{"SongAndBar", {"--song", "-", "--bar"}, "quivanto-print: --song excludes --bar and --voicings" + kHint, 2},
        UsageCase{"SongWithoutName", {"--song="}, "quivanto-print: --song needs a file name (- for standard input)" + kHint, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivanto
