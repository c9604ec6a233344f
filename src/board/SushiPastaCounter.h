#pragma once
// The cut counter of the boards that cut sushi pasta; its key assets tie the counts to the
// matching daily mission. It adds nothing to PastaCounter.

#include "board/PastaCounter.h"

namespace _02_Scripts::Pasta {

class SushiPastaCounter : public PastaCounter {
public:
    using PastaCounter::PastaCounter;
};

} // namespace _02_Scripts::Pasta
