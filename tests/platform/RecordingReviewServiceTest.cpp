#include "platform/RecordingReviewService.h"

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
