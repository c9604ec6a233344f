/*
 * Runs a pool of image pieces through short flights. MakePieces fills the pool, Launch claims free
 * pieces, LateUpdate ages them by unscaled time, and Place turns an age into position, size and
 * colour. A negative age marks a free piece, and flying_ must match the number of the others,
 * because LateUpdate skips its walk at zero.
 */
#include "content/FlyingSprites.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {

void FlyingSprites::MakePieces(int count, const char* sprite) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = gameObject().CreateChild(gameObject().name() + ".Piece" + std::to_string(pieces_.size()));
        go.AddComponent<engine::RectTransform>().SetBox({0, 0}, {40, 40});
        auto& image = go.AddComponent<engine::Image>();
        image.sprite = sprite;
        image.raycastTarget = false;
        go.SetActive(false);
        pieces_.push_back({&image, {}, -1});
    }
}

void FlyingSprites::Launch(const std::vector<Flight>& flights) {
    auto free = pieces_.begin();
    for (const Flight& f : flights) {
        // The search resumes after the last piece taken, so one pass over the pool serves the
        // whole list.
        free = std::find_if(free, pieces_.end(), [](const Piece& p) { return p.age < 0 && p.image; });
        if (free == pieces_.end()) return;
        free->flight = f;
        free->age = 0;
        ++flying_;
        Place(*free);
        ++free;
    }
}

int FlyingSprites::Flying() const {
    return flying_;
}

void FlyingSprites::LateUpdate() {
    if (flying_ == 0) return;
    const float dt = engine::Time::unscaledDeltaTime();
    for (Piece& p : pieces_) {
        if (p.age < 0) continue;
        p.age += dt;
        if (p.age >= p.flight.delay + p.flight.seconds) {
            p.age = -1;
            --flying_;
            if (auto* image = p.image.Get()) image->gameObject().SetActive(false);
            continue;
        }
        Place(p);
    }
}

void FlyingSprites::Place(Piece& piece) {
    engine::Image* image = piece.image.Get();
    if (!image) return;
    const Flight& f = piece.flight;
    // During the delay the clamp holds t at 0, and the piece stays hidden at its start.
    const float t = std::clamp((piece.age - f.delay) / f.seconds, 0.0f, 1.0f);
    image->gameObject().SetActive(piece.age >= f.delay);
    const float e = engine::TweenEase::Evaluate(f.ease, t);
    const engine::Vector2 d{f.to.x - f.from.x, f.to.y - f.from.y};
    // At least 1, so a flight that ends where it starts does not divide by zero below.
    const float length = std::max(1.0f, std::sqrt(d.x * d.x + d.y * d.y));
    const float bulge = f.arc * std::sin(t * 3.14159265f);
    // The bulge follows the path's left-hand normal, zero at both ends: a rightward flight with
    // arc 50 and no fall is 50 units higher at t = 0.5.
    const engine::Vector2 at{f.from.x + d.x * e - d.y / length * bulge,
                             f.from.y + d.y * e + d.x / length * bulge - f.fall * t * t};
    float size = f.size;
    if (f.spin > 0) size *= 0.6f + 0.4f * std::fabs(std::cos(f.spin * t));
    // Shrinks over the last fifth: at t = 0.9 the size is halved.
    if (f.shrinkAtEnd && t > 0.8f) size *= (1.0f - t) / 0.2f;
    image->rectTransform()->SetBox({0, 0}, {size, f.spin > 0 ? f.size * 0.5f : size}, at);
    image->color = f.color;
    image->color.a = f.color.a * (t > 0.85f && !f.shrinkAtEnd ? (1.0f - t) / 0.15f : 1.0f);
}

} // namespace content
