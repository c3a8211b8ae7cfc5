#pragma once
// The four lanterns beside the shooter, their buttons and the effect objects they show.

class Bottle;

namespace content {

void BuildLanterns(Bottle& bottle);

}  // namespace content
