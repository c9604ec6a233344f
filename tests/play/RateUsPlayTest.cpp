// The review prompt through the real binary: the review service writes each request and launch
// as a "review" line of events.jsonl, and the runner's `review` command sets its answers.
#include "PlayRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
std::vector<nlohmann::json> ReviewLines(const PlayRun& run) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(run.DataFolder() / "events.jsonl");
    for (std::string l; std::getline(in, l);) {
        auto event = nlohmann::json::parse(l);
        if (event["service"] == "review") lines.push_back(std::move(event));
    }
    return lines;
}
} // namespace

// The missions board, which would open by itself after a minute and hold the prompt back while it
// is open, stays away from the next start on.
const std::string kNoBoard = "remote DailyMissionUnlockTime 600000\n";

// The request is made in the frame that stores "rateUsKey", so the store tells when it happened.
TEST(PlayRateUs, NinetySecondsOfOneRunAskOnceAndNeverAgain) {
    PlayRun run;
    ASSERT_EQ(run.Run(kNoBoard + "advance 89\nrestart\nadvance 89\nprefs\nadvance 2\nprefs\nrestart\nadvance 120\n",
                      "--fresh --strict --step 0.25"),
              0)
        << run.Errors();
    auto prefs = run.Lines();
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_FALSE(prefs[0].contains("rateUsKey")) << "89 seconds in each of two runs ask for nothing";
    EXPECT_EQ(prefs[1]["rateUsKey"], 1);
    auto lines = ReviewLines(run);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "request_review_flow");
    EXPECT_EQ(lines[0]["name"], "ok");
    EXPECT_EQ(lines[1]["kind"], "launch_review_flow");
    EXPECT_EQ(lines[1]["name"], "ok");
    EXPECT_EQ(lines[1]["parameters"][1]["value"], lines[0]["parameters"][1]["value"]) << "launched with its ticket";
}

TEST(PlayRateUs, AFailedRequestIsNeverRetried) {
    PlayRun run;
    ASSERT_EQ(run.Run(kNoBoard + "restart\nreview request fail\nadvance 91\nprefs\nreview request ok\nrestart\nadvance 120\n",
                      "--fresh --strict --step 0.25"),
              0)
        << run.Errors();
    auto lines = ReviewLines(run);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "request_review_flow");
    EXPECT_EQ(lines[0]["name"], "service_unavailable");
    EXPECT_EQ(run.Lines().at(0)["rateUsKey"], 1);
}

TEST(PlayRateUs, AStoredRequestDisablesThePrompt) {
    PlayRun run;
    ASSERT_EQ(run.Run("pref rateUsKey int 1\nrestart\nadvance 120\n", "--fresh --strict --step 0.5"), 0) << run.Errors();
    EXPECT_TRUE(ReviewLines(run).empty());
}

TEST(PlayRateUs, TheReviewCommandNamesWhatItSets) {
    PlayRun run;
    EXPECT_EQ(run.Run("review request maybe\n", "--fresh --strict"), 1);
    EXPECT_NE(run.Errors().find("ok or fail"), std::string::npos) << run.Errors();
    EXPECT_EQ(run.Run("review dialog ok\n", "--fresh --strict"), 1);
    EXPECT_NE(run.Errors().find("\"request\" or \"launch\""), std::string::npos) << run.Errors();
}
