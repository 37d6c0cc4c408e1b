// F5 played for real, offscreen: against a PulseAudio null sink that each
// test starts and stops, with parecord on its monitor hearing what the
// window played, and with no audio device at all.  Each window runs in a
// child process of its own (this binary again), so that Qt's sound meets
// one server, or none, from its start.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../sound/peaks.h"
#include "sound/score.h"
#include "window/window_texts.h"
#include "window_fixture.h"

extern char** environ;

namespace quivanto::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kChildVariable[] = "QUIVANTO_PLAYBACK_CHILD";
constexpr char kSinkName[] = "quivanto_test";
constexpr char kFlagsVariable[] = "QUIVANTO_PLAYBACK_FLAGS";
constexpr char kServerVariable[] = "QUIVANTO_PLAYBACK_SERVER";

// Three steps of a sequence: single strings whose partials lie apart, so
// that each step is told from the others by its pitch.
constexpr int kStepPitches[] = {48, 54, 51};
constexpr double kStepSeconds = 0.8;

bool OnPath(const char* program) {
  const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Starts a program with extra environment, its output into `log`; 0 when it cannot start.
pid_t Start(const std::vector<std::string>& args, const std::map<std::string, std::string>& extra,
            const std::string& log) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!extra.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : 0;
}

int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A PulseAudio server of the test's own (its folder, its socket, a null
// sink and nothing else) and parecord on the sink's monitor.
class NullSink {
 public:
  explicit NullSink(const TempDir& dir) : dir_(dir) {}
  ~NullSink() { Stop(); }

