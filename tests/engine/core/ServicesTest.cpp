/*
 * Checks a registry that hands out shared parts by their type. Parts are provided by reference or
 * handed over to be kept, then looked up by type, and a lookup with no match gives null.
 * Components reach the registry of their own engine through their world.
 */
#include "engine/core/Services.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Clock {
  int ticks = 0;
};

struct Speaker {
  // Lets a LoudSpeaker held through a pointer to Speaker be destroyed properly, as when one is
  // handed over to be kept.
  virtual ~Speaker() = default;
  virtual const char* word() const { return "quiet"; }
};

struct LoudSpeaker final : Speaker {
  const char* word() const override { return "loud"; }
};

// Reads what its world hands out, as the game's components do.
struct ClockReader : engine::Component {
  // Looks the part up on each call instead of storing it, and gives null when this world's engine
  // has none.
  Clock* clock() const { return world().service<Clock>(); }
};

TEST(Services, a_part_is_found_by_its_kind_until_it_is_withdrawn) {
  engine::Services services;
  Clock clock;
  EXPECT_EQ(services.find<Clock>(), nullptr);
  services.provide(clock);
  EXPECT_EQ(services.find<Clock>(), &clock);
  EXPECT_EQ(services.find<Speaker>(), nullptr) << "another kind has none";
  services.withdraw(clock);
  EXPECT_EQ(services.find<Clock>(), nullptr);
}

TEST(Services, a_part_provided_later_replaces_the_first_and_withdrawing_the_first_then_changes_nothing) {
  engine::Services services;
  Clock first, second;
  services.provide(first);
  services.provide(second);
  EXPECT_EQ(services.find<Clock>(), &second);
  // Withdrawal goes by the object, not just its type, so an owner that leaves late cannot remove
  // its successor.
  services.withdraw(first);
  EXPECT_EQ(services.find<Clock>(), &second);
}

TEST(Services, a_part_is_found_by_the_kind_it_was_provided_as) {
  engine::Services services;
  LoudSpeaker loud;
  // The explicit type decides where the part is filed. It is then found as Speaker but not as
  // LoudSpeaker, since lookup does not follow inheritance.
  services.provide<Speaker>(loud);
  ASSERT_NE(services.find<Speaker>(), nullptr);
  EXPECT_STREQ(services.find<Speaker>()->word(), "loud");
  EXPECT_EQ(services.find<LoudSpeaker>(), nullptr);
}

TEST(Services, a_kept_part_lives_as_long_as_the_services) {
  engine::Services services;
  Speaker& kept = services.keep<Speaker>(std::make_unique<LoudSpeaker>());
  EXPECT_EQ(services.find<Speaker>(), &kept);
  EXPECT_STREQ(kept.word(), "loud");
}

TEST(Services, each_engine_hands_its_own_parts_to_its_own_components_only) {
  engine::Engine first, second;
  Clock firstClock;
  first.services().provide(firstClock);
  // Both objects have the same name and component type, so only the engine they live in can
  // explain the different answers.
  auto& inFirst = first.world().createObject("Reader").addComponent<ClockReader>();
  auto& inSecond = second.world().createObject("Reader").addComponent<ClockReader>();
  EXPECT_EQ(inFirst.clock(), &firstClock);
  EXPECT_EQ(inSecond.clock(), nullptr);
}

}  // namespace
