#include "content/PayoutFeel.h"

#include "content/BalanceCountUp.h"
#include "content/FlyingSprites.h"
#include "platform/ui/RectTransform.h"
#include "services/MotionSettings.h"
#include "services/SoundManager.h"

#include <cmath>
#include <vector>

namespace content {

namespace {
constexpr engine::Color kCoin{1.0f, 0.80f, 0.22f, 1.0f};
constexpr engine::Color kConfettiColours[] = {
    {0.95f, 0.35f, 0.35f, 1}, {0.35f, 0.65f, 0.95f, 1}, {1.0f, 0.85f, 0.3f, 1}, {0.45f, 0.85f, 0.45f, 1}, {0.85f, 0.45f, 0.9f, 1}};

// A fixed spread of numbers in 0..1 (golden-ratio steps), so no burst draws on the game's random.
float Spread(unsigned i) { return std::fmod(static_cast<float>(i) * 0.6180339887f, 1.0f); }
} // namespace

void PayoutFeel::OnEnable() {
    listener_ = SoundManager::requested.Subscribe([this](SoundEffect effect) { Answer(effect); });
    if (auto* count = countUp.Get()) countListener_ = count->onCountStarted.Subscribe([this] { SprayCoins(); });
}

void PayoutFeel::OnDisable() {
    listener_.Reset();
    countListener_.Reset();
}

void PayoutFeel::Answer(SoundEffect effect) {
    if (effect == SoundEffect::NewMap && !MotionSettings::ReduceMotion()) ThrowConfetti();
}

void PayoutFeel::SprayCoins() {
    FlyingSprites* sprites = coins.Get();
    const engine::RectTransform* own = sprites ? sprites->GetComponent<engine::RectTransform>() : nullptr;
    if (!sprites || !own || !balance) return;
    const engine::Rect area = own->canvasRect();
    const engine::Vector2 target = balance->canvasRect().center();
    const engine::Vector2 to{target.x - area.x, target.y - area.y};
    const engine::Vector2 middle{area.width * 0.5f, area.height * 0.45f};
    std::vector<FlyingSprites::Flight> flights;
    for (int i = 0; i < kCoins; ++i) {
        const unsigned n = throws_++;
        FlyingSprites::Flight f;
        f.from = {middle.x + (Spread(n) - 0.5f) * 260.0f, middle.y + (Spread(n + 7) - 0.5f) * 200.0f};
        f.to = to;
        f.delay = 0.025f * static_cast<float>(i);
        f.seconds = 0.35f;
        f.arc = (Spread(n + 3) - 0.5f) * 260.0f;
        f.color = kCoin;
        f.size = 46;
        flights.push_back(f);
    }
    sprites->Launch(flights);
}

void PayoutFeel::ThrowConfetti() {
    FlyingSprites* sprites = confetti.Get();
    const engine::RectTransform* own = sprites ? sprites->GetComponent<engine::RectTransform>() : nullptr;
    if (!sprites || !own) return;
    const engine::Rect area = own->canvasRect();
    const engine::Vector2 from{area.width * 0.5f, area.height * 0.5f};
    std::vector<FlyingSprites::Flight> flights;
    for (int i = 0; i < kConfetti; ++i) {
        const unsigned n = throws_++;
        const float angle = 6.2831853f * (static_cast<float>(i) + Spread(n)) / kConfetti;
        const float reach = 320.0f + 320.0f * Spread(n + 5);
        FlyingSprites::Flight f;
        f.from = from;
        f.to = {from.x + std::cos(angle) * reach, from.y + std::sin(angle) * reach + 200.0f};
        f.seconds = 0.6f + 0.2f * Spread(n + 11);
        f.fall = 420.0f;
        f.spin = 8.0f + 10.0f * Spread(n + 2);
        f.size = 34;
        f.shrinkAtEnd = false;
        f.ease = engine::Ease::OutCubic;
        f.color = kConfettiColours[i % 5];
        flights.push_back(f);
    }
    sprites->Launch(flights);
}

} // namespace content
