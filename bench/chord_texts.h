// Generated chord texts for the benchmarks: the kinds a user types, drawn
// from a fixed seed so that every run measures the same work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quivanto::bench {

// What a text is made of; each kind is timed on its own.
enum class ChordKind { kPlain, kSlash, kUpperStructure, kScaleRequest };

// `count` texts of one kind.  ChordTexts(ChordKind::kSlash, 2, 1) might give {"Am7/G", "Dbm/E"}
std::vector<std::string> ChordTexts(ChordKind kind, std::size_t count, std::uint64_t seed);

// The mix a bulk input holds: mostly plain chords, some slash chords, upper
// structures and scale requests, and a few texts that fail the first-letter
// test.  MixedChordText(rng) might give "Bbmaj7"
std::string MixedChordText(std::uint64_t& rng);

// Deterministic 64-bit generator (splitmix64).  Next(s) advances s.
std::uint64_t Next(std::uint64_t& state);

}  // namespace quivanto::bench
