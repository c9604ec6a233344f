#pragma once
// The board's templates and shared data, made once per run from content/boards.json: for each
// map its cap, piece, golden piece and pop-up templates, and for all maps the knife sets (long
// and short blades) and trail materials. They live for the whole run because the piece and
// pop-up pools are kept by template identity: a map loaded again must hand out the same
// templates. A content file that breaks a rule is logged once (file and field) and no board is
// built; the rest of the game still runs.

#include "board/BoardTemplates.h"
#include "board/KnifeSetSO.h"
#include "board/TrailMaterialSO.h"
#include "content/BoardContent.h"

#include <memory>
#include <vector>

struct MapBoardAssets {
    std::shared_ptr<const CapTemplate> cap;
    std::shared_ptr<const PastaTemplate> piece;
    std::shared_ptr<const PastaTemplate> golden;
    std::shared_ptr<const engine::Template> popup;
    std::shared_ptr<engine::Material> plateMaterial;
    std::shared_ptr<engine::Material> capMaterial;
};

class BoardAssets {
public:
    // Null when the content file could not be used (logged once).
    static const BoardContent* Content();
    static const MapBoardAssets* ForMap(int mapIndex);
    static const std::vector<std::shared_ptr<const KnifeSetSO>>& KnifeSets(bool shortBlades);
    static const std::shared_ptr<const TrailMaterialSO>& Trails();

    // Tests and tools: use this content instead of the file.
    static void UseContent(BoardContent content);
    static void ResetStatics();

    // Sizes of the objects the board is made of, shared with the window's meshes.
    static constexpr float kCapRadius = 0.35f;
    static constexpr float kPieceRadius = 0.22f;
    static constexpr float kBladeWidth = 0.12f;
    // How much wider a piece is drawn than its trigger.
    static constexpr float kPieceDrawnScale = 1.3f;
};
