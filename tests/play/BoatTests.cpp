// The boat alone: seats, load display, crossing by frames, scales, revert and demo seats.
#include <ostream>

#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

// Drives the boat directly, without a started game: tests seat characters, set the boat's state,
// step frames and then look at seats, scales, labels and events. BuildBoat has to run first,
// because it places the cast on the near bank and creates the listener that records the middle,
// landing and Go button events. Event times are game times, so a test subtracts its own start time
// to get a duration. Frames last 0.125 s, which is why expected times are multiples of that step.
struct CrossingEvents : Engine::Component {
    std::vector<float> middle;   ///< game time of each middle event
    std::vector<float> landing;  ///< game time of each landing event
    std::vector<bool> goButton;
    void OnMiddle() { middle.push_back(Engine::Time::time()); }
    void OnLanding() { landing.push_back(Engine::Time::time()); }
    void OnGoButton(bool hasBoatMan) { goButton.push_back(hasBoatMan); }
};

class BoatTest : public PlayFixture {
protected:
    CrossingEvents* events = nullptr;

    // Farmer (rows, 60 kg), two one-seat passengers and a two-seat one, on a 2-seat boat.
    void BuildBoat(int slots = 2, BoatLoadType loadType = BoatLoadType::Slot, int weightLoad = 0) {
        // The tests refer to the cast by index: 0 is the farmer (60), 1 the wolf (40), 2 the goat
        // (20) and 3 the two-seat passenger (80). Changing the order or a weight here changes the
        // expected seats and load figures below.
        LevelMaster1Fields level;
        level.levelId = 1;
        level.slotNum = slots;
        level.loadType = loadType;
        level.weightLoad = weightLoad;
        level.charactersConfig = {
            Character(ObjectType::Farmer, true, 60), Character(ObjectType::Wolf, false, 40),
            Character(ObjectType::Goat, false, 20), Character(ObjectType::Passenger, false, 80, 2)};
        Build(level, TestSettings(), /*startGame=*/false);
        // The game is not started, so the test itself gives each character its two bank spots.
        // They lie 10 units apart, which lets a position check tell one character from another.
        for (size_t i = 0; i < cast.size(); ++i) {
            Cast(i)->InitPositionBank(Vector3{10.0f * static_cast<float>(i), -450.0f},
                                      Vector3{10.0f * static_cast<float>(i), 450.0f});
            Cast(i)->SetLocation(ObjectLocation::OriginalBank);
        }
        events = stage->AddComponent<CrossingEvents>();
        using Core::Event::EventManager;
        EventManager::GetEventObject<OnTheMiddleOfRiverEvent>()->AddListener(
            events, &CrossingEvents::OnMiddle);
        EventManager::GetEventObject<FinishCrossingEvent>()->AddListener(
            events, &CrossingEvents::OnLanding);
        EventManager::GetEventObject<UpdateGoBtnEvent>()->AddListener(events,
                                                                      &CrossingEvents::OnGoButton);
    }
};

TEST_F(BoatTest, SeatsLimitBoarding) {
    BuildBoat();
    // The argument is the number of seats needed, not a character. With 2 seats, a request for 2
    // passes only while nobody is aboard.
    EXPECT_TRUE(boat->CanAcceptPassenger(2));  // the two-seat passenger fits an empty boat
    boat->AcceptPassenger(Cast(0));
    EXPECT_FALSE(boat->CanAcceptPassenger(2));
    EXPECT_TRUE(boat->CanAcceptPassenger(1));
    boat->AcceptPassenger(Cast(1));
    EXPECT_FALSE(boat->CanAcceptPassenger(1));  // a third one-seat character is refused
    EXPECT_EQ(boat->CurrentSlotNum(), 2);
    // The farmer's 60 and the wolf's 40; the weight is summed even though this boat is limited by
    // seats.
    EXPECT_EQ(boat->CurrentWeightLoad(), 100);

    // A full seat array seats nobody, but the Go button still hears about it.
    const size_t before = events->goButton.size();
    boat->AcceptPassenger(Cast(2));
    EXPECT_EQ(Cast(2)->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->CurrentSlotNum(), 2);
    EXPECT_EQ(events->goButton.size(), before + 1);
}

