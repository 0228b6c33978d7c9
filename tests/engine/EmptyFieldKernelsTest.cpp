// The polar conversion of an empty field: a window without area gives
// buffers without samples, whose data pointer is null.

#include "engine/DisplayKernels.h"

#include <gtest/gtest.h>

#include <vector>

namespace ond {
namespace {

TEST(EmptyFieldKernels, NullBuffersOfNoSamplesAreLeftAlone)
{
    const std::vector<Phasor> field;
    std::vector<DisplaySample> samples;
    std::ptrdiff_t last = 7;
    EXPECT_EQ(FindPolarScale(field.data(), 0, 127.0f, &last), kInitialPolarScale);
    EXPECT_EQ(FindPolarScaleScalar(field.data(), 0, 127.0f, &last), kInitialPolarScale);
    ConvertToPolar(field.data(), samples.data(), 0, 127.0f, 1.0f);
    ConvertToPolarScalar(field.data(), samples.data(), 0, 127.0f, 1.0f);
}

} // namespace
} // namespace ond
