/*
 * Turns the frame's pointer and navigation input into calls on selectable elements and drag
 * surfaces. Each frame the pointer is handled first, if enabled, then the navigation, and last the
 * focus ring is aimed at where its element now stands. Hover, press, drag and focus are each kept
 * in a reference from frame to frame, and they change separately: a drag can end the press while
 * the surface goes on following the pointer. Hiding the focus keeps the focused element in memory,
 * so the next arrow brings it back in the same place if it can still be focused.
 */
#include "engine/ui/InterfaceInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragSurface.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// An element's shown rectangle in screen pixels (y downwards), and its canvas's scale.
struct ScreenPlace {
  Rect rect;
  float pixelsPerUnit = 1;
};

// The upright box around the element's four corners, so a turned element gets its bounding box.
// None when the element is under no canvas.
std::optional<ScreenPlace> screenPlaceOf(const Selectable& element) {
  const Canvas* canvas = Canvas::of(element.gameObject());
  if (!canvas) return std::nullopt;
  // Starts inside out, so that the first corner sets both ends.
  Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
  for (Vector2 corner : element.canvasCorners()) {
    const Vector2 pixel = canvas->canvasToScreen(corner);
    low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
    high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
  }
  return ScreenPlace{{low.x, low.y, high.x - low.x, high.y - low.y}, canvas->scaleFactor()};
}

// Navigation reads rows from the top with y upwards.
Rect upwards(const Rect& screenRect) { return {screenRect.x, -screenRect.yMax(), screenRect.width, screenRect.height}; }

// An object counts as below itself, so a scope also takes in a selectable on its own object.
bool isBelow(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// At most one move a frame: when several are pressed together, the first in this order wins and
// the others are dropped.
std::optional<FocusMove> moveOf(const InputSystem& input) {
  if (input.wasNavigated(Navigation::Up)) return FocusMove::Up;
  if (input.wasNavigated(Navigation::Down)) return FocusMove::Down;
  if (input.wasNavigated(Navigation::Left)) return FocusMove::Left;
  if (input.wasNavigated(Navigation::Right)) return FocusMove::Right;
  if (input.wasNavigated(Navigation::Next)) return FocusMove::Next;
  if (input.wasNavigated(Navigation::Previous)) return FocusMove::Previous;
  return std::nullopt;
}

}  // namespace

InterfaceInput::InterfaceInput(Engine& engine, InputSystem& input) : m_Engine(engine), m_Input(input) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

InterfaceInput::~InterfaceInput() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
}

// The hover is cleared here because handlePointer, which would send the pointerExit, does not run
// while this is off.
void InterfaceInput::setEnabled(bool enabled) {
  m_bEnabled = enabled;
  if (!enabled) setHovered(nullptr);
}

// The element is told that the press ended without a click. With the reference emptied, the later
// release finds nothing to click. The drag surface keeps its hold.
void InterfaceInput::cancelPress() {
  if (Selectable* pressed = m_Pressed.get()) pressed->pointerUp(false);
  m_Pressed = nullptr;
}

InterfaceInput::Hit InterfaceInput::hitAt(Vector2 screenPoint) const {
  const std::uint64_t frame = m_Engine.time().frameCount();
  // The answer is kept for one exact point in one frame; asking about another point searches again
  // and replaces it.
  if (m_FrameHit && m_FrameHit->frame == frame && m_FrameHit->point == screenPoint) return m_FrameHit->hit;
  const std::vector<InterfaceHit> hits = m_HitTest.at(m_Engine.world(), screenPoint);
  // The topmost picture covers what lies below it: the element is the one it belongs to.
  const Hit hit = hits.empty() ? Hit{} : Hit{hits.front().element, hits.front().surface};
  m_FrameHit = FrameHit{frame, screenPoint, hit};
  return hit;
}

// Availability is not asked here, unlike in handlePointer: an element that cannot be pressed still
// keeps the press from the game.
bool InterfaceInput::isOverWidget(Vector2 screenPoint) const {
  const Hit hit = hitAt(screenPoint);
  return hit.element || hit.surface;
}

void InterfaceInput::onFrameStart() {
  if (m_bEnabled) handlePointer();
  handleNavigation();
  if (m_Ring) {
    placeRing();
    m_Ring->advance(m_Engine.time().unscaledDeltaTime());
  }
}

// --- the pointer ---------------------------------------------------------------

