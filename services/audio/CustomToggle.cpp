/*
 * Both entry points end in Show, which stores the state and switches the groups before the
 * delegate hears of it.
 */
#include "services/audio/CustomToggle.h"

#include "services/audio/AudioClipManager.h"

void CustomToggle::Toggle() {
  if (AudioClipManager* a = AudioClipManager::instance) a->TapButton();
  Show(!toggleState);
}

void CustomToggle::SetToggle(bool enable) { Show(enable); }

void CustomToggle::Show(bool on) {
  toggleState = on;
  if (OnGroup) OnGroup->SetActive(on);
  if (OffGroup) OffGroup->SetActive(!on);
  if (toggleDelegate) toggleDelegate(on);
}