TEST_F(BoatTest, SeatsAreNotCompactedAndEverySeatCanHoldTheRower) {
    BuildBoat();
    boat->AcceptPassenger(Cast(1));
    boat->AcceptPassenger(Cast(0));  // the rower sits in seat 1
    EXPECT_TRUE(boat->HasBoatMan());
    EXPECT_EQ(Cast(0)->transform()->position(), boat->slotTransforms[1]->position());
    EXPECT_EQ(events->goButton.back(), true);

    // Seats() gives the cast index in each seat and -1 for an empty one. Taking the wolf out of
    // seat 0 leaves a gap there and the farmer stays in seat 1; the goat, boarding next, fills the
    // gap.
    boat->RemovePassenger(Cast(1));
    EXPECT_EQ(Seats(), (std::vector<int>{-1, 0}));
    EXPECT_EQ(Cast(1)->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(Cast(1)->transform()->position(), Cast(1)->randomOrigPos);
    boat->AcceptPassenger(Cast(2));
    EXPECT_EQ(Seats(), (std::vector<int>{2, 0}));

    boat->RemovePassenger(Cast(0));
    EXPECT_FALSE(boat->HasBoatMan());
    EXPECT_EQ(events->goButton.back(), false);
}

struct LoadCase {
    const char* name;
    int slots;
    BoatLoadType type;
    // Matters for weight loads only; the seat cases pass 0 and are measured against slots.
    int capacity;
    std::vector<size_t> riders;
    const char* label;
    bool full;
    float fill;  ///< the fill image's amount once its 0.5 s tween has run
};

// Lets GoogleTest print the case's name instead of the raw bytes of the struct. It is found by
// argument-dependent lookup, so it must stay in the same namespace as LoadCase.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

// BoatTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BoatLoadTest : public BoatTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BoatLoadTest, LabelRoundsUpAndSaysAndShowsWhenFull) {
    const LoadCase& c = GetParam();
    BuildBoat(c.slots, c.type, c.capacity);
    for (size_t i : c.riders) {
        boat->AcceptPassenger(Cast(i));
    }
    EXPECT_EQ(LoadLabel(), c.label);
    EXPECT_EQ(boat->loadText->color, c.full ? Boat::kFullLoadColor : Engine::Color::White());
    // The label and its colour are checked before any frame runs, so they must change at boarding;
    // only the fill needs time. 6 frames are 0.75 s.
    Step(6);  // past the 0.5 s fill tween
    ASSERT_TRUE(boat->loadImageSlider);
    EXPECT_NEAR(boat->loadImageSlider->fillAmount(), c.fill, 1e-5f);
}

