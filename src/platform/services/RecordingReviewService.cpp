/*
 * Answers review calls locally, deciding each outcome when the call is made and handing back an
 * operation that is finished now or later. A successful request issues a numbered ticket, and a
 * launch must present one that is still unused. Both methods record the call first, then pass the
 * outcome to one helper, which completes the operation or queues it.
 */
#include "platform/services/RecordingReviewService.h"

#include "platform/services/EventLog.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const ReviewOperation> RecordingReviewService::RequestReviewFlow() {
    std::optional<ReviewTicket> ticket;
    if (requestOutcome_ == ReviewError::None) {
        // Numbers start at 1 and only successful requests take one, which leaves 0 free to mean no
        // ticket.
        ticket = ReviewTicket{nextTicket_++};
        unusedTickets_.push_back(ticket->id);
    }
    Record({CallKind::Request, requestOutcome_, ticket ? ticket->id : 0});
    return Finish(requestOutcome_, ticket);
}

std::shared_ptr<const ReviewOperation> RecordingReviewService::LaunchReviewFlow(const ReviewTicket& ticket) {
    ReviewError outcome = launchOutcome_;
    auto unused = std::find(unusedTickets_.begin(), unusedTickets_.end(), ticket.id);
    // An unknown ticket overrides the outcome set for launches; a known one is used up even when
    // that outcome is an error.
    if (unused == unusedTickets_.end())
        outcome = ReviewError::InvalidTicket;
    else
        unusedTickets_.erase(unused);
    Record({CallKind::Launch, outcome, ticket.id});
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
    // Swapping empties the queue, so a second call does not complete the same operations again.
    now.swap(waiting_);
    for (Waiting& w : now) w.operation->Complete(w.error, w.ticket);
}

void RecordingReviewService::Record(const Call& call) {
    calls_.push_back(call);
    if (!log_) return;
    AnalyticsParameters parameters;
    parameters.AddInt("error", static_cast<int>(call.outcome)).AddInt("ticket", static_cast<std::int64_t>(call.ticket));
    log_->Append("review", call.kind == CallKind::Request ? "request_review_flow" : "launch_review_flow",
                 OutcomeName(call.outcome), std::nullopt, parameters);
}

std::string_view RecordingReviewService::OutcomeName(ReviewError error) {
    switch (error) {
    case ReviewError::None: return "ok";
    case ReviewError::ServiceUnavailable: return "service_unavailable";
    case ReviewError::InvalidTicket: return "invalid_ticket";
    }
    return "unknown";
}

int RecordingReviewService::Count(CallKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [kind](const Call& c) { return c.kind == kind; }));
}

} // namespace engine
