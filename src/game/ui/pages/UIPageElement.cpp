/*
 * Takes a page from Closed through Opening, Open and Closing and back, and passes its changes on
 * to its child pages. Open and Close each record where the page stands, then give StartTransition
 * a target openness (1 or 0) and a completion, OnOpen or OnClosed, which runs when the tween ends,
 * or at once when there is nothing to animate. For slides and alpha fades the tween drives
 * m_AlphaOpen, which SetPosition turns into anchors or opacity. The transition state must be set
 * before SetPosition is called, because it decides whether the opening or the closing settings
 * apply.
 */
#include "game/ui/pages/UIPageElement.h"

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"

namespace game {
namespace {

using ETransitionType = UIPageElement::ETransitionType;

struct Interval {
  float min, max;
};

Interval lerpInterval(Interval p, Interval q, float a) {
  a = engine::clamp01(a);
  return {engine::lerp(p.min, q.min, a), engine::lerp(p.max, q.max, a)};
}

// Where a sliding page stands when it is off screen.
Interval offScreen(ETransitionType kind, bool bOpening) {
  // On the sliding axis the open page spans {0, 1}; one box lies just before it and the other just
  // after. Right opens from {-1, 0} and closes towards {1, 2}, so the page travels the same way
  // both times.
  const Interval before{-1, 0}, after{1, 2};
  switch (kind) {
    case ETransitionType::Right:
    case ETransitionType::Up: return bOpening ? before : after;
    case ETransitionType::Left:
    case ETransitionType::Down: return bOpening ? after : before;
    default: return {0, 1};
  }
}

bool isSlide(ETransitionType kind) {
  return kind == ETransitionType::Right || kind == ETransitionType::Left || kind == ETransitionType::Up ||
         kind == ETransitionType::Down;
}

}  // namespace

UIPageElement::UIPageElement() : UIPageElement(Definition{}) {}

UIPageElement::UIPageElement(Definition definition)
    : m_Definition(std::move(definition)), m_PageState(m_Definition.PageState) {}

// --- set-up --------------------------------------------------------------------

void UIPageElement::onCreate() { SetUp(); }

void UIPageElement::SetUp() {
  // Both onCreate and Open come here, whichever is first; a second run would list the children and
  // behaviours twice.
  if (m_bSetUp) return;
  m_bSetUp = true;
  m_PreviousPageState = m_PageState;
  m_Rect = getComponent<engine::RectTransform>();
  if (auto* own = getComponent<UIPageBehaviour>()) m_PageBehaviours.push_back(own);
  DiscoverChildren();
}

// Breadth first: a page found below is a child and hides until this page
// opens it; the objects below it are its own.
void UIPageElement::DiscoverChildren() {
  std::deque<engine::GameObject*> queue(gameObject().children().begin(), gameObject().children().end());
  while (!queue.empty()) {
    engine::GameObject* object = queue.front();
    queue.pop_front();
    if (auto* page = object->getComponent<UIPageElement>()) {
      m_Children.push_back(page);
      page->m_Parent = this;
      object->setActive(false);
      continue;
    }
    if (auto* behaviour = object->getComponent<UIPageBehaviour>()) m_PageBehaviours.push_back(behaviour);
    queue.insert(queue.end(), object->children().begin(), object->children().end());
  }
}

void UIPageElement::onStart() {
  // A page with a parent waits to be told by it; only the top page opens by itself.
  if (!m_Parent) Open();
}

void UIPageElement::onDestroy() { InterruptTransition(); }

// --- opening and closing ----------------------------------------------------------

void UIPageElement::Open() {
  if (IsOpeningOrOpen()) return;
  // Read before the state changes. Only a page that was fully closed starts from its off-screen
  // place and raises the opening event; one caught while closing turns back from where it stands.
  const bool bWasClosed = m_TransitionState == EUITransitionState::Closed;
  gameObject().setActive(true);
  // A child page is switched off when its parent discovers it, perhaps before its own onCreate, so
  // its lists may still be empty here.
  SetUp();
  InterruptTransition();
  // Must be set before the children are told below, since they open only under a parent that is
  // opening or open.
  m_TransitionState = EUITransitionState::Opening;
  if (bWasClosed) {
    auto* group = getComponent<engine::OpacityGroup>();
    // An earlier alpha close leaves the group at 0, and other kinds of opening do not touch it, so
    // the page would come in unseen.
    if (m_Definition.TransitionOpen != ETransitionType::Alpha && group) group->setAlpha(1);
    SetPosition(0, true);
    m_EvtOnPageOpening.raise();
    TellBehaviours(&UIPageBehaviour::OnPageOpening);
  }
  for (const auto& child : m_Children) {
    if (child) child->OnParentOpening();
  }
  // Taken after the placing above, so a fresh slide is measured from its off-screen box.
  RecordAnchors();
  StartTransition({m_Definition.TransitionOpen, m_Definition.TransitionDurationOpen, m_Definition.TransitionEaseOpen,
                   m_Definition.TransitionOpenStrength, 1, &UIPageElement::OnOpen});
}

void UIPageElement::OnOpen() {
  m_TransitionState = EUITransitionState::Open;
  m_EvtOnPageOpen.raise();
  TellBehaviours(&UIPageBehaviour::OnPageOpen);
  for (const auto& child : m_Children) {
    if (child) child->OnParentOpen();
  }
}

void UIPageElement::Close() {
  if (m_TransitionState == EUITransitionState::Open) {
    InterruptTransition();
    m_TransitionState = EUITransitionState::Closing;
    // With the state already Closing, this puts the page at the open end of its closing kind,
    // which RecordAnchors then takes as the start.
    SetPosition(1, true);
    m_EvtOnPageClosing.raise();
    CloseChildren(ECloseType::OnParentClosing);
  } else if (m_TransitionState == EUITransitionState::Opening) {
    // A page still opening is not moved to fully open first; it closes from where it has got to.
    InterruptTransition();
    m_TransitionState = EUITransitionState::Closing;
  } else {
    return;
  }
  RecordAnchors();
  StartTransition({m_Definition.TransitionClose, m_Definition.TransitionDurationClose, m_Definition.TransitionEaseClose,
                   m_Definition.TransitionCloseStrength, 0, &UIPageElement::OnClosed});
}

void UIPageElement::OnClosed() {
  m_TransitionState = EUITransitionState::Closed;
  m_EvtOnPageClosed.raise();
  TellBehaviours(&UIPageBehaviour::OnPageClosed);
  CloseChildren(ECloseType::OnParentClosed);
  // Comes last, so that listeners, behaviours and children hear of the closing before the object
  // is switched off.
  gameObject().setActive(false);
}

void UIPageElement::TellBehaviours(void (UIPageBehaviour::*moment)()) {
  for (const auto& behaviour : m_PageBehaviours) {
    if (behaviour) (behaviour.get()->*moment)();
  }
}

void UIPageElement::CloseChildren(ECloseType when) {
  for (const auto& child : m_Children) {
    if (child && child->m_Definition.CloseType == when) child->Close();
  }
}

// --- the tree ------------------------------------------------------------------------

void UIPageElement::OnParentOpening() {
  if (m_Definition.OpenType == EOpenType::OnParentOpening && m_Parent) OnParentStateChanged(m_Parent->PageState());
}

void UIPageElement::OnParentOpen() {
  if (m_Definition.OpenType == EOpenType::OnParentOpen && m_Parent) OnParentStateChanged(m_Parent->PageState());
}

void UIPageElement::OnParentClosing() {
  if (m_Definition.CloseType == ECloseType::OnParentClosing) Close();
}

void UIPageElement::OnParentClosed() {
  if (m_Definition.CloseType == ECloseType::OnParentClosed) Close();
}

void UIPageElement::OnParentStateChanged(const std::string& newParentState) {
  const UIPageElement* parent = m_Parent.get();
  const std::vector<std::string>& states = m_Definition.StatesToOpen;
  // A child with the states Home and Shop opens when its parent changes to Shop and closes when it
  // changes to Map. If it is already open or closed as wanted, Open and Close return without
  // raising events.
  const bool bWanted = std::find(states.begin(), states.end(), newParentState) != states.end();
  if (parent && parent->IsOpeningOrOpen() && bWanted) {
    Open();
  } else {
    Close();
  }
}

void UIPageElement::PageState(const std::string& state) {
  if (state == m_PageState) return;
  m_PreviousPageState = m_PageState;
  m_PageState = state;
  if (!IsOpeningOrOpen()) return;
  for (const auto& child : m_Children) {
    if (child) child->OnParentStateChanged(m_PageState);
  }
}

void UIPageElement::Reparent(engine::GameObject& newParent) {
  gameObject().setParent(&newParent);
  for (engine::GameObject* at = &newParent; at; at = at->parent()) {
    if (auto* page = at->getComponent<UIPageElement>(); page && page != this) {
      page->OnNewChild(*this);
      return;
    }
  }
}

void UIPageElement::OnNewChild(UIPageElement& child) {
  m_Children.push_back(&child);
  child.m_Parent = this;
  // Brings the newcomer into line at once: it opens if this page is opening or open in a state it
  // wants, and closes otherwise.
  child.OnParentStateChanged(m_PageState);
}

// --- the transition -------------------------------------------------------------------

void UIPageElement::InterruptTransition() {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens || !tweens->isPlaying(m_TweenerTransition)) return;
  // A punch or scale cut off midway would otherwise leave the page at the size it had reached.
  transform().setLocalScale({1, 1, 1});
  tweens->stop(m_TweenerTransition);
}

