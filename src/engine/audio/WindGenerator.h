#pragma once

#include <cstdint>

#include "engine/audio/SoundGenerator.h"

namespace engine {

// Wind made as it blows: noise through two resonant band filters, one per
// ear, whose loudness and pitch follow a drive the game sets (how fast
// something moves through the air, say), eased over a fraction of a second
// so that a sudden change does not jump. Gusts wander by themselves and only
// breathe around that: the drive is what is heard.
class WindGenerator final : public SoundGenerator {
 public:
  struct Definition {
    float CalmLevel = 0.06f;        // loudness with no drive and no gust
    float DrivenLevel = 0.75f;      // added at full drive
    float GustDepth = 0.12f;        // how far the wandering gusts swing the loudness, as a share
    float GustPitchShare = 0.15f;   // how much of the whistle's pitch the gusts move (the rest: the drive)
    float LowFrequency = 260;       // the whistle's centre in calm air, in Hz
    float HighFrequency = 900;      // and at full drive with a gust
    float Resonance = 0.55f;        // 0 a broad hush, towards 1 a whistle
    float DriveEaseSeconds = 0.3f;  // how long the wind takes to follow the drive
    float GustSecondsMin = 1.5f;    // a new gust is aimed for every so often
    float GustSecondsMax = 4.5f;
    std::uint64_t Seed = 0x57494E44;  // the same wind every run
  };

  WindGenerator() : WindGenerator(Definition{}) {}
  explicit WindGenerator(const Definition& definition);

  // How hard the wind is driven, from 0 (still) to 1 (flat out).
  void setDrive(float drive);
  float drive() const { return m_TargetDrive; }

  void generate(float* interleavedStereo, int frames) override;

 private:
  struct BandFilter {
    float low = 0;
    float band = 0;
    float process(float input, float tuning, float damping);
  };
  // Takes out what is below hearing's use (a rumble that only muddies).
  struct RumbleFilter {
    float lastInput = 0;
    float lastOutput = 0;
    float process(float input);
  };

  float noise();
  void aimNextGust();

  Definition m_Definition;
  std::uint64_t m_NoiseState;
  float m_TargetDrive = 0;
  float m_Drive = 0;
  float m_Gust = 0;
  float m_GustTarget = 0;
  int m_FramesToNextGust = 0;
  float m_GustEase = 0;
  BandFilter m_Left;
  BandFilter m_Right;
  float m_BrownLeft = 0;
  float m_BrownRight = 0;
  RumbleFilter m_RumbleLeft;
  RumbleFilter m_RumbleRight;
};

}  // namespace engine
