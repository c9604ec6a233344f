#pragma once
// What the game asks of the in-app review service: request a review flow, which finishes later
// with an error code and, on success, a ticket for one dialog; then launch the flow with that
// ticket, which finishes later with an error code. Whether a dialog really shows is the
// service's business. Frame thread; the game waits on ReviewOperation::IsDone() from a frame
// task. Owned by the front end; RateUs calls it.

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

enum class ReviewError : int { None = 0, ServiceUnavailable = 1, InvalidTicket = 2 };

struct ReviewTicket {
    std::uint64_t id = 0;
};

// One asynchronous review call; the service completes it, the game only reads it.
class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    ReviewError Error() const { return error_; }
    // Set only on a request that finished without error.
    const std::optional<ReviewTicket>& Ticket() const { return ticket_; }

    void Complete(ReviewError error, std::optional<ReviewTicket> ticket = std::nullopt) {
        done_ = true;
        error_ = error;
        ticket_ = error == ReviewError::None ? ticket : std::nullopt;
    }

private:
    bool done_ = false;
    ReviewError error_ = ReviewError::None;
    std::optional<ReviewTicket> ticket_;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

} // namespace engine
