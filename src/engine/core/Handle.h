#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A reference that knows when what it named is gone: a slot index plus the
// generation the slot had when the reference was made. A freed slot bumps its
// generation, so an old reference reads as absent instead of dangling.
// Generation zero is the null reference.
struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  explicit constexpr operator bool() const { return generation != 0; }
  constexpr bool operator==(const SlotId&) const = default;
};

// Slots of borrowed pointers, addressed by SlotId. The table never owns what
// it points at; the owner inserts on creation and erases on destruction.
template <class T>
class SlotTable {
 public:
  SlotId insert(T* item) {
    std::uint32_t index;
    if (!m_FreeSlots.empty()) {
      index = m_FreeSlots.back();
      m_FreeSlots.pop_back();
    } else {
      index = static_cast<std::uint32_t>(m_Slots.size());
      m_Slots.push_back({});
    }
    Slot& slot = m_Slots[index];
    slot.item = item;
    return {index, slot.generation};
  }

  void erase(SlotId id) {
    if (!contains(id)) return;
    Slot& slot = m_Slots[id.index];
    slot.item = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // zero stays the null reference
    m_FreeSlots.push_back(id.index);
  }

  T* find(SlotId id) const { return contains(id) ? m_Slots[id.index].item : nullptr; }

  bool contains(SlotId id) const {
    return id && id.index < m_Slots.size() && m_Slots[id.index].generation == id.generation &&
           m_Slots[id.index].item != nullptr;
  }

 private:
  struct Slot {
    T* item = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> m_Slots;
  std::vector<std::uint32_t> m_FreeSlots;
};

}  // namespace engine
