// The play scene as a GoogleTest fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "tests/support/PlayScene.h"

namespace Orlek::Tessaly::PlayTest {

/// The scene as a GoogleTest fixture, with waiting helpers that fail the test.
class PlayFixture : public ::testing::Test, public PlayScene {
protected:
    void SetUp() override {
        Core::Event::EventManager::ResetForTests();
        Engine::Random::Seed(7);
    }
    void TearDown() override { Core::Event::EventManager::ResetForTests(); }

    /// Steps until `done` holds; fails the test after `maxFrames`.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime.Step(kDt);
        }
        ASSERT_TRUE(done()) << "condition not reached in " << maxFrames << " frames";
    }

    /// Boards the listed characters, presses Go and plays frames until the crossing is over
    /// (landed, or stopped by a broken rule).
    void Cross(std::initializer_list<size_t> riders) {
        for (size_t i : riders) {
            if (Cast(i)->Location() != ObjectLocation::OnBoat) {
                Tap(i);
            }
        }
        Go();
        ASSERT_EQ(controller->State(), PlayingState::Crossing);
        StepUntil([this] { return controller->State() != PlayingState::Crossing; });
    }
};

}  // namespace Orlek::Tessaly::PlayTest
