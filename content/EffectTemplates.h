#pragma once
// The templates the effect player shows (cell effects, vine overlays, the sun flash, the dragon
// burst and birds) and the lantern-fill particles of the catalogue.

class BubblePrefabManager;
class Effect;

namespace content {

void FillEffectTemplates(Effect& effect);
void FillLanternParticles(BubblePrefabManager& catalogue);

}  // namespace content