void UIPageElement::RecordAnchors() {
  if (const engine::RectTransform* rect = m_Rect.get()) {
    m_AnchorMinOnTransStart = rect->anchorMin();
    m_AnchorMaxOnTransStart = rect->anchorMax();
  }
  // Recorded together with the anchors, because SetPosition needs both to tell how far a slide has
  // come since its start.
  m_AlphaOnTransStart = m_AlphaOpen;
}

void UIPageElement::StartTransition(const Transition& transition) {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  // The completion is copied into the callback, since the Transition passed in is gone by the time
  // the tween ends. Naming this page as owner ties the tween to it.
  const engine::TweenDef timing{.duration = transition.duration,
                                .ease = transition.ease,
                                .clock = engine::TweenClock::Unscaled,
                                .owner = this,
                                .onComplete = [this, completion = transition.completion] { (this->*completion)(); }};
  const float s = transition.strength;
  if (tweens && transition.kind == ETransitionType::Punch) {
    m_TweenerTransition = engine::punchScale(*tweens, gameObject(), {s, s, s}, timing, {.vibrato = 0, .elasticity = 0});
    return;
  }
  if (tweens && transition.kind == ETransitionType::Scale) {
    m_TweenerTransition = engine::tweenScale(*tweens, gameObject(), {s, s, s}, timing);
    return;
  }
  // Here the completion runs before Open or Close returns, so listeners hear of the end within the
  // call that began it. Punch and Scale do not get this far while there is a tween service, even
  // with a duration of 0.
  if (!tweens || transition.duration <= 0) {
    m_AlphaOpen = transition.targetAlpha;
    SetPosition(transition.targetAlpha, true);
    (this->*transition.completion)();
    return;
  }
  // Starts from the present openness: a closing turned back at 0.4 runs from 0.4 to 1, over the
  // full opening duration.
  m_TweenerTransition = engine::tweenValue<float>(*tweens, m_AlphaOpen, transition.targetAlpha,
                                                  [this](const float& alpha) { OnTransitionUpdate(alpha); }, timing);
}

