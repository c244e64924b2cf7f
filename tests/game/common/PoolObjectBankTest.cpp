/*
 * Follows objects through a PoolObjectBank: made from a template, put in, handed out and returned.
 * The fixture's template numbers its objects in the order they are made, and their Recorder
 * components write the bank's notifications into one shared list. Tests compare that list, the
 * count of objects made and the count waiting in the pool to tell reuse from new creation.
 */
#include "game/common/PoolObjectBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/common/PoolObject.h"

namespace {

using game::PoolObject;
using game::PoolObjectBank;

// A pooled object that writes down what its bank tells it, with its number.
class Recorder : public PoolObject {
 public:
  Recorder(std::vector<std::string>& calls, int number) : m_Calls(calls), m_Number(number) {}
  int number() const { return m_Number; }
  void OnCreatedByPool() override { record("created"); }
  void OnMoveFromPool() override { record("out"); }
  void OnMoveToPool() override { record("in"); }

 private:
  void record(const char* call) { m_Calls.push_back(call + std::string(" ") + std::to_string(m_Number)); }
  // A reference to the fixture's list, which must outlive any call the bank makes on this object.
  std::vector<std::string>& m_Calls;
  int m_Number;
};

class PoolObjectBanks : public ::testing::Test {
 protected:
  // The template holds the fixture's this pointer, so it may be used only while the fixture lives.
  game::ObjectTemplate recorderTemplate() {
    return [this](engine::World& world) -> engine::GameObject& {
      engine::GameObject& object = world.createObject("Pooled");
      // Counts up before use, so the first object is number 1.
      object.addComponent<Recorder>(calls, ++made);
      return object;
    };
  }
  PoolObjectBank& bank(int sizeOnAwake = 0) {
    return engine.world().createObject("Bank").addComponent<PoolObjectBank>(
        PoolObjectBank::Definition{recorderTemplate(), sizeOnAwake});
  }
  // The cast is unchecked and holds only for objects made by recorderTemplate().
  static int numberOf(PoolObject* object) { return static_cast<Recorder*>(object)->number(); }

  engine::Engine engine;
  std::vector<std::string> calls;
  int made = 0;
  using Calls = std::vector<std::string>;
};

TEST_F(PoolObjectBanks, an_empty_bank_makes_an_object_that_goes_in_is_created_then_comes_out) {
  PoolObjectBank& pool = bank();
  EXPECT_EQ(made, 0);
  PoolObject* object = pool.GetPoolObject();
  ASSERT_NE(object, nullptr);
  // A new object enters the pool before it is told of its creation, and leaves by the same way as
  // a waiting one.
  EXPECT_EQ(calls, (Calls{"in 1", "created 1", "out 1"}));
  EXPECT_EQ(object->PoolObjectBankOwner(), &pool);
  EXPECT_EQ(pool.PooledCount(), 0u);
}

TEST_F(PoolObjectBanks, the_last_object_returned_is_the_first_handed_out) {
  PoolObjectBank& pool = bank();
  PoolObject* a = pool.GetPoolObject();
  PoolObject* b = pool.GetPoolObject();
  pool.MoveToPool(*a);
  pool.MoveToPool(*b);
  // The pool works as a stack: b went in last and comes out first.
  EXPECT_EQ(pool.GetPoolObject(), b);
  EXPECT_EQ(pool.GetPoolObject(), a);
  EXPECT_EQ(made, 2);
}

TEST_F(PoolObjectBanks, a_bank_makes_its_copies_when_it_is_created_and_hands_out_the_last_made_first) {
  PoolObjectBank& pool = bank(3);
  EXPECT_EQ(calls, (Calls{"in 1", "created 1", "in 2", "created 2", "in 3", "created 3"}));
  EXPECT_EQ(pool.PooledCount(), 3u);
  // The copies were stacked in the order 1, 2, 3, so 3 is on top.
  EXPECT_EQ(numberOf(pool.GetPoolObject()), 3);
}

TEST_F(PoolObjectBanks, the_bank_grows_to_the_most_objects_out_at_once_and_never_shrinks) {
  PoolObjectBank& pool = bank(1);
  std::vector<PoolObject*> out;
  for (int i = 0; i < 4; ++i) out.push_back(pool.GetPoolObject());
  for (PoolObject* object : out) pool.MoveToPool(*object);
  // One copy was ready and four were out together, so three more were made.
  EXPECT_EQ(pool.PooledCount(), 4u);
  // One object out at a time is served from the pool, so the number made stays at 4.
  for (int i = 0; i < 4; ++i) pool.MoveToPool(*pool.GetPoolObject());
  EXPECT_EQ(made, 4);
}

TEST_F(PoolObjectBanks, init_pool_adds_copies_of_a_new_template_to_what_the_pool_holds) {
  PoolObjectBank& pool = bank(2);
  pool.InitPool(recorderTemplate(), 3);
  // The first 2 copies stay and 3 join them.
  EXPECT_EQ(pool.PooledCount(), 5u);
  EXPECT_EQ(made, 5);
}

TEST_F(PoolObjectBanks, a_pooled_object_destroyed_while_it_waits_is_never_handed_out) {
  PoolObjectBank& pool = bank(2);
  PoolObject* second = pool.GetPoolObject();
  pool.MoveToPool(*second);
  // Number 2 is on top of the pool when it is destroyed, so the bank has to pass over it to reach
  // number 1.
  second->gameObject().destroy();
  engine.runFrame(1.0 / 60);
  PoolObject* next = pool.GetPoolObject();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(numberOf(next), 1);
}

TEST_F(PoolObjectBanks, a_bank_without_a_usable_template_logs_and_hands_out_nothing) {
  PoolObjectBank& empty = engine.world().createObject("Empty").addComponent<PoolObjectBank>();
  EXPECT_EQ(empty.GetPoolObject(), nullptr);
  EXPECT_EQ(engine::Log::errorCount(), 1u);

  PoolObjectBank& wrong = engine.world().createObject("Wrong").addComponent<PoolObjectBank>();
  // This template's object has no PoolObject component, so it is not pooled and one more error is
  // logged.
  wrong.InitPool([](engine::World& world) -> engine::GameObject& { return world.createObject("Plain"); }, 1);
  EXPECT_EQ(wrong.PooledCount(), 0u);
  EXPECT_EQ(engine::Log::errorCount(), 2u);
}

}  // namespace
