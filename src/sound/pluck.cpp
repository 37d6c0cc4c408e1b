#include "sound/pluck.h"

#include <algorithm>
#include <cmath>

namespace quivanto::sound {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Where the pick strikes, as a part of the string from the bridge: the
// harmonics with a node there are missing, as on a real string.
constexpr double kPickPosition = 0.13;
// The pick's scrape beside the string's pull.
constexpr double kScrape = 0.35;
// A string stops over this time, as under the palm, rather than with a click.
constexpr double kReleaseSeconds = 0.06;
// A low E rings down by 60 dB in this time; higher strings ring shorter.
constexpr double kLowERingSeconds = 4.0;
constexpr double kLowEHz = 82.41;

// The same noise for the same pluck, so that a render can be compared.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  // -1 to 1
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double RingSeconds(double hz) { return std::max(0.3, kLowERingSeconds * std::pow(kLowEHz / hz, 0.35)); }

// The string's starting shape: pulled aside at the pick, a triangle whose
// harmonics fall as 1/n^2 with those that have a node at the pick missing,
// and a little noise for the pick's scrape, darker the softer the pluck;
// no offset, peak at the velocity.
std::vector<double> Excitation(int size, const Pluck& p, std::uint32_t seed) {
  const double velocity = std::clamp(p.velocity, 0.0, 1.0);
  const double apex = std::max(1.0, kPickPosition * size);
  const double dark = 0.3 + 0.5 * (1 - velocity);
  Noise noise(seed);
  std::vector<double> shape(static_cast<std::size_t>(size));
  double scrape = 0;
  for (int i = 0; i < size; ++i) {
    const double pulled = i < apex ? i / apex : (size - i) / (size - apex);
    scrape = (1 - dark) * noise.Next() + dark * scrape;
    shape[static_cast<std::size_t>(i)] = pulled + kScrape * scrape;
  }
  double mean = 0;
  for (double x : shape) mean += x;
  mean /= size;
  double peak = 0;
  for (double& x : shape) {
    x -= mean;
    peak = std::max(peak, std::abs(x));
  }
  if (peak > 0) {
    for (double& x : shape) x *= velocity / peak;
  }
  return shape;
}

// Adds one string's sound into the mix from its start.
void AddPluck(const Pluck& p, std::uint32_t seed, std::vector<float>& mix) {
  const double hz = PitchHz(std::clamp(p.pitch, 0, 127));
  // The loop's delay, one period: the delay line, the averaging filter's
  // half sample and an allpass of 0.1 to 1.1 samples for the fraction.
  const double period = kSampleRate / hz;
  const int size = std::max(2, static_cast<int>(std::floor(period - 0.6)));
  const double fraction = period - 0.5 - size;
  const double allpass = (1 - fraction) / (1 + fraction);
  // Loss a trip round the loop, besides the averaging filter's own at the
  // fundamental; below 1, so that no frequency grows.
  const double trip = std::pow(10.0, -3.0 / (RingSeconds(hz) * hz));
  const double loss = std::min(0.99995, trip / std::cos(kPi * hz / kSampleRate));

  std::vector<double> line = Excitation(size, p, seed);
  const std::size_t end = std::min(mix.size(), p.start + p.length);
  const std::size_t stop = p.start + p.length;
  const std::size_t release = std::min(p.length, SamplesOf(kReleaseSeconds));
  double lastOut = 0, lastLow = 0, lastAll = 0;
  std::size_t at = 0;
  for (std::size_t t = p.start; t < end; ++t) {
    const double out = line[at];
    const double low = 0.5 * (out + lastOut);
    const double all = allpass * low + lastLow - allpass * lastAll;
    lastOut = out;
    lastLow = low;
    lastAll = all;
    line[at] = loss * all;
    at = at + 1 == line.size() ? 0 : at + 1;
    const std::size_t left = stop - t;
    const double damp = left >= release ? 1.0 : 0.5 - 0.5 * std::cos(kPi * static_cast<double>(left) / release);
    mix[t] += static_cast<float>(out * damp);
  }
}

}  // namespace

double PitchHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::size_t SamplesOf(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

std::vector<std::int16_t> Render(std::span<const Pluck> plucks, std::size_t length) {
  std::vector<float> mix(length, 0.0f);
  for (std::size_t i = 0; i < plucks.size(); ++i) {
    if (plucks[i].start < length) AddPluck(plucks[i], static_cast<std::uint32_t>(plucks[i].pitch * 7919 + i), mix);
  }
  float peak = 0;
  for (float x : mix) peak = std::max(peak, std::abs(x));
  const double scale = peak > 0 ? kPeakLevel * 32767.0 / peak : 0.0;
  std::vector<std::int16_t> samples(length);
  for (std::size_t i = 0; i < length; ++i) {
    const long s = std::lround(mix[i] * scale);
    samples[i] = static_cast<std::int16_t>(std::clamp<long>(s, -32767, 32767));
  }
  return samples;
}

}  // namespace quivanto::sound
