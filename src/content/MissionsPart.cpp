// The daily mission board and its button. "Missions.Open" (under the vibration switch, top right)
// opens the board, and its red "Missions.Badge" shows while a mission waits to be claimed. The
// board "Missions" is a canvas of its own over the HUD, with DailyMissionManager on it: a card
// with the title, "Missions.Close", and one row per day of content/missions.json, "Mission.<row>"
// (rows from 1), each with its day ("Mission.<row>.Day"), task text (".Text"), progress bar
// (".Fill", read out as the count it stands for in ".Progress", "9/75"), reward picture (".Icon", the set's or trail's
// name in ".Icon.Caption"), money amount (".Reward", money rewards only), claim button (".Claim")
// and tick (".Tick"). Each row carries its requirement and reward giver. A claim says what it gave
// for a moment over its row ("Missions.Received", its words in "Missions.Received.Text").
//
// A mission file or board file that breaks a rule is logged with its file and field, and the game
// runs without the board and its button.
#include "content/BoardAssets.h"
#include "content/FadingNotice.h"
#include "content/FillAmountLabel.h"
#include "content/MainSceneParts.h"
#include "content/MissionContent.h"
#include "content/PanelFit.h"
#include "content/UiBuilder.h"
#include "content/UiStyle.h"
#include "core/CalcUtils.h"
#include "frame/ModalPanel.h"
#include "frame/Strings.h"
#include "missions/DailyMission.h"
#include "missions/DailyMissionManager.h"
#include "missions/DailyProgressRequirement.h"
#include "missions/FlowerPastaRequirement.h"
#include "missions/KnifeRewardGiver.h"
#include "services/MissionProgressKeyData.h"
#include "missions/MoneyRewardGiver.h"
#include "missions/PowerupRequirement.h"
#include "missions/SimultaneousPowerupRequirement.h"
#include "missions/SpecialPastaRequirement.h"
#include "missions/SpeedBoostRewardGiver.h"
#include "missions/SpiralPastaMissionRequirement.h"
#include "missions/TotalSpentRequirement.h"
#include "missions/TrailRewardGiver.h"
#include "missions/UI_MissionData.h"
#include "missions/UpgradeMissionRequirement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

using engine::Color;
using engine::GameObject;

