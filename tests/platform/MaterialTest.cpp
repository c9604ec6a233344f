#include "platform/render/Material.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Material;

TEST(Material, MainColourIsTheColourProperty) {
    Material m("pasta", Color{1, 0, 0, 1});
    EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0, 0, 1}));
    m.SetColor("_Color", Color{0, 1, 0, 1});
    EXPECT_EQ(m.color, (Color{0, 1, 0, 1}));
}

TEST(Material, FreePropertiesAreKeptByNameAndUnknownOnesReadTransparent) {
    Material sky("sky");
    EXPECT_FALSE(sky.HasProperty("_Top"));
    EXPECT_EQ(sky.GetColor("_Top"), (Color{0, 0, 0, 0}));
    sky.SetColor("_Top", Color{0.2f, 0.3f, 0.4f, 1});
    sky.SetColor("_Bottom", Color{0.5f, 0.5f, 0.5f, 1});
    sky.SetColor("_Top", Color{0.1f, 0.1f, 0.1f, 1});
    EXPECT_TRUE(sky.HasProperty("_Top"));
    EXPECT_EQ(sky.GetColor("_Top"), (Color{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(sky.GetColor("_Bottom"), (Color{0.5f, 0.5f, 0.5f, 1}));
}
