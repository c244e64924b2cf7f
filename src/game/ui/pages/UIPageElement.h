#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/pages/EUITransitionState.h"
#include "game/ui/pages/UIPageBehaviour.h"

namespace game {

// A rectangle of the interface (a screen, a panel, a sub-panel) that opens
// and closes with an animated transition. Pages make a tree: a page's
// children are the nearest pages below it in the hierarchy, and a child is
// open while its parent is and the parent's page state is one of the child's
// states to open. Opening and closing raise the page's events and tell its
// behaviours. Every animation runs on the unscaled clock, so slow motion and
// pauses leave the interface's pace alone.
class UIPageElement : public engine::Component {
 public:
  enum class ETransitionType : std::int32_t { Nothing = 0, Right = 1, Left = 2, Up = 3, Down = 4, Alpha = 5, Punch = 6, Scale = 7 };
  enum class EOpenType : std::int32_t { OnParentOpening = 0, OnParentOpen = 1 };
  enum class ECloseType : std::int32_t { OnParentClosing = 0, OnParentClosed = 1 };

  // How a page is set in its scene.
  struct Definition {
    std::vector<std::string> StatesToOpen{"Home"};
    std::string PageState = "Home";
    float TransitionDurationOpen = 1;
    engine::Ease TransitionEaseOpen = engine::Ease::InOutQuad;
    EOpenType OpenType = EOpenType::OnParentOpening;
    ETransitionType TransitionOpen = ETransitionType::Right;
    float TransitionOpenStrength = 1.25f;
    float TransitionDurationClose = 1;
    engine::Ease TransitionEaseClose = engine::Ease::InOutQuad;
    ECloseType CloseType = ECloseType::OnParentClosing;
    ETransitionType TransitionClose = ETransitionType::Right;
    float TransitionCloseStrength = 1.25f;
  };

  UIPageElement();
  explicit UIPageElement(Definition definition);

  void Open();
  void Close();

  const std::string& PageState() const { return m_PageState; }
  // A new state tells the children of an opening or open page; a closed
  // page keeps it for its next opening.
  void PageState(const std::string& state);
  // Back to the state before the last change (twice: back where it was).
  void GoToPreviousPage() { PageState(std::string(m_PreviousPageState)); }

  UIPageElement* Parent() const { return m_Parent.get(); }
  const std::vector<engine::Ref<UIPageElement>>& Children() const { return m_Children; }
  // Moves the page's object under newParent; the nearest page at or above it
  // becomes its parent (the old parent keeps it in its list of children).
  void Reparent(engine::GameObject& newParent);

  EUITransitionState TransitionState() const { return m_TransitionState; }
  bool IsOpeningOrOpen() const { return m_TransitionState < EUITransitionState::Closing; }
  float AlphaOpen() const { return m_AlphaOpen; }
  const Definition& Settings() const { return m_Definition; }

  engine::Listeners<>& EvtOnPageOpening() { return m_EvtOnPageOpening; }
  engine::Listeners<>& EvtOnPageOpen() { return m_EvtOnPageOpen; }
  engine::Listeners<>& EvtOnPageClosing() { return m_EvtOnPageClosing; }
  engine::Listeners<>& EvtOnPageClosed() { return m_EvtOnPageClosed; }

  // What a parent tells its children.
  void OnParentOpening();
  void OnParentOpen();
  void OnParentClosing();
  void OnParentClosed();
  void OnParentStateChanged(const std::string& newParentState);

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  struct Transition {
    ETransitionType kind;
    float duration;
    engine::Ease ease;
    float strength;
    float targetAlpha;
    void (UIPageElement::*completion)();
  };

  void SetUp();
  void DiscoverChildren();
  void OnOpen();
  void OnClosed();
  void OnNewChild(UIPageElement& child);
  void InterruptTransition();
  void RecordAnchors();
  void StartTransition(const Transition& transition);
  // Places the page at an openness: absolute from the off-screen box, or
  // relative to where the current transition started.
  void SetPosition(float alphaOpen, bool bAbsolute);
  void OnTransitionUpdate(float alphaOpen) {
    m_AlphaOpen = alphaOpen;
    SetPosition(alphaOpen, false);
  }
  void CloseChildren(ECloseType when);
  void TellBehaviours(void (UIPageBehaviour::*moment)());

  Definition m_Definition;
  std::string m_PageState;
  std::string m_PreviousPageState;
  engine::Vector2 m_AnchorMinOnTransStart;
  engine::Vector2 m_AnchorMaxOnTransStart;
  float m_AlphaOnTransStart = 0;
  engine::Ref<UIPageElement> m_Parent;
  std::vector<engine::Ref<UIPageElement>> m_Children;
  std::vector<engine::Ref<UIPageBehaviour>> m_PageBehaviours;
  EUITransitionState m_TransitionState = EUITransitionState::Closed;
  engine::TweenId m_TweenerTransition;
  float m_AlphaOpen = 0;
  engine::Ref<engine::RectTransform> m_Rect;
  bool m_bSetUp = false;

  engine::Listeners<> m_EvtOnPageOpening;
  engine::Listeners<> m_EvtOnPageOpen;
  engine::Listeners<> m_EvtOnPageClosing;
  engine::Listeners<> m_EvtOnPageClosed;
};

}  // namespace game
