// How the timed run plays for players of different kinds, the numbers the
// wolf's weight, gravity and friction are tuned against: one whole timed run
// per seed, as the headless launcher plays it, with
//  - a single tap to start and nothing after (the wolf must not reach the
//    second territory in the minute);
//  - the finger held all along (worse than playing well);
//  - a simple player who presses while the hills ahead go down and lets go
//    while they go up;
//  - the autopilot.
// Counters: territory reached, metres run, highest altitude, longest flight
// (s), top speed, crashes and the share of speed a crash took, fevers, cloud
// touches. The time is that of one whole run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "engine/physics/Rigidbody2D.h"
#include "game/RunReport.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"

#include "HeadlessGame.h"

namespace {

// Longer than any timed run this tuning allows.
constexpr int kMostFrames = 60 * 400;
constexpr engine::Vector2 kOpenScreen{640, 600};
enum class Player { Idle, Held, Descents, Autopilot };

bool IsIn(const engine::World& world, game::EGameModeState state) {
  const game::GameMode* mode = game::GameModeManager::Current(world);
  return mode && mode->eGameModeState() == state;
}

// The simple player: presses while the ground a little ahead goes down.
bool PressesOnDescents(const game::ShuttlePlayerController& player) {
  const game::ShuttlePawn& pawn = *player.Pawn();
  game::Slope* slope = pawn.Slope();
  if (!slope) return false;
  const engine::Vector2 velocity = player.Rigidbody()->velocity();
  const float lookAhead = pawn.bOnGround() ? 0.08f : 0.35f;
  int cursor = std::max(0, pawn.Reading().KeypointIndexSlopeMin - 1);
  float height = 0;
  engine::Vector2 direction;
  const float x = player.transform().position().x + velocity.x * lookAhead - slope->transform().position().x;
  if (!slope->GetSlopeHeightDirection(x, cursor, height, direction)) return false;
  if (pawn.bOnGround()) return direction.y < -0.02f;
  return velocity.y < 0 && direction.y < -0.05f;
}

bool Presses(Player kind, const game::ShuttlePlayerController& player) {
  // Every player taps to start.
  if (IsIn(player.world(), game::EGameModeState::Waiting)) return true;
  switch (kind) {
    case Player::Idle: return false;
    case Player::Held: return true;
    case Player::Descents: return PressesOnDescents(player);
    case Player::Autopilot: return false;  // it presses by itself
  }
  return false;
}

// What a run showed beyond the report. A crash takes the wolf's speed over
// the few steps after the pawn sees it land (it sees the ground coming half a
// unit before the body meets it), so the loss is read between a little before
// and a little after.
class FeelWatch {
 public:
  static constexpr int kFramesAround = 8;

  void afterFrame(const game::ShuttlePlayerController& player) {
    const game::ShuttlePawn& pawn = *player.Pawn();
    const float speed = player.Rigidbody()->velocity().length();
    topSpeed = std::max(topSpeed, speed);
    m_Flight = pawn.bOnGround() ? 0 : m_Flight + static_cast<float>(HeadlessGame::kFrameSeconds);
    longestFlight = std::max(longestFlight, m_Flight);

    const int crashes = pawn.Counts().NbCrashes;
    if (crashes > m_Crashes && m_FramesToLoss == 0) {
      m_SpeedBeforeCrash = m_Speeds.front();
      m_FramesToLoss = kFramesAround;
    }
    m_Crashes = crashes;
    if (m_FramesToLoss > 0 && --m_FramesToLoss == 0 && m_SpeedBeforeCrash > 0) {
      crashSpeedLoss += 1 - speed / m_SpeedBeforeCrash;
      ++crashesMeasured;
    }
    std::rotate(m_Speeds.begin(), m_Speeds.begin() + 1, m_Speeds.end());
    m_Speeds.back() = speed;
  }

  float longestFlight = 0;
  float topSpeed = 0;
  float crashSpeedLoss = 0;
  int crashesMeasured = 0;

 private:
  float m_Flight = 0;
  int m_Crashes = 0;
  int m_FramesToLoss = 0;
  float m_SpeedBeforeCrash = 0;
  // The last frames' speeds, oldest first.
  std::array<float, kFramesAround> m_Speeds{};
};

void TimedRun(benchmark::State& state, Player kind) {
  const auto seed = static_cast<std::uint64_t>(state.range(0));
  game::RunReport report;
  FeelWatch feel;
  for (auto _ : state) {
    HeadlessGame game(seed, kind == Player::Autopilot);
    game.launch(game::SceneNames::TimeRun);
    for (int frame = 0; frame < kMostFrames && !IsIn(game.engine.world(), game::EGameModeState::Over); ++frame) {
      const game::ShuttlePlayerController* player = game::ShuttlePlayerController::Instance(game.engine.world());
      if (!player || !player->Pawn()) {
        game.frame();
        continue;
      }
      if (kind != Player::Autopilot) {
        if (Presses(kind, *player)) {
          game.input.press(kOpenScreen);
        } else {
          game.input.release();
        }
      }
      game.frame();
      feel.afterFrame(*player);
    }
    report = game::RunReport::collect(game.engine);
  }
  state.counters["territory"] = report.territory.value_or(0);
  state.counters["distance_m"] = report.distanceMetres.value_or(0);
  state.counters["max_altitude"] = report.maxAltitude.value_or(0);
  state.counters["longest_flight_s"] = feel.longestFlight;
  state.counters["top_speed"] = feel.topSpeed;
  state.counters["crashes"] = report.crashes.value_or(0);
  state.counters["crash_speed_loss"] = feel.crashesMeasured ? feel.crashSpeedLoss / feel.crashesMeasured : 0;
  state.counters["fevers"] = report.fevers.value_or(0);
  state.counters["cloud_touches"] = report.cloudTouches.value_or(0);
}

// One whole run for each of five seeds.
void FiveSeeds(benchmark::internal::Benchmark* run) {
  run->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TimedRun, idle, Player::Idle)->Apply(FiveSeeds);
BENCHMARK_CAPTURE(TimedRun, held, Player::Held)->Apply(FiveSeeds);
BENCHMARK_CAPTURE(TimedRun, descents, Player::Descents)->Apply(FiveSeeds);
BENCHMARK_CAPTURE(TimedRun, autopilot, Player::Autopilot)->Apply(FiveSeeds);

}  // namespace