  // False with `why` when the server or the recorder did not come up.
  bool Start(std::string& why) {
    fs::create_directories(dir_ / "pulse/run");
    fs::permissions(dir_ / "pulse/run", fs::perms::owner_all);
    const std::map<std::string, std::string> env = {
        {"HOME", dir_ / "pulse"}, {"XDG_RUNTIME_DIR", dir_ / "pulse/run"}, {"XDG_CONFIG_HOME", dir_ / "pulse"}};
    // A socket left by the last server would pass for this one before it listens.
    fs::remove(Socket());
    server_ = quivanto::testing::Start(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
         "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + Socket(),
         "-L", std::string("module-null-sink sink_name=") + kSinkName + " rate=44100"},
        env, dir_ / "pulseaudio.log");
    for (int i = 0; server_ && i < 100 && !fs::exists(Socket()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!server_ || !fs::exists(Socket())) {
      why = "pulseaudio did not start: " + ReadBytes(dir_ / "pulseaudio.log");
      return false;
    }
    // The recording runs once its file starts to grow (the monitor sends
    // silence).  A recorder that came before the server was ready has ended:
    // start it again, for a loaded machine may take seconds.
    for (int i = 0; i < 400 && Heard().size() < 4410; ++i) {
      int status = 0;
      if (recorder_ != 0 && waitpid(recorder_, &status, WNOHANG) == recorder_) recorder_ = 0;
      if (recorder_ == 0) {
        recorder_ = quivanto::testing::Start({"sh", "-c",
                                              "exec parecord --raw --format=s16le --rate=44100 --channels=1 "
                                              "--latency-msec=20 --device=" + std::string(kSinkName) + ".monitor > '" +
                                                  (dir_ / "heard.raw") + "'"},
                                             Client(), dir_ / "parecord.log");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (Heard().size() < 4410) {
      why = "parecord did not record: " + ReadBytes(dir_ / "parecord.log");
      return false;
    }
    return true;
  }

  // Stops the recorder, then the server, each by its own process id.
  void Stop() {
    for (pid_t* pid : {&recorder_, &server_}) {
      if (*pid == 0) continue;
      kill(*pid, SIGTERM);
      Wait(*pid);
      *pid = 0;
    }
  }

  // The environment a client of this server gets.
  std::map<std::string, std::string> Client() const {
    return {{"PULSE_SERVER", "unix:" + Socket()}, {"PULSE_CLIENTCONFIG", ClientConfig()}};
  }

  // What the monitor heard so far, mono at 44,100 Hz.
  std::vector<std::int16_t> Heard() const {
    const std::string bytes = ReadBytes(dir_ / "heard.raw");
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                             static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return samples;
  }

  std::string Socket() const { return dir_ / "pulse/native"; }
  pid_t ServerPid() const { return server_; }
  // No client may start a server of its own.
  std::string ClientConfig() const { return dir_.Write("pulse/client.conf", "autospawn = no\n"); }

 private:
  const TempDir& dir_;
  pid_t server_ = 0, recorder_ = 0;
};

// Runs one child scenario (below) in a fresh process of this binary; its
// status, and its output for the failure message.
pid_t StartChild(const std::string& scenario, std::map<std::string, std::string> env, const TempDir& dir) {
  env[kChildVariable] = scenario;
  env[kFlagsVariable] = dir.path();
  env["QT_QPA_PLATFORM"] = "offscreen";
  return Start({"/proc/self/exe", "--gtest_filter=PlaybackChild.*"}, env, dir / "child.log");
}

int RunChild(const std::string& scenario, std::map<std::string, std::string> env, const TempDir& dir,
             std::string& output) {
  const pid_t pid = StartChild(scenario, std::move(env), dir);
  const int status = pid ? Wait(pid) : -1;
  output = ReadBytes(dir / "child.log");
  return status;
}

// The parent and a child take turns through files in the parent's folder.
void Raise(const std::string& folder, const std::string& flag) { std::ofstream(folder + "/" + flag) << flag; }
bool Raised(const std::string& folder, const std::string& flag) { return fs::exists(folder + "/" + flag); }
bool AwaitFlag(const std::string& folder, const std::string& flag, pid_t child) {
  for (int i = 0; i < 400 && !Raised(folder, flag); ++i) {
    if (child && waitpid(child, nullptr, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return Raised(folder, flag);
}

// Runs of 50 ms that carry sound, and the longest stretch of them, in
// seconds; a gap of up to 100 ms (a busy machine's underrun) does not end a
// stretch.
struct Loudness {
  double sounding = 0;
  double longest = 0;
  std::size_t first = 0;  // the first sample above the noise
};
Loudness Measure(const std::vector<std::int16_t>& heard) {
  constexpr int kBridged = 2;
  Loudness l;
  const std::size_t window = sound::SamplesOf(0.05);
  double run = 0;
  int quiet = kBridged + 1;
  bool found = false;
  for (std::size_t at = 0; at + window <= heard.size(); at += window) {
    if (Rms(heard, at, window) > 30) {
      if (!found) {
        for (l.first = at; std::abs(int{heard[l.first]}) < 100 && l.first < at + window; ++l.first) {
        }
        found = true;
      }
      if (quiet > kBridged) run = 0;
      run += 0.05 * (quiet <= kBridged ? quiet + 1 : 1);
      quiet = 0;
      l.sounding += 0.05;
      l.longest = std::max(l.longest, run);
    } else {
      ++quiet;
    }
  }
  return l;
}

class PlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"pulseaudio", "parecord"}) {
      if (!OnPath(program)) GTEST_SKIP() << program << " is not installed (scripts/deps.sh test installs it)";
    }
  }
  // What the sink heard while a child ran the scenario; empty, with a
  // failure, when the server did not come up.
  std::vector<std::int16_t> HeardFrom(const std::string& scenario) {
    NullSink sink(dir);
    std::string why, output;
    if (!sink.Start(why)) {
      ADD_FAILURE() << why;
      return {};
    }
    EXPECT_EQ(RunChild(scenario, sink.Client(), dir, output), 0) << output;
    sink.Stop();
    return sink.Heard();
  }
  TempDir dir;
};

TEST_F(PlaybackTest, F5StrumsTheChordIntoTheSink) {
  const std::vector<std::int16_t> heard = HeardFrom("play");
  const Loudness l = Measure(heard);
  EXPECT_NEAR(l.longest, sound::kChordSeconds, 0.3) << "heard " << l.sounding << " s";
  // The best voicing of C, x 3 2 0 1 0: each string at its pitch.
  const std::span<const std::int16_t> strum = std::span(heard).subspan(std::min(l.first, heard.size()));
  ASSERT_GE(strum.size(), std::size_t{1} << 16);
  const Spectrum spectrum(strum, 16, sound::kSampleRate);
  for (int pitch : {48, 52, 55, 60, 64}) {
    const double hz = sound::PitchHz(pitch);
    const std::size_t peak = spectrum.Strongest(hz, 8);
    EXPECT_NEAR(Cents(spectrum.PeakHz(peak), hz), 0, 5) << pitch;
    EXPECT_LT(spectrum.At(spectrum.Strongest(hz * std::exp2(0.5 / 12), 8)), spectrum.At(peak) / 10) << pitch;
  }
}

TEST_F(PlaybackTest, F5AgainAndTypingStopTheSound) {
  const std::vector<std::int16_t> heard = HeardFrom("stop");
  // Two plays of about half a second each, not two whole strums.
  const Loudness l = Measure(heard);
  EXPECT_GT(l.sounding, 0.6);
  EXPECT_LT(l.sounding, 1.6);
  EXPECT_LT(l.longest, 1.0);
  // The first stop: where the sound gives way to the pause before the next F5.
  const std::size_t pause = sound::SamplesOf(0.3), ms = sound::SamplesOf(0.001);
  std::size_t stop = l.first + sound::SamplesOf(0.2);
  const auto quietFrom = [&](std::size_t at) {
    for (std::size_t i = at; i < at + pause; ++i) {
      if (std::abs(int{heard[i]}) > 30) return false;
    }
    return true;
  };
  while (stop + pause < heard.size() && !quietFrom(stop)) ++stop;
  ASSERT_LT(stop + pause, heard.size());
  // It fades out: the last samples before the silence are far below what
  // sounded just before, where a cut would leave them at full height.
  const int before = PeakSample(std::span(heard).subspan(stop - 40 * ms, 30 * ms));
  const int last = PeakSample(std::span(heard).subspan(stop - 10, 10));
  EXPECT_GT(before, 1000);
  EXPECT_LT(last, before / 10) << "a click where the sound stopped";
}

TEST_F(PlaybackTest, WithoutADeviceTheStatusLineSaysSo) {
  std::string output;
  const std::map<std::string, std::string> none = {{"PULSE_SERVER", "unix:" + (dir / "no-server")},
                                                   {"PULSE_CLIENTCONFIG", dir.Write("client.conf", "autospawn = no\n")}};
  EXPECT_EQ(RunChild("nodevice", none, dir, output), 0) << output;
}

TEST_F(PlaybackTest, ASequencePlaysItsChordsInTurnTellingEachAsItSounds) {
  const std::vector<std::int16_t> heard = HeardFrom("sequence");
  const Loudness l = Measure(heard);
  // The whole sequence, then the start of the second one until it was stopped.
  EXPECT_NEAR(l.longest, 3 * kStepSeconds, 0.3) << "heard " << l.sounding << " s";
  EXPECT_LT(l.sounding, 3 * kStepSeconds + 2 * kStepSeconds);
  for (std::size_t step = 0; step < 3; ++step) {
    const std::size_t from = l.first + sound::SamplesOf(kStepSeconds * step + 0.1);
    const std::size_t count = sound::SamplesOf(kStepSeconds - 0.2);
    ASSERT_LE(from + count, heard.size());
    const double own = LevelAt(heard, from, count, sound::PitchHz(kStepPitches[step]), sound::kSampleRate);
    for (std::size_t other = 0; other < 3; ++other) {
      if (other == step) continue;
      EXPECT_GT(own, 4 * LevelAt(heard, from, count, sound::PitchHz(kStepPitches[other]), sound::kSampleRate))
          << "step " << step << " against " << other;
    }
  }
}

// Shift+F5 plays the song from its marked chord, a bar of a second each at
// its tempo of 240, and F5 in the song view stops it.
TEST_F(PlaybackTest, ShiftF5PlaysTheSongFromTheMarkedChord) {
  const Loudness l = Measure(HeardFrom("song"));
  // F, G and C of the four, then the start of a second play, stopped.
  EXPECT_NEAR(l.longest, 3.0, 0.3) << "heard " << l.sounding << " s";
  EXPECT_LT(l.sounding, 3.0 + 2.5);
}

// Ctrl+PageDown while a song plays: the next song is shown and the sound
// stops, even when that song has no chord to show.
TEST_F(PlaybackTest, TurningToAnotherSongStopsTheSong) {
  const Loudness l = Measure(HeardFrom("next-song"));
  EXPECT_LT(l.sounding, 1.0) << "heard " << l.sounding << " s";
}

// Runs a child that stops the server (SIGSTOP) itself; the server goes on
// afterwards, whatever became of the child.
void RunHoldingTheServer(const std::string& scenario, const TempDir& dir) {
  NullSink sink(dir);
  std::string why, output;
  ASSERT_TRUE(sink.Start(why)) << why;
  std::map<std::string, std::string> env = sink.Client();
  env[kServerVariable] = std::to_string(sink.ServerPid());
  const int status = RunChild(scenario, env, dir, output);
  kill(sink.ServerPid(), SIGCONT);
  EXPECT_EQ(status, 0) << output;
  const std::size_t figure = output.find("[stall]");
  if (figure != std::string::npos) std::cout << output.substr(figure, output.find('\n', figure) - figure) << "\n";
}

// The server stopped while the window plays: the window answers every key
// meanwhile, says so in the status line, and plays again once the server
// goes on.
TEST_F(PlaybackTest, AStalledServerNeverHoldsTheWindow) { RunHoldingTheServer("stall", dir); }

TEST_F(PlaybackTest, AWindowClosedWhileTheServerIsHeldStillEnds) { RunHoldingTheServer("stall-close", dir); }

// No server at the first F5, then one that starts, then one that restarts:
// each next F5 plays on the server there is.
TEST_F(PlaybackTest, AServerThatComesOrComesBackIsUsedAtTheNextF5) {
  NullSink sink(dir);
  const pid_t child = StartChild("comeback", sink.Client(), dir);
  ASSERT_NE(child, 0);
  std::string why;
  std::vector<double> heard;
  for (const char* turn : {"nodevice", "played", "replayed"}) {
    if (!AwaitFlag(dir.path(), turn, child)) break;
    if (std::string(turn) != "nodevice") heard.push_back(Measure(sink.Heard()).longest);
    sink.Stop();
    if (std::string(turn) == "replayed") break;
    ASSERT_TRUE(sink.Start(why)) << why;
    Raise(dir.path(), std::string(turn) + "-up");
  }
  const int status = Wait(child);
  EXPECT_EQ(status, 0) << ReadBytes(dir / "child.log");
  ASSERT_EQ(heard.size(), 2u) << ReadBytes(dir / "child.log");
  for (double longest : heard) EXPECT_NEAR(longest, sound::kChordSeconds, 0.3);
}

// The children: the window in this process, on the server its parent chose.

void Pump(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Pumps events until `done`, for at most `milliseconds`; whether it came.
bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < milliseconds) Pump(10);
  return done();
}

