#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Engine::Ads {

// One of the local network's own ads: what the card or the banner strip says.
struct HouseAd {
    std::string Title;
    std::string Text;
    glm::vec3 Colour{0.2f, 0.4f, 0.8f};
};

}  // namespace Engine::Ads
