#pragma once
// A fresh in-memory preference store installed as the game's store, with the remote values at
// their defaults; everything class-level is reset before and after.

#include "core/LargeNumber.h"
#include "../support/LargeNumberPrint.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>


struct StoreWorld : ::testing::Test {
    std::unique_ptr<engine::Prefs> prefs = std::make_unique<engine::Prefs>(std::make_unique<engine::MemoryPrefsBackend>());

    StoreWorld() {
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::prefs = prefs.get();
    }
    ~StoreWorld() override {
        engine::Services::Reset();
        engine::StaticResets::RunAll();
    }
};
