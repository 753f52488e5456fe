// The refund history and the picture gallery of the lobby; the hot-time badges are met on the
// champion's server in SocialWorldScriptTest.
#include "screens/social/PopGallery.h"
#include "screens/social/PopRefund.h"

#include "SocialFixture.h"
#include "engine/Input.h"

namespace {

class LobbyExtrasTest : public SocialTest {};

TEST_F(LobbyExtrasTest, TheRefundListIsFetchedOncePerStoredReply) {
    Lobby();
    GX::pd->refund_info.reset();
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("UI/Menu/Refund"));
    Wait();
    EXPECT_EQ(Received("VHAccount/MyRefundList").size(), 1u);
    const std::string row = "Popups/PopRefund/List/Grid/SlotTemplate: 0/";
    EXPECT_EQ(screen.Text(row + "Contents"), "adjustment");
    EXPECT_EQ(screen.Text(row + "New"), "50");
    EXPECT_FALSE(screen.Active("Popups/PopRefund/Empty"));
    auto* cell = screen.Find("Popups/PopRefund/List/Grid/SlotTemplate: 0")->GetComponent<SlotRefund>();
    const int drawn = cell->drawCount;
    EXPECT_TRUE(screen.Click("Popups/PopRefund/Close"));
    ASSERT_TRUE(screen.Click("UI/Menu/Refund"));
    Wait();
    EXPECT_EQ(Received("VHAccount/MyRefundList").size(), 1u) << "the stored list is shown again";
    EXPECT_EQ(cell->drawCount, drawn) << "a cell bound to the same entry is not drawn again";

    // An empty list shows the marker and no rows.
    EXPECT_TRUE(screen.Click("Popups/PopRefund/Close"));
    engine.AdvanceSeconds(1); // the closing tween holds the next tap
    GX::pd->refund_info.reset();
    devserver::Fault empty;
    empty.rdata = nlohmann::ordered_json{{"refund_list", nlohmann::ordered_json::array()}};
    server.SetFault("VHAccount/MyRefundList", empty);
    ASSERT_TRUE(screen.Click("UI/Menu/Refund"));
    Wait();
    EXPECT_TRUE(screen.Active("Popups/PopRefund/Empty"));
    EXPECT_FALSE(cell->Owner().ActiveSelf());
}

TEST_F(LobbyExtrasTest, TheGalleryWrapsAroundAndZoomsByPinch) {
    Lobby();
    auto& gallery = *screen.Find("Popups/PopGallery")->GetComponent<PopGallery>();
    ASSERT_TRUE(screen.Click("UI/Menu/Gallery"));
    ASSERT_TRUE(gallery.Owner().ActiveSelf());
    auto texture = [&] { return gallery.picture->texture; };
    EXPECT_EQ(texture(), "Textures/Gallery/g1");
    EXPECT_EQ(screen.Text("Popups/PopGallery/Credit"), "Illustrated by 하늘");
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Left"));
    EXPECT_EQ(texture(), "Textures/Gallery/g3");
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Right"));
    EXPECT_EQ(texture(), "Textures/Gallery/g1");

    auto& input = engine.GetInput();
    auto& transform = gallery.picture->Owner().GetTransform();
    const std::int64_t now = engine.GetTime().FrameCount();
    const int a = input.BeginTouch(now + 1, {0, 0});
    const int b = input.BeginTouch(now + 1, {100, 0});
    // A slow spread (under one unit a frame) does not zoom; a quick one zooms one step a frame.
    input.MoveTouch(now + 2, b, {100.5f, 0});
    input.MoveTouch(now + 3, b, {110, 0});
    input.MoveTouch(now + 4, b, {130, 0});
    engine.Frames(4);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 1.1f);
    // Pinching in again and again stops at 0.1.
    for (int i = 0; i < 40; ++i)
        input.MoveTouch(now + 5 + i, b, {129.0f - 3.0f * static_cast<float>(i), 0});
    engine.Frames(40);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 1.0f);
    input.EndTouch(now + 46, a);
    input.EndTouch(now + 46, b);
    engine.Frames(2);
    transform.SetLocalPosition({5, 5, 0});
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Reset"));
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);

    // A picture without its credit shows an empty one; without pictures the buttons do nothing
    // (layouts the shipped gallery does not hold).
    gallery.nameArray.pop_back();
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Left"));
    EXPECT_EQ(screen.Text("Popups/PopGallery/Credit"), "Illustrated by ");
    gallery.textureArray.clear();
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Right"));
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Left"));
    EXPECT_EQ(gallery.index, 2);
    EXPECT_TRUE(screen.Click("Popups/PopGallery/Skip"));
    EXPECT_FALSE(gallery.Owner().ActiveSelf());
}

} // namespace
