#include "content/OfferCaption.h"

#include "boosts/BoostOfferText.h"
#include "boosts/RewardedBehaviours.h"
#include "platform/ui/Text.h"

namespace content {

void OfferCaption::LateUpdate() {
    engine::Text* sentenceText = sentence.Get();
    // Only what a player can see is worth the strings.
    if (!sentenceText || !boost || !sentenceShown_.IsShown(*sentenceText)) return;
    const RewardedBehaviours* shown = boost();
    if (!shown) return;
    if (engine::Text* titleText = title.Get()) titleText->text = BoostOfferText::Title(*shown);
    sentenceText->text = BoostOfferText::Sentence(*shown, extraSeconds ? extraSeconds() : 0.0f);
}

} // namespace content
