/*
 * Checks the two questions that decide whether OpenGL is worth using: whether a renderer's name
 * means that the processor does the drawing, and whether a device folder shows that there may be
 * graphics hardware. The first is tried on name strings, the second on temporary folders filled
 * with plain files under device names. In doubt, both answers leave OpenGL in play.
 */
#include "engine/render/internal/ProcessorGraphics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/platform/PlatformTestSupport.h"
#include "support/CaseNames.h"

namespace {

struct RendererCase {
  const char* name;
  const char* glRenderer;
  bool bDrawnByProcessor;
};

class OpenGlRenderers : public ::testing::TestWithParam<RendererCase> {};

// The strings are those the drivers give as GL_RENDERER.
TEST_P(OpenGlRenderers, only_mesas_processor_drivers_are_set_aside_for_the_engines_rasteriser) {
  EXPECT_EQ(engine::isDrawnByProcessor(GetParam().glRenderer), GetParam().bDrawnByProcessor);
}

// No single word settles it: the Intel name also contains "Mesa" and the AMD one "LLVM", yet both
// are real cards. An empty name counts as not drawn by the processor.
INSTANTIATE_TEST_SUITE_P(
    Drivers, OpenGlRenderers,
    ::testing::Values(RendererCase{"llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      RendererCase{"softpipe", "softpipe", true},
                      RendererCase{"swrast", "Mesa DRI swrast", true},
                      RendererCase{"old_software_rasterizer", "Software Rasterizer", true},
                      RendererCase{"intel_card", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      RendererCase{"amd_card", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                      RendererCase{"nvidia_card", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                      RendererCase{"virtual_machine_card", "virgl (Mesa Intel(R) UHD Graphics 620)", false},
                      RendererCase{"nothing_said", "", false}),
    test_support::ByCaseName{});

struct DeviceFolderCase {
  const char* name;
  std::vector<const char*> devices;  // files, and folders ending in '/'
  bool bMayHaveGraphicsDevice;
};

class DeviceFolders : public ::testing::TestWithParam<DeviceFolderCase> {};

// Laid out as Linux names them under /dev.
TEST_P(DeviceFolders, only_a_folder_without_any_graphics_device_skips_the_opengl_renderer) {
  platform_test::TempFolder folder;
  for (const char* device : GetParam().devices) {
    const std::filesystem::path path = folder / device;
    // A name ending in '/' has no file name part, which marks it as a folder to create and leave
    // empty.
    if (path.filename().empty()) {
      std::filesystem::create_directories(path);
    } else {
      std::filesystem::create_directories(path.parent_path());
      // An ordinary file of one byte stands for the device, so the check has to go by names and
      // places and not by the type of the file.
      std::ofstream(path).put('\0');
    }
  }
  EXPECT_EQ(engine::mayHaveGraphicsDevice(folder.path()), GetParam().bMayHaveGraphicsDevice);
}

// A "dri" folder alone proves nothing; it needs a card or render node inside. The last two cases
// have no such folder and are known by their own device names.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceFolders,
    ::testing::Values(DeviceFolderCase{"nothing_but_the_usual", {"null", "tty0", "input/"}, false},
                      DeviceFolderCase{"an_empty_dri_folder", {"null", "dri/"}, false},
                      DeviceFolderCase{"a_render_node", {"null", "dri/renderD128"}, true},
                      DeviceFolderCase{"a_card_only", {"dri/card0"}, true},
                      DeviceFolderCase{"nvidias_devices", {"null", "nvidia0", "nvidiactl"}, true},
                      DeviceFolderCase{"a_windows_hosts_graphics", {"null", "dxg"}, true}),
    test_support::ByCaseName{});

TEST(DeviceFolder, that_cannot_be_read_leaves_the_answer_to_the_renderer) {
  platform_test::TempFolder folder;
  // A missing folder gives no evidence either way, so the answer is "may have", and OpenGL still
  // gets its try.
  EXPECT_TRUE(engine::mayHaveGraphicsDevice(folder / "no such folder"));
}

}  // namespace
