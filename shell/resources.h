#pragma once
// The program's pictures and sound, loaded from the resources folder on first
// use and kept for the run. A picture that is missing is looked for again at
// the next call; the sound is looked for once. On a high-density screen a
// picture comes from its "@2x" file where there is one: twice the pixels,
// shown at the same size.
#include "platform/controls.h"
#include "platform/services.h"

namespace vx {

Picture target();
Picture target2();
Picture fullwindow1();
Picture fullwindow2();
// Nullptr when "claves.wav" could not be opened at the first call.
const Sound *claves();

// Forgets everything loaded, as at the start of a run (tests use it).
void resetResourceCache();

} // namespace vx
