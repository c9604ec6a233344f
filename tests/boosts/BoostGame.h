#pragma once
// The whole game with its four boosts as the main scene builds them, for the boosts' own tests:
// finds each boost by its object name and the board of the map on screen.

#include "../support/GameFixture.h"
#include "board/PastaManager.h"
#include "boosts/RewardedBehaviours.h"
#include "frame/GameManager.h"

#include <string>

struct BoostGame : GameFixture {
    template <class B> B& Boost(const std::string& name) {
        engine::GameObject* go = FindObject("Boost." + name, true);
        B* b = go ? go->GetComponent<B>() : nullptr;
        if (!b) throw std::runtime_error("no boost Boost." + name);
        return *b;
    }
    // The board of the map on screen (the newest loaded one).
    PastaManager& Board() {
        PastaManager* last = nullptr;
        for (PastaManager* p : engine().FindAll<PastaManager>()) last = p;
        if (!last) throw std::runtime_error("no board");
        return *last;
    }
    void StartGame() {
        ASSERT_EQ(Press("TapToPlay"), engine::PressResult::Done);
        Frames(2);
        ASSERT_TRUE(Mirel::Managers::GameManager::isGameStarted);
    }
};