void InterfaceInput::handlePointer() {
  // A finger that lifted has no place any more: it let go where it last was.
  if (m_Input.isMouseButtonHeld()) m_LastHeldPosition = m_Input.mousePosition();
  // The release frame uses the last held position, so a lifted finger is judged where it let go.
  // In other frames the current position serves.
  const Vector2 position = m_Input.isMouseButtonHeld() || !m_Input.wasMouseButtonReleased() ? m_Input.mousePosition()
                                                                                           : m_LastHeldPosition;
  const double now = m_Engine.time().unscaledTime();
  const Hit hit = hitAt(position);
  Selectable* under = hit.element && hit.element->isAvailable() ? hit.element : nullptr;

  if (m_Input.wasMouseButtonPressed()) {
    hideFocus();
    // Any press still held is let go before the new one replaces it, so its element gets its
    // pointerUp.
    cancelPress();
    m_Pressed = under;
    if (under) under->pointerDown();
    // An element and a surface can both take the same press; which of them keeps it is settled by
    // whether the pointer moves far enough.
    m_Dragged = hit.surface;
    if (hit.surface) hit.surface->pointerDown(position, now);
  }
  // While a press is held, only the pressed element reacts to the pointer.
  Selectable* pressed = m_Pressed.get();
  setHovered(pressed ? (under == pressed ? pressed : nullptr) : under);

  if (DragSurface* surface = m_Dragged.get(); surface && m_Input.isMouseButtonHeld()) {
    // pointerMove answers true once the movement is a drag, and dropping the press then keeps the
    // release from clicking.
    if (surface->pointerMove(position, now)) cancelPress();
  }
  if (m_Input.wasMouseButtonReleased()) {
    if (Selectable* released = m_Pressed.get()) {
      // Emptied before the call, so that whatever pointerUp sets off finds no press held. An
      // element that became unavailable during the press gets no click, since under is then null.
      m_Pressed = nullptr;
      released->pointerUp(under == released);
    }
    if (DragSurface* surface = m_Dragged.get()) surface->pointerUp(position, now);
    m_Dragged = nullptr;
  }
}

void InterfaceInput::setHovered(Selectable* element) {
  Selectable* previous = m_Hovered.get();
  if (previous == element) return;
  if (previous) previous->pointerExit();
  // Changed between the two calls, so the exit is sent before the new element's enter.
  m_Hovered = element;
  if (element) element->pointerEnter();
}

// --- the keyboard's focus ----------------------------------------------------------

std::vector<Selectable*> InterfaceInput::focusableElements() {
  // The topmost active scope: the highest canvas, then the one made last.
  const FocusScope* scope = nullptr;
  int scopeOrder = 0;
  for (FocusScope* candidate : m_Scopes.in(m_Engine.world())) {
    if (candidate->isPendingDestroy() || !candidate->isActiveAndEnabled()) continue;
    const Canvas* canvas = Canvas::of(candidate->gameObject());
    const int order = canvas ? canvas->sortingOrder() : 0;
    // The >= lets the later of two scopes on the same order win. The test for no scope yet lets a
    // negative order be taken too.
    if (!scope || order >= scopeOrder) {
      scope = candidate;
      scopeOrder = order;
    }
  }
  // Both lists grow together: the indices readingOrder gives for the rectangles also pick the
  // elements.
  std::vector<Selectable*> elements;
  std::vector<Rect> rects;
  for (Selectable* element : m_Selectables.in(m_Engine.world())) {
    if (!element->isAvailable() || !element->focusable()) continue;
    if (scope && !isBelow(element->gameObject(), scope->gameObject())) continue;
    const std::optional<ScreenPlace> place = screenPlaceOf(*element);
    // An element without a size has not been laid out and has no place in the order.
    if (!place || place->rect.width <= 0 || place->rect.height <= 0) continue;
    elements.push_back(element);
    rects.push_back(upwards(place->rect));
  }
  std::vector<Selectable*> ordered;
  for (std::size_t index : readingOrder(rects)) ordered.push_back(elements[index]);
  return ordered;
}

// Prefers the remembered element while it is still in the list, then the first default one in
// reading order, then the first of all. Null only for an empty list.
Selectable* InterfaceInput::startingFocus(const std::vector<Selectable*>& elements) const {
  if (elements.empty()) return nullptr;
  Selectable* remembered = m_Focused.get();
  if (remembered && std::find(elements.begin(), elements.end(), remembered) != elements.end()) return remembered;
  const auto preferred = std::find_if(elements.begin(), elements.end(), [](Selectable* e) { return e->defaultFocus(); });
  return preferred != elements.end() ? *preferred : elements.front();
}

void InterfaceInput::handleNavigation() {
  // Runs before the move and the submit, so that both already act on a page's default element in
  // the frame it takes the focus.
  focusArrivingDefault();
  const std::optional<FocusMove> move = moveOf(m_Input);
  if (move) moveFocus(*move);
  if (m_bFocusShown) {
    // The focused element went away with its page: the focus lands on the new page.
    Selectable* focused = m_Focused.get();
    // With nothing left to focus, startingFocus gives null and focus hides the ring.
    if (!focused || !focused->isAvailable() || !focused->focusable()) focus(startingFocus(focusableElements()));
  }
  if (m_Input.wasNavigated(Navigation::Submit) && m_bFocusShown) {
    if (Selectable* focused = m_Focused.get(); focused && focused->isAvailable()) {
      m_Input.claimButtonPress();
      focused->submit();
    }
  }
  if (m_Input.wasNavigated(Navigation::Cancel) && m_OnBack) m_OnBack();
}

