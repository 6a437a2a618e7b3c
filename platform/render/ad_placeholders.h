#pragma once

#include "platform/render/ad_view.h"
#include "platform/render/painter.h"
#include "platform/render/text_cache.h"

namespace platform {

// The stand-in's banner (320 x 50 at the top centre of the stage) and its interstitial (a
// panel over the dimmed stage), each showing its label. Stage coordinates go to the output
// through `stageToOutput`.
void drawAdPlaceholders(Painter& painter, TextCache& texts, const AdView& ads,
                        const Matrix& stageToOutput, double pixelsPerUnit);

}  // namespace platform
