/*
 * Synthesises stereo wind from noise in blocks of up to 32 frames. At the start of a block,
 * generate() counts down to the next gust, eases drive and gust towards their targets, and turns
 * the two into one loudness and a filter tuning per ear. Inside the block, noise runs through a
 * band filter, gains a brown-noise bed and passes a high-pass. Gust aims and samples draw from the
 * same noise state, so adding or reordering a noise() call changes everything heard afterwards.
 */
#include "engine/audio/WindGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Filters and levels are retuned every this many frames (under 1 ms).
constexpr int kControlFrames = 32;

// Gives the share of the remaining distance to cover per step, so that about 63% is covered after
// `seconds`. A time of zero or less gives 1, a jump straight to the target.
float easeCoefficient(float seconds, int framesPerStep) {
  if (seconds <= 0) return 1;
  return 1.0f - std::exp(-static_cast<float>(framesPerStep) / (seconds * AudioClip::kSampleRate));
}

}  // namespace

// The seed's lowest bit is forced on because a zero xorshift state would stay zero for ever. Seeds
// 2 and 3 therefore give the same wind.
WindGenerator::WindGenerator(const Definition& definition)
    : m_Definition(definition), m_NoiseState(definition.Seed | 1) {
  aimNextGust();
}

void WindGenerator::setDrive(float drive) { m_TargetDrive = std::clamp(drive, 0.0f, 1.0f); }

// xorshift64*, uniform in [-1, 1].
float WindGenerator::noise() {
  m_NoiseState ^= m_NoiseState >> 12;
  m_NoiseState ^= m_NoiseState << 25;
  m_NoiseState ^= m_NoiseState >> 27;
  const std::uint64_t bits = m_NoiseState * 0x2545F4914F6CDD1Dull;
  // The shift keeps 24 bits, which a float holds exactly; dividing by 2^23 gives 0 to just under
  // 2, then -1 recentres it.
  return static_cast<float>(bits >> 40) / static_cast<float>(1 << 23) - 1.0f;
}

void WindGenerator::aimNextGust() {
  const float unit = (noise() + 1) * 0.5f;
  m_GustTarget = unit * unit;  // mostly gentle, now and then a strong one
  const float seconds =
      m_Definition.GustSecondsMin + (m_Definition.GustSecondsMax - m_Definition.GustSecondsMin) * (noise() + 1) * 0.5f;
  m_FramesToNextGust = static_cast<int>(seconds * AudioClip::kSampleRate);
  // Easing over half the gust's length brings it about 86% of the way (1 - e^-2) before the next
  // aim.
  m_GustEase = easeCoefficient(seconds * 0.5f, kControlFrames);
}

// A state-variable filter's band-pass output.
float WindGenerator::BandFilter::process(float input, float tuning, float damping) {
  const float high = input - low - damping * band;
  // The order matters: band is updated from the old low, then low from the new band.
  band += tuning * high;
  low += tuning * band;
  return band;
}

// A one-pole high-pass near 35 Hz.
float WindGenerator::RumbleFilter::process(float input) {
  lastOutput = input - lastInput + 0.995f * lastOutput;
  lastInput = input;
  return lastOutput;
}

void WindGenerator::generate(float* out, int frames) {
  const float driveEase = easeCoefficient(m_Definition.DriveEaseSeconds, kControlFrames);
  // Resonance 0.55 gives a damping of 0.9; the cap at 0.95 leaves at least 0.1, so the filter
  // keeps some damping.
  const float damping = 2.0f * (1.0f - std::clamp(m_Definition.Resonance, 0.0f, 0.95f));
  for (int start = 0; start < frames; start += kControlFrames) {
    const int count = std::min(kControlFrames, frames - start);
    m_FramesToNextGust -= count;
    if (m_FramesToNextGust <= 0) aimNextGust();
    m_Drive += (m_TargetDrive - m_Drive) * driveEase;
    m_Gust += (m_GustTarget - m_Gust) * m_GustEase;

    const float gustShare = m_Definition.GustPitchShare;
    // With the default share of 0.15, drive 0.5 and gust 1 give 0.575, and so a centre of 628 Hz.
    const float strength = std::clamp((1 - gustShare) * m_Drive + gustShare * m_Gust, 0.0f, 1.0f);
    // A gust of 0.5 leaves the loudness alone; at the default depth, 0 and 1 scale it by 0.88 and
    // 1.12.
    const float gustSwing = 1.0f + m_Definition.GustDepth * (2.0f * m_Gust - 1.0f);
    const float level = (m_Definition.CalmLevel + m_Definition.DrivenLevel * m_Drive) * gustSwing;
    const float centre =
        m_Definition.LowFrequency + (m_Definition.HighFrequency - m_Definition.LowFrequency) * strength;
    // The two ears whistle a little apart, so the wind is wide, not a point.
    const auto tuningAt = [](float hertz) {
      return 2.0f * std::sin(std::numbers::pi_v<float> * hertz / AudioClip::kSampleRate);
    };
    const float tuningLeft = tuningAt(centre * 0.94f);
    const float tuningRight = tuningAt(centre * 1.06f);

    for (int frame = start; frame < start + count; ++frame) {
      // Brown noise under the whistle: the body of the wind.
      m_BrownLeft = 0.985f * m_BrownLeft + 0.06f * noise();
      // The 0.985 leak keeps the running sum within ±4 (0.06 / 0.015). Each ear draws its own
      // noise, so the two differ.
      m_BrownRight = 0.985f * m_BrownRight + 0.06f * noise();
      const float left = m_Left.process(noise(), tuningLeft, damping) + m_BrownLeft;
      const float right = m_Right.process(noise(), tuningRight, damping) + m_BrownRight;
      out[frame * 2] = m_RumbleLeft.process(left) * level * 0.5f;
      out[frame * 2 + 1] = m_RumbleRight.process(right) * level * 0.5f;
    }
  }
}

}  // namespace engine