std::string Flags() { return std::getenv(kFlagsVariable) ? std::getenv(kFlagsVariable) : "."; }

// The gaps between ticks of a 5 ms timer while the test goes on: how long the
// window's thread was held at most.
class TickGaps {
 public:
  TickGaps() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (clock_.isValid()) longest_ = std::max(longest_, clock_.restart());
      else clock_.start();
      ++ticks_;
    });
    timer_.start(5);
  }
  qint64 Longest() const { return longest_; }
  int Ticks() const { return ticks_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
  int ticks_ = 0;
};

class PlaybackChild : public WindowTest {
 public:
  explicit PlaybackChild(std::string scenario) : scenario_(std::move(scenario)) {}

  void TestBody() override {
    fs::create_directories(dir / "bin");
    fs::copy_file(QUIVANTO_AUDIO_PLUGIN, dir / "bin/quivanto-audio.so");
    Open();
    Type(form->ECh1, "c");
    const std::string title = Title();
    const std::vector<std::string> rows = Rows();
    rows_before_ = rows;
    if (scenario_ == "play") {
      Press(form->ECh1, Qt::Key_F5);
      EXPECT_EQ(Title(), title);
      EXPECT_TRUE(form->SoundPlaying());
      // Played out in about its two seconds, typing free meanwhile.
      QElapsedTimer timer;
      timer.start();
      while (form->SoundPlaying() && timer.elapsed() < 6000) Pump(20);
      EXPECT_FALSE(form->SoundPlaying());
      EXPECT_GT(timer.elapsed(), 1500);
      Pump(300);
    } else if (scenario_ == "stop") {
      Press(form->ECh1, Qt::Key_F5);
      Pump(500);
      EXPECT_TRUE(form->SoundPlaying());
      Press(form->ECh1, Qt::Key_F5);
      EXPECT_FALSE(form->SoundPlaying());
      Pump(700);
      Press(form->ECh1, Qt::Key_F5);
      Pump(500);
      EXPECT_TRUE(form->SoundPlaying());
      Type(form->ECh1, "m");
      EXPECT_FALSE(form->SoundPlaying());
      EXPECT_EQ(form->ECh1->Text(), "Cm");
      Pump(1500);
      EXPECT_FALSE(form->SoundPlaying());
    } else if (scenario_ == "nodevice") {
      // The sound library comes with the first F5, not with the window.
      const auto loaded = [] { return ReadBytes("/proc/self/maps").find("libpulse-simple") != std::string::npos; };
      EXPECT_FALSE(loaded()) << "before F5";
      const std::string said = Cp932ToUtf8(kNoAudioDevice);
      EXPECT_EQ(said, "Quivanto - [注意]音を出す装置が見つかりません");
      for (int press = 0; press < 2; ++press) {
        Press(form->ECh1, Qt::Key_F5);
        // Told from the audio thread, a moment after the key.
        EXPECT_TRUE(PumpUntil([&] { return !form->SoundPlaying(); }, 5000)) << "press " << press;
        EXPECT_EQ(Title(), said) << "press " << press;
        EXPECT_EQ(form->ECh1->Text(), "C");
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(errors.empty());
        form->SetCaption(title);
      }
      EXPECT_TRUE(loaded()) << "after F5";
      // A sequence ends as well, so that whoever started it knows.
      int ends = 0;
      form->PlaySequence({{{48}, 1.0}}, {}, [&] { ++ends; });
      EXPECT_TRUE(PumpUntil([&] { return ends == 1; }, 5000));
      EXPECT_EQ(Title(), said);
    } else if (scenario_ == "song") {
      PlayTheSong();
    } else if (scenario_ == "next-song") {
      PlayThenTurnToTheNextSong();
    } else if (scenario_ == "sequence") {
      PlaySequenceThenStopIt();
    } else if (scenario_ == "stall") {
      StallTheServer();
    } else if (scenario_ == "stall-close") {
      // Closed while the server is held: the window goes, the held sound
      // thread is left to the process's end.
      const pid_t server = static_cast<pid_t>(std::atoll(std::getenv(kServerVariable)));
      Press(form->ECh1, Qt::Key_F5);
      Pump(300);
      ASSERT_EQ(kill(server, SIGSTOP), 0);
      Press(form->ECh1, Qt::Key_F5);
      Press(form->ECh1, Qt::Key_F5);
      Pump(300);
      QElapsedTimer closing;
      closing.start();
      form.reset();
      EXPECT_LT(closing.elapsed(), 3000);
    } else if (scenario_ == "comeback") {
      for (const char* turn : {"nodevice", "played", "replayed"}) {
        // The parent starts the server after "nodevice" and again after "played".
        const std::string up = std::string(turn) == "played" ? "nodevice-up" : "played-up";
        if (std::string(turn) != "nodevice") ASSERT_TRUE(PumpUntil([&] { return Raised(Flags(), up); }, 20000)) << up;
        Press(form->ECh1, Qt::Key_F5);
        EXPECT_TRUE(form->SoundPlaying()) << turn;
        EXPECT_TRUE(PumpUntil([&] { return !form->SoundPlaying(); }, 8000)) << turn;
        if (std::string(turn) == "nodevice") {
          EXPECT_EQ(Title(), Cp932ToUtf8(kNoAudioDevice));
          form->SetCaption(Utf8ToCp932(title));
        } else {
          EXPECT_EQ(Title(), title) << turn;
        }
        Pump(300);  // the strum's tail reaches the monitor
        Raise(Flags(), turn);
      }
    }
  }

