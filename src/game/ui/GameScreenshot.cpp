#include "game/ui/GameScreenshot.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Localization.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UIScreenshot.h"

namespace game {
namespace {

// Above every screen and page, and never blurred.
constexpr int kToastCanvasOrder = 60;
constexpr engine::Vector2 kToastSize{1200, 96};
constexpr float kToastMargin = 12;
// The toast's last moments, in which it fades out.
constexpr float kToastFadeSeconds = 0.4f;

// A folder as the player would type it: the home folder as "~".
std::string Shown(const std::filesystem::path& folder) {
  const char* home = std::getenv("HOME");
  std::string text = folder.string();
  const std::string homeText = home ? home : "";
  if (!homeText.empty() && text.rfind(homeText, 0) == 0) text = "~" + text.substr(homeText.size());
  // A '<' would open a rich-text tag: a zero-width space after it keeps it a letter.
  std::string plain;
  for (const char c : text) plain += c == '<' ? std::string("<\xE2\x80\x8B") : std::string(1, c);
  return plain;
}

// "Tundrel-2027-01-04_03-25-12.png": sorts by date, and is safe in any file system.
std::string DatedName(engine::LocalDateTime moment) {
  std::string text = moment.ToText();  // "2027-01-04 03:25:12"
  text[10] = '_';
  text[13] = '-';
  text[16] = '-';
  return "Tundrel-" + text + ".png";
}

}  // namespace

GameScreenshot& GameScreenshot::AddTo(engine::GameObject& longLived) {
  const InterfaceKit kit(longLived.world());
  // The toast's canvas is hidden with it, so that no canvas stands over the
  // blurred pages while there is nothing to say.
  engine::GameObject& toast = kit.screensCanvas("ScreenshotToast", kToastCanvasOrder);
  toast.setParent(&longLived);
  toast.addComponent<engine::OpacityGroup>().setBlocksRaycasts(false);
  // At the top: a page's buttons are at the foot of the screen.
  engine::GameObject& card = kit.card(toast, "Card", {0.5f, 1}, kToastSize, {0, -kToastMargin});
  engine::GameObject& words = kit.fill(card, "Text");
  words.getComponent<engine::RectTransform>()->setOffsets({InterfaceLook::kCardPadding, 0}, {-InterfaceLook::kCardPadding, 0});
  engine::Label& text = kit.text(words, "", InterfaceLook::kFine, InterfaceLook::kSlate);
  text.setRaycastTarget(false);
  toast.setActive(false);
  return longLived.addComponent<GameScreenshot>(Definition{.Toast = &toast, .ToastText = &text});
}

void GameScreenshot::Take() {
  engine::RenderSystem* render = world().service<engine::RenderSystem>();
  const engine::DataFolder* folder = engine().dataFolder();
  if (m_bTaking || !render || !folder) return;
  m_bTaking = true;
  const std::filesystem::path path = folder->pathOf(kFileName);
  // A frame no one saw (a headless run) is no picture of the player's: it
  // stays in the data folder.
  const bool bShownOnScreen = render->backend().showsOnScreen();
  render->saveNextShownFrame(path.string(),
                             [this, path, bShownOnScreen](bool bSaved) { OnSaved(path, bSaved, bShownOnScreen); });
}

void GameScreenshot::OnSaved(const std::filesystem::path& saved, bool bSaved, bool bShownOnScreen) {
  m_bTaking = false;
  if (!bSaved) {
    ShowToast(engine::translate(world(), "Misc/ScreenshotFailed"));
    return;
  }
  const std::filesystem::path copy = bShownOnScreen ? CopyToPictures(saved) : std::filesystem::path();
  const std::filesystem::path where = copy.empty() ? saved : copy;
  engine::Log::info("[Screenshot] Saved as " + where.string());
  ShowToast(engine::format(engine::translate(world(), "Misc/ScreenshotSaved"), Shown(where.parent_path())));
  for (UIScreenshot* shown : world().findComponents<UIScreenshot>()) shown->UpdateScreenshot();
}

std::filesystem::path GameScreenshot::CopyToPictures(const std::filesystem::path& saved) {
  const std::filesystem::path pictures = engine::picturesFolder();
  if (pictures.empty()) {
    engine::Log::warning("[Screenshot] No pictures folder is known (no HOME): the screenshot is kept in the data "
                         "folder only");
    return {};
  }
  const std::filesystem::path folder = pictures / kPicturesSubfolder;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  const std::filesystem::path copy = engine::firstUnusedPath(folder / DatedName(engine::LocalDateTime::Now()));
  if (!failure) std::filesystem::copy_file(saved, copy, failure);
  if (failure) {
    engine::Log::warning(engine::format("[Screenshot] No copy in the pictures folder \"{0}\" ({1}): the screenshot is "
                                        "kept in the data folder only",
                                        folder.string(), failure.message()));
    return {};
  }
  return copy;
}

void GameScreenshot::ShowToast(const std::string& text) {
  engine::GameObject* toast = m_Definition.Toast.get();
  engine::Label* label = m_Definition.ToastText.get();
  if (!toast || !label) return;
  label->setText(text);
  toast->setActive(true);
  toast->getComponent<engine::OpacityGroup>()->setAlpha(1);
  m_ToastSecondsLeft = kToastSeconds;
}

bool GameScreenshot::IsToastShown() const {
  const engine::GameObject* toast = m_Definition.Toast.get();
  return toast && toast->activeSelf();
}

std::string GameScreenshot::ToastText() const {
  const engine::Label* label = m_Definition.ToastText.get();
  return label ? label->text() : std::string();
}

void GameScreenshot::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (input && input->wasKeyPressed(engine::Key::F12)) Take();
  if (m_ToastSecondsLeft <= 0) return;
  m_ToastSecondsLeft -= engine().time().unscaledDeltaTime();
  engine::GameObject* toast = m_Definition.Toast.get();
  if (!toast) return;
  if (m_ToastSecondsLeft <= 0) {
    toast->setActive(false);
    return;
  }
  toast->getComponent<engine::OpacityGroup>()->setAlpha(std::min(1.0f, m_ToastSecondsLeft / kToastFadeSeconds));
}

void GameScreenshot::onDestroy() {
  // The shot being written is told to this, while it still is.
  engine::RenderSystem* render = world().service<engine::RenderSystem>();
  if (m_bTaking && render) render->finishSavingShownFrames();
  world().services().withdraw(*this);
}

}  // namespace game