namespace {
constexpr int kBoardOrder = 40; // over the HUD and the start screen, under the ad screens
constexpr float kCardHeight = 1780.0f;
constexpr float kRowWidth = 960.0f;
constexpr float kRowHeight = 136.0f;
constexpr float kRowStep = 150.0f;
// Below the title band, which the close button shares with the title.
constexpr float kFirstRowTop = 200.0f;
constexpr float kCloseSize = 100.0f;
constexpr float kCloseInset = 60.0f;
constexpr float kTextWidth = 500.0f;

Color RewardColour(MissionRewardKind kind) {
    switch (kind) {
    case MissionRewardKind::Money: return {1.0f, 0.82f, 0.25f, 1.0f};
    case MissionRewardKind::Knife: return {0.70f, 0.72f, 0.78f, 1.0f};
    case MissionRewardKind::Trail: return {0.55f, 0.75f, 0.95f, 1.0f};
    case MissionRewardKind::SpeedBoost: return {0.55f, 0.85f, 0.45f, 1.0f};
    }
    return {1, 1, 1, 1};
}

std::string RewardSprite(MissionRewardKind kind) {
    switch (kind) {
    case MissionRewardKind::Money: return "reward_money";
    case MissionRewardKind::Knife: return "reward_knife";
    case MissionRewardKind::Trail: return "reward_trail";
    case MissionRewardKind::SpeedBoost: return "reward_speed";
    }
    return {};
}

std::string RewardCaption(const MissionDayContent& day) {
    switch (day.reward) {
    case MissionRewardKind::Money: return "";
    case MissionRewardKind::Knife: return Mirel::UI::Strings::Format("{0}\nknives", {Mirel::UI::Strings::Text(day.rewardName)});
    case MissionRewardKind::Trail: return Mirel::UI::Strings::Format("{0}\ntrail", {Mirel::UI::Strings::Text(day.rewardName)});
    case MissionRewardKind::SpeedBoost: return Mirel::UI::Strings::Text("Faster\nknife");
    }
    return {};
}

// What a claim gave, as the notice over the row says it.
std::string ReceivedText(const MissionDayContent& day) {
    switch (day.reward) {
    case MissionRewardKind::Money: return "+" + CalcUtils::FormatNumber(day.money);
    case MissionRewardKind::Knife: return Mirel::UI::Strings::Format("New knives: {0}", {Mirel::UI::Strings::Text(day.rewardName)});
    case MissionRewardKind::Trail: return Mirel::UI::Strings::Format("New trail: {0}", {Mirel::UI::Strings::Text(day.rewardName)});
    case MissionRewardKind::SpeedBoost: return Mirel::UI::Strings::Text("Faster knife from the next map switch");
    }
    return {};
}

std::shared_ptr<const MissionProgressKeyData> Key(const std::string& key) {
    auto data = std::make_shared<MissionProgressKeyData>();
    data->progressKey = key;
    return data;
}

template <class Requirement> void AddCount(GameObject& row, const std::string& key) {
    row.AddComponent<Requirement>().keyData = Key(key);
}

void AddRequirement(GameObject& row, const MissionDayContent& day) {
    switch (day.requirement) {
    case MissionRequirementKind::FlowerPasta: AddCount<FlowerPastaRequirement>(row, day.progressKey); return;
    case MissionRequirementKind::SpiralPasta: AddCount<SpiralPastaMissionRequirement>(row, day.progressKey); return;
    case MissionRequirementKind::SpecialPasta: AddCount<SpecialPastaRequirement>(row, day.progressKey); return;
    case MissionRequirementKind::Powerup: AddCount<PowerupRequirement>(row, day.progressKey); return;
    case MissionRequirementKind::Upgrade: AddCount<UpgradeMissionRequirement>(row, day.progressKey); return;
    case MissionRequirementKind::SimultaneousPowerup:
        AddCount<SimultaneousPowerupRequirement>(row, day.progressKey);
        return;
    case MissionRequirementKind::TotalSpent: row.AddComponent<TotalSpentRequirement>(); return;
    }
}

void AddReward(GameObject& row, const MissionDayContent& day) {
    switch (day.reward) {
    case MissionRewardKind::Money: row.AddComponent<MoneyRewardGiver>().moneyRewardAmount = day.money; return;
    case MissionRewardKind::Knife: row.AddComponent<KnifeRewardGiver>().knifeIndex = day.knifeSet; return;
    case MissionRewardKind::Trail: row.AddComponent<TrailRewardGiver>().knifeIndex = day.trail; return;
    case MissionRewardKind::SpeedBoost: row.AddComponent<SpeedBoostRewardGiver>(); return;
    }
}

std::shared_ptr<const UI_MissionData> FaceOf(const MissionDayContent& day) {
    auto data = std::make_shared<UI_MissionData>();
    data->missionDayNumber = day.day;
    data->missionInformation = day.text;
    data->isMoneyReward = day.reward == MissionRewardKind::Money;
    data->moneyReward = day.money;
    data->rewardIcon = RewardSprite(day.reward);
    return data;
}

engine::Text& Label(GameObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, int fontSize, engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
    engine::Text& text = MakeLabel(parent, name, anchor, size, position, "", fontSize);
    text.color = UiStyle::kInk;
    text.alignment = alignment;
    return text;
}

constexpr float kTextX = 110.0f + kTextWidth * 0.5f;

// The progress look: the bar and its fill.
void BuildBar(GameObject& row, const std::string& name, DailyMission& mission) {
    GameObject& progress = row.CreateChild(name + ".ProgressVersion");
    progress.AddComponent<engine::RectTransform>().StretchToParent();
    GameObject& bar = MakePanel(progress, name + ".Bar", {0.0f, 0.5f}, {kTextWidth, 36}, {kTextX, -34}, UiStyle::kBar).gameObject();
    engine::Image& fill = MakeFullPanel(bar, name + ".Fill", UiStyle::kAccent);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.raycastTarget = false;
    fill.SetFillAmount(0);
    mission.fillImage = &fill;
    mission.progressVersion = &progress;
}

// The reward's picture, with the set's or trail's name on it, and the money amount.
void BuildReward(GameObject& row, const std::string& name, const MissionDayContent& day, DailyMission& mission) {
    engine::Image& icon = MakePanel(row, name + ".Icon", {1.0f, 0.5f}, {130, 116}, {-250, 0}, RewardColour(day.reward));
    icon.raycastTarget = false;
    mission.missionIcon = &icon;
    if (const std::string caption = RewardCaption(day); !caption.empty())
        Label(icon.gameObject(), name + ".Icon.Caption", {0.5f, 0.5f}, {150, 116}, {}, 38).text = caption;
    mission.rewardMoneyText = &Label(row, name + ".Reward", {1.0f, 0.5f}, {130, 116}, {-250, 0}, 40);
}

// The claim look (a full bar and the claim button) and the tick of a claimed row.
void BuildClaim(GameObject& row, const std::string& name, DailyMission& mission) {
    GameObject& claim = row.CreateChild(name + ".ClaimVersion");
    claim.AddComponent<engine::RectTransform>().StretchToParent();
    MakePanel(claim, name + ".Full", {0.0f, 0.5f}, {kTextWidth, 36}, {kTextX, -34}, UiStyle::kAccent).raycastTarget = false;
    mission.claimButton = &MakeButton(claim, name + ".Claim", {1.0f, 0.5f}, {150, 100}, {-90, 0}, "Claim", UiStyle::kGo);
    claim.SetActive(false);
    mission.claimVersion = &claim;
    engine::Image& tick = MakePanel(row, name + ".Tick", {1.0f, 0.5f}, {100, 100}, {-90, 0}, UiStyle::kGo);
    tick.sprite = "tick";
    tick.raycastTarget = false;
    tick.gameObject().SetActive(false);
    mission.completeTickImage = &tick;
}

// The centre of row `index` (from 0), down from the card's top.
float RowY(int index) { return -kFirstRowTop - kRowStep * static_cast<float>(index); }

// The readout over the bar: the count the fill stands for, as the row's requirement words it.
void BuildReadout(GameObject& row, const std::string& name, DailyMission& mission) {
    engine::Text& readout = Label(row, name + ".Progress", {0.0f, 0.5f}, {kTextWidth, 44}, {kTextX, -34}, 40);
    auto& fillLabel = readout.gameObject().AddComponent<FillAmountLabel>();
    fillLabel.source = mission.fillImage;
    fillLabel.label = &readout;
    if (auto* requirement = row.GetComponent<DailyProgressRequirement>())
        fillLabel.format = [requirement = engine::Ref<DailyProgressRequirement>(requirement)](float fill) {
            DailyProgressRequirement* r = requirement.Get();
            return r ? r->GetProgressText(fill) : FillAmountLabel::Format(fill);
        };
}

// Over the row's text and bar, so its reward picture and tick stay in view.
void SayWhenClaimed(DailyMission& mission, FadingNotice& notice, const MissionDayContent& day, float rowY) {
    mission.onClaim.Add([notice = engine::Ref<FadingNotice>(&notice), words = ReceivedText(day), rowY] {
        FadingNotice* n = notice.Get();
        if (!n) return;
        if (auto* rt = n->gameObject().GetComponent<engine::RectTransform>()) rt->anchoredPosition = {-120.0f, rowY};
        n->Show(words);
    });
}

// Day | task text over its bar | reward picture | claim button or tick.
DailyMission& BuildRow(GameObject& card, const MissionDayContent& day, int index) {
    const std::string name = "Mission." + std::to_string(index + 1);
    GameObject& row = MakePanel(card, name, {0.5f, 1.0f}, {kRowWidth, kRowHeight}, {0.0f, RowY(index)}, UiStyle::kRow).gameObject();
    AddRequirement(row, day);
    AddReward(row, day);
    auto& mission = row.AddComponent<DailyMission>();
    mission.uiMissionData = FaceOf(day);
    mission.dayText = &Label(row, name + ".Day", {0.0f, 0.5f}, {90, 120}, {55, 0}, 64);
    mission.informationText = &Label(row, name + ".Text", {0.0f, 0.5f}, {kTextWidth, 70}, {kTextX, 28}, 40,
                                     engine::TextAlignment::MiddleLeft);
    BuildBar(row, name, mission);
    BuildReward(row, name, day, mission);
    BuildClaim(row, name, mission);
    // Last, so it reads over the bar in either look.
    BuildReadout(row, name, mission);
    return mission;
}

DailyMissionManager& BuildBoard(GameObject& interface, const MissionContent& chain) {
    GameObject& board = MakeCanvas(interface, "Missions", kBoardOrder);
    board.GetComponent<engine::Canvas>()->SetEnabled(false);
    MakeFullPanel(board, "Missions.Backdrop", UiStyle::kShade); // keeps taps off the board while open
    GameObject& card = MakeCard(board, "Missions.Card", {0.5f, 0.5f}, {1000, kCardHeight}, {}).gameObject();
    Label(card, "Missions.Title", {0.5f, 1.0f}, {700, 110}, {0, -85}, 60).text = Mirel::UI::Strings::Text("Daily Missions");
    std::vector<DailyMission*> rows;
    for (std::size_t i = 0; i < chain.days.size(); ++i) rows.push_back(&BuildRow(card, chain.days[i], static_cast<int>(i)));
    // After the rows, so it is drawn over them.
    FadingNotice& received = MakeNotice(card, "Missions.Received", {0.5f, 1.0f}, {540, 116}, {}, 54);
    for (std::size_t i = 0; i < rows.size(); ++i) SayWhenClaimed(*rows[i], received, chain.days[i], RowY(static_cast<int>(i)));
    auto& manager = board.AddComponent<DailyMissionManager>();
    engine::Button& close = MakeButton(card, "Missions.Close", {1.0f, 1.0f}, {kCloseSize, kCloseSize},
                                       {-kCloseInset, -kCloseInset}, "X", UiStyle::kDanger);
    close.onClick.Add([board = engine::Ref<DailyMissionManager>(&manager)] {
        if (board) board->SwitchCanvasState(false);
    });
    auto& modal = board.AddComponent<ModalPanel>();
    modal.canvas = board.GetComponent<engine::Canvas>();
    modal.closeButton = &close;
    card.AddComponent<PanelFit>();
    return manager;
}

void BuildOpenButton(GameObject& interface, DailyMissionManager& manager) {
    engine::Button& open = MakeButton(interface, "Missions.Open", {1.0f, 1.0f}, {140, 140}, {-100, -430}, "", UiStyle::kAccent);
    open.gameObject().GetComponent<engine::Image>()->sprite = "missions";
    // Under its picture (the window draws a clipboard on "missions").
    Label(open.gameObject(), "Missions.Open.Caption", {0.5f, 0.17f}, {150, 40}, {}, UiStyle::kSmallestText).text =
        Mirel::UI::Strings::Text("Missions");
    open.onClick.Add([board = engine::Ref<DailyMissionManager>(&manager)] {
        if (board) board->SwitchCanvasState(true);
    });
    engine::Image& badge = MakePanel(open.gameObject(), "Missions.Badge", {1.0f, 1.0f}, {46, 46}, {-6, -6}, UiStyle::kBadge);
    badge.sprite = "badge";
    badge.raycastTarget = false;
    badge.gameObject().SetActive(false);
    manager.isClaimAvailable.Add([badge = engine::Ref<GameObject>(&badge.gameObject())](bool waiting) {
        if (badge) badge->SetActive(waiting);
    });
}
} // namespace

void BuildMissions(MainSceneRoots& roots) {
    const BoardContent* boards = BoardAssets::Content();
    if (!boards) {
        engine::Log::Error("Missions not built: the boards they name could not be loaded");
        return;
    }
    MissionContentLoad chain = MissionContent::LoadFile(MissionContent::DefaultPath(), *boards);
    if (!chain) {
        engine::Log::Error("Missions not built: " + chain.error);
        return;
    }
    BuildOpenButton(roots.canvas, BuildBoard(roots.canvas, *chain.content));
}

} // namespace content
