// quivanto-print --sound end to end: the built program writes a WAV file of
// the strums, loads no Qt for it, and leaves nothing behind when it cannot.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_program.h"

namespace quivanto {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;

constexpr std::uint32_t kChordSamples = 88200;  // two seconds a strum

std::uint32_t Field(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The samples a WAV file holds, from its data size; -1 for no WAV file.
long SamplesIn(const std::string& bytes) {
  if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(36, 4) != "data") return -1;
  if (Field(bytes, 40) + 44 != bytes.size()) return -1;
  return static_cast<long>(Field(bytes, 40) / 2);
}

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct SoundCase {
  const char* name;
  std::string head;  // a pipe into the program
  std::string args;
  long samples;
  std::string err;
  int status;
};

TEST(SoundProgramTest, WritesEveryStrumInOrder) {
  const SoundCase cases[] = {
      {"ThreeVoicingsOfTwoChords", "", "--sound c.wav --voicings 3 C 'Abm/G7'", 6 * kChordSamples, "", 0},
      {"TheBestVoicingWithoutVoicings", "", "--sound c.wav C G Am", 3 * kChordSamples, "", 0},
      {"InputLines", "printf 'C\\r\\n\\nDm7\\n' |", "--sound c.wav --voicings 2", 4 * kChordSamples, "", 0},
      {"FewerVoicingsThanAsked", "", "--instrument ukulele --sound c.wav --voicings 200 C", -2, "", 0},
      // Seven notes of D Dorian up to the octave, the last one ringing on.
      {"ScaleRun", "", "--sound c.wav DscDorian", 7 * 15435 + 52920,
       "Quivanto - スケール名 : scDorian ドリアン 1 2 b3 4 5 6 b7\n", 0},
      {"ErrorsAreToldAndTheRestSounds", "", "--sound c.wav H7 C", kChordSamples,
       "Quivanto - [Error]1文字目はA～Gにしてください\n", 1},
      {"NoVoicingIsToldAndTheRestSounds", "", "--sound c.wav 'C7(b9,#9,11,#11,b13)' C", kChordSamples,
       "quivanto-print: no voicing of C7(b9,#9,11,#11,b13) on these strings\n", 0},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const testing::ProgramRun run = testing::RunProgramIn(dir, c.head, QUIVANTO_PRINT, c.args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
    const long samples = SamplesIn(ReadBytes(dir / "cwd/c.wav"));
    if (c.samples == -2) {
      EXPECT_GT(samples, 0);
      EXPECT_EQ(samples % kChordSamples, 0);
    } else {
      EXPECT_EQ(samples, c.samples);
    }
  }
}

// The same strums whichever way they are asked for: a shape given, a
// song's chords at 120 beats a minute (a bar of four beats is the two
// seconds of a chord), moved or under a capo, sound as the chord texts.
TEST(SoundProgramTest, ShapesAndSongsSoundAsTheirChords) {
  const struct {
    const char* name;
    std::string head, args, same;
  } cases[] = {
      {"Shapes", "", "--name x32010 320033", "C G"},
      {"ShapesOfInputLines", "printf 'x32010\\n\\n320033\\n' |", "--name", "C G"},
      {"Song", "printf '{tempo: 120}\\n[C]la [G]la\\n' >s.cho &&", "--song s.cho", "C G"},
      {"ChorusRepeatedAndNoChordsLeftOut",
       "printf '{tempo: 120}\\n{soc}\\n[C]la [G]la\\n{eoc}\\n[Am]la [*Riff] [N.C.]\\n{chorus}\\n' >s.cho &&",
       "--song s.cho", "C G Am C G"},
      {"SongMoved", "printf '{tempo: 120}\\n[C]la [G]la\\n' >s.cho &&", "--song s.cho --transpose 2", "D A"},
      {"SongUnderACapo", "printf '{tempo: 120}\\n{capo: 2}\\n[C]la [G]la\\n' >s.cho &&", "--song s.cho",
       "D A"},
      {"SongFromInput", "printf '{tempo: 120}\\n[Am]la\\n' |", "--song -", "Am"},
      // A song's own shapes, under a name the notation cannot read or moved along the neck.
      {"SongOwnShape", "printf '{tempo: 120}\\n{define: Foo frets 0 2 2 1 0 0}\\n[Foo]la\\n' >s.cho &&", "--song s.cho",
       "--name 022100"},
      {"SongOwnShapeMoved", "printf '{tempo: 120}\\n{define: C frets x 3 2 0 1 0}\\n[C]la\\n' >s.cho &&",
       "--song s.cho --transpose 2", "--name x54232"},
      // A shape of the song's own keeps the path of the chords after it in step.
      {"SongOwnShapeThenAFollowedPath",
       "printf '{tempo: 120}\\n{define: Foo frets 0 2 2 1 0 0}\\n[Foo]la [Dm7]la [G7]la [CM7]la\\n' >s.cho &&",
       "--song s.cho --follow", "--name 022100 xx0211 xxx001 x32000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const testing::ProgramRun run = testing::RunProgramIn(dir, c.head, QUIVANTO_PRINT, "--sound c.wav " + c.args);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    TempDir other;
    const testing::ProgramRun same = testing::RunProgramIn(other, "", QUIVANTO_PRINT, "--sound c.wav " + c.same);
    ASSERT_EQ(same.status, 0);
    const std::string bytes = ReadBytes(dir / "cwd/c.wav");
    EXPECT_GT(SamplesIn(bytes), 0);
    EXPECT_TRUE(bytes == ReadBytes(other / "cwd/c.wav")) << "not the sound of " << c.same;
  }
}

// Without a tempo a song goes at 100 beats a minute: 2.4 s a bar.
TEST(SoundProgramTest, ASongWithoutATempoPlaysAt100) {
  TempDir dir;
  const testing::ProgramRun run =
      testing::RunProgramIn(dir, "printf '[C]la [G]la [Am]\\n' >s.cho &&", QUIVANTO_PRINT, "--sound c.wav --song s.cho");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(SamplesIn(ReadBytes(dir / "cwd/c.wav")), 3 * 105840);
}

// No Qt library is loaded, and none needs to be there: the program alone in
// a folder, without the picture plugin beside it, writes the file.
TEST(SoundProgramTest, LoadsNoQt) {
  TempDir dir;
  fs::create_directories(dir / "bin");
  fs::copy_file(QUIVANTO_PRINT, dir / "bin/quivanto-print");
  const testing::ProgramRun run =
      testing::RunProgramIn(dir, "LD_DEBUG=files", dir / "bin/quivanto-print", "--sound c.wav --voicings 2 C");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(SamplesIn(ReadBytes(dir / "cwd/c.wav")), 2 * kChordSamples);
  EXPECT_NE(run.err.find("libstdc++"), std::string::npos) << "LD_DEBUG shows nothing";
  EXPECT_EQ(run.err.find("libQt"), std::string::npos) << run.err.substr(run.err.find("libQt") - 200, 400);
}

// A file that cannot be written: one line naming it and the reason,
// status 2, and the folder as it was.
TEST(SoundProgramTest, ABadPathIsNamedAndNothingIsLeft) {
  const struct {
    const char* name;
    std::string path;
    std::string reason;
  } cases[] = {
      {"MissingFolder", "no/such/c.wav", "No such file or directory"},
      {"AFolder", "folder.wav", "Is a directory"},
      {"ALinkToADevice", "null.wav", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directories(dir / "cwd/folder.wav");
    fs::create_symlink("/dev/null", dir / "cwd/null.wav");
    const testing::ProgramRun run = testing::RunProgramIn(dir, "", QUIVANTO_PRINT, "--sound " + c.path + " C");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quivanto-print: " + c.path + ": cannot write: " + c.reason + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Listing(dir / "cwd"), (std::vector<std::string>{"folder.wav", "null.wav"}));
  }
}

}  // namespace
}  // namespace quivanto
