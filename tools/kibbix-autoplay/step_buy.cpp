// A purchase in the shop on show: the item's icon reached by arrows as
// the shop groups the trader's stock, the amount typed, the price paid.

#include "model/model_state.h"
#include "platform/virtual_keys.h"
#include "screens/item_list_model.h"
#include "step_runner.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

class BuyRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (c.seen.screen == screen::kBuyGoods) return InShop(c, step);
    if (shop_seen_ && c.OnMap() && c.seen.widget == Widget::kNone) {
      c.EndStep();
      return false;
    }
    if (!shop_seen_ && c.LongWithout())
      Halt("no shop opened (last words: \"" + c.LastWords() + "\")");
    return AnswerByDefault(c);
  }
  int PhaseNumber() const override { return static_cast<int>(phase_); }

 private:
  enum class Phase { kFindItem, kAmount, kAmountTyped };

  bool InShop(StepContext& c, const PlanStep& step) {
    shop_seen_ = true;
    if (c.seen.widget == Widget::kYesNo) {
      // The price is paid.
      c.keys.Press({vk::kLeft, vk::kEnter}, 10);
      paid_ = true;
      paid_frame_ = c.Frame();
      return true;
    }
    if (c.seen.widget != Widget::kNone) return AnswerByDefault(c);
    if (phase_ == Phase::kFindItem) {
      PickItem(c, step);
      phase_ = Phase::kAmount;
      return true;
    }
    if (phase_ == Phase::kAmount && !paid_) {
      // No question yet: the box asking how many waits for the amount.
      c.keys.Type(std::to_string(step.amount) + "\r");
      phase_ = Phase::kAmountTyped;
      return true;
    }
    if (paid_ && c.Frame() - paid_frame_ > kTalkPace) {
      c.keys.Press({vk::kEscape}, 20);
      return true;
    }
    return false;
  }

  // The shop's rows as the list groups the trader's stock: four icons a
  // row, the first selected as it opens.
  static void PickItem(StepContext& c, const PlanStep& step) {
    const ItemEntries rows = GroupItemList(c.game.data, c.Breeder().TraderStock,
                                           {.upper_case = true, .with_value = true});
    std::string seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (SameWords(rows[i].Name, step.words) || BeginsWith(rows[i].Text, step.words)) {
        const int at = static_cast<int>(i);
        std::vector<int> keys{vk::kHome};
        keys.insert(keys.end(), static_cast<std::size_t>(at / kIconRowWidth), vk::kDown);
        keys.insert(keys.end(), static_cast<std::size_t>(at % kIconRowWidth), vk::kRight);
        keys.push_back(vk::kEnter);
        c.keys.Press(keys, 20);
        return;
      }
      seen += (i > 0 ? "; " : "") + rows[i].Text;
    }
    Halt("the shop has no \"" + step.words + "\" (" + seen + ")");
  }

  Phase phase_ = Phase::kFindItem;
  bool shop_seen_ = false;
  bool paid_ = false;
  std::int64_t paid_frame_ = 0;
};

}  // namespace

std::unique_ptr<StepRunner> MakeBuyRunner() {
  return std::make_unique<BuyRunner>();
}

}  // namespace kv
