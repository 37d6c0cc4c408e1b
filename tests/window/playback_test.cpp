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
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
    recorder_ = quivanto::testing::Start({"sh", "-c",
                                          "exec parecord --raw --format=s16le --rate=44100 --channels=1 "
                                          "--latency-msec=20 --device=" + std::string(kSinkName) + ".monitor > '" +
                                              (dir_ / "heard.raw") + "'"},
                                         Client(), dir_ / "parecord.log");
    // The recording runs once its file starts to grow (the monitor sends silence).
    for (int i = 0; recorder_ && i < 100 && Heard().size() < 4410; ++i) {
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
  // No client may start a server of its own.
  std::string ClientConfig() const { return dir_.Write("pulse/client.conf", "autospawn = no\n"); }

 private:
  const TempDir& dir_;
  pid_t server_ = 0, recorder_ = 0;
};

// Runs one child scenario (below) in a fresh process of this binary; its
// status, and its output for the failure message.
int RunChild(const std::string& scenario, std::map<std::string, std::string> env, const TempDir& dir,
             std::string& output) {
  env[kChildVariable] = scenario;
  env["QT_QPA_PLATFORM"] = "offscreen";
  const pid_t pid = Start({"/proc/self/exe", "--gtest_filter=PlaybackChild.*"}, env, dir / "child.log");
  const int status = pid ? Wait(pid) : -1;
  output = ReadBytes(dir / "child.log");
  return status;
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
  TempDir dir;
};

TEST_F(PlaybackTest, F5StrumsTheChordIntoTheSink) {
  NullSink sink(dir);
  std::string why, output;
  ASSERT_TRUE(sink.Start(why)) << why;
  EXPECT_EQ(RunChild("play", sink.Client(), dir, output), 0) << output;
  sink.Stop();
  const std::vector<std::int16_t> heard = sink.Heard();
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
  NullSink sink(dir);
  std::string why, output;
  ASSERT_TRUE(sink.Start(why)) << why;
  EXPECT_EQ(RunChild("stop", sink.Client(), dir, output), 0) << output;
  sink.Stop();
  // Two plays of about half a second each, not two whole strums.
  const Loudness l = Measure(sink.Heard());
  EXPECT_GT(l.sounding, 0.6);
  EXPECT_LT(l.sounding, 1.6);
  EXPECT_LT(l.longest, 1.0);
}

TEST_F(PlaybackTest, WithoutADeviceTheStatusLineSaysSo) {
  std::string output;
  const std::map<std::string, std::string> none = {{"PULSE_SERVER", "unix:" + (dir / "no-server")},
                                                   {"PULSE_CLIENTCONFIG", dir.Write("client.conf", "autospawn = no\n")}};
  EXPECT_EQ(RunChild("nodevice", none, dir, output), 0) << output;
}

// The children: the window in this process, on the server its parent chose.

void Pump(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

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
      // Qt's sound comes with the first F5, not with the window.
      const auto loaded = [] { return ReadBytes("/proc/self/maps").find("libQt6Multimedia") != std::string::npos; };
      EXPECT_FALSE(loaded()) << "before F5";
      const std::string said = Cp932ToUtf8(kNoAudioDevice);
      EXPECT_EQ(said, "Quivanto - [注意]音を出す装置が見つかりません");
      for (int press = 0; press < 2; ++press) {
        Press(form->ECh1, Qt::Key_F5);
        EXPECT_EQ(Title(), said) << "press " << press;
        EXPECT_FALSE(form->SoundPlaying());
        EXPECT_EQ(form->ECh1->Text(), "C");
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(errors.empty());
        form->SetCaption(title);
      }
      EXPECT_TRUE(loaded()) << "after F5";
    }
  }

 private:
  std::string scenario_;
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
