#include "platform/RecordingReviewService.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const ReviewOperation> RecordingReviewService::RequestReviewFlow() {
    std::optional<ReviewTicket> ticket;
    if (requestOutcome_ == ReviewError::None) {
        ticket = ReviewTicket{nextTicket_++};
        unusedTickets_.push_back(ticket->id);
    }
    calls_.push_back({CallKind::Request, requestOutcome_, ticket ? ticket->id : 0});
    return Finish(requestOutcome_, ticket);
}

std::shared_ptr<const ReviewOperation> RecordingReviewService::LaunchReviewFlow(const ReviewTicket& ticket) {
    ReviewError outcome = launchOutcome_;
    auto unused = std::find(unusedTickets_.begin(), unusedTickets_.end(), ticket.id);
    if (unused == unusedTickets_.end())
        outcome = ReviewError::InvalidTicket;
    else
        unusedTickets_.erase(unused);
    calls_.push_back({CallKind::Launch, outcome, ticket.id});
    return Finish(outcome, std::nullopt);
}

std::shared_ptr<const ReviewOperation> RecordingReviewService::Finish(ReviewError error,
                                                                      std::optional<ReviewTicket> ticket) {
    auto operation = std::make_shared<ReviewOperation>();
    if (immediate_)
        operation->Complete(error, ticket);
    else
        waiting_.push_back({operation, error, ticket});
    return operation;
}

void RecordingReviewService::CompletePending() {
    std::vector<Waiting> now;
    now.swap(waiting_);
    for (Waiting& w : now) w.operation->Complete(w.error, w.ticket);
}

int RecordingReviewService::Count(CallKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [kind](const Call& c) { return c.kind == kind; }));
}

} // namespace engine
