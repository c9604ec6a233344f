#pragma once
// The analytics, attribution, social and ad services of a run over an event log in a fresh
// folder, set as the run's services; Lines() flushes the log and reads it back. Restores the
// services after.

#include "../platform/TempDir.h"
#include "platform/services/EventLog.h"
#include "platform/services/EventLogAppAnalytics.h"
#include "platform/services/EventLogAttribution.h"
#include "platform/services/EventLogGameAnalytics.h"
#include "platform/services/EventLogSocialSdk.h"
#include "platform/services/HouseAdService.h"
#include "platform/core/Services.h"
#include "platform/core/StaticResets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct EventLogWorld {
    using Json = nlohmann::ordered_json;

    TempDir dir;
    std::shared_ptr<engine::EventLog> log = std::make_shared<engine::EventLog>(engine::EventLog::DefaultPath(dir.Path()));
    engine::EventLogGameAnalytics game{log};
    engine::EventLogAppAnalytics app{log};
    engine::EventLogAttribution attribution{log};
    engine::EventLogSocialSdk social{log};
    engine::HouseAdService ads;

    EventLogWorld() {
        engine::StaticResets::RunAll();
        engine::Services::Reset();
        engine::Services::gameAnalytics = &game;
        engine::Services::appAnalytics = &app;
        engine::Services::attribution = &attribution;
        engine::Services::social = &social;
        engine::Services::ads = &ads;
    }
    ~EventLogWorld() {
        app.WaitForDependencyChecks();
        engine::Services::Reset();
        engine::StaticResets::RunAll();
    }

    // Every line so far, or only those of one service.
    std::vector<Json> Lines(const std::string& service = {}) {
        app.WaitForDependencyChecks();
        log->Flush();
        std::vector<Json> lines;
        std::ifstream in(log->Path());
        for (std::string text; std::getline(in, text);) {
            Json line = Json::parse(text);
            if (service.empty() || line["service"] == service) lines.push_back(std::move(line));
        }
        return lines;
    }
};
