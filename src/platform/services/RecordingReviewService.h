#pragma once
// The review service we ship: shows no dialog, records every call, and finishes each with the
// outcome set for it (no error by default). A ticket is good for one launch; launching with a
// ticket it never issued, or one already used, finishes with InvalidTicket. Operations finish
// at once unless tests ask them to wait for CompletePending(). Owned by the front end.
//
// Given an event log, each call also becomes one "review" line of it, when it is made: kind
// "request_review_flow" or "launch_review_flow", named by its outcome ("ok",
// "service_unavailable", "invalid_ticket"), with the parameters "error" (the code, 0 for none)
// and "ticket" (issued or presented; 0 for none).

#include "platform/services/IReviewService.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class EventLog;

class RecordingReviewService final : public IReviewService {
public:
    enum class CallKind { Request, Launch };
    struct Call {
        CallKind kind;
        ReviewError outcome;
        std::uint64_t ticket; // the ticket issued (request) or presented (launch); 0 for none
    };

    RecordingReviewService() = default;
    explicit RecordingReviewService(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override;

    void SetRequestOutcome(ReviewError error) { requestOutcome_ = error; }
    void SetLaunchOutcome(ReviewError error) { launchOutcome_ = error; }
    // When false, operations stay unfinished until CompletePending().
    void SetCompletesImmediately(bool immediate) { immediate_ = immediate; }
    // Finishes waiting operations in the order they were made.
    void CompletePending();

    const std::vector<Call>& Calls() const { return calls_; }
    int RequestCount() const { return Count(CallKind::Request); }
    int LaunchCount() const { return Count(CallKind::Launch); }

    static std::string_view OutcomeName(ReviewError error);

private:
    struct Waiting {
        std::shared_ptr<ReviewOperation> operation;
        ReviewError error;
        std::optional<ReviewTicket> ticket;
    };

    std::shared_ptr<const ReviewOperation> Finish(ReviewError error, std::optional<ReviewTicket> ticket);
    int Count(CallKind kind) const;
    void Record(const Call& call);

    ReviewError requestOutcome_ = ReviewError::None;
    ReviewError launchOutcome_ = ReviewError::None;
    bool immediate_ = true;
    std::uint64_t nextTicket_ = 1;
    std::vector<std::uint64_t> unusedTickets_;
    std::vector<Waiting> waiting_;
    std::vector<Call> calls_;
    std::shared_ptr<EventLog> log_;
};

} // namespace engine
