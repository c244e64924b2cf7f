#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// The parts of one engine that its components use (input, tweens, sound,
// drawing, physics, the texts, analytics, the online service, ...), each
// found by its kind. Whoever makes a part hands it to its engine (a system
// does so itself); a component asks its world (`world().service<T>()`). Two
// engines in one process never see each other's parts, and what a component
// needs is what it asks its world for.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  template <class T>
  void provide(T& part) {
    put(typeid(T), &part);
  }
  // Takes a part away, if it is still the one provided for its kind.
  template <class T>
  void withdraw(const T& part) {
    if (find<T>() == &part) put(typeid(T), nullptr);
  }
  // The part provided for a kind, or none.
  template <class T>
  T* find() const {
    return static_cast<T*>(lookUp(typeid(T)));
  }
  // Provides a part the engine keeps until it goes (a stand-in made on first
  // demand, say), and gives it back.
  template <class T>
  T& keep(std::unique_ptr<T> part) {
    T& kept = *part;
    m_Kept.push_back(std::shared_ptr<void>(std::move(part)));
    provide(kept);
    return kept;
  }

 private:
  void* lookUp(std::type_index kind) const;
  void put(std::type_index kind, void* part);

  std::vector<std::pair<std::type_index, void*>> m_Parts;
  std::vector<std::shared_ptr<void>> m_Kept;
};

}  // namespace engine
