#pragma once

namespace game {

// What a take-off that carries a strike on does.
enum class EStrikeJump {
  None,        // the strike's first jump: nothing yet
  Sweep,       // a great jump: a sweep
  FeverStart,  // the jump that completes the strike: a fever starts
};

// The wolf's jump strike: take-offs off the rising face of a hill, one after
// another, with no take-off off a descent and no crash between them. The
// strike's first jump counts nothing yet; each later one is a great jump, a
// sweep, but the one that reaches the definition's count starts a fever,
// which lasts, each jump a sweep again, until the strike is broken.
class JumpStrike {
 public:
  explicit JumpStrike(int nbJumpBeforeFever) : m_NbJumpBeforeFever(nbJumpBeforeFever) {}

  // A take-off off a rise, in a run that counts: the strike goes on.
  void CarryOn() { ++m_NbSuccessiveJump; }
  // The take-off off a descent, or a crash.
  void Break() { m_NbSuccessiveJump = 0; }

  // What the take-off that just carried the strike on does.
  EStrikeJump Jump() const;
  // The strike's second take-off or any later one.
  bool bGreatJump() const { return m_NbSuccessiveJump > 1; }
  bool bFeverActive() const { return m_NbSuccessiveJump >= m_NbJumpBeforeFever; }
  int NbSuccessiveJump() const { return m_NbSuccessiveJump; }

 private:
  int m_NbJumpBeforeFever;
  int m_NbSuccessiveJump = 0;
};

}  // namespace game
