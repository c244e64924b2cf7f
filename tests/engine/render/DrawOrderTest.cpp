/*
 * Checks which renderers a render system lists for a camera and in what order: by sorting layer,
 * then order in the layer, then creation. Tests build named rectangles through the fixture and
 * compare the names that drawnNames reads back from the render system. The sorting layers and the
 * log listener are shared by the whole process, so the fixture puts both back when a test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using namespace engine;
using render_test::SmallScreen;

class DrawOrder : public ::testing::Test, protected SmallScreen {
 protected:
  DrawOrder() { SortingLayers::define(SortingLayers::defaultNames()); }
  ~DrawOrder() override {
    SortingLayers::define(SortingLayers::defaultNames());
    Log::setListener({});
  }

  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    // Asks for the list anew on each call, so a test can change objects or layers and see the
    // effect at once.
    for (const Renderer* renderer : renderSystem.visibleRenderersInDrawOrder(*camera)) {
      names.push_back(renderer->gameObject().name());
    }
    return names;
  }
  MeshRenderer& named(const char* name, const char* layer, int order, Rect area = {-1, -1, 2, 2}) {
    MeshRenderer& renderer = rectangle(area, Color::white(), layer, order);
    renderer.gameObject().setName(name);
    return renderer;
  }

  // Built after the SmallScreen base and destroyed before it, so the engine it refers to outlives
  // it.
  RenderSystem renderSystem{engine, std::make_unique<NullRenderBackend>()};
};

TEST_F(DrawOrder, the_game_layers_run_from_the_background_to_the_interface) {
  EXPECT_LT(SortingLayers::indexOf("Background"), SortingLayers::indexOf("Default"));
  EXPECT_LT(SortingLayers::indexOf("Default"), SortingLayers::indexOf("Ship"));
  EXPECT_LT(SortingLayers::indexOf("Ship"), SortingLayers::indexOf("UI"));
}

TEST_F(DrawOrder, renderers_draw_by_layer_then_order_then_creation) {
  named("ship", "Ship", -5);
  named("default late", "Default", 3);
  named("background front", "Background", 10);
  named("default early", "Default", 3);
  named("background back", "Background", -1);
  named("default first", "Default", 0);
  // The layer outweighs the order: "ship" comes last despite its -5. The two renderers of order 3
  // keep the order they were made in, whatever their names say.
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"background back", "background front", "default first",
                                                    "default late", "default early", "ship"}));
}

TEST_F(DrawOrder, an_unknown_layer_draws_in_default_with_one_warning) {
  int warnings = 0;
  Log::setListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("Shipp") != std::string_view::npos) ++warnings;
  });
  named("misspelt", "Shipp", 0);
  named("default", "Default", 1);
  named("misspelt again", "Shipp", 2);
  // The misspelt renderers sort as members of Default, so orders 0, 1 and 2 interleave across both
  // layer names.
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"misspelt", "default", "misspelt again"}));
  EXPECT_EQ(warnings, 1);
}

TEST_F(DrawOrder, layers_defined_by_the_game_replace_the_defaults_and_keep_default) {
  named("front", "Front", 0);
  named("default", "Default", 0);
  named("back", "Back", 0);
  // Defined after the renderers were made: the expected order holds only if layer names are
  // resolved against the current list when drawing. Default leads although the new list omits it.
  SortingLayers::define({"Back", "Front"});
  EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Back", "Front"}));
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"default", "back", "front"}));
}

TEST_F(DrawOrder, only_enabled_renderers_on_active_objects_in_view_are_drawn) {
  named("seen", "Default", 0);
  // The view ends at x = 10, half a unit short of this rectangle.
  named("off to the right", "Default", 0, {10.5f, 0, 2, 2});
  named("disabled", "Default", 0).setEnabled(false);
  named("inactive", "Default", 0).gameObject().setActive(false);
  // Spans x from -12 to -10, so it shares just the view's left edge, and that counts as in view.
  named("touching the edge", "Default", 0, {-12, 4, 2, 3});
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"seen", "touching the edge"}));
}

TEST_F(DrawOrder, a_renderer_made_or_destroyed_between_frames_is_drawn_or_left_out_from_then_on) {
  named("first", "Default", 0);
  MeshRenderer& doomed = named("doomed", "Default", 0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"first", "doomed"}));
  // Made after a list was already asked for, so a list kept from the earlier call would miss it.
  named("late", "Default", 0);
  doomed.gameObject().destroy();
  // Destroyed, but not yet gone: the frame has not ended.
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"first", "late"}));
  engine.runFrame(1.0 / 60.0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"first", "late"}));
}

}  // namespace
