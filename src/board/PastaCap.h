#pragma once
// One cap of the die plate, placed in a slot by the pasta manager and never moved. Each time a
// knife blade leaves its trigger, it takes a fresh piece from its pool and starts pushing it out
// towards the viewer; the piece is fully out, and is cut, when the blade passes again.

#include "board/BoardTemplates.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectPool.h"

#include <memory>

class Pasta;
class PastaManager;

class PastaCap : public engine::Component {
public:
    // Authored: the piece this cap pushes out.
    std::shared_ptr<const PastaTemplate> pasta;
    // Take golden pieces while the coloured-pasta boost runs.
    bool spawnGolden = false;

    // Set by the pasta manager when it places the cap.
    engine::Ref<::PastaManager> PastaManager;
    std::shared_ptr<engine::ObjectPool<Pasta>> ordinaryPool;
    std::shared_ptr<engine::ObjectPool<Pasta>> goldenPool;

    engine::Vector3 StartPosition() const { return startPosition; }
    float AmountToMove() const { return amountToMove; }

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void CreatePasta();

    engine::Vector3 startPosition;
    float amountToMove = 0;
};
