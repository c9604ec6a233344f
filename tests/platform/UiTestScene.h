#pragma once
// A test scene for the interface: an engine with one loaded scene, the pointer reset, and small
// builders for canvases and boxes laid out from the lower-left corner in reference units.

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

struct UiScene : ::testing::Test {
    engine::Engine engine;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        engine::Time::ResetStatics();
        engine::Input::ResetStatics();
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
    void TearDown() override { engine::Input::ResetStatics(); }

    engine::GameObject& MakeCanvas(const std::string& name, int order = 0) {
        engine::GameObject& go = scene->CreateObject(name);
        go.AddComponent<engine::Canvas>().sortingOrder = order;
        go.AddComponent<engine::RectTransform>();
        return go;
    }
    // A box whose centre is at `center` reference units from the parent's lower-left corner.
    static engine::GameObject& MakeBox(engine::GameObject& parent, const std::string& name, engine::Vector2 center,
                                       engine::Vector2 size) {
        engine::GameObject& go = parent.CreateChild(name);
        go.AddComponent<engine::RectTransform>().SetBox({0, 0}, size, center);
        return go;
    }
    static engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, engine::Vector2 center,
                                    engine::Vector2 size) {
        return MakeBox(parent, name, center, size).AddComponent<engine::Image>();
    }
    static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vector2 center,
                                      engine::Vector2 size = {200, 100}) {
        engine::GameObject& go = MakeBox(parent, name, center, size);
        go.AddComponent<engine::Image>();
        return go.AddComponent<engine::Button>();
    }
};
