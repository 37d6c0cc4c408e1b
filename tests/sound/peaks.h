// Looking at rendered samples as a listener's ear would: the spectrum, its
// peaks, the level at one frequency over a stretch, and the loudness.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace quivanto::testing {

inline constexpr double kPi = 3.14159265358979323846;

// Cents from `reference` to `hz`.  Cents(880, 440) == 1200
inline double Cents(double hz, double reference) { return 1200 * std::log2(hz / reference); }

// The magnitude spectrum of the first 2^bits samples under a Hann window;
// bin k is k * rate / 2^bits Hz.
class Spectrum {
 public:
  Spectrum(std::span<const std::int16_t> samples, int bits, int rate)
      : size_(std::size_t{1} << bits), rate_(rate), magnitude_(size_ / 2) {
    std::vector<std::complex<double>> x(size_);
    for (std::size_t i = 0; i < size_ && i < samples.size(); ++i) {
      x[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(size_)));
    }
    Fft(x);
    for (std::size_t k = 0; k < magnitude_.size(); ++k) magnitude_[k] = std::abs(x[k]);
  }

  double BinHz() const { return static_cast<double>(rate_) / static_cast<double>(size_); }
  std::size_t BinOf(double hz) const { return static_cast<std::size_t>(std::lround(hz / BinHz())); }
  double At(std::size_t bin) const { return bin < magnitude_.size() ? magnitude_[bin] : 0.0; }

  // The strongest bin within `cents` of `hz`.
  std::size_t Strongest(double hz, double cents) const {
    const std::size_t lo = BinOf(hz * std::exp2(-cents / 1200)), hi = BinOf(hz * std::exp2(cents / 1200));
    std::size_t best = lo;
    for (std::size_t k = lo; k <= hi && k < magnitude_.size(); ++k) {
      if (magnitude_[k] > magnitude_[best]) best = k;
    }
    return best;
  }
  // The frequency of a peak between bins, from a parabola through the
  // logarithms of the bin and its neighbours.
  double PeakHz(std::size_t bin) const {
    if (bin == 0 || bin + 1 >= magnitude_.size()) return static_cast<double>(bin) * BinHz();
    const double a = std::log(At(bin - 1) + 1e-9), b = std::log(At(bin) + 1e-9), c = std::log(At(bin + 1) + 1e-9);
    const double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return (static_cast<double>(bin) + shift) * BinHz();
  }
  double Loudest(double fromHz, double toHz) const {
    double most = 0;
    for (std::size_t k = BinOf(fromHz); k <= BinOf(toHz) && k < magnitude_.size(); ++k) most = std::max(most, magnitude_[k]);
    return most;
  }
  // Bins louder than both neighbours and than `floor`, between the two frequencies.
  std::vector<std::size_t> Peaks(double fromHz, double toHz, double floor) const {
    std::vector<std::size_t> peaks;
    for (std::size_t k = std::max<std::size_t>(1, BinOf(fromHz)); k <= BinOf(toHz) && k + 1 < magnitude_.size(); ++k) {
      if (magnitude_[k] > floor && magnitude_[k] > magnitude_[k - 1] && magnitude_[k] >= magnitude_[k + 1]) peaks.push_back(k);
    }
    return peaks;
  }

 private:
  static void Fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
      std::size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
      const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
      for (std::size_t i = 0; i < n; i += len) {
        std::complex<double> w = 1;
        for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
          const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
          x[i + k] = u + v;
          x[i + k + len / 2] = u - v;
        }
      }
    }
  }

  std::size_t size_;
  int rate_;
  std::vector<double> magnitude_;
};

// The level at one frequency over samples [from, from + count), Hann-windowed
// (Goertzel), as a sine's amplitude.
inline double LevelAt(std::span<const std::int16_t> samples, std::size_t from, std::size_t count, double hz, int rate) {
  std::complex<double> sum = 0, turn = 1;
  const std::complex<double> step = std::polar(1.0, -2 * kPi * hz / rate);
  for (std::size_t i = 0; i < count && from + i < samples.size(); ++i, turn *= step) {
    const double w = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(count));
    sum += samples[from + i] * w * turn;
  }
  return 4 * std::abs(sum) / static_cast<double>(count);
}

// Root mean square of samples [from, from + count).
inline double Rms(std::span<const std::int16_t> samples, std::size_t from, std::size_t count) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = from; i < from + count && i < samples.size(); ++i, ++n) sum += double(samples[i]) * samples[i];
  return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

inline int PeakSample(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

}  // namespace quivanto::testing
