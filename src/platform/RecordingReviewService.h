#pragma once
// The review service we ship: shows no dialog, records every call, and finishes each with the
// outcome set for it (no error by default). A ticket is good for one launch; launching with a
// ticket it never issued, or one already used, finishes with InvalidTicket. Operations finish
// at once unless tests ask them to wait for CompletePending(). Owned by the front end.

#include "platform/IReviewService.h"

#include <vector>

namespace engine {

class RecordingReviewService final : public IReviewService {
public:
    enum class CallKind { Request, Launch };
    struct Call {
        CallKind kind;
        ReviewError outcome;
        std::uint64_t ticket; // the ticket issued (request) or presented (launch); 0 for none
    };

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

private:
    struct Waiting {
        std::shared_ptr<ReviewOperation> operation;
        ReviewError error;
        std::optional<ReviewTicket> ticket;
    };

    std::shared_ptr<const ReviewOperation> Finish(ReviewError error, std::optional<ReviewTicket> ticket);
    int Count(CallKind kind) const;

    ReviewError requestOutcome_ = ReviewError::None;
    ReviewError launchOutcome_ = ReviewError::None;
    bool immediate_ = true;
    std::uint64_t nextTicket_ = 1;
    std::vector<std::uint64_t> unusedTickets_;
    std::vector<Waiting> waiting_;
    std::vector<Call> calls_;
};

} // namespace engine