// Compares the default elements available now with those of the last frame and focuses the first
// newcomer. One that becomes unavailable drops off the list, so it counts as arriving again when
// it returns.
void InterfaceInput::focusArrivingDefault() {
  std::vector<Ref<Selectable>> available;
  std::vector<Selectable*> arrived;
  for (Selectable* element : m_Selectables.in(m_Engine.world())) {
    if (!element->defaultFocus() || !element->isAvailable() || !element->focusable()) continue;
    const bool bWasThere = std::any_of(m_AvailableDefaults.begin(), m_AvailableDefaults.end(),
                                       [element](const Ref<Selectable>& known) { return known.get() == element; });
    if (bWasThere) {
      available.emplace_back(element);
    } else {
      arrived.push_back(element);
    }
  }
  if (!arrived.empty()) {
    // One not laid out yet, or under another scope, is tried again next frame.
    const std::vector<Selectable*> elements = focusableElements();
    bool bFocused = false;
    for (Selectable* element : arrived) {
      // Left out of the list, so the next frame still sees it as arriving.
      if (std::find(elements.begin(), elements.end(), element) == elements.end()) continue;
      // Every newcomer that can be focused is noted, though only the first gets the focus;
      // otherwise a second default would take it one frame later.
      available.emplace_back(element);
      if (!bFocused) focus(element);
      bFocused = true;
    }
  }
  m_AvailableDefaults = std::move(available);
}

void InterfaceInput::moveFocus(FocusMove move) {
  const std::vector<Selectable*> elements = focusableElements();
  if (elements.empty()) return;
  Selectable* from = startingFocus(elements);
  // The first arrow shows where the focus is; the next ones move it.
  if (!m_bFocusShown || from != m_Focused.get()) {
    focus(from);
    return;
  }
  std::vector<Rect> rects;
  // The place can be read without a check, because focusableElements keeps only elements that have
  // one. The rectangles stay in the order of the elements, as the index below needs.
  for (Selectable* element : elements) rects.push_back(upwards(screenPlaceOf(*element)->rect));
  const auto at = static_cast<std::size_t>(std::find(elements.begin(), elements.end(), from) - elements.begin());
  // The namespace is needed because this method's own name hides the free function. Without a next
  // element the focus stays where it is.
  if (const std::optional<std::size_t> next = engine::moveFocus(rects, at, move)) focus(elements[*next]);
}

void InterfaceInput::focus(Selectable* element) {
  Selectable* previous = m_Focused.get();
  if (previous && previous != element) previous->setFocused(false);
  if (!element) {
    hideFocus();
    return;
  }
  m_Focused = element;
  m_bFocusShown = true;
  element->setFocused(true);
  // Comes before placeRing, which uses m_Ring without a check: ring() makes it if there is none.
  ring().setShown(true);
  placeRing();
}

// Keeps m_Focused, which startingFocus reads when the focus is shown again.
void InterfaceInput::hideFocus() {
  if (!m_bFocusShown) return;
  m_bFocusShown = false;
  if (Selectable* focused = m_Focused.get()) focused->setFocused(false);
  if (m_Ring) m_Ring->setShown(false);
}

void InterfaceInput::setFocusGlowColour(Color colour) {
  // Kept as well as passed on, since the ring may not exist yet; ring() applies it when making
  // one.
  m_GlowColour = colour;
  if (m_Ring) m_Ring->setGlowColour(colour);
}

void InterfaceInput::placeRing() {
  Selectable* focused = m_Focused.get();
  if (!m_bFocusShown || !focused) return;
  const std::optional<ScreenPlace> place = screenPlaceOf(*focused);
  // The radius goes from canvas units to pixels: 12 at 2 pixels per unit is 24. Without a place
  // the ring keeps its last aim.
  if (place) m_Ring->aimAt(place->rect, focused->cornerRadius() * place->pixelsPerUnit, place->pixelsPerUnit);
}

// Makes the ring at the first focus, so an interface that never shows one has no ring object.
FocusRing& InterfaceInput::ring() {
  if (!m_Ring) {
    GameObject& object = m_Engine.world().createObject("FocusRing");
    m_Engine.world().markPersistent(object);
    m_Ring = &object.addComponent<FocusRing>();
    if (m_GlowColour) m_Ring->setGlowColour(*m_GlowColour);
  }
  return *m_Ring;
}

}  // namespace engine
