// The window's audio plugin, quivanto-audio.so: Qt Multimedia's QAudioSink
// behind the plain AudioOutput, so that the window loads Qt's sound only at
// its first F5.  Looked for where the printer looks for its picture plugin.
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "sound/audio_output.h"
#include "sound/pluck.h"

namespace {

class SinkOutput final : public quivanto::sound::AudioOutput {
 public:
  bool Play(std::vector<std::int16_t> samples) override {
    Stop();
    // Asked at every play: a device may come or go while the window is open.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(quivanto::sound::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    bytes_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                        static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
    buffer_ = std::make_unique<QBuffer>(&bytes_);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
    return sink_->error() == QAudio::NoError;
  }

  void Stop() override {
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.reset();
  }

  bool Playing() const override {
    // Idle once the buffer is played out.
    return sink_ && sink_->error() == QAudio::NoError &&
           (sink_->state() == QAudio::ActiveState || sink_->state() == QAudio::SuspendedState);
  }

 private:
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

// A new output; the window owns it.  quivanto_open_audio_output() != nullptr
extern "C" __attribute__((visibility("default"))) quivanto::sound::AudioOutput* quivanto_open_audio_output() {
  return new SinkOutput();
}

// The type the window casts the symbol to must be this function's.
static_assert(std::is_same_v<decltype(&quivanto_open_audio_output), quivanto::sound::OpenAudioOutputFn>);
