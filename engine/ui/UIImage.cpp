#include "engine/ui/UIImage.h"

namespace engine {

void UIImage::SetFillAmount(float v) {
  if (!(v >= 0)) v = 0;  // NaN too
  fillAmount_ = v > 1 ? 1 : v;
}

}  // namespace engine
