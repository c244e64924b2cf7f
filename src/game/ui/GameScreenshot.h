#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace game {

// Screenshots: F12 on every screen (and the score screen's camera button)
// keeps the frame the player sees, at the window's size, as
// "GameScreenshot.png" in the data folder, and a dated copy under "Tundrel"
// in the player's pictures folder; a short toast at the top of the screen
// says where. Without a window (a headless run) the frame the software
// renderer draws is kept, in the data folder only. The score screen's
// picture of the last one follows. Lives for the whole application.
class GameScreenshot : public engine::Component {
 public:
  static constexpr const char* kFileName = "GameScreenshot.png";
  static constexpr const char* kPicturesSubfolder = "Tundrel";
  static constexpr float kToastSeconds = 2.5f;

  struct Definition {
    engine::Ref<engine::GameObject> Toast;
    engine::Ref<engine::Label> ToastText;
  };

  explicit GameScreenshot(Definition definition) : m_Definition(std::move(definition)) {}

  // The application's, or none.
  static GameScreenshot* Instance(const engine::World& world) { return world.service<GameScreenshot>(); }
  // Makes the long-lived object the screenshots' own: its toast and this.
  static GameScreenshot& AddTo(engine::GameObject& longLived);

  // Keeps the next frame shown; one at a time.
  void Take();
  bool IsToastShown() const;
  // What the toast says, or said last.
  std::string ToastText() const;

 protected:
  void onCreate() override { world().services().provide(*this); }
  void onUpdate() override;
  void onDestroy() override;

 private:
  void OnSaved(const std::filesystem::path& saved, bool bSaved, bool bShownOnScreen);
  // The dated copy in the pictures folder; empty (said in the log) when it
  // cannot be made.
  static std::filesystem::path CopyToPictures(const std::filesystem::path& saved);
  void ShowToast(const std::string& text);

  Definition m_Definition;
  bool m_bTaking = false;
  float m_ToastSecondsLeft = 0;
};

}  // namespace game
