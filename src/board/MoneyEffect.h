#pragma once
// The money pop-up of a cut: a world-space label that shows the pay, flies towards the viewer
// (−z), grows in and shrinks away, and then goes back to its pool. It faces the main camera,
// turned once when it is first used. In a run that draws nothing only its time is kept
// (PopupFlights).

#include "platform/core/Component.h"
#include "platform/core/ObjectPool.h"

#include <memory>
#include <string>

class MoneyPool;

namespace engine {
class Text;
}

class MoneyEffect : public engine::Component {
public:
    static constexpr float kFullScale = 0.75f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kShrinkAt = 0.8f; // of the flight

    // Authored on the template.
    float flyDistance = 1;
    float duration = 1;

    // The pool the pop-up was taken from, set by the cut that shows it. Without it, the pop-up
    // goes back through the scene's MoneyPool component.
    std::shared_ptr<engine::ObjectPool<MoneyEffect>> homePool;

    // Shows `moneyValue` exactly and starts the flight.
    void EffectStart(const std::string& moneyValue);

    engine::Text* Label() const { return text; }

    void Awake() override;
    void Start() override;

private:
    friend class PopupFlights;
    float FlightSeconds() const;
    void Land();
    void ReturnToPool();

    float landingZ = 0; // where the flight ends, in a run that draws nothing

    engine::Text* text = nullptr;
    engine::Ref<::MoneyPool> moneyPool;
};