void UIPageElement::SetPosition(float alphaOpen, bool bAbsolute) {
  const bool bOpening = IsOpeningOrOpen();
  const ETransitionType kind = bOpening ? m_Definition.TransitionOpen : m_Definition.TransitionClose;
  if (kind == ETransitionType::Alpha) {
    if (auto* group = getComponent<engine::OpacityGroup>()) group->setAlpha(alphaOpen);
    return;
  }
  engine::RectTransform* rect = m_Rect.get();
  if (!isSlide(kind) || !rect) return;
  const bool bAlongX = kind == ETransitionType::Right || kind == ETransitionType::Left;
  const Interval open{0, 1};
  const Interval away = offScreen(kind, bOpening);
  const Interval recorded = bAlongX ? Interval{m_AnchorMinOnTransStart.x, m_AnchorMaxOnTransStart.x}
                                    : Interval{m_AnchorMinOnTransStart.y, m_AnchorMaxOnTransStart.y};
  Interval placed;
  if (bAbsolute) {
    // For a page opening with Right, openness 0.25 lies a quarter of the way from {-1, 0} to {0,
    // 1}, at {-0.75, 0.25}.
    placed = lerpInterval(away, open, alphaOpen);
  } else if (bOpening) {
    // From where the slide started (perhaps half way, when a closing turned
    // back) to open, without a jump at its start.
    const float span = 1 - m_AlphaOnTransStart;
    // The share counts from the start of this slide: started at 0.4, an openness of 0.7 gives 0.3
    // / 0.6 = 0.5, half way from the recorded box to open. A start at 1 leaves no span to divide
    // by, so the page is placed open.
    placed = lerpInterval(recorded, open, span > 0 ? (alphaOpen - m_AlphaOnTransStart) / span : 1);
  } else {
    // Here the openness falls towards 0: started at 0.8, a value of 0.4 gives 0.5, half way
    // between the recorded box and off screen. A start at 0 would divide by zero, so the page is
    // placed fully away.
    placed = lerpInterval(away, recorded, m_AlphaOnTransStart > 0 ? alphaOpen / m_AlphaOnTransStart : 0);
  }
  // Both corners are read first, so the axis the page does not slide along is written back
  // unchanged.
  engine::Vector2 anchorMin = rect->anchorMin(), anchorMax = rect->anchorMax();
  (bAlongX ? anchorMin.x : anchorMin.y) = placed.min;
  (bAlongX ? anchorMax.x : anchorMax.y) = placed.max;
  rect->setAnchors(anchorMin, anchorMax);
}

}  // namespace game
