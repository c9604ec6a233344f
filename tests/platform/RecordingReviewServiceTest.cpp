#include "platform/services/RecordingReviewService.h"

#include "TempDir.h"
#include "platform/services/EventLog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;

TEST(RecordingReviewService, RequestThenLaunchRecordsBothAndATicketIsGoodOnce) {
    RecordingReviewService review;
    auto request = review.RequestReviewFlow();
    ASSERT_TRUE(request->IsDone());
    ASSERT_EQ(request->Error(), ReviewError::None);
    ASSERT_TRUE(request->Ticket().has_value());
    EXPECT_EQ(review.LaunchReviewFlow(*request->Ticket())->Error(), ReviewError::None);
    EXPECT_EQ(review.LaunchReviewFlow(*request->Ticket())->Error(), ReviewError::InvalidTicket);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 2);
}

TEST(RecordingReviewService, AFailedRequestCarriesItsErrorAndNoTicket) {
    RecordingReviewService review;
    review.SetRequestOutcome(ReviewError::ServiceUnavailable);
    auto request = review.RequestReviewFlow();
    EXPECT_EQ(request->Error(), ReviewError::ServiceUnavailable);
    EXPECT_FALSE(request->Ticket().has_value());
    ASSERT_EQ(review.Calls().size(), 1u);
    EXPECT_EQ(review.Calls()[0].outcome, ReviewError::ServiceUnavailable);
}

TEST(RecordingReviewService, DeferredOperationsFinishOnlyWhenCompleted) {
    RecordingReviewService review;
    review.SetCompletesImmediately(false);
    review.SetLaunchOutcome(ReviewError::ServiceUnavailable);
    auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    review.CompletePending();
    ASSERT_TRUE(request->IsDone());
    auto launch = review.LaunchReviewFlow(*request->Ticket());
    EXPECT_FALSE(launch->IsDone());
    review.CompletePending();
    EXPECT_EQ(launch->Error(), ReviewError::ServiceUnavailable);
}

TEST(RecordingReviewService, EachCallBecomesAReviewLineOfTheEventLog) {
    TempDir dir;
    auto log = std::make_shared<EventLog>(dir.Path() / "events.jsonl");
    RecordingReviewService review(log);
    review.SetRequestOutcome(ReviewError::ServiceUnavailable);
    review.RequestReviewFlow();
    review.SetRequestOutcome(ReviewError::None);
    auto request = review.RequestReviewFlow();
    review.LaunchReviewFlow(*request->Ticket());
    log->Flush();

    std::ifstream in(dir.Path() / "events.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_EQ(line["service"], "review");
    EXPECT_EQ(lines[0]["kind"], "request_review_flow");
    EXPECT_EQ(lines[0]["name"], "service_unavailable");
    EXPECT_EQ(lines[0]["parameters"][0]["name"], "error");
    EXPECT_EQ(lines[0]["parameters"][0]["value"], 1);
    EXPECT_EQ(lines[0]["parameters"][1]["value"], 0) << "a failed request issues no ticket";
    EXPECT_EQ(lines[1]["name"], "ok");
    EXPECT_EQ(lines[2]["kind"], "launch_review_flow");
    EXPECT_EQ(lines[2]["name"], "ok");
    EXPECT_EQ(lines[2]["parameters"][1]["value"], lines[1]["parameters"][1]["value"]);
}
