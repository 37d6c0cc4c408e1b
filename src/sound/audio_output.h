// Playing samples on the audio device: what the window's audio plugin,
// quivanto-audio.so, gives.  Plain C++, so that the window loads Qt's sound
// only when it first plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quivanto::sound {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the samples (mono, 16-bit, kSampleRate) in the background in
  // place of any sound still playing, and returns at once.  False, and
  // nothing plays, when there is no audio device.
  virtual bool Play(std::vector<std::int16_t> samples) = 0;
  // Silences what plays; nothing when nothing does.
  virtual void Stop() = 0;
  // True from Play until the samples have been played or stopped.
  virtual bool Playing() const = 0;
};

inline constexpr char kAudioPluginName[] = "quivanto-audio.so";

// The entry point the plugin exports (extern "C"): a new output on the
// default audio device, owned by the caller; it lives in the thread of the
// running Qt application.
using OpenAudioOutputFn = AudioOutput* (*)();
inline constexpr char kOpenAudioOutputSymbol[] = "quivanto_open_audio_output";

}  // namespace quivanto::sound