  void PlayTheSong() {
    ASSERT_TRUE(form->OpenSong(dir.Write("four.cho", "{title: Four}\n{tempo: 240}\n[C]One [F]two [G]three [C]four\n")));
    form->SetCurrentChord(1);
    ASSERT_EQ(form->ECh1->Text(), "F");
    std::vector<std::pair<int, qint64>> marks;  // each mark the view shows, and when
    QElapsedTimer clock;
    clock.start();
    Press(form->ECh1, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(form->SoundPlaying());
    PumpUntil([&] {
      if (marks.empty() || marks.back().first != form->CurrentChord()) marks.emplace_back(form->CurrentChord(), clock.elapsed());
      return !form->SoundPlaying();
    }, 8000);
    EXPECT_FALSE(form->SoundPlaying());
    ASSERT_EQ(marks.size(), 3u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(marks[i].first, static_cast<int>(i) + 1);
      if (i > 0) EXPECT_NEAR(marks[i].second - marks[i - 1].second, 1000, 200) << i;
    }
    EXPECT_EQ(form->ECh1->Text(), "C");
    EXPECT_EQ(Rows(), RowsOf("p1|  |  |  |M3|  |  |p5|  |  |  |  |"));

    // Again from the first chord; F5 in the song view stops it where it is.
    Pump(500);
    form->SetCurrentChord(0);
    Press(form->ECh1, Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_TRUE(PumpUntil([&] { return form->CurrentChord() == 1; }, 3000));
    form->SBSong->SetFocus();
    Press(form->SBSong, Qt::Key_F5);
    EXPECT_FALSE(form->SoundPlaying());
    Pump(1500);
    EXPECT_EQ(form->CurrentChord(), 1);
    EXPECT_EQ(form->ECh1->Text(), "F");
  }

  void PlayThenTurnToTheNextSong() {
    ASSERT_TRUE(form->OpenSong(dir.Write("two.cho", "{title: One}\n{tempo: 240}\n[C]a [F]b [G]c [C]d\n"
                                                    "{new_song}\n{title: Two}\nwords alone\n")));
    form->SetCurrentChord(0);
    Press(form->ECh1, Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_TRUE(form->SoundPlaying());
    // Turned in the song view, where no typing stops the sound.
    form->SBSong->SetFocus();
    Press(form->SBSong, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_FALSE(form->SoundPlaying());
    // A song of words alone sets no chord that would stop it otherwise.
    Pump(1500);
    EXPECT_EQ(form->CurrentChord(), -1);
    EXPECT_EQ(form->ECh1->Text(), "C");
  }

  void PlaySequenceThenStopIt() {
    std::vector<sound::Strum> chords;
    for (int pitch : kStepPitches) chords.push_back({{pitch}, kStepSeconds});
    std::vector<std::pair<std::size_t, qint64>> steps;
    int ends = 0;
    QElapsedTimer clock;
    clock.start();
    // Each step shows its chord as a song's mark would: the rows follow, and
    // the sound goes on.
    const char* names[] = {"C", "F#", "D#"};
    form->PlaySequence(chords, [&](std::size_t i) {
      steps.emplace_back(i, clock.elapsed());
      form->ECh1->SetText(names[i % 3]);
    }, [&] { ++ends; });
    EXPECT_TRUE(form->SoundPlaying());
    EXPECT_TRUE(steps.empty());  // told later, on this thread, never inside the call
    ASSERT_TRUE(PumpUntil([&] { return ends > 0; }, 8000));
    EXPECT_FALSE(form->SoundPlaying());
    EXPECT_EQ(form->ECh1->Text(), "D#");
    EXPECT_EQ(Rows(), RowsOf("  |  |  |p1|  |  |  |M3|  |  |p5|  |"));
    ASSERT_EQ(steps.size(), 3u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].first, i);
      if (i > 0) EXPECT_NEAR(steps[i].second - steps[i - 1].second, kStepSeconds * 1000, 200) << i;
    }
    EXPECT_EQ(ends, 1);

    // F5 stops a sequence as it stops a strum: no step and no end after it.
    Pump(500);
    steps.clear();
    form->PlaySequence(chords, [&](std::size_t i) { steps.emplace_back(i, clock.elapsed()); }, [&] { ++ends; });
    ASSERT_TRUE(PumpUntil([&] { return steps.size() == 2; }, 5000));
    Press(form->ECh1, Qt::Key_F5);
    EXPECT_FALSE(form->SoundPlaying());
    Pump(2 * kStepSeconds * 1000);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(ends, 1);
  }

  void StallTheServer() {
    const pid_t server = static_cast<pid_t>(std::atoll(std::getenv(kServerVariable)));
    ASSERT_GT(server, 0);
    Press(form->ECh1, Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return form->SoundPlaying(); }, 100));
    Pump(300);
    TickGaps gaps;
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    // Typing stops the sound, F5 asks for more, the arrows move the root:
    // every key answered at once while the server is held.
    Type(form->ECh1, "m");
    EXPECT_EQ(form->ECh1->Text(), "Cm");
    EXPECT_FALSE(form->SoundPlaying());
    for (const char* want : {"C#m", "Dm", "D#m"}) {
      const int before = gaps.Ticks();
      Press(form->ECh1, Qt::Key_Up);
      EXPECT_EQ(form->ECh1->Text(), want);
      Pump(100);
      EXPECT_GT(gaps.Ticks(), before) << "the window's timers stood still";
    }
    EXPECT_NE(Rows(), rows_before_);
    Press(form->ECh1, Qt::Key_F5);
    EXPECT_TRUE(form->SoundPlaying());
    // The held server takes nothing: the status line says so, and the window goes on.
    EXPECT_TRUE(PumpUntil([&] { return !form->SoundPlaying(); }, 8000));
    EXPECT_EQ(Title(), "Quivanto - [注意]サウンドサーバーが応答しません");
    Type(form->ECh1, "7");
    EXPECT_EQ(form->ECh1->Text(), "D#m7");
    std::cout << "[stall] the window's thread was held at most " << gaps.Longest() << " ms in "
              << gaps.Ticks() << " ticks of 5 ms" << std::endl;

    // The server goes on: the next F5 plays.
    ASSERT_EQ(kill(server, SIGCONT), 0);
    Pump(500);
    form->SetCaption("");
    Press(form->ECh1, Qt::Key_F5);
    EXPECT_TRUE(PumpUntil([&] { return !form->SoundPlaying(); }, 8000));
    EXPECT_EQ(Title(), "");
  }

 private:
  std::string scenario_;
  std::vector<std::string> rows_before_;
};

}  // namespace
}  // namespace quivanto::testing

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (const char* scenario = std::getenv(quivanto::testing::kChildVariable)) {
    const std::string name = scenario;
    ::testing::RegisterTest("PlaybackChild", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [name]() -> ::testing::Test* { return new quivanto::testing::PlaybackChild(name); });
  }
  return RUN_ALL_TESTS();
}
