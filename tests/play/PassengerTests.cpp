// A character alone: set-up from its configuration, its tap, bank spots, animations, highlight.
#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

// The tests take single characters from a level that is built but not started, and call their
// methods directly. Effects are read back from the animation component, the transform or, for
// taps, from a listener on the selection event. Where a scale tween is involved, frames are
// stepped by hand, so the expected values depend on the frame count.
struct TapListener : Engine::Component {
    std::vector<Passenger*> tapped;
    void OnTap(Passenger* p) { tapped.push_back(p); }
};

class PassengerTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // With the game not started, no idle animation is playing yet; the win animation test
        // relies on that when it expects an empty track.
        Build(WolfGoatCabbage(), TestSettings(), /*startGame=*/false);
    }
};

TEST_F(PassengerTest, ConfigurationGivesKindWeightRowingSeatsAndSkin) {
    Passenger* p = Cast(1);
    p->InitFromConfig(ObjectType::Strong, 70, true, 2, "prisoner_b");
    EXPECT_EQ(p->Type(), ObjectType::Strong);
    EXPECT_EQ(p->Weight(), 70);
    EXPECT_TRUE(p->CanRow());
    EXPECT_EQ(p->SlotInBoat(), 2);
    EXPECT_EQ(p->characterAnimation->Skin(), "prisoner_b");
    // Applying a skin resets the pose once; the count stays at 1 below because an empty skin name
    // skips both the change and the reset.
    EXPECT_EQ(p->characterAnimation->SetupPoseCount(), 1);

    p->InitFromConfig(ObjectType::Weak, 50, false, 1, "");  // no skin name: the skin stays
    EXPECT_EQ(p->characterAnimation->Skin(), "prisoner_b");
    EXPECT_EQ(p->characterAnimation->SetupPoseCount(), 1);
}

TEST_F(PassengerTest, ATapPublishesTheCharacter) {
    auto* listener = stage->AddComponent<TapListener>();
    Core::Event::EventManager::GetEventObject<SelectPassenger1Event>()->AddListener(
        listener, &TapListener::OnTap);
    Cast(2)->HandleClick();
    // Comparing the whole list also proves that one click publishes exactly once.
    EXPECT_EQ(listener->tapped, std::vector<Passenger*>{Cast(2)});
}

TEST_F(PassengerTest, InitWalksToItsSpotIdlesAndScalesInWithAnInBackCurve) {
    Passenger* p = Cast(0);
    // Stores the near spot first and the far spot second. It must precede Init, which moves the
    // character to the stored spot of its bank.
    p->InitPositionBank(Vector3{-100.0f, -450.0f}, Vector3{100.0f, 450.0f});
    p->Init(ObjectLocation::DestinationBank, Vector3{0.5f, 0.5f, 0.5f});
    EXPECT_EQ(p->Location(), ObjectLocation::DestinationBank);
    EXPECT_EQ(p->transform()->position(), Vector3(100.0f, 450.0f));
    // Asserted because the next lines dereference the track entry.
    ASSERT_NE(p->characterAnimation->GetCurrent(0), nullptr);
    EXPECT_EQ(p->characterAnimation->GetCurrent(0)->animation, "idle");
    EXPECT_TRUE(p->characterAnimation->GetCurrent(0)->loop);

    Step();  // the tween starts advancing next frame
    Step();  // 0.125 s in: an in-back curve first pulls away from the target
    // The scale runs from 1 down to 0.5, so pulling away from the target shows as a value above 1.
    EXPECT_GT(p->transform()->localScale().x, 1.0f);
    // Three more frames bring the tween from 0.125 s to its full 0.5 s.
    Step(3);
    EXPECT_EQ(p->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));

    p->SetLocation(ObjectLocation::OriginalBank);
    EXPECT_EQ(p->transform()->position(), Vector3(-100.0f, -450.0f));
    p->SetLocation(ObjectLocation::OnBoat);  // the boat places it
    EXPECT_EQ(p->transform()->position(), Vector3(-100.0f, -450.0f));
}

TEST_F(PassengerTest, WinAnimationLoopsUnlessTheCharacterHasNone) {
    Cast(0)->PlayWinAnimation();
    ASSERT_NE(Cast(0)->characterAnimation->GetCurrent(0), nullptr);
    EXPECT_EQ(Cast(0)->characterAnimation->GetCurrent(0)->animation, "victory");
    EXPECT_TRUE(Cast(0)->characterAnimation->GetCurrent(0)->loop);

    Cast(1)->hasAnim = false;
    Cast(1)->PlayWinAnimation();
    EXPECT_EQ(Cast(1)->characterAnimation->GetCurrent(0), nullptr);

    Cast(2)->characterAnimation = nullptr;  // a character without skeleton: nothing to play
    Cast(2)->PlayWinAnimation();
    // Has no expectation: the calls pass by getting through without a skeleton, and Init needs the
    // same guard as the win animation.
    Cast(2)->Init(ObjectLocation::OriginalBank, Vector3::One());
}

TEST_F(PassengerTest, AFailedCharacterIsDrawnInFrontOfItsSiblings) {
    // Held by reference, so the later reordering is seen without fetching the list again.
    const auto& children = stage->transform()->children();
    // The character must not be last already, or the check after the call would prove nothing.
    ASSERT_NE(children.back(), Cast(0)->transform());
    Cast(0)->ChangeLayerWhenFail();
    EXPECT_EQ(children.back(), Cast(0)->transform());
    Cast(0)->ResetLayer();
    // Resetting does not put the old sibling order back; the character stays last.
    EXPECT_EQ(children.back(), Cast(0)->transform());
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
