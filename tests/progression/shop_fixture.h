/*
 * Builds the canvas, the shared coin label and single shop rows for tests to click on. Each Make
 * call creates the row's objects, gives its controller and its buy button the same item code,
 * wires them to the labels and runs one frame, so the row has started before it is returned. Tests
 * then click the button and read the labels, the counts in Modules and the saved values. Counts
 * that a row should show from the start must be in Modules before it is made.
 */
#pragma once
// A fresh game (tests/core/core_fixture.h) and shop rows built the way the page builds them:
// Row (the row's controller) / AllElements / ButBuy (the buy button), with the bar, the price and
// the note beside the button.
#include <string>

#include "core/save_load_data.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/button_buy_stock_item.h"
#include "progression/button_upgrades_item.h"
#include "progression/buy_item_controller.h"
#include "progression/upgrades_controller.h"
#include "tests/core/core_fixture.h"

namespace rl::testing {

class ShopTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        canvas = Canvas::Create("Canvas")->gameObject();
        coinText = UiBuilder::AddLabel("TextCoin", canvas, "", 20.0f);
    }

    // Plain pointers for the test to look through; the struct does not own the objects.
    struct UpgradeRow {
        UpgradesController* row = nullptr;
        ButtonUpgradesItem* buy = nullptr;
        Image* fill = nullptr;
        GameObject* bar = nullptr;
        Text* cost = nullptr;
        Text* note = nullptr;
    };
    UpgradeRow MakeUpgradeRow(int code) {
        UpgradeRow r;
        GameObject* row = UiBuilder::AddElement("Row", canvas)->gameObject();
        GameObject* all = UiBuilder::AddElement("AllElements", row)->gameObject();
        r.bar = UiBuilder::AddElement("ProgressBox", all)->gameObject();
        r.fill = UiBuilder::AddImage("Fill", r.bar, {100.0f, 10.0f}, glm::vec4(1.0f));
        r.cost = UiBuilder::AddLabel("TextCost", all, "", 20.0f);
        r.note = UiBuilder::AddLabel("TextNote", all, "", 20.0f);
        // The component is attached before its fields are filled, so all of them must be set
        // before the frame at the end, in which the row loads.
        r.row = row->AddComponent<UpgradesController>();
        r.row->codeItem = code;
        r.row->progressBox = r.fill;
        r.row->textCost = r.cost;
        r.row->textNote = r.note;
        r.buy = UiBuilder::AddElement("ButBuy", all)->gameObject()->AddComponent<ButtonUpgradesItem>();
        r.buy->codeItem = code;
        // The same field name holds different things: the button gets the whole bar object, the
        // controller only the fill image inside it.
        r.buy->progressBox = r.bar;
        r.buy->textCost = r.cost;
        r.buy->textNote = r.note;
        r.buy->textCoin = coinText;
        World::Get().Frame(0.02);  // the row starts: loaded, its note hidden
        return r;
    }

    struct StockRow {
        BuyItemController* row = nullptr;
        ButtonBuyStockItem* buy = nullptr;
        Text* total = nullptr;
        Text* note = nullptr;
    };
    // The price goes to the button alone; the controller just needs the code and the label for the
    // total.
    StockRow MakeStockRow(int code, int cost) {
        StockRow r;
        GameObject* row = UiBuilder::AddElement("Row", canvas)->gameObject();
        GameObject* all = UiBuilder::AddElement("AllElements", row)->gameObject();
        r.total = UiBuilder::AddLabel("TextTotal", all, "", 20.0f);
        r.note = UiBuilder::AddLabel("TextNote", all, "", 20.0f);
        r.row = row->AddComponent<BuyItemController>();
        r.row->codeItem = code;
        r.row->textTotal = r.total;
        r.buy = UiBuilder::AddElement("ButBuy", all)->gameObject()->AddComponent<ButtonBuyStockItem>();
        r.buy->codeItem = code;
        r.buy->cost = cost;
        // Passed as an object rather than a text, as the button hides the total while its note is
        // up.
        r.buy->objTotal = r.total->gameObject();
        r.buy->textNote = r.note;
        r.buy->textCoin = coinText;
        World::Get().Frame(0.02);
        return r;
    }

    // Gives an empty string when nothing has been saved under the key, which tests use to prove
    // that a refused purchase wrote nothing.
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
    // Runs frames for `seconds` of game time.
    static void Run(float seconds) {
        // The slack keeps rounding in the repeated sum from adding a frame: 1.1 gives 55 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) World::Get().Frame(0.02);
    }

    GameObject* canvas = nullptr;
    Text* coinText = nullptr;
};

}  // namespace rl::testing
