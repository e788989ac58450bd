#pragma once

namespace Game::ExplorePortalGeometry {

// The size of one portal in the explore gallery, the gap between two portals in the strip, and how
// far above the body's middle the portals and their mask stand. The template lays the portals out
// with these; the view fits the body to the panel with them.
inline constexpr float PORTAL_WIDTH = 300;
inline constexpr float PORTAL_HEIGHT = 440;
inline constexpr float PORTAL_SPACING = 40;
inline constexpr float PORTAL_MASK_Y = 20;

}  // namespace Game::ExplorePortalGeometry
