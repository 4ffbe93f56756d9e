// Draws the house service's adverts in the loaded scene: the full-screen card with its
// countdown and close button, and the banner strip where the service lays it out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orlek::Ads {

/// One house advert: a cast the player may not have met yet.
struct HouseAdCard {
    std::string title;
    std::string line;
    std::shared_ptr<Engine::Sprite> art;
};

/// The advert screen of one scene; the service keeps the state, this shows it each frame.
class HouseAdScreen : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> overlay;      ///< the full-screen advert, shown while one is up
    Engine::Ref<Engine::GameObject> closeButton;  ///< active once the advert may close
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::Text> cardTitle;
    Engine::Ref<Engine::Text> cardLine;
    Engine::Ref<Engine::Image> cardArt;
    Engine::Ref<Engine::GameObject> banner;  ///< the banner strip
    Engine::Ref<Engine::RectTransform> bannerBox;
    Engine::Ref<Engine::Image> bannerBackground;
    std::vector<HouseAdCard> cards;

    /// The close button's tap.
    void OnCloseClicked();

    void OnEnable() override;
    void Update() override;

private:
    void ShowCard(int card);
    void SetCountdown(const std::string& text);

    int shownCard = -1;
    std::string countdownText;
};

/// The countdown's text: seconds until the advert may close or pays, then what is left to do.
std::string HouseAdCountdownText(bool rewarded, float secondsLeft, bool rewardEarned);

}  // namespace Orlek::Ads
