#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks that something raises: a button's click, a page's
// opening. Listeners are added and removed by the id add() gave; one added or
// removed while the list is being raised takes effect from the next raise
// (a removed one is not called even in the current one).
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint32_t;

  Id add(Listener listener) {
    const Id id = m_NextId++;
    m_Entries.push_back({id, std::move(listener)});
    return id;
  }
  void remove(Id id) {
    std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
  }
  void clear() { m_Entries.clear(); }
  bool empty() const { return m_Entries.empty(); }
  std::size_t size() const { return m_Entries.size(); }

  void raise(Args... args) const {
    std::vector<Id> ids;
    ids.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries) ids.push_back(entry.id);
    for (Id id : ids) {
      const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
      if (found == m_Entries.end()) continue;
      const Listener listener = found->listener;  // a copy: the listener may remove itself
      listener(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  std::vector<Entry> m_Entries;
  Id m_NextId = 1;
};

}  // namespace engine