// The percentage is rounded up, so 1 seat of 3 (33.3%) reads 34%, while an even 80 of 100 must
// stay 80%. Above capacity the label goes on counting, 120 of 100 giving "120% over", but the fill
// stops at 1.
INSTANTIATE_TEST_SUITE_P(
    Loads, BoatLoadTest,
    ::testing::Values(
        LoadCase{"SlotsEmpty", 3, BoatLoadType::Slot, 0, {}, "0%", false, 0.0f},
        LoadCase{"OneSlotRoundsUp", 3, BoatLoadType::Slot, 0, {1}, "34%", false, 1.0f / 3.0f},
        LoadCase{"SlotsFull", 3, BoatLoadType::Slot, 0, {0, 1, 2}, "100% full", true, 1.0f},
        LoadCase{"WeightBelowCapacity", 3, BoatLoadType::Weight, 100, {0, 2}, "80%", false, 0.8f},
        LoadCase{"WeightAtCapacity", 3, BoatLoadType::Weight, 100, {0, 1}, "100% full", true, 1.0f},
        LoadCase{
            "WeightOverCapacity", 3, BoatLoadType::Weight, 100, {0, 1, 2}, "120% over", true, 1.0f},
        // A capacity of 0 is a content slip; it must not divide by zero.
        LoadCase{"ZeroCapacityEmpty", 3, BoatLoadType::Weight, 0, {}, "0%", false, 0.0f},
        LoadCase{"ZeroCapacityLoaded", 3, BoatLoadType::Weight, 0, {2}, "100% full", true, 1.0f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// WCAG contrast of the full load's figure on what lies under it: the load pill (#3d3350 at 72%,
// tinted to 45%) over the lightest green of the fill (#9ee36a).
TEST(BoatLoadColour, TheFullLoadReadsOnItsBarAndIsNoErrorRed) {
    // Turns a gamma-encoded channel in 0..1 into linear light, which luminance has to be computed
    // from. Near black the curve is a straight line, hence the two branches.
    auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    auto luminance = [&](float r, float g, float b) {
        return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
    };
    // Blends one channel of the tinted pill over the fill. For red, 0x3d is 0.239 and 0x9e is
    // 0.620, so the result is 0.72 x 0.239 x 0.45 + 0.28 x 0.620, about 0.251. The blend works on
    // encoded values, so it comes before linear().
    auto over = [](float top, float bottom) { return 0.72f * top * 0.45f + 0.28f * bottom; };
    const float backdrop =
        luminance(over(0x3d / 255.0f, 0x9e / 255.0f), over(0x33 / 255.0f, 0xe3 / 255.0f),
                  over(0x50 / 255.0f, 0x6a / 255.0f));
    const Engine::Color c = Boat::kFullLoadColor;
    const float figure = luminance(c.r, c.g, c.b);
    // The figure is taken as the lighter of the two, so a colour darker than the backdrop gives a
    // ratio below 1 and fails as well.
    EXPECT_GE((figure + 0.05f) / (backdrop + 0.05f), 4.5f);
    EXPECT_GT(c.g, 0.5f) << "a warm amber, not the red of an error";
}

TEST_F(BoatTest, CrossingTakesItsTimeAnnouncesTheMiddleOnceAndLandsAtTheMooringPoint) {
    BuildBoat();
    boat->AcceptPassenger(Cast(0));
    ASSERT_FLOAT_EQ(boat->CrossingTime(), 2.0f);  // 600 units at 2 x 150 per second
    const float start = Engine::Time::time();
    boat->SetState(BoatState::Crossing);

    float lastScale = boat->transform()->localScale().x;
    // The 5 s limit ends the loop if the boat never lands; the size checks on the events then
    // report it.
    while (events->landing.empty() && Engine::Time::time() - start < 5.0f) {
        Step();
        const float scale = boat->transform()->localScale().x;
        EXPECT_LE(scale, lastScale);  // shrinks as it goes away
        EXPECT_GE(scale, 0.5f);
        EXPECT_EQ(Cast(0)->transform()->position(), boat->slotTransforms[0]->position());
        EXPECT_EQ(Cast(0)->transform()->localScale().x, scale);
        lastScale = scale;
        if (events->landing.empty()) {
            // The boat belongs to the bank it left until it lands, even past the middle of the
            // river.
            EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
        }
    }
    // Frames end at 0.125 s steps: the middle event comes in the frame reaching 1 s.
    ASSERT_EQ(events->middle.size(), 1u);
    EXPECT_FLOAT_EQ(events->middle[0] - start, 1.0f);
    ASSERT_EQ(events->landing.size(), 1u);
    EXPECT_FLOAT_EQ(events->landing[0] - start, 2.125f);  // reached at 2 s, noticed next frame
    EXPECT_EQ(boat->Location(), ObjectLocation::DestinationBank);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(boat->transform()->position(), Vector3(0.0f, kDestinationY));
    EXPECT_EQ(boat->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // 20 frames are 2.5 s, longer than a whole crossing, so a repeated middle or landing event
    // would show up here.
    Step(20);
    EXPECT_EQ(events->middle.size(), 1u);
    EXPECT_EQ(events->landing.size(), 1u);

    // The way back grows the boat and its passenger again.
    boat->SetState(BoatState::Crossing);
    // 8 frames are 1 s, half of the way back, so the scale must lie strictly between the two
    // banks' 0.5 and 1.
    Step(8);
    EXPECT_GT(boat->transform()->localScale().x, 0.5f);
    EXPECT_LT(boat->transform()->localScale().x, 1.0f);
    StepUntil([this] { return events->landing.size() == 2; });
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->transform()->localScale(), Vector3::One());
    EXPECT_EQ(Cast(0)->transform()->localScale(), Vector3::One());
    EXPECT_EQ(events->middle.size(), 2u);
}

TEST_F(BoatTest, RevertBringsTheBoatAndItsPassengersBackToTheBankLeft) {
    BuildBoat();
    boat->AcceptPassenger(Cast(0));
    boat->AcceptPassenger(Cast(1));
    const Vector3 home = boat->transform()->position();

    // Stopped in mid-river.
    boat->SetState(BoatState::Crossing);
    StepUntil([this] { return !events->middle.empty(); });
    boat->SetState(BoatState::Finishing);
    Step(4);
    ASSERT_NE(boat->transform()->position(), home);
    // In mid-river the location has not changed yet, so true brings the boat home without toggling
    // it. After a landing it has changed, and Revert(false) further down has to switch it back.
    // Both keep the passengers in their seats.
    boat->Revert(true);
    EXPECT_EQ(boat->transform()->position(), home);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(boat->transform()->localScale(), Vector3::One());
    EXPECT_EQ(Seats(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Cast(1)->transform()->position(), boat->slotTransforms[1]->position());
    EXPECT_EQ(Cast(1)->transform()->localScale(), Vector3::One());
    EXPECT_EQ(LoadLabel(), "100% full");

    // Failed on landing: the location is toggled back.
    boat->SetState(BoatState::Crossing);
    // The first crossing was stopped before it landed, so the landing list is still empty and this
    // waits for the second crossing.
    StepUntil([this] { return !events->landing.empty(); });
    boat->Revert(false);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(boat->transform()->position(), home);
    EXPECT_EQ(Cast(0)->transform()->localScale(), Vector3::One());
    EXPECT_EQ(Seats(), (std::vector<int>{0, 1}));
}

TEST_F(BoatTest, TheDemoHasItsOwnSeatsAndResumeShowsThePlayersBoatAsItWas) {
    BuildBoat(3);
    boat->AcceptPassenger(Cast(1));
    boat->AcceptPassenger(Cast(0));
    boat->SetState(BoatState::Crossing);
    // No controller is running to let anyone out, so wolf and farmer stay aboard at the far bank.
    // This is the state that the demo must not disturb.
    StepUntil([this] { return !events->landing.empty(); });
    const std::string label = LoadLabel();

    boat->Init(GameMode::Demo);
    EXPECT_EQ(boat->Location(), ObjectLocation::OriginalBank);
    EXPECT_EQ(Seats(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(LoadLabel(), "0%");
    EXPECT_FALSE(boat->HasBoatMan());
    // The demo moves the same characters about.
    Cast(0)->SetLocation(ObjectLocation::OriginalBank);
    boat->AcceptPassenger(Cast(0));
    boat->AcceptPassenger(Cast(2));
    boat->SetState(BoatState::Crossing);
    // 0.75 s into the demo's crossing, so the return to the player's game happens while the boat
    // is moving and must end that movement too.
    Step(6);

    boat->ResumeNormalMode();
    EXPECT_EQ(boat->Mode(), GameMode::Normal);
    EXPECT_EQ(boat->State(), BoatState::Waiting);
    EXPECT_EQ(boat->Location(), ObjectLocation::DestinationBank);
    EXPECT_EQ(boat->transform()->position(), Vector3(0.0f, kDestinationY));
    EXPECT_EQ(Seats(), (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(LoadLabel(), label);
    // The demo moved the farmer to the near bank and into its own first seat. Resuming must
    // restore his location, seat and far-bank scale as well as the boat's own state.
    EXPECT_EQ(Cast(0)->Location(), ObjectLocation::OnBoat);
    EXPECT_EQ(Cast(0)->transform()->position(), boat->slotTransforms[1]->position());
    EXPECT_EQ(Cast(0)->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(boat->HasBoatMan());
    EXPECT_EQ(events->goButton.back(), true);
}

TEST_F(BoatTest, TappingTheBoatActsAsTheGoButton) {
    BuildBoat();
    struct GoListener : Engine::Component {
        int taps = 0;
        void OnGo() { ++taps; }
    };
    auto* listener = stage->AddComponent<GoListener>();
    Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->AddListener(listener,
                                                                              &GoListener::OnGo);
    boat->OnBoatClick();
    EXPECT_EQ(listener->taps, 1);
}

TEST_F(PlayFixture, ABoatWithoutSpeedIsRefused) {
    GameSettingFields s = TestSettings();
    // Crossing time is distance divided by speed, so a speed of 0 would give no usable time. Build
    // has to throw before any crossing can start.
    s.boatSpeed = 0.0f;
    try {
        Build(WolfGoatCabbage(), s);
        FAIL() << "the boat was created without speed";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Speed of boat cannot be 0");
    }
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
