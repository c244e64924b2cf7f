#include "engine/render/internal/ProcessorGraphics.h"

#include <gtest/gtest.h>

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

}  // namespace
