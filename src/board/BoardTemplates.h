#pragma once
// Templates of the board whose authored fields other components read without making a copy:
// the pasta manager finds its pools from the cap template's piece, and a cap reads its piece's
// authored height and kind. The builder that fills a template sets the same values on the
// components it makes, so a copy and its template always agree.

#include "platform/core/Math.h"
#include "platform/core/Template.h"

#include <memory>

class PastaTemplate : public engine::Template {
public:
    using Template::Template;
    // Where the piece stands in its template: its y is how far a piece travels out of its cap.
    engine::Vector3 position;
    // A rotating piece swings out in front of its cap instead of moving out of it.
    bool rotating = false;
    std::shared_ptr<const engine::Template> Effect;
    std::shared_ptr<const PastaTemplate> GoldenVersion;
};

class CapTemplate : public engine::Template {
public:
    using Template::Template;
    std::shared_ptr<const PastaTemplate> pasta;
};
