#include "engine/core/World.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/Camera.h"
#include "game/app/App.h"
#include "game/app/ComfortSettings.h"
#include "game/app/GameSettings.h"
#include "game/app/InputNames.h"
#include "game/brio/messaging/BrioAppNotificationsManager.h"
#include "game/common/GameUtils.h"
#include "game/flow/GameModeManager.h"
#include "game/flow/PersistentGameObject.h"
#include "game/online/GameAchievementManager.h"
#include "game/online/SocialSignIn.h"
#include "game/scenes/AudioScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/GameScreenshot.h"
#include "game/ui/RunScreensTemplate.h"
#include "game/view/CameraFade.h"
#include "game/view/CameraShake.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

// An object that survives every scene load.
engine::GameObject& longLivedObject(engine::World& world, std::string name) {
  engine::GameObject& object = world.createObject(std::move(name));
  object.addComponent<PersistentGameObject>();
  return object;
}

// The game's one drawing camera, moved by the follow step and jolted by the
// shakes, with its blur-behind effect, all on one object.
void buildGameCamera(engine::GameObject& object) {
  object.setTag("MainCamera");
  auto& camera = object.addComponent<engine::Camera>();
  // The sky until the background colours it for the first territory.
  camera.setBackgroundColor({0.55f, 0.78f, 0.95f, 1});
  object.addComponent<CameraShake>();
  object.addComponent<GameCamera>();
  // Switched on by the interface's blur widgets behind pause and result
  // pages: everything under the pages' own canvas (the HUD, the coaching's
  // hints and cards, the prompts) blurs with the world, the pages stay sharp.
  object.addComponent<engine::BlurBehind>(engine::BlurBehind::Settings{.blurredBelowDepth = kScreensCanvasOrder});
}

}  // namespace

// The objects that live for the whole run of the application. When the
// manager starts, it opens the first game scene.
void buildStartupScene(engine::World& world) {
  longLivedObject(world, "App").addComponent<App>();
  longLivedObject(world, "GameModeManager").addComponent<GameModeManager>();
  buildGameCamera(longLivedObject(world, "GameCamera"));
  longLivedObject(world, "CameraFade").addComponent<CameraFade>();
  // F11 on every screen; the stored choice applied at launch.
  longLivedObject(world, "FullscreenShortcut").addComponent<FullscreenShortcut>();
  longLivedObject(world, "InputNames").addComponent<InputNames>();
  longLivedObject(world, "ComfortAtLaunch").addComponent<ComfortAtLaunch>();
  // Reached from every game scene, so it outlives them too.
  longLivedObject(world, "GameUtils")
      .addComponent<GameUtils>(GameUtils::Definition{
          .SpriteBoost = "IconBoost",
          .SpriteUp = "IconUp",
          .SpriteCloud = "IconCloud",
          .SpriteSpace = "IconSpace",
          .SpriteFever = "IconFever",
      });

  // --- Objectives: the player's level lives as long as the application, so
  // that progress made in one scene counts in the next. Made after the
  // application (it reads the stored record) and the icons (its texts show
  // them) ---
  longLivedObject(world, "GameAchievementManager").addComponent<GameAchievementManager>();
  // --- end of objectives ---

  // --- Screenshots: F12 on every screen, and the toast that says where ---
  GameScreenshot::AddTo(longLivedObject(world, "GameScreenshot"));
  // --- end of screenshots ---

  // --- Reminders: cancelled and scheduled again at every launch; the
  // pending list is kept whenever the game loses the focus or quits ---
  longLivedObject(world, "BrioAppNotificationsManager").addComponent<::Brio::Messaging::BrioAppNotificationsManager>();
  // --- end of reminders ---

  // --- The pack online: the sign-in outlives the scenes, and signs a
  // returning player in by itself once the record is read ---
  longLivedObject(world, "SocialSignIn").addComponent<SocialSignIn>();
  // --- end of the pack ---

  // --- Sound: the music, the wind and the interface's sounds, made after the
  // application (the switches are in its record) ---
  buildAudio(world);
  // --- end of sound ---
}

}  // namespace game
