// The river's sounds: which cue the level controller plays at each step of a crossing.
#include <vector>

#include "play/PlaySounds.h"
#include "tests/support/PlayFixture.h"

namespace Orlek::Tessaly::PlayTest {
namespace {

// The recorder takes the place of the controller's sound output and keeps the cues in the order
// they are triggered. The tests then tap and cross as a player would and compare the whole list,
// so an extra, lacking or misplaced cue fails.
struct RecordingPlaySounds : Engine::Component, PlaySounds {
    std::vector<PlaySfx> cues;
    void TriggerPlaySfx(PlaySfx cue) override { cues.push_back(cue); }
};

class RiverSoundTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Build(ShippedLevel("level_01.json"));
        recorder = controller->gameObject()->AddComponent<RecordingPlaySounds>();
        // Set after Build, so only cues from the test's own actions are recorded.
        controller->playSounds = recorder;
    }
    RecordingPlaySounds* recorder = nullptr;
};

TEST_F(RiverSoundTest, BoardingRowingAndLandingEachHaveTheirSound) {
    Tap(kFarmer);
    Tap(kGoat);
    Tap(kGoat);  // back to the bank
    EXPECT_EQ(recorder->cues,
              (std::vector<PlaySfx>{PlaySfx::Board, PlaySfx::Board, PlaySfx::LeaveBoat}));
    // The farmer is still seated from the taps above, so the next crossing adds a single Board
    // cue.
    recorder->cues.clear();
    Cross({kGoat});
    EXPECT_EQ(recorder->cues, (std::vector<PlaySfx>{PlaySfx::Board, PlaySfx::Row, PlaySfx::Land}));
}

TEST_F(RiverSoundTest, ABrokenRuleSoundsInsteadOfTheLanding) {
    Cross({kFarmer, kCabbage});  // the wolf is left with the goat
    EXPECT_EQ(recorder->cues, (std::vector<PlaySfx>{PlaySfx::Board, PlaySfx::Board, PlaySfx::Row,
                                                    PlaySfx::RuleBroken}));
}

TEST_F(RiverSoundTest, NoRowingSoundWithoutARower) {
    Tap(kCabbage);
    Go();
    // The cabbage cannot row, so the boat stays put and only its boarding is heard.
    EXPECT_EQ(recorder->cues, std::vector<PlaySfx>{PlaySfx::Board});
}

}  // namespace
}  // namespace Orlek::Tessaly::PlayTest
